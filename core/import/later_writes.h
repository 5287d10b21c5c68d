// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/import/import_record.h"
#include "core/import/record_writer.h"
#include "core/log/run_log.h"
#include "core/table/table_document.h"

namespace tumult {

// What an import writes after each group's table, and when: the battle log's records of the
// groups' reports (held from their merges and recorded many groups in one transaction), each
// group's import record (only once the log holds the group's reports, in group order, on a
// thread of its own), and the program folder's last table and settings (the last group's, at
// the end). Lives over the import's group loop, on its thread; not nested.
class LaterWrites {
 public:
  LaterWrites() = default;
  // When Finish was not called (the import ended by a failure): what is held is still written
  // as far as it can be, the failure that ended the import being the one told.
  ~LaterWrites();
  LaterWrites(const LaterWrites&) = delete;
  LaterWrites& operator=(const LaterWrites&) = delete;

  // After a group's merge into app_folder saved its table at table_path: record is the import
  // record for it. Throws FileError when the log or an earlier import record could not be
  // written; the tables whose reports are not in the log then have no import record.
  void Written(const std::string& app_folder, const std::string& table_path, ImportRecord record);
  // Writes all that is held and waits for it. Throws FileError as Written does, or when the
  // program folder's copies cannot be written.
  void Finish();

 private:
  // Records the log's reports held, then hands their groups' import records to be written.
  void RecordLog();

  HeldLogReports log_;
  ProgramFolderCopiesHeld copies_;
  RecordWriter records_;
  std::string app_folder_;
  // The tables whose reports are held for the log, with their import records.
  std::vector<std::pair<std::string, ImportRecord>> unlogged_;
  bool finished_ = false;
};

}  // namespace tumult
