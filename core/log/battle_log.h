// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// core/log/ owns the battle log: the SQLite record of every report read, its digest and file
// identity, and the evidence behind every mark. It may use core/workspace/, core/'s shared files
// and lib/ (tests/layers_test.sh holds it).

// The battle log: what the reports of every run that wrote a table said, in the SQLite database
// of the program folder (BattleLogPath). Texts are handed in and out as cp1251 and stored as
// UTF-8. One idea a file: log_database.h wraps SQLite, log_schema.h holds the schema and its
// upgrades (the tables and the versions are described in core/log/SCHEMA.md), log_writer.h
// records a run's reports and log_reader.h reads them back.

#include "core/log/log_reader.h"
#include "core/log/log_schema.h"
#include "core/log/log_writer.h"
