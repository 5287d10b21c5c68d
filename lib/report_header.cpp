// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/report_header.h"

#include "lib/char_set.h"
#include "lib/date.h"
#include "lib/parse_integer.h"
#include "lib/str.h"

#include <array>

namespace tumult {

namespace {

// Only the first 202 lines (indices 0 to 201) may hold the header.
constexpr std::size_t kHeaderWindow = 202;

constexpr std::string_view kGameMarker = "Astrum PLUS";
constexpr std::string_view kFullMarker = "FULL Report";
constexpr std::string_view kTurnMarker = "Turn";
constexpr std::string_view kVersionMarker = "Astrum PLUS version";
constexpr std::string_view kSizeMarker = "Size:";
constexpr std::string_view kPlanetsMarker = "Planets:";
constexpr std::string_view kPlayersMarker = "Players:";

constexpr std::array<std::string_view, 12> kMonthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The line after the first occurrence of marker, trimmed of spaces; the marker must be there.
std::string_view TextAfter(std::string_view line, std::string_view marker) {
  return TrimmedSpaces(line.substr(line.find(marker) + marker.size()));
}

// Sets field to word 1 of text when that word is a whole integer.
void ReadNumber(std::string_view text, std::int32_t& field) {
  std::int32_t value;
  if (ParseInteger(WordView(kTabSpace, text, 1), value)) field = value;
}

void ReadLine1(std::string_view line, ReportHeader& header) {
  if (!Contains(line, kGameMarker)) return;
  if (Contains(line, kFullMarker)) {
    header.IsFullReport = true;
  } else {
    header.OwnerName = WordView(kTabSpace, line, 1);
  }
  const std::string_view game = WordView(kTabSpace, TextAfter(line, kGameMarker), 1);
  if (game.empty()) return;
  header.GameName = game;

  // Searched from the line's start again, so an owner named Turnip hides the real turn.
  if (!Contains(line, kTurnMarker)) return;
  const std::string_view after_turn = TextAfter(line, kTurnMarker);
  ReadNumber(after_turn, header.TurnNumber);
  std::string date;
  for (const std::int32_t n : {3, 4, 6}) {
    date += ' ';
    date += WordView(kTabSpace, after_turn, n);
  }
  TrimSpaces(date);
  header.ReportDate = ParseReportDate(date);
}

void ReadLine2(std::string_view line, ReportHeader& header) {
  if (!Contains(line, kVersionMarker)) return;
  const std::string_view version = TrimmedSet(kTabSpace, TextAfter(line, kVersionMarker));
  header.ServerVersion = WordView(kTabSpaceDash, version, 1);
}

void ReadLine3(std::string_view line, ReportHeader& header) {
  if (!Contains(line, kSizeMarker)) return;
  ReadNumber(TextAfter(line, kSizeMarker), header.MapSize);
  if (!Contains(line, kPlanetsMarker)) return;
  ReadNumber(TextAfter(line, kPlanetsMarker), header.PlanetCount);
  if (!Contains(line, kPlayersMarker)) return;
  ReadNumber(TextAfter(line, kPlayersMarker), header.PlayerCount);
}

bool IsValid(const ReportHeader& header) {
  return !header.GameName.empty() && header.TurnNumber >= 0 && header.MapSize > 0 &&
         header.PlayerCount > 0 && header.PlanetCount > 0;
}

// Word n of text as an unsigned 16-bit number: the low 16 bits of a whole integer, else 0.
std::uint16_t DateNumber(std::string_view text, std::int32_t n) {
  std::int32_t value;
  if (!ParseInteger(WordView(kTabSpace, text, n), value)) return 0;
  return static_cast<std::uint16_t>(value);
}

bool HoldsRosterTitle(std::string_view trimmed) {
  std::string upper(trimmed);
  UpCaseText(upper);
  return Contains(upper, "STATUS") && Contains(upper, "OF") && Contains(upper, "PLAYERS");
}

}  // namespace

bool ReadReportHeader(const LineList& report, ReportHeader& header, const YieldFn& yield) {
  header = ReportHeader{};
  int header_line = 0;
  for (std::size_t i = 0; i < report.Count() && i < kHeaderWindow && header_line < 3; ++i) {
    yield();
    const std::string_view line = TrimmedSet(kTabSpace, report[i]);
    if (line.empty()) continue;
    switch (++header_line) {
      case 1:
        ReadLine1(line, header);
        break;
      case 2:
        ReadLine2(line, header);
        break;
      default:
        ReadLine3(line, header);
        break;
    }
  }
  if (IsValid(header)) return true;
  // IsFullReport keeps what line 1 said; everything else goes back to "not read".
  const bool is_full_report = header.IsFullReport;
  header = ReportHeader{};
  header.IsFullReport = is_full_report;
  return false;
}

std::string ParseReportDate(std::string_view text) {
  text = TrimmedSpaces(text);
  std::string month_word(WordView(kTabSpace, text, 1));
  UpCaseText(month_word);
  std::uint16_t month = 0;
  for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
    if (month_word == kMonthNames[i]) month = static_cast<std::uint16_t>(i + 1);
  }
  const std::uint16_t day = DateNumber(text, 2);
  const std::uint16_t year = DateNumber(text, 3);
  std::string date;
  if (day != 0 && month != 0 && year != 0) FormatDate(year, month, day, date);
  return date;
}

std::int32_t ExtractRoster(const LineList& report, LineList& roster, const YieldFn& yield) {
  std::string heading;
  return ExtractRoster(report, roster, heading, yield);
}

std::int32_t ExtractRoster(const LineList& report, LineList& roster, std::string& heading,
                           const YieldFn& yield) {
  roster.Clear();
  heading.clear();
  bool title_seen = false;
  int blank_lines = 0;
  int non_blank_lines = 0;
  std::int32_t appended = 0;
  for (std::size_t i = 0; i < report.Count(); ++i) {
    yield();
    const std::string_view trimmed = TrimmedSpaces(report[i]);
    if (!trimmed.empty()) {
      title_seen = title_seen || HoldsRosterTitle(trimmed);
      if (!title_seen) continue;
      if (++non_blank_lines == 2) heading = trimmed;
      // The body lies between the first and second blank line; the title (1) and a heading
      // line (2) are not races.
      if (blank_lines == 1 && non_blank_lines > 2) {
        roster.Append(trimmed);
        ++appended;
      }
    } else if (title_seen && ++blank_lines > 1) {
      break;
    }
  }
  return appended;
}

}  // namespace tumult
