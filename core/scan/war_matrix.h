// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// core/scan/ owns reading a report into the war matrix: the keyword scan of its lines, the race
// index, the parallel scan of a large report. It may use core/log/, core/workspace/, core/'s shared
// files and lib/ (tests/layers_test.sh holds it).

#include <cstddef>
#include <string>

#include "core/log/report_digest.h"
#include "core/workspace/workspace.h"
#include "lib/files.h"

namespace tumult {

// The most races a war table is built for: its rows cost twice the square of the count in bytes
// (10,000 races some 200 MB, the document as much again).
inline constexpr std::size_t kMaxRaces = 10000;
// The message that refuses a roster of races races, past kMaxRaces.
std::string TooManyRacesMessage(std::size_t races);

class FireEvidence;
struct ScannedFire;

// Loads the file at path into the report view; when it is a report, fills the header fields, the
// race list (sorted) and one matrix row per race ("Name= - - -") in the table view. False when it
// is no report, or when its roster holds more than kMaxRaces races (TooManyRacesMessage then
// shown in the views, before the rows are built). Throws FileError when the file cannot be read
// (or, with kRegularOnly, is no regular file). bytes_read is told the bytes read, for their
// digest, as LoadReportFile tells it.
bool LoadReport(Workspace& views, const std::string& path,
                ReadableKinds kinds = ReadableKinds::kAny, const BytesReadFn& bytes_read = {});
// LoadReport for a report whose bytes are given as a file would hold them (LoadReportBytes).
bool LoadReportText(Workspace& views, std::string bytes);
// Marks in the table view's matrix the battles (and, while the bombing switch is on, the
// bombings) of the report now in the report view.
void ScanBattles(Workspace& views);
// ScanBattles that also notes in evidence every battle and every bombing of rows, bombings
// with the switch off too (as not counted); a line taken as a battle is never a bombing.
void ScanBattles(Workspace& views, FireEvidence& evidence);
// What ScanBattles(views, evidence) does with the fire that a scan of the report made elsewhere
// found (ScanLines of the report against this matrix): its marks set in their order, its
// evidence added.
void MarkScannedFire(Workspace& views, const ScannedFire& fire, FireEvidence& evidence);

}  // namespace tumult
