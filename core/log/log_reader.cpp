// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/log_reader.h"

#include <optional>
#include <utility>

#include "core/log/log_database.h"
#include "core/log/log_schema.h"
#include "core/messages.h"
#include "core/program_folder.h"
#include "lib/case_fold.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// The key of the pair shooter, target in LoggedTurn's index: the shooter's length, then both
// names folded, so that no two pairs share a key. A logged name counts up to its first "=", as
// the report lookup takes it; a name asked for counts whole (with an "=" it matches none).
std::string PairKey(std::string_view shooter, std::string_view target) {
  // For example "Ab" on "c" gives "2:abc" and "A" on "bc" gives "1:abc"; without the length both
  // would be "abc".
  std::string key = std::to_string(shooter.size()) + ':';
  key.reserve(key.size() + shooter.size() + target.size());
  for (const char c : shooter) key += CaseFolded(c);
  for (const char c : target) key += CaseFolded(c);
  return key;
}

std::string_view UpToEquals(std::string_view name) { return name.substr(0, name.find('=')); }

}  // namespace

// The index holds positions in fires_, not pointers, so it stays right when a LoggedTurn is copied
// or moved. logged comes separately because a logged turn may have no fires at all.
LoggedTurn::LoggedTurn(std::vector<Fire> fires, bool logged)
    : fires_(std::move(fires)), logged_(logged) {
  by_pair_.reserve(fires_.size());
  for (std::size_t i = 0; i < fires_.size(); ++i) {
    // Positions are added in rising order, which is what lets FireOf give a pair's sources in the
    // order of Fires.
    by_pair_[PairKey(UpToEquals(fires_[i].shooter), UpToEquals(fires_[i].target))].push_back(i);
  }
}

LoggedFireOfPair LoggedTurn::FireOf(std::string_view shooter, std::string_view target) const {
  LoggedFireOfPair found;
  // Set before the lookup, so that a pair without fire still tells whether the turn is logged.
  found.turn_logged = logged_;
  const auto pair = by_pair_.find(PairKey(shooter, target));
  if (pair == by_pair_.end()) return found;
  // A list in the index is made only together with its first position, so front() always has an
  // element.
  const Fire& first = fires_[pair->second.front()];
  found.shooter = first.shooter;
  found.target = first.target;
  found.sources.reserve(pair->second.size());
  for (const std::size_t i : pair->second) found.sources.push_back(fires_[i].source);
  return found;
}

LoggedTurn ReadLoggedTurn(const std::string& app_folder, std::string_view game, std::int32_t turn) {
  const std::string path = BattleLogPath(app_folder);
  std::vector<LoggedTurn::Fire> fires;
  bool logged = false;
  try {
    std::optional<LogDatabase> opened = OpenLogToRead(path);
    if (!opened || ReadableVersion(*opened) == 0) return {};  // no run has written one yet
    LogDatabase& db = *opened;
    // Asked apart from the events: a report that shows no fire gives no row in the join below, but
    // still makes the turn logged.
    LogStatement reports(db, "SELECT 1 FROM reports WHERE game = ?1 AND turn = ?2 LIMIT 1");
    reports.Bind(1, Cp1251ToUtf8(game)).Bind(2, std::int64_t{turn});
    logged = reports.Step();
    // The comparison with 'bombing' is 0 for a battle and 1 for a bombing, so battles come first;
    // within a kind, counted events come before uncounted ones. The report's id keeps the events
    // of two reports with the same file name from mixing.
    LogStatement events(
        db,
        "SELECT e.id, e.shooter, e.target, e.kind, e.counted, e.lines, r.file_name, r.sha256, "
        "r.owner FROM fire_events e JOIN reports r ON r.id = e.report_id "
        "WHERE r.game = ?1 AND r.turn = ?2 "
        "ORDER BY r.file_name, r.id, e.kind = 'bombing', e.counted DESC");
    events.Bind(1, Cp1251ToUtf8(game)).Bind(2, std::int64_t{turn});
    // Prepared once and run again for each event, with only the event's id bound anew.
    LogStatement lines(db,
                       "SELECT line, text FROM evidence_lines WHERE event_id = ?1 ORDER BY line");
    while (events.Step()) {
      // The reference holds only until the next emplace_back, which may move the fires, so it is
      // used within this round alone.
      LoggedTurn::Fire& fire = fires.emplace_back();
      fire.shooter = Utf8ToCp1251(events.Text(1));
      fire.target = Utf8ToCp1251(events.Text(2));
      FireSource& source = fire.source;
      source.kind = events.Text(3) == "bombing" ? FireKind::kBombing : FireKind::kBattle;
      source.counted = events.Integer(4) != 0;
      source.lines = events.Integer(5);
      source.report = Utf8ToCp1251(events.Text(6));
      source.sha256 = events.Text(7);
      source.owner = Utf8ToCp1251(events.Text(8));
      lines.Bind(1, events.Integer(0));
      while (lines.Step()) {
        source.evidence.push_back({lines.Integer(0), Utf8ToCp1251(lines.Text(1))});
      }
      // SQLite refuses to bind a statement that has been stepped and not reset, so without this
      // the next event's Bind would throw.
      lines.Reset();
    }
  } catch (const LogFailure& failure) {
    throw FileError(FillIn(Tr("Unable to read {1}: {2}"), {path, failure.reason}));
  }
  return LoggedTurn(std::move(fires), logged);
}

// Each call opens the log and reads the whole turn; to ask for many pairs, keep one LoggedTurn and
// call its FireOf. The result holds its own copies, so it outlives the temporary turn.
LoggedFireOfPair FindLoggedFire(const std::string& app_folder, std::string_view game,
                                std::int32_t turn, std::string_view shooter,
                                std::string_view target) {
  return ReadLoggedTurn(app_folder, game, turn).FireOf(shooter, target);
}

}  // namespace tumult
