// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "core/game/new_fire.h"
#include "core/program_folder.h"
#include "lib/files.h"
#include "lib/report_header.h"
#include "ui/desktop_notifier.h"
#include "ui/new_fire_alert.h"
#include "ui/user_settings.h"

namespace tumult {

// Turns a finished run into a new-fire warning: a short notice returned for the window and, when a
// notifier has been set, a fuller desktop notification sent on the way. A check that fails returns
// an empty string, which the notice line takes as no alert.
void TForm1::SetDesktopNotifier(std::unique_ptr<DesktopNotifier> notifier) {
  notifier_ = std::move(notifier);
}

QString TForm1::NewFireAlert(const RunResult& result) {
  if (!result.Written() || !NewFireAlertsOn()) return {};
  const std::string game = views_->FieldText(Workspace::Field::kGame);
  const std::int32_t turn = views_->Turn();
  // A run that saved the turn's table, not a comparison's difference.
  if (game.empty() || FileNameOf(result.table_path) != TableFileName(game, turn)) return {};
  // The views must already hold this run's report, whose owner selects the new fire to read.
  ReportHeader header;
  if (!ReadReportHeader(views_->ReportView(), header)) return {};
  const std::vector<std::string> races = ReadNewFireOn(app_folder_, game, turn, header.OwnerName);
  if (races.empty()) return {};
  if (notifier_)
    notifier_->Notify(NewFireSummary(header.OwnerName), NewFireBody(game, turn, races));
  return NewFireNotice(header.OwnerName, races);
}

}  // namespace tumult
