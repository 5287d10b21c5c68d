// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tumult {

// The folder of the single-instance lock: one that only the user can write, so that no other
// local user can plant or hold the lock.
struct LockFolder {
  std::string path;     // with a trailing "/"; empty when no folder can be had
  std::string problem;  // why not, when path is empty
};

// $XDG_RUNTIME_DIR when it is usable (an absolute path to a folder of the user's own that only
// the user can write), else the private folder tumult1/ in $XDG_CACHE_HOME (when absolute) or
// ~/.cache, created 0700 and checked for owner and mode before use. Reads only the environment
// and the file system.
LockFolder ChooseLockFolder();

}  // namespace tumult
