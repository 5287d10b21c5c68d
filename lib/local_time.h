// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tumult {

// The current local date and time as the documents and settings write it: the date in the short
// form and the time in the long form of the locale that LC_ALL, LC_TIME or LANG names (with a
// blank between), in cp1251.
std::string LocalDateTimeText();

}  // namespace tumult
