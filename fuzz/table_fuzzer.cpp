// SPDX-License-Identifier: GPL-3.0-or-later

// The table reader and CompareMarks on two arbitrary documents, as the comparison reads the
// current and the previous turn's tables; every result is checked against a plain reading of the
// reader's rules. The input is split at its first NUL byte, or else in half.
#include "core/run/mark_comparison.h"
#include "core/run/turn_difference.h"
#include "core/table/table_reader.h"
#include "fuzz/fuzz_support.h"
#include "lib/char_set.h"
#include "lib/line_list.h"
#include "lib/parse_integer.h"
#include "lib/str.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace tumult;

namespace {

// Both rules are searched for inside a line, so a longer run, or one with other text around it,
// counts as well, while a shorter run does not.
constexpr std::string_view kEqualsRule = "===========";
constexpr std::string_view kMinusRule = "-----------";
// Rows looked up per document: the lookups are linear, and tables are one row per race.
constexpr std::size_t kRowsCompared = 64;

bool Holds(std::string_view line, std::string_view part) {
  return line.find(part) != std::string_view::npos;
}

// Words are numbered from 1. GetWord's result is dropped, so a missing word reaches the callers as
// the empty text.
std::string Word(const CharSet& set, std::string_view text, std::int32_t n) {
  std::string word;
  GetWord(set, text, n, word);
  return word;
}

// A number as the reader takes it: ParseInteger's value, a failed conversion included.
std::int32_t Number(std::string_view word) {
  // The conversion's result is ignored on purpose: what ParseInteger leaves in value is the
  // answer, so a word such as "12ab" yields 12.
  std::int32_t value = 0;
  ParseInteger(word, value);
  return value;
}

// ok is kept apart from the fields because a failed read can still leave some of them filled, and
// those are compared too.
struct ModelHeader {
  bool ok = false;
  TableHeader header;
};

// Walks all lines without stopping at the first Game line, so a later Game line overwrites the
// game and turn of an earlier one. Once ok is true, no later line takes it back.
ModelHeader ModelReadTableHeader(const std::vector<std::string_view>& lines) {
  ModelHeader result;
  bool before_game = true;
  for (std::string_view line : lines) {
    const std::string_view text = TrimmedSpaces(line);
    if (text.empty()) continue;
    TableHeader& h = result.header;
    // Races lines count only up to the first Game line. A line that holds both words is still read
    // for both, since before_game changes further down.
    if (before_game && Holds(text, "Races")) {
      // "Races: 5 Planets: 40 Size: 200" splits at blanks, colons and equals signs into six words,
      // and words 2, 4 and 6 give 5, 40 and 200.
      h.races = Number(Word(kSpaceColonEquals, text, 2));
      h.planets = Number(Word(kSpaceColonEquals, text, 4));
      h.size = Number(Word(kSpaceColonEquals, text, 6));
    }
    if (!Holds(text, "Game")) continue;
    // Set before the line is parsed, so even a Game line that yields no game ends the reading of
    // Races lines.
    before_game = false;
    // The writer's own line, "Game : <game> Turn = <turn>" with a game of no blank, gives its
    // game whole.
    const std::string_view start = "Game : ", turn_mark = " Turn = ";
    const std::size_t turn_at = text.rfind(turn_mark);
    // In "Game : Turn = 5" the two marks share a blank: turn_at is 6 and start.size() is 7.
    // Without the last test the length passed to substr would wrap around; equality would mean an
    // empty name.
    if (text.starts_with(start) && turn_at != std::string_view::npos && turn_at > start.size()) {
      const std::string_view name = text.substr(start.size(), turn_at - start.size());
      std::int32_t turn = 0;
      // "Game : A=B Turn = 7" gives the game "A=B", which the word reading below would cut at the
      // "=". The turn goes to a local first, so a failed conversion here leaves h.turn alone for
      // that second reading.
      if (!Holds(name, " ") && ParseInteger(text.substr(turn_at + turn_mark.size()), turn)) {
        h.game = name;
        h.turn = turn;
        result.ok = true;
        continue;
      }
    }
    // h.game holds the turn word for a moment: in "Game: Foo Turn: 12" word 4 is "12" and word 2
    // is "Foo". If the conversion fails, the turn word stays in h.game, and the header comparison
    // expects exactly that.
    h.game = Word(kSpaceColonEquals, text, 4);
    if (h.game.empty()) continue;
    if (!ParseInteger(h.game, h.turn)) continue;
    h.game = Word(kSpaceColonEquals, text, 2);
    if (!h.game.empty()) result.ok = true;
  }
  return result;
}

struct ModelBody {
  std::string rule, heading;
  std::vector<std::string_view> rows;
};

// The rule and heading come from the last equals rule at or before the first minus rule, as each
// one found replaces the one before.
ModelBody ModelExtractTableBody(const std::vector<std::string_view>& lines) {
  ModelBody body;
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    if (Holds(lines[i], kEqualsRule)) {
      body.rule = std::string(lines[i]);
      // An equals rule on the very last line has no heading after it, so an earlier heading is
      // kept.
      if (i + 1 < lines.size()) body.heading = std::string(lines[i + 1]);
    }
    if (Holds(lines[i], kMinusRule)) break;
  }
  // The increment steps over the minus rule itself. With no minus rule, i is already at the end
  // and the body has no rows, though rule and heading may be set.
  for (++i; i < lines.size() && !Holds(lines[i], kEqualsRule); ++i) body.rows.push_back(lines[i]);
  return body;
}

