// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "core/log/file_identity.h"

namespace tumult {

// The rows a query (one statement or several) gives on the battle log at path, each row's
// columns joined by "|" (NULL for a null). The log is opened with its foreign keys enforced, as
// the program opens it; a failing query fails the test.
inline std::vector<std::string> QueryLog(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  char* error = nullptr;
  sqlite3_exec(
      db, sql.c_str(),
      [](void* out, int columns, char** values, char**) {
        std::string row;
        for (int i = 0; i < columns; ++i)
          row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        return 0;
      },
      &rows, &error);
  EXPECT_EQ(error, nullptr) << error;
  sqlite3_free(error);
  sqlite3_close(db);
  return rows;
}

// The SHA-256 the battle log at path keeps for a report file of this whole identity, or nothing
// (none kept, or a log too old to keep files).
inline std::optional<std::string> KeptDigest(const std::string& path, const FileIdentity& file) {
  if (QueryLog(path, "SELECT 1 FROM sqlite_master WHERE name = 'report_files'").empty())
    return std::nullopt;
  const std::vector<std::string> rows = QueryLog(
      path, "SELECT sha256 FROM report_files WHERE device = " + std::to_string(file.device) +
                " AND inode = " + std::to_string(file.inode) +
                " AND size = " + std::to_string(file.size) +
                " AND modified_ns = " + std::to_string(file.modified_ns) +
                " AND changed_ns = " + std::to_string(file.changed_ns));
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

}  // namespace tumult
