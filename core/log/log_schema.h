// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/log/file_identity.h"

namespace tumult {

class LogDatabase;
class LogStatement;

// The battle log's schema: the first one and each later version's change of it. Its tables,
// their columns and what each version added are described in core/log/SCHEMA.md.

// PRAGMA user_version of the schema this program writes.
inline constexpr int kBattleLogVersion = 4;

// The log's PRAGMA user_version: 0 for a database no run has written yet. Throws LogFailure.
int UserVersion(LogDatabase& db);

// The schema version of a log to be read: 0 for a database no run has written yet. Throws
// LogFailure, its reason saying why, for a file that is no database, a database of another
// program (RefuseOtherProgramsDatabase, or a user_version below 0) or a log of a later schema.
int ReadableVersion(LogDatabase& db);

// Throws LogFailure for a database of another program (no user_version, and tables of its own
// all the same), which a run leaves alone rather than add its tables to it.
void RefuseOtherProgramsDatabase(LogDatabase& db);

// Creates the tables in a new log and brings an older one up to date, its records kept, in the
// caller's transaction. Throws LogFailure, and changes nothing, for a log of a later schema.
void PrepareSchema(LogDatabase& db);

// Binds a report file's identity as report_files holds it: device, inode, size and the two
// times as parameters first to first + 4. Throws LogFailure.
LogStatement& BindFile(LogStatement& statement, int first, const FileIdentity& file);

}  // namespace tumult
