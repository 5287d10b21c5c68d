// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace tumult {

// The keyword tests of the battle scan, made in place on a report line in one pass: the same
// answers as testing the line upper-cased by UpCaseText, without copying it.
struct LineKeywords {
  bool battle = false;   // holds "FIRES", "ON" and ":"
  bool bombing = false;  // holds "DAMAGED" or "WIPED"
};

LineKeywords FindKeywords(std::string_view line);

}  // namespace tumult
