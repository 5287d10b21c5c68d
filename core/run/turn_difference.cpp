// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/turn_difference.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/program_folder.h"
#include "core/run/mark_comparison.h"
#include "core/table/document_layout.h"
#include "core/table/game_folder_save.h"
#include "core/table/previous_table.h"
#include "core/table/table_reader.h"
#include "lib/char_set.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "lib/local_time.h"
#include "lib/str.h"

namespace tumult {

namespace {

constexpr int kAllReportsFilter = 1;  // "Отчеты Ольмеры", *.REP
constexpr int kTablesFilter = 4;      // "Таблицы этой программы", t*.txt

// A text's length as a fill width: past 255 every fill routine leaves its text alone (and caps
// repeated characters at 255), so 256 stands for any greater length.
std::int32_t FillWidth(std::string_view text) {
  return static_cast<std::int32_t>(std::min<std::size_t>(text.size(), 256));
}

// The chosen table as the comparison works on it.
struct CurrentTable {
  TableHeader header;  // its figures end up those of the previous turn's table
  std::string rule, heading;
  LineList rows;
  int width = 0;  // of the name column: the longest name, "_RIP" names included, at least 4
};

// What reading the chosen table found.
enum class ChosenTable { kRead, kNoTable, kNoRows };

// Reads the chosen table and takes out what the comparison needs. The views are left alone
// until the comparison has its document, so a failure leaves the window as it was.
ChosenTable ReadChosenTable(Workspace& views, const std::string& path, CurrentTable& current) {
  const YieldFn yield = [&views] { views.Yield(); };
  LineList& table = current.rows;
  table.LoadFromFile(path);
  if (!ReadTableHeader(table, current.header, yield)) return ChosenTable::kNoTable;
  ExtractTableBody(table, current.rule, current.heading, yield);
  return table.Empty() ? ChosenTable::kNoRows : ChosenTable::kRead;
}

// In 64 bits, so the turn before the lowest 32-bit turn is no overflow (and matches none).
std::int64_t PreviousTurn(const TableHeader& header) { return std::int64_t{header.turn} - 1; }

// The race list receives the chosen table's names, and current the width of its name column.
void ListRaces(Workspace& views, CurrentTable& current) {
  LineList& races = views.RaceList();
  races.Clear();
  for (std::size_t i = 0; i < current.rows.Count(); ++i) {
    const std::string_view name = WordView(kSpaceOnly, current.rows[i], 2);
    if (!name.empty()) races.Append(name);
  }
  current.width = RaceNameWidth(views);
}

// Fills the table view with the difference document against the table of previous_turn.
void BuildDocument(Workspace& views, const CurrentTable& current, const LineList& previous,
                   std::int32_t previous_turn) {
  const TableHeader& header = current.header;
  LineList& document = views.TableView();
  document.Clear();
  document.Append(current.rule);
  document.Append(current.heading);
  document.Append(CharString('-', FillWidth(current.rule)));
  for (std::string& line : ChangedRaceLines(current.rows, previous, current.width))
    document.Append(std::move(line));
  document.Append(current.rule);

  const std::string turn_text = std::to_string(header.turn);
  std::string title =
      "Different between turns : " + turn_text + " and " + std::to_string(previous_turn);
  AlignText(title, FillWidth(current.rule), 1);
  document.Insert(0, title);
  document.Insert(0, "");
  document.Insert(0, "GAME : " + header.game + " TURN = " + turn_text);
  document.Insert(0, FiguresLine(std::to_string(header.races), std::to_string(header.planets),
                                 std::to_string(header.size)));
  document.Insert(0, "");
  document.Insert(0, DateLine(LocalDateTimeText()));

  AppendDocumentFooter(document);
  views.ShowTableView(true);
}

// The files the search tried: the first few, then how many more.
std::string TriedNames(const std::vector<std::string>& names) {
  constexpr std::size_t kNamed = 5;
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kNamed; ++i)
    text += (i > 0 ? ", " : "") + names[i];
  if (names.size() > kNamed) text += " and " + std::to_string(names.size() - kNamed) + " more";
  return text;
}

// Compares current with the previous saved table found in listing, which holds at least one
// file: the document in the table view and saved as t<P>_<T>(<game>).txt in the game folder.
// False and the reason in result when no earlier table of the game is there.
bool CompareWithPrevious(Workspace& views, const std::string& app_folder,
                         const TableListing& listing, CurrentTable& current, RunResult& result) {
  const YieldFn yield = [&views] { views.Yield(); };
  LineList previous;  // the whole table, then its body rows
  TableHeader found;
  if (!FindPreviousTurnTable(listing, current.header, previous, found, yield)) {
    result.reason = "no war table of turn " + std::to_string(PreviousTurn(current.header)) +
                    " of game " + Cp1251ToUtf8(current.header.game) + " in " + listing.folder +
                    " (tried " + TriedNames(listing.names) + ")";
    return false;
  }
  std::string rule, heading;
  ExtractTableBody(previous, rule, heading, yield);
  current.header.races = found.races;
  current.header.planets = found.planets;
  current.header.size = found.size;
  if (found.turn != PreviousTurn(current.header))
    result.missed_turns = TurnSpan{found.turn + 1, current.header.turn - 1};

  ListRaces(views, current);
  BuildDocument(views, current, previous, found.turn);
  const TableHeader& header = current.header;
  // The window never shows another turn than its fields say; the figures fields stay the
  // report's.
  views.SetFieldText(Workspace::Field::kGame, header.game);
  views.SetTurn(header.turn);
  result.table_path = SaveInGameFolder(app_folder, header.game,
                                       DifferenceFileName(header.game, found.turn, header.turn),
                                       views.TableView().Text());
  return true;
}

}  // namespace

std::string ComparisonFailedMessage() {
  return Utf8ToCp1251("Error!  Что-то было НЕ очень-то и хорошо  :)");
}

RunResult CompareChosenTable(Workspace& views, const std::string& app_folder) {
  RunResult result;
  views.SelectFilter(kTablesFilter);
  if (views.ShowOpenDialog()) {
    result.outcome = RunOutcome::kNoPreviousTable;
    const std::string chosen = views.ChosenFile();
    // The search keeps its own listing: the merge folder list stays the merge folder's.
    const TableListing listing = ListTablesBeside(chosen);
    CurrentTable current;
    ChosenTable read = ChosenTable::kNoTable;
    if (listing.names.empty()) {
      result.reason = listing.folder + " holds no table file (*.txt)";
    } else if ((read = ReadChosenTable(views, chosen, current)) != ChosenTable::kRead) {
      result.reason =
          FileNameOf(chosen) +
          (read == ChosenTable::kNoTable ? " is no war table" : " is a war table without rows");
    } else if (CompareWithPrevious(views, app_folder, listing, current, result)) {
      result.outcome = RunOutcome::kWritten;
    }
  }

  views.SelectFilter(kAllReportsFilter);
  views.SetSwitch(Workspace::Switch::kMerge, false);
  if (result.outcome == RunOutcome::kNoPreviousTable)
    views.ShowError(ComparisonFailedMessage(), result.reason);
  return result;
}

}  // namespace tumult
