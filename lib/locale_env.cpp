// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/locale_env.h"

#include <cstdlib>

namespace tumult {

// Tries the variables in order of precedence and returns a copy of the first non-empty value, so a
// variable set to nothing falls through to the next.
std::string LocaleFromEnvironment(const char* category_variable) {
  for (const char* variable : {"LC_ALL", category_variable, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace tumult
