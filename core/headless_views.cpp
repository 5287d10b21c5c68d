/*
 * Keeps the last state set on gauges and buttons so that it can be read back without a window, and
 * plays the open dialog from an answer prepared beforehand.
 */
#include "core/headless_views.h"

#include <string>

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
  // An answer serves one dialog; the next counts as cancelled unless another is set.
  dialog_answer_.reset();
  return true;
}
