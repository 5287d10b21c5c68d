// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// core/table/ owns the war table file: writing the document from the views, reading a saved table
// back, its column names and the previous turn's table beside it. It may use core/workspace/,
// core/'s shared files and lib/ (tests/layers_test.sh holds it).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/workspace/workspace.h"

namespace tumult {

// Renders the matrix in the table view into the war table document in place, saves it as
// the table file in the game folder and as the last table in app_folder, and writes the game's
// figures into the settings file (see program_folder.h). Gives the path of the table file. Throws
// FileError; files and settings not yet written keep their earlier content.
std::string WriteWarTable(Workspace& views, const std::string& app_folder);

// While one is alive, WriteWarTable on its thread saves each table in its game folder only and
// holds the last table and settings it would write to the program folder, each write replacing
// the one held; WriteHeld writes them as that last WriteWarTable would have. For a run of many
// tables whose program folder ends as after the last. Not nested; what is still held when it
// ends is dropped.
class ProgramFolderCopiesHeld {
 public:
  ProgramFolderCopiesHeld();
  ~ProgramFolderCopiesHeld();
  ProgramFolderCopiesHeld(const ProgramFolderCopiesHeld&) = delete;
  ProgramFolderCopiesHeld& operator=(const ProgramFolderCopiesHeld&) = delete;

  // Writes the last table and settings held, if any, and lets them go. Throws FileError; what
  // is not yet written is then still held.
  void WriteHeld();

  // What WriteWarTable leaves here in place of writing it.
  struct Copies {
    std::string app_folder;
    std::string table_text;
    std::vector<std::pair<std::string, std::string>> info;  // [INFO] keys and values
  };
  void Hold(Copies copies) { held_ = std::move(copies); }

 private:
  std::optional<Copies> held_;
};

}  // namespace tumult
