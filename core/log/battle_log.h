#pragma once

// core/log/ owns the battle log: the SQLite record of every report read, its digest and file
// identity, and the evidence behind every mark. It may use core/workspace/, core/'s shared files
// and lib/ (tests/layers_test.sh holds it).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/file_identity.h"
#include "core/log/fire_source.h"

namespace tumult {

// The battle log: what the reports of every run that wrote a table said, in the SQLite database
// of the program folder (BattleLogPath). Texts are handed in and out as cp1251 and stored as
// UTF-8; the schema is described in README.md.

// PRAGMA user_version of the schema this program writes.
inline constexpr int kBattleLogVersion = 3;

// One shooter's fire on one target of one kind in one report.
struct LoggedFire {
  std::string shooter, target;  // as the roster writes them
  FireKind kind = FireKind::kBattle;
  bool counted = true;
  std::int64_t lines = 0;
  std::vector<EvidenceLine> evidence;  // the first three lines
  bool operator==(const LoggedFire&) const = default;
};

struct LoggedReport {
  std::string game;  // GameName
  std::int32_t turn = 0;
  std::string owner;      // OwnerName; empty for a full report
  std::string file_name;  // without folder, as on disk (UTF-8; other bytes taken as cp1251)
  std::string sha256;     // of the file's bytes, lower-case hex
  // The file's identity when the digest is known to be of the bytes it stands for (a plain file,
  // unchanged while it was read, settled; see FileIdentity).
  std::optional<FileIdentity> file;
  std::vector<LoggedFire> fires;
};

// Records reports in the log of app_folder (created when missing), all in one transaction; a
// report replaces every earlier record of the same SHA-256. read_at is when they were read
// (UTC, e.g. "2026-12-20T08:40:00Z"). Waits while another run writes. Throws FileError
// "Unable to write to <path>: <reason>"; the log is then as it was.
void RecordReports(const std::string& app_folder, const std::vector<LoggedReport>& reports,
                   const std::string& read_at);

// The SHA-256 recorded for a report file of this identity, or nothing when the log has none (or
// cannot be read).
std::optional<std::string> KnownDigest(const std::string& app_folder, const FileIdentity& file);

// What the log knows of shooter's fire on target in one turn of a game.
struct LoggedFireOfPair {
  std::string shooter, target;      // as the log's first matching event writes them, or empty
  std::vector<FireSource> sources;  // by report file name, then battle before bombing
  bool turn_logged = false;         // some report of that game and turn is logged
};

// Everything the log knows of one turn of a game: read once, asked pair by pair.
struct LoggedTurn {
  struct Fire {
    std::string shooter, target;  // as the roster writes them
    FireSource source;
  };
  std::vector<Fire> fires;  // by report file name, then battle before bombing
  bool logged = false;      // some report of that game and turn is logged

  // The fire of shooter on target (names compared without regard to letter case).
  LoggedFireOfPair FireOf(std::string_view shooter, std::string_view target) const;
};

// The logged fire of one turn of a game (the game exactly). No log gives nothing. Throws
// FileError "Unable to read <path>: <reason>".
LoggedTurn ReadLoggedTurn(const std::string& app_folder, std::string_view game, std::int32_t turn);

// ReadLoggedTurn(...).FireOf(shooter, target).
LoggedFireOfPair FindLoggedFire(const std::string& app_folder, std::string_view game,
                                std::int32_t turn, std::string_view shooter,
                                std::string_view target);

// The current time as read_at text.
std::string UtcTimestamp();

}  // namespace tumult
