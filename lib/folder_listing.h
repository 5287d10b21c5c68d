// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumult {

// True when name matches mask ("*" any run, "?" one character) without regard to letter case;
// "*.*" matches every name, also one without a dot.
bool MaskMatches(std::string_view mask, std::string_view name);
// The names of the plain files in folder that match mask, no sub-folders and no names starting
// with ".", sorted by name without regard to case. Throws FileError when the folder cannot be
// listed.
std::vector<std::string> ListMatchingFiles(const std::string& folder, const std::string& mask);

}  // namespace tumult
