// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/war_export.h"

namespace tumult {

// Fills the extras mostly with pointers into context, and with a callback that holds it by
// reference, so context must outlive them; blocs and strength become null where context has none.
WarExportExtras ExportExtrasOf(const GameContext& context) {
  WarExportExtras extras;
  extras.sources = [&context](const std::string& shooter, const std::string& target) {
    return context.Sources(shooter, target);
  };
  extras.turn_logged = context.logged.Logged();
  extras.history = &context.history;
  extras.fire_lines = &context.fire_lines;
  extras.blocs = context.blocs ? &*context.blocs : nullptr;
  extras.news = context.news_lines;
  extras.strength = context.strength ? &*context.strength : nullptr;
  extras.standings = &context.standings;
  return extras;
}

}  // namespace tumult
