// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tumult {

// pattern with each "{1}" ... "{9}" replaced by the value of that place in values, so that a
// whole sentence is one text whose values a translation may put in any order. A place without
// a value, and any other brace, is kept as written.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace tumult
