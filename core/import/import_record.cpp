// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/import_record.h"

#include <sstream>

#include "core/log/sha256.h"
#include "lib/file_error.h"
#include "lib/files.h"

namespace tumult {

namespace {

// The record's first line: what the file is, and the form of the lines after it.
constexpr char kRecordTitle[] = "tumult1 import record 1";

}  // namespace

std::string ImportRecordPath(const std::string& table_path) {
  return FolderOf(table_path) + "." + FileNameOf(table_path) + ".import";
}

ImportRecord ReadImportRecord(const std::string& table_path) {
  ImportRecord record;
  std::string text;
  try {
    const std::string path = ImportRecordPath(table_path);
    // A table without a record is an ordinary case and gives the empty record, as does a read that
    // fails.
    if (!FileExists(path)) return record;
    text = ReadFileBytes(path);
  } catch (const FileError&) {
    return record;
  }
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kRecordTitle) return record;
  // Lines are gathered in a second record, so that an unknown line further down returns the empty
  // one and not a half-filled one.
  ImportRecord read;
  while (std::getline(lines, line)) {
    if (line.starts_with("table ")) {
      // 6 is the length of "table " with its space; the 8 and 7 below likewise skip their own
      // words.
      read.table_sha256 = line.substr(6);
    } else if (line.starts_with("bombing ")) {
      read.bombing = line.substr(8) == "on";
    } else if (line.starts_with("report ")) {
      read.reports.push_back(line.substr(7));
    } else {
      return record;
    }
  }
  return read;
}

// The title must come first, as ReadImportRecord checks it before anything else. Reports are
// written in the order given and read back in that order.
void WriteImportRecord(const std::string& table_path, const ImportRecord& record) {
  std::string text = std::string(kRecordTitle) + "\n";
  text += "table " + record.table_sha256 + "\n";
  text += std::string("bombing ") + (record.bombing ? "on" : "off") + "\n";
  for (const std::string& report : record.reports) text += "report " + report + "\n";
  WriteFileWhole(ImportRecordPath(table_path), text);
}

bool TableUnchanged(const std::string& table_path, bool bombing,
                    const std::vector<std::string>& reports) {
  const ImportRecord record = ReadImportRecord(table_path);
  // The lists are compared in order, so the same digests sorted differently would count as a
  // change. These checks come first and spare reading and hashing the table when they already
  // differ.
  if (record.table_sha256.empty() || record.bombing != bombing || record.reports != reports) {
    return false;
  }
  try {
    return FileExists(table_path) && Sha256Hex(ReadFileBytes(table_path)) == record.table_sha256;
  } catch (const FileError&) {
    // A table that cannot be read counts as changed, so the caller imports it again.
    return false;
  }
}

}  // namespace tumult
