// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tumult {

// The locale the environment names for a category, as POSIX picks it: the first of LC_ALL,
// category_variable (e.g. "LC_TIME") and LANG that is set and not empty; empty when none is.
std::string LocaleFromEnvironment(const char* category_variable);

}  // namespace tumult
