// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/log/report_digest.h"
#include "core/workspace/report_hold.h"
#include "core/workspace/workspace.h"
#include "lib/file_mapping.h"
#include "lib/files.h"
#include "lib/line_list.h"
#include "lib/yield.h"

#include <cstddef>
#include <memory>
#include <string>

namespace tumult {

// Bytes of a report read, checked or converted between two calls of LoadReportFile's yield.
inline constexpr std::size_t kReportStepBytes = kReadStepBytes;

// Loads a report into lines, a UTF-8 byte-order mark in front dropped first. A report saved
// again by a modern editor is UTF-8: a file that reads as UTF-8 (ReadsAsUtf8: valid multi-byte
// characters; invalid bytes fewer than 1 in 100 beyond ASCII and at most 1,000) is converted to
// cp1251 (a character cp1251 lacks, or an invalid byte, becomes "?"); any other file is taken byte
// for byte. yield is called after every step of kReportStepBytes, so a window stays answerable on a
// report of any size; lines change only at the end; hold says how they hold the file (a UTF-8
// report is always a copy); threads, how many may split a mapped report's lines (a few MiB a
// thread at least). bytes_read, when given, is told the file's bytes in the buffer the lines are
// then taken from, read through the one descriptor, for their digest. Throws FileError.
void LoadReportFile(LineList& lines, const std::string& path, const YieldFn& yield = NoYield(),
                    ReportHold hold = ReportHold::kCopy, ReadableKinds kinds = ReadableKinds::kAny,
                    int threads = 1, const BytesReadFn& bytes_read = {});
// The mapped branch of LoadReportFile, for a file mapped already (mapping not null).
void LoadMappedReport(LineList& lines, std::shared_ptr<const FileMapping> mapping,
                      const YieldFn& yield = NoYield(), int threads = 1,
                      const BytesReadFn& bytes_read = {});
// LoadReportFile for a report whose bytes are given (as a file would hold them): the mark
// dropped and a text that reads as UTF-8 converted as there.
void LoadReportBytes(LineList& lines, std::string bytes, const YieldFn& yield = NoYield());
// LoadReportFile into the report view, yielding to the views, held and split as they ask.
void LoadReportView(Workspace& views, const std::string& path,
                    ReadableKinds kinds = ReadableKinds::kAny, const BytesReadFn& bytes_read = {});

}  // namespace tumult
