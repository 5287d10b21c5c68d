// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "core/import/import_record.h"

namespace tumult {

// Writes the import records of the tables an import saves on a thread of its own, one after
// another in the order given, so that the next group's merge does not wait for a record's flush
// to disk. After a record that cannot be written, none later is.
class RecordWriter {
 public:
  RecordWriter();
  // Waits for the records given (Finish tells their failure; here it is dropped).
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Writes the record of the table at table_path (WriteImportRecord) after those given before.
  // Throws the FileError of one given before that could not be written.
  void Write(std::string table_path, ImportRecord record);
  // Waits until every record given is written. Throws the FileError of one that could not be.
  void Finish();

 private:
  void Work();
  void ThrowFailure();  // with mutex_ held

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::string, ImportRecord>> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::string failure_;
  std::thread thread_;
};

}  // namespace tumult
