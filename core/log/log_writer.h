// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/log/file_identity.h"
#include "core/log/fire_source.h"
#include "core/log/roster_figures.h"

namespace tumult {

// Recording a run's reports and their fire in the battle log.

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
  // The file the bytes were read from, when a plain file: a record of other bytes it held before,
  // of the same game and turn, is replaced by this one.
  std::optional<FileIdentity> file;
  std::vector<LoggedFire> fires;
  RosterFigures roster;
  // Its place among the reports of its run, from 0: the first gives the turn's figures.
  std::int32_t run_position = 0;
};

// Records reports in the log of app_folder (created when missing), all in one transaction (the
// reports of one run after another, each run's in order, as run_position tells); a
// report replaces every earlier record of the same SHA-256, and the record of the bytes its file
// (by device and inode) held when last read, when they were of the same game and turn and no
// other file kept holds them. read_at is when they were read
// (UTC, e.g. "2026-12-20T08:40:00Z"). Waits while another run writes. Throws FileError
// "Unable to write to <path>: <reason>"; the log is then as it was.
void RecordReports(const std::string& app_folder, const std::vector<LoggedReport>& reports,
                   const std::string& read_at);

// The current time as read_at text.
std::string UtcTimestamp();

}  // namespace tumult
