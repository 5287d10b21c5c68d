// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/roster_figures.h"

#include <charconv>
#include <system_error>
#include <unordered_set>

#include "lib/case_fold.h"
#include "lib/race_name.h"
#include "lib/report_header.h"

namespace tumult {

namespace {

// Turns the roster section of a report into figures per race, which the log writer stores as rows.
// ReadRosterFigures gets the heading and race lines from ExtractRoster, decides from the heading
// whether the columns have names, then cuts each line into words that FigureNumber parses as
// numbers or leaves as text. RaceKey tells which lines are of one race. Split words are views into
// their line, so whatever is kept is copied.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The words of line split at tabs and spaces, as views into it.
void SplitWords(std::string_view line, std::vector<std::string_view>& words) {
  words.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> FigureNumber(std::string_view word) {
  std::size_t at = 0;
  if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
  const std::size_t whole = at;
  while (at < word.size() && IsDigit(word[at])) ++at;
  // An empty word, a bare sign and ".5" all end here, so word[0] exists further down.
  if (at == whole) return std::nullopt;
  if (at < word.size()) {
    if (word[at] != '.' && word[at] != ',') return std::nullopt;
    const std::size_t fraction = ++at;
    while (at < word.size() && IsDigit(word[at])) ++at;
    // "5." has no digit after the point and "1.2.3" has characters left over: both stay text.
    if (at == fraction || at != word.size()) return std::nullopt;
  }
  // from_chars takes neither a plus sign nor a comma.
  std::string plain(word.substr(word[0] == '+' ? 1 : 0));
  for (char& c : plain) {
    if (c == ',') c = '.';
  }
  double value = 0;
  // A word past what a double holds is kept as written: from_chars would leave value at 0.
  if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc()) {
    return std::nullopt;
  }
  return value;
}

std::string RaceKey(std::string_view name) {
  // Folded first, so that a name asked for as "mira_rip" finds Mira too.
  std::string folded(name);
  for (char& c : folded) c = CaseFolded(c);
  return WithoutRip(folded);
}

RosterFigures ReadRosterFigures(const LineList& report) {
  RosterFigures figures;
  LineList roster;
  std::string heading;
  ExtractRoster(report, roster, heading);
  std::vector<std::string_view> words;
  SplitWords(heading, words);
  bool headed = !words.empty();
  for (std::size_t k = 1; k < words.size() && headed; ++k) headed = !FigureNumber(words[k]);
  if (headed) figures.headings.assign(words.begin() + 1, words.end());

  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < roster.Count(); ++i) {
    SplitWords(roster[i], words);
    // The test also enters the key, so of "Mira" and a later "Mira_RIP" only the first line is
    // kept.
    if (words.empty() || !seen.insert(RaceKey(words[0])).second) continue;
    RosterRace& race = figures.races.emplace_back();
    race.name = words[0];
    // The 1 is for the name in words[0]: three headings give at most 4, so words[1] to words[3]
    // are read.
    const std::size_t last =
        headed ? std::min(words.size(), figures.headings.size() + 1) : words.size();
    for (std::size_t k = 1; k < last; ++k) {
      // A line of four words needs "2", "3" and "4", and a longer one later adds more. Each figure
      // thus has a heading at word - 2, where RecordRoster looks it up.
      if (!headed && figures.headings.size() < k) figures.headings.push_back(std::to_string(k + 1));
      RosterFigure& figure = race.figures.emplace_back();
      figure.word = static_cast<std::int32_t>(k + 1);
      figure.number = FigureNumber(words[k]);
      if (!figure.number) figure.text = words[k];
    }
  }
  return figures;
}

}  // namespace tumult
