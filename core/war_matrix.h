#pragma once

#include <string>

#include "core/views.h"
#include "lib/files.h"

// Loads the file at path into the report view; when it is a report, fills the header fields, the
// race list (sorted) and one matrix row per race ("Name= - - -") in the table view. False when it
// is no report. Throws FileError when the file cannot be read (or, with kRegularOnly, is no
// regular file).
bool LoadReport(Views& views, const std::string& path, ReadableKinds kinds = ReadableKinds::kAny);
// Marks in the table view's matrix the battles (and, while the bombing switch is on, the
// bombings) of the report now in the report view.
void ScanBattles(Views& views);
// The longest race name (word 1) of the race list, at least 4.
int RaceNameWidth(Views& views);
