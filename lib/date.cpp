// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/date.h"

#include <array>

namespace tumult {

namespace {

bool IsLeapYear(std::uint16_t year) {
  return (year % 100 != 0 && year % 4 == 0) || year % 400 == 0;
}

// "0" in front of a number below 10.
void AppendTwoDigits(std::string& text, std::uint16_t value) {
  if (value < 10) text += '0';
  text += std::to_string(value);
}

}  // namespace

DateStatus CheckDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  static constexpr std::array<std::uint16_t, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30,
                                                                 31, 31, 30, 31, 30, 31};
  // Must come before the table lookup: month 0 or 13 would index outside the twelve entries.
  if (month == 0 || month > 12) return DateStatus::kBadMonth;
  std::uint16_t days = kDaysInMonth[month - 1];
  // February 29 passes for 2000 but not for 1900, which 100 divides and 400 does not.
  if (month == 2 && IsLeapYear(year)) days = 29;
  if (day == 0 || day > days) return DateStatus::kBadDay;
  return DateStatus::kValid;
}

bool FormatDate(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::string& text) {
  text = "00.00.0000";
  if (CheckDate(year, month, day) != DateStatus::kValid) return false;
  // The helpers only append, so the placeholder has to go first.
  text.clear();
  AppendTwoDigits(text, day);
  text += '.';
  AppendTwoDigits(text, month);
  text += '.';
  text += std::to_string(year);
  return true;
}

}  // namespace tumult
