// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tumult {

// The program folder (AppFolder), always ending in "/": $TUMULT1_HOME when set; else the running
// executable's folder when it can be written (a portable unpacked copy); else the per-user folder
// $XDG_DATA_HOME/tumult1/ (~/.local/share/tumult1/ by default), created on first use.
std::string DefaultAppFolder();

// The choice DefaultAppFolder makes, on given facts: home_variable is $TUMULT1_HOME (null when
// unset), data_home $XDG_DATA_HOME and user_home $HOME (null when unset).
std::string ChooseAppFolder(const char* home_variable, const std::string& exe_folder,
                            bool exe_folder_writable, const char* data_home, const char* user_home);

// folder with exactly one trailing "/" ("./" for the empty text, "/" for the root).
std::string WithTrailingSlash(std::string folder);

}  // namespace tumult
