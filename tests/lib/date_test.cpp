// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/date.h"

#include <gtest/gtest.h>

#include <string>

using namespace tumult;

namespace {

// Runs two date functions over tables of year, month and day. CheckDate answers with a status, and
// its month check comes first: 2001-13-0 is wrong in both parts and gives kBadMonth. FormatDate
// writes into the caller's string and returns whether the date was valid.
TEST(CheckDateTest, MonthFirstThenDayOfThatMonth) {
  struct Case {
    std::uint16_t year, month, day;
    DateStatus status;
  };
  // Leap years follow the Gregorian rule: 1900 divides by 100 but not by 400, so its 29 February
  // is a bad day, while 2000 and year 0 have one.
  const Case cases[] = {
      {2001, 7, 21, DateStatus::kValid},   {2001, 12, 31, DateStatus::kValid},
      {2001, 0, 1, DateStatus::kBadMonth}, {2001, 13, 0, DateStatus::kBadMonth},
      {2001, 1, 0, DateStatus::kBadDay},   {2001, 4, 31, DateStatus::kBadDay},
      {2001, 1, 32, DateStatus::kBadDay},  {2001, 2, 29, DateStatus::kBadDay},
      {2004, 2, 29, DateStatus::kValid},   {1900, 2, 29, DateStatus::kBadDay},
      {2000, 2, 29, DateStatus::kValid},   {2000, 2, 30, DateStatus::kBadDay},
      {0, 2, 29, DateStatus::kValid},      {65535, 1, 1, DateStatus::kValid},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckDate(c.year, c.month, c.day), c.status)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(FormatDateTest, DayMonthYear) {
  struct Case {
    std::uint16_t year, month, day;
    bool valid;
    const char* text;
  };
  // Day and month are padded to two digits, the year is not: 987, 7, 5 gives "05.07.987".
  const Case cases[] = {
      {2001, 7, 21, true, "21.07.2001"},  {987, 7, 5, true, "05.07.987"},
      {5, 10, 10, true, "10.10.5"},       {65535, 12, 31, true, "31.12.65535"},
      {2001, 2, 30, false, "00.00.0000"}, {2001, 0, 1, false, "00.00.0000"},
  };
  for (const Case& c : cases) {
    // The old text must be gone even after a refused date, which leaves zeros in its place.
    std::string text = "previous text";
    EXPECT_EQ(FormatDate(c.year, c.month, c.day, text), c.valid) << c.text;
    EXPECT_EQ(text, c.text);
  }
}

}  // namespace
