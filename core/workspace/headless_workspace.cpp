// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/headless_workspace.h"

#include <string>

namespace tumult {

void HeadlessWorkspace::SetGauge(Gauge which, int progress) {
  GaugeState& gauge = gauges_[Index(which)];
  gauge.value = progress;
  // The history keeps repeated values too, so it grows with each call while value holds just the
  // latest.
  gauge.history.push_back(progress);
}

void HeadlessWorkspace::ShowGauge(Gauge which, bool shown) { gauges_[Index(which)].shown = shown; }

void HeadlessWorkspace::EnableButton(Button which, bool enabled) {
  (which == Button::kProcess ? process_enabled_ : compare_enabled_) = enabled;
}

bool HeadlessWorkspace::ButtonEnabled(Button which) const {
  return which == Button::kProcess ? process_enabled_ : compare_enabled_;
}

bool HeadlessWorkspace::ShowOpenDialog() {
  // With no answer set, the dialog counts as cancelled and the file chosen earlier stays.
  if (!dialog_answer_) return false;
  chosen_file_ = *dialog_answer_;
  // An answer serves one dialog; the next needs a new SetDialogAnswer().
  dialog_answer_.reset();
  return true;
}

}  // namespace tumult
