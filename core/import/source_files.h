// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "core/run/run_result.h"

namespace tumult {

// A file an import reads: its path as given, or joined with its path inside a given folder.
struct SourceFile {
  std::string path;
  bool maildir_message = false;  // a message file of a Maildir's cur/ or new/
  std::string passed_over;       // why it is passed over unread (a link to a folder); or empty
};

// What the search of an import's paths found.
struct SourceSearch {
  std::vector<SourceFile> files;    // in the order their reports are to be found
  std::vector<std::string> errors;  // a path or folder that could not be read: its message
};

// The files of paths in order: a file as it is; a Maildir (a folder holding cur/ and new/) its
// messages in byte order of their file names; any other folder its entries (files and folders
// alike) in byte order of their names, depth first, names that start with "." left out and links
// to folders not followed (but listed, passed over). Never throws: what cannot be read is in
// errors.
SourceSearch FindSources(const std::vector<std::string>& paths);

}  // namespace tumult
