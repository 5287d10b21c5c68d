// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/record_writer.h"

#include "lib/file_error.h"

namespace tumult {

// Passes import records from the caller's thread to one background thread through a queue guarded
// by mutex_, with changed_ signalling both new and finished work. Work writes them one at a time,
// and its first FileError ends the thread and is thrown to the caller by a later Write or Finish.
RecordWriter::RecordWriter() : thread_([this] { Work(); }) {}

RecordWriter::~RecordWriter() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void RecordWriter::Write(std::string table_path, ImportRecord record) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ThrowFailure();
    waiting_.emplace_back(std::move(table_path), std::move(record));
  }
  changed_.notify_all();
}

void RecordWriter::Finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return (waiting_.empty() && !writing_) || !failure_.empty(); });
  ThrowFailure();
}

void RecordWriter::ThrowFailure() {
  if (!failure_.empty()) throw FileError(failure_);
}

void RecordWriter::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    // A stop request alone does not end the loop: records still waiting are written first, so the
    // destructor drains the queue.
    if (waiting_.empty() || !failure_.empty()) return;
    auto [table_path, record] = std::move(waiting_.front());
    waiting_.pop_front();
    // Keeps Finish waiting while the queue is already empty but its last record is still being
    // written.
    writing_ = true;
    lock.unlock();
    std::string failure;
    try {
      WriteImportRecord(table_path, record);
    } catch (const FileError& error) {
      failure = error.what();
    }
    lock.lock();
    writing_ = false;
    failure_ = failure;
    changed_.notify_all();
    if (!failure_.empty()) return;
  }
}

}  // namespace tumult
