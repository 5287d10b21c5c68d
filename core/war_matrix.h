#pragma once

#include <string>

#include "core/views.h"

class FireEvidence;
struct ScannedFire;

// Loads the file at path into the report view; when it is a report, fills the header fields, the
// race list (sorted) and one matrix row per race ("Name= - - -") in the table view. False when it
// is no report. Throws FileError when the file cannot be read.
bool LoadReport(Views& views, const std::string& path);
// Marks in the table view's matrix the battles (and, while the bombing switch is on, the
// bombings) of the report now in the report view.
void ScanBattles(Views& views);
// ScanBattles that also notes in evidence every battle and every bombing of rows, bombings
// with the switch off too (as not counted); a line taken as a battle is never a bombing.
void ScanBattles(Views& views, FireEvidence& evidence);
// What ScanBattles(views, evidence) does with the fire that a scan of the report made elsewhere
// found (ScanLines of the report against this matrix): its marks set in their order, its
// evidence added.
void MarkScannedFire(Views& views, const ScannedFire& fire, FireEvidence& evidence);
