// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace tumult {

// What an import last made a saved table from, kept beside the table (".<table name>.import",
// written whole): the table file's SHA-256 as written, the bombing switch, and the SHA-256 of
// its reports, sorted. A group that would make the table from the same is unchanged.
struct ImportRecord {
  std::string table_sha256;
  bool bombing = true;
  std::vector<std::string> reports;
};

// The record's path for the table at table_path.
std::string ImportRecordPath(const std::string& table_path);
// The record kept for the table at table_path (empty, with no table SHA-256, when there is none
// or it cannot be read or parsed). Never throws.
ImportRecord ReadImportRecord(const std::string& table_path);
// Writes record beside the table at table_path. Throws FileError.
void WriteImportRecord(const std::string& table_path, const ImportRecord& record);
// Whether the table at table_path was made by an import from reports (SHA-256s, sorted) with the
// bombing switch as given, and is as that import wrote it. Never throws.
bool TableUnchanged(const std::string& table_path, bool bombing,
                    const std::vector<std::string>& reports);

}  // namespace tumult
