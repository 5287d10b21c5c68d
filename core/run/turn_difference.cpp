// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/turn_difference.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "core/program_folder.h"
#include "core/run/mark_comparison.h"
#include "core/table/document_layout.h"
#include "core/table/game_folder_save.h"
#include "core/table/previous_table.h"
#include "core/table/table_reader.h"
#include "lib/char_set.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "lib/fill_in.h"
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

// Loads the chosen table into the table view and takes out what the comparison needs; the race
// list receives its names.
ChosenTable ReadChosenTable(Workspace& views, const std::string& path, CurrentTable& current) {
  const YieldFn yield = [&views] { views.Yield(); };
  LineList& table = views.TableView();
  table.LoadFromFile(path);
  if (!ReadTableHeader(table, current.header, yield)) return ChosenTable::kNoTable;
  ExtractTableBody(table, current.rule, current.heading, yield);
  if (table.Empty()) return ChosenTable::kNoRows;
  LineList& races = views.RaceList();
  races.Clear();
  for (std::size_t i = 0; i < table.Count(); ++i) {
    const std::string_view name = WordView(kSpaceOnly, table[i], 2);
    if (!name.empty()) races.Append(name);
  }
  current.width = RaceNameWidth(views);
  current.rows.Assign(table);
  table.Clear();
  return ChosenTable::kRead;
}

// In 64 bits, so the turn before the lowest 32-bit turn is no overflow (and matches none).
std::int64_t PreviousTurn(const TableHeader& header) { return std::int64_t{header.turn} - 1; }

// The search over the merge folder list, in its order, each entry read into the table view; true
// and the previous table's rows in previous when there is one, header's figures then its own.
bool FindPreviousTable(Workspace& views, TableHeader& header, LineList& previous) {
  const YieldFn yield = [&views] { views.Yield(); };
  const ReadCandidate read = [&views](std::size_t k, LineList& document) {
    if (k >= static_cast<std::size_t>(views.MergeCount())) return false;
    views.SelectMergeEntry(static_cast<int>(k));
    views.Yield();
    // A listed file that a FIFO replaced meanwhile is refused, not waited on.
    document.SetText(
        ReadFileBytes(views.SelectedMergePath(), NoYield(), ReadableKinds::kRegularOnly));
    views.Yield();
    return true;
  };
  LineList whole;
  TableHeader found;
  if (!FindPreviousTurnTable(header, read, views.TableView(), whole, found, yield)) return false;
  header.races = found.races;
  header.planets = found.planets;
  header.size = found.size;
  previous.Assign(views.TableView());
  return true;
}

// Fills the table view with the difference document.
void BuildDocument(Workspace& views, const CurrentTable& current, const LineList& previous) {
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
      "Different between turns : " + turn_text + " and " + std::to_string(PreviousTurn(header));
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

// The names of the merge folder list, the files the search tried: the first few, then how many
// more.
std::string TriedNames(const Workspace& views) {
  constexpr std::size_t kNamed = 5;
  const std::vector<std::string>& names = views.MergeNames();
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kNamed; ++i)
    text += (i > 0 ? ", " : "") + names[i];
  if (names.size() > kNamed) {
    text = FillIn(Tr("{1} and {2} more"), {text, std::to_string(names.size() - kNamed)});
  }
  return text;
}

// Saves the table view as t<T-1>_<T>(<game>).txt in the game folder; gives the path.
std::string SaveDocument(Workspace& views, const std::string& app_folder,
                         const TableHeader& header) {
  return SaveInGameFolder(app_folder, header.game,
                          DifferenceFileName(header.game, PreviousTurn(header), header.turn),
                          views.TableView().Text());
}

}  // namespace

std::string ComparisonFailedMessage() {
  return Utf8ToCp1251("Error!  Что-то было НЕ очень-то и хорошо  :)");
}

RunResult CompareChosenTable(Workspace& views, const std::string& app_folder) {
  RunResult result;
  views.SetMergeMask("*.rep");
  views.SelectFilter(kTablesFilter);
  if (views.ShowOpenDialog()) {
    result.outcome = RunOutcome::kNoPreviousTable;
    const std::string chosen = views.ChosenFile();
    views.SetMergeFolder(FolderOf(chosen));
    views.SetMergeMask("*.txt");
    // The switch's handler reads the list anew only when the switch changes.
    if (views.SwitchOn(Workspace::Switch::kMerge)) views.RereadMergeList();
    views.SetSwitch(Workspace::Switch::kMerge, true);

    CurrentTable current;
    LineList previous;
    ChosenTable read = ChosenTable::kNoTable;
    if (views.MergeCount() == 0) {
      result.reason = FillIn(Tr("{1} holds no table file (*.txt)"), {views.MergeFolder()});
    } else if ((read = ReadChosenTable(views, chosen, current)) != ChosenTable::kRead) {
      result.reason = FillIn(read == ChosenTable::kNoTable ? Tr("{1} is no war table")
                                                           : Tr("{1} is a war table without rows"),
                             {FileNameOf(chosen)});
    } else if (!FindPreviousTable(views, current.header, previous)) {
      result.reason =
          FillIn(Tr("no war table of turn {1} of game {2} in {3} (tried {4})"),
                 {std::to_string(PreviousTurn(current.header)), Cp1251ToUtf8(current.header.game),
                  views.MergeFolder(), TriedNames(views)});
    } else {
      BuildDocument(views, current, previous);
      result.table_path = SaveDocument(views, app_folder, current.header);
      result.outcome = RunOutcome::kWritten;
    }
  }

  views.SetMergeMask("*.rep");
  views.SelectFilter(kAllReportsFilter);
  views.SetSwitch(Workspace::Switch::kMerge, false);
  if (result.outcome == RunOutcome::kNoPreviousTable)
    views.ShowMessage(ComparisonFailedMessage(), result.reason);
  return result;
}

}  // namespace tumult
