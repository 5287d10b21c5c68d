// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace tumult {

enum class DateStatus : std::uint16_t {
  kValid = 0,
  kBadDay = 101,    // day 0 or past the month's end
  kBadMonth = 102,  // month 0 or past 12
};

// Checks a date; any year is accepted, and a year divisible by 4 but not by 100, or by 400, is a
// leap year (0 included).
DateStatus CheckDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);
// True and DD.MM.YYYY (the year without leading zeros) for a valid date; false and "00.00.0000".
bool FormatDate(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::string& text);

}  // namespace tumult