std::string ModelRowName(std::string_view row) {
  const std::string name = Word(kSpaceOnly, row, 2);
  return Holds(name, "_RIP") ? std::string() : name;
}

std::string ModelFindRaceRow(const std::vector<std::string_view>& rows, std::string_view name) {
  for (std::string_view row : rows) {
    const std::string row_name = ModelRowName(row);
    // Names holding _RIP come back empty from ModelRowName and are passed over here, so a search
    // for such a name finds nothing. Of several rows with the same name the first one wins.
    if (row_name.empty() || row_name != name) continue;
    return std::string(TrimmedSpaces(row.substr(row.find(name) + name.size())));
  }
  return {};
}

// "WPW" against "WWP" gives " -W": equal positions stay blank, a changed one shows W if it is now
// W and a dash otherwise. Positions past the shorter text stay blank, and one empty side makes the
// whole result empty.
std::string ModelCompareMarks(std::string_view current, std::string_view previous) {
  if (current.empty() || previous.empty()) return {};
  std::string marks(std::max(current.size(), previous.size()), ' ');
  for (std::size_t i = 0; i < std::min(current.size(), previous.size()); ++i) {
    if (current[i] != previous[i]) marks[i] = current[i] == 'W' ? 'W' : '-';
  }
  return marks;
}

std::vector<std::string_view> Lines(const LineList& list) {
  std::vector<std::string_view> lines;
  for (std::size_t i = 0; i < list.Count(); ++i) lines.push_back(list.Get(i));
  return lines;
}

std::string ShowHeader(const TableHeader& h) {
  return "game " + Escaped(h.game) + " turn " + std::to_string(h.turn) + " races " +
         std::to_string(h.races) + " planets " + std::to_string(h.planets) + " size " +
         std::to_string(h.size);
}

