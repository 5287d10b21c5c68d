#pragma once

#include <string>

// The program folder (AppFolder), always ending in "/": $TUMULT1_HOME when set, else the
// running executable's folder.
std::string DefaultAppFolder();
// folder with exactly one trailing "/" ("./" for the empty text, "/" for the root).
std::string WithTrailingSlash(std::string folder);
