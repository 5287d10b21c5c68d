#include "core/log/log_reader.h"

#include "core/log/log_database.h"
#include "core/log/log_schema.h"
#include "core/program_folder.h"
#include "lib/case_fold.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"

namespace tumult {

namespace {

// True when a and b name one race: the report lookup's comparison, letter case aside (the
// lookup takes a's name up to its first "=").
bool SameName(std::string_view a, std::string_view b) {
  return SameFolded(a.substr(0, a.find('=')), b);
}

}  // namespace

std::optional<std::string> KnownDigest(const std::string& app_folder, const FileIdentity& file) {
  try {
    std::optional<LogDatabase> opened = OpenLogToRead(BattleLogPath(app_folder));
    if (!opened || ReadableVersion(*opened) < 2) return std::nullopt;  // no identities kept yet
    LogDatabase& db = *opened;
    LogStatement known(db,
                       "SELECT sha256 FROM report_files WHERE device = ?1 AND inode = ?2 AND "
                       "size = ?3 AND modified_ns = ?4 AND changed_ns = ?5");
    if (BindFile(known, 1, file).Step()) return known.Text(0);
  } catch (const LogFailure&) {
    // A log that cannot be read only costs the digest's working out.
  }
  return std::nullopt;
}

LoggedFireOfPair LoggedTurn::FireOf(std::string_view shooter, std::string_view target) const {
  LoggedFireOfPair found;
  found.turn_logged = logged;
  for (const Fire& fire : fires) {
    if (!SameName(fire.shooter, shooter) || !SameName(fire.target, target)) continue;
    if (found.sources.empty()) {
      found.shooter = fire.shooter;
      found.target = fire.target;
    }
    found.sources.push_back(fire.source);
  }
  return found;
}

LoggedTurn ReadLoggedTurn(const std::string& app_folder, std::string_view game, std::int32_t turn) {
  const std::string path = BattleLogPath(app_folder);
  LoggedTurn found;
  try {
    std::optional<LogDatabase> opened = OpenLogToRead(path);
    if (!opened || ReadableVersion(*opened) == 0) return found;  // no run has written one yet
    LogDatabase& db = *opened;
    LogStatement reports(db, "SELECT 1 FROM reports WHERE game = ?1 AND turn = ?2 LIMIT 1");
    reports.Bind(1, Cp1251ToUtf8(game)).Bind(2, std::int64_t{turn});
    found.logged = reports.Step();
    LogStatement events(
        db,
        "SELECT e.id, e.shooter, e.target, e.kind, e.counted, e.lines, r.file_name, r.sha256, "
        "r.owner FROM fire_events e JOIN reports r ON r.id = e.report_id "
        "WHERE r.game = ?1 AND r.turn = ?2 "
        "ORDER BY r.file_name, r.id, e.kind = 'bombing', e.counted DESC");
    events.Bind(1, Cp1251ToUtf8(game)).Bind(2, std::int64_t{turn});
    LogStatement lines(db,
                       "SELECT line, text FROM evidence_lines WHERE event_id = ?1 ORDER BY line");
    while (events.Step()) {
      LoggedTurn::Fire& fire = found.fires.emplace_back();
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
      lines.Reset();
    }
  } catch (const LogFailure& failure) {
    throw FileError("Unable to read " + path + ": " + failure.reason);
  }
  return found;
}

LoggedFireOfPair FindLoggedFire(const std::string& app_folder, std::string_view game,
                                std::int32_t turn, std::string_view shooter,
                                std::string_view target) {
  return ReadLoggedTurn(app_folder, game, turn).FireOf(shooter, target);
}

}  // namespace tumult
