// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

#include "core/log/fire_evidence.h"
#include "core/scan/line_fire.h"
#include "core/workspace/run_progress.h"
#include "lib/line_list.h"

namespace tumult {

// The fire a scan of report lines found, kept apart from the matrix so that scans of several
// parts (or reports) can run side by side and be joined afterwards.
struct ScannedFire {
  std::vector<RowPair> marks;  // each mark once, in the order of the lines that first show it
  FireEvidence evidence;       // empty unless gathered
};

// The scan of the lines [first, last) of report: the marks that ScanBattles would set with the
// bombing switch as given, found among the rows of table (only read), and when gather_evidence
// the evidence it would note, line numbers counted from the report's first line. Adds the bytes
// scanned to progress (when not null) as it goes.
ScannedFire ScanLines(const LineList& report, std::size_t first, std::size_t last,
                      const LineList& table, bool bombing, bool gather_evidence,
                      RunProgress* progress);

// ScanLines of all of report in parts of consecutive lines, each on a thread of its own (the
// calling thread takes one), joined in order: the same marks in the same order, the same
// evidence. Neither report nor table may change meanwhile.
ScannedFire ScanInParts(const LineList& report, const LineList& table, bool bombing,
                        bool gather_evidence, int parts, RunProgress* progress);

// How many parts a scan of lines against rows is worth on jobs threads: 1 when another thread
// would not earn its start, or when a part's record of marks would take too much memory.
int PartsWorthScanning(std::size_t lines, std::size_t rows, int jobs);

}  // namespace tumult
