#include "core/headless_views.h"

#include <string>
#include <vector>

#include "lib/collation.h"

void HeadlessViews::SortRaceList() { SortCaseInsensitive(races_); }

std::string HeadlessViews::FieldText(Field field) const {
  switch (field) {
    case Field::kGame:
      return game_;
    case Field::kRaces:
      return races_text_;
    case Field::kPlanets:
      return planets_;
    case Field::kSize:
      return size_;
  }
  return {};
}

void HeadlessViews::SetFieldText(Field field, const std::string& text) {
  switch (field) {
    case Field::kGame:
      game_ = text;
      break;
    case Field::kRaces:
      races_text_ = text;
      break;
    case Field::kPlanets:
      planets_ = text;
      break;
    case Field::kSize:
      size_ = text;
      break;
  }
}

bool HeadlessViews::SwitchOn(Switch which) const {
  return which == Switch::kMerge ? merge_on_ : bombing_on_;
}

void HeadlessViews::SetSwitch(Switch which, bool on) {
  if (which == Switch::kBombing) {
    bombing_on_ = on;
    return;
  }
  if (merge_on_ == on) return;
  merge_on_ = on;
  // The window's CheckBox1Click: the list read anew, then shown or hidden with the switch.
  RereadMergeList();
  merge_list_shown_ = on;
}

void HeadlessViews::SetGauge(Gauge which, int progress) {
  GaugeState& gauge = gauges_[Index(which)];
  gauge.value = progress;
  gauge.history.push_back(progress);
}

void HeadlessViews::ShowGauge(Gauge which, bool shown) { gauges_[Index(which)].shown = shown; }

void HeadlessViews::EnableButton(Button which, bool enabled) {
  (which == Button::kProcess ? process_enabled_ : compare_enabled_) = enabled;
}

bool HeadlessViews::ButtonEnabled(Button which) const {
  return which == Button::kProcess ? process_enabled_ : compare_enabled_;
}

bool HeadlessViews::ShowOpenDialog() {
  if (!dialog_answer_) return false;
  chosen_file_ = *dialog_answer_;
  dialog_answer_.reset();
  return true;
}