// Reads one document as the comparison does, header first, then the body; the model's rows are
// views into bytes.
ModelBody ReadDocument(std::string_view bytes, TableHeader& header, LineList& rows) {
  rows.SetText(std::string(bytes));
  // The model works on the original bytes, so ExtractTableBody can cut rows down without
  // disturbing what the model sees.
  const std::vector<std::string_view> views = SplitLines(bytes);

  const ModelHeader expected = ModelReadTableHeader(views);
  // The header has to be read before ExtractTableBody, which leaves only the body rows in the
  // list.
  const bool ok = ReadTableHeader(rows, header);
  FUZZ_CHECK(ok == expected.ok && header.game == expected.header.game &&
                 header.turn == expected.header.turn && header.races == expected.header.races &&
                 header.planets == expected.header.planets && header.size == expected.header.size,
             "ReadTableHeader reads the Races and Game lines",
             "got " + ShowHeader(header) + " ok " + std::to_string(ok) + "\nwant " +
                 ShowHeader(expected.header) + " ok " + std::to_string(expected.ok));

  ModelBody body = ModelExtractTableBody(views);
  // The "stale" texts show whether both outputs are overwritten even when the document has no
  // rule.
  std::string rule = "stale", heading = "stale";
  ExtractTableBody(rows, rule, heading);
  FUZZ_CHECK(rule == body.rule && heading == body.heading, "ExtractTableBody's rule and heading",
             "rule " + Escaped(rule) + "\nheading " + Escaped(heading));
  FUZZ_CHECK(Lines(rows) == body.rows, "ExtractTableBody leaves the rows between the two rules");
  return body;
}

}  // namespace

// Both documents go through ReadDocument; then each row name of the current table is looked up in
// both tables and the two mark texts are compared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = bytes.find('\0');
  const std::size_t split = nul != std::string_view::npos ? nul : size / 2;
  const std::string_view current_bytes = bytes.substr(0, split);
  // substr throws for a start past the end. A NUL as the last byte gives a start equal to size,
  // and so an empty previous document.
  const std::string_view previous_bytes =
      bytes.substr(std::min(size, nul != std::string_view::npos ? split + 1 : split));

  TableHeader header;
  LineList current, previous;
  const ModelBody current_body = ReadDocument(current_bytes, header, current);
  // The comparison hands the same header to every call: nothing of an earlier call may stay.
  TableHeader previous_header = header;
  // The model begins with a fresh TableHeader while the reader gets the first document's values,
  // so any field it fails to reset shows up as a mismatch.
  const ModelBody previous_body = ReadDocument(previous_bytes, previous_header, previous);

  for (std::size_t i = 0; i < current.Count() && i < kRowsCompared; ++i) {
    const std::string_view row = current.Get(i);
    // Start values that reveal an output ParseTableRow left untouched.
    std::int32_t number = -5;
    std::string name = "stale";
    ParseTableRow(row, number, name);
    FUZZ_CHECK(number == Number(Word(kSpaceOnly, row, 1)), "ParseTableRow's number is word 1",
               Escaped(row));
    FUZZ_CHECK(name == ModelRowName(row), "ParseTableRow's name is word 2 unless it holds _RIP",
               Escaped(row) + " gave " + Escaped(name));
    if (name.empty()) continue;

    const std::string marks = FindRaceRow(current, name);
    FUZZ_CHECK(marks == ModelFindRaceRow(current_body.rows, name),
               "FindRaceRow gives what follows the name in its first row", Escaped(name));
    // The name comes from the current table and may be absent here; the marks are then empty, and
    // so is the difference.
    const std::string previous_marks = FindRaceRow(previous, name);
    FUZZ_CHECK(previous_marks == ModelFindRaceRow(previous_body.rows, name),
               "FindRaceRow in the previous table", Escaped(name));
    const std::string difference = CompareMarks(marks, previous_marks);
    FUZZ_CHECK(difference == ModelCompareMarks(marks, previous_marks),
               "CompareMarks marks the positions that differ",
               Escaped(marks) + " vs " + Escaped(previous_marks) + " gave " + Escaped(difference));
  }
  FUZZ_CHECK(FindRaceRow(current, "").empty(), "no row is found under the empty name");
  // The name is taken unfiltered from the previous table, so this also reaches names the current
  // table lacks. One holding _RIP must give the empty text.
  if (!previous_body.rows.empty()) {
    const std::string_view first = previous_body.rows.front();
    const std::string raw_name = Word(kSpaceOnly, first, 2);
    FUZZ_CHECK(FindRaceRow(previous, raw_name) == ModelFindRaceRow(previous_body.rows, raw_name),
               "FindRaceRow under a name as written, _RIP included", Escaped(raw_name));
  }
  return 0;
}
