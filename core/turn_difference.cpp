#include "core/turn_difference.h"

#include <algorithm>
#include <cstdint>

#include "core/document_footer.h"
#include "core/game_folder.h"
#include "core/race_row_index.h"
#include "core/table_reader.h"
#include "core/war_matrix.h"
#include "lib/char_set.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "lib/local_time.h"
#include "lib/str.h"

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
  TableHeader header;  // its figures end up those of the last file the search read
  std::string rule, heading;
  LineList rows;
  int width = 0;  // of the name column: the longest name, "_RIP" names included, at least 4
};

// Loads the chosen table into the table view and takes out what the comparison needs; the race
// list receives its names. False when it is no table or has no body rows.
bool ReadChosenTable(Views& views, const std::string& path, CurrentTable& current) {
  const YieldFn yield = [&views] { views.Yield(); };
  LineList& table = views.TableView();
  table.LoadFromFile(path);
  if (!ReadTableHeader(table, current.header, yield)) return false;
  ExtractTableBody(table, current.rule, current.heading, yield);
  if (table.Empty()) return false;
  LineList& races = views.RaceList();
  races.Clear();
  for (std::size_t i = 0; i < table.Count(); ++i) {
    const std::string_view name = WordView(kSpaceOnly, table[i], 2);
    if (!name.empty()) races.Append(name);
  }
  current.width = RaceNameWidth(views);
  current.rows.Assign(table);
  table.Clear();
  return true;
}

// In 64 bits, so the turn before the lowest 32-bit turn is no overflow (and matches none).
std::int64_t PreviousTurn(const TableHeader& header) { return std::int64_t{header.turn} - 1; }

// The search: the first entry of the merge folder list, in its order, that is a table of the
// same game one turn earlier with body rows; true and its rows in previous when there is one.
// header's figures are overwritten by every file read.
bool FindPreviousTable(Views& views, TableHeader& header, LineList& previous) {
  const YieldFn yield = [&views] { views.Yield(); };
  LineList& table = views.TableView();
  for (int k = 0; k < views.MergeCount(); ++k) {
    views.SelectMergeEntry(k);
    views.Yield();
    // A listed file that a FIFO replaced meanwhile is refused, not waited on.
    table.SetText(ReadFileBytes(views.SelectedMergePath(), NoYield(), ReadableKinds::kRegularOnly));
    views.Yield();
    TableHeader candidate;
    const bool is_table = ReadTableHeader(table, candidate, yield);
    header.races = candidate.races;
    header.planets = candidate.planets;
    header.size = candidate.size;
    // Game names compare byte for byte: a name differing only in case is another game.
    if (!is_table || candidate.game != header.game || candidate.turn != PreviousTurn(header)) {
      continue;
    }
    std::string rule, heading;
    ExtractTableBody(table, rule, heading, yield);
    if (!table.Empty()) {
      previous.Assign(table);
      return true;
    }
  }
  return false;
}

// The changed-race lines of the current rows against the previous ones, in current order.
void AppendChangedRaces(const CurrentTable& current, const LineList& previous, LineList& document) {
  const RaceRowIndex current_rows(current.rows);
  const RaceRowIndex previous_rows(previous);
  for (std::size_t i = 0; i < current.rows.Count(); ++i) {
    std::int32_t number = 0;
    std::string name;
    ParseTableRow(current.rows[i], number, name);
    if (name.empty()) continue;
    // Both lookups find the first row of the name, so two rows sharing a name compare alike.
    const std::string current_marks = current_rows.Marks(name);
    const std::string previous_marks = previous_rows.Marks(name);
    if (current_marks.empty() || previous_marks.empty() || current_marks == previous_marks) {
      continue;
    }
    document.Append(ZeroPadNumber(number, 3) + " " + PadText(name, ' ', current.width, true) + " " +
                    CompareMarks(current_marks, previous_marks));
  }
}

// Fills the table view with the difference document.
void BuildDocument(Views& views, const CurrentTable& current, const LineList& previous) {
  const TableHeader& header = current.header;
  LineList& document = views.TableView();
  document.Clear();
  document.Append(current.rule);
  document.Append(current.heading);
  document.Append(CharString('-', FillWidth(current.rule)));
  AppendChangedRaces(current, previous, document);
  document.Append(current.rule);

  const std::string turn_text = std::to_string(header.turn);
  std::string title =
      "Different between turns : " + turn_text + " and " + std::to_string(PreviousTurn(header));
  AlignText(title, FillWidth(current.rule), 1);
  document.Insert(0, title);
  document.Insert(0, "");
  document.Insert(0, "GAME : " + header.game + " TURN = " + turn_text);
  document.Insert(0, "Races = " + std::to_string(header.races) + " Planets = " +
                         std::to_string(header.planets) + " Size = " + std::to_string(header.size));
  document.Insert(0, "");
  document.Insert(0, "Date=" + LocalDateTimeText());

  AppendDocumentFooter(document);
  views.ShowTableView(true);
}

// Saves the table view as t<T-1>_<T>(<game>).txt in the game folder; gives the path.
std::string SaveDocument(Views& views, const std::string& app_folder, const TableHeader& header) {
  const std::string game_folder = GameFolderName(header.game);
  const std::string folder = app_folder + game_folder + "/";
  ForceFolders(folder);
  const std::string path = folder + "t" + std::to_string(PreviousTurn(header)) + "_" +
                           std::to_string(header.turn) + "(" + game_folder + ").txt";
  views.TableView().SaveToFile(path);
  return path;
}

}  // namespace

std::string CompareMarks(std::string_view current, std::string_view previous) {
  if (current.empty() || previous.empty()) return std::string();
  // Not capped at 255 characters, so tables of more than 128 races compare in full.
  std::string difference(std::max(current.size(), previous.size()), ' ');
  const std::size_t shorter = std::min(current.size(), previous.size());
  for (std::size_t i = 0; i < shorter; ++i) {
    if (current[i] != previous[i]) difference[i] = current[i] == 'W' ? 'W' : '-';
  }
  return difference;
}

std::string ComparisonFailedMessage() {
  return Utf8ToCp1251("Error!  Что-то было НЕ очень-то и хорошо  :)");
}

std::string SpeedButton3Click(Views& views, const std::string& app_folder) {
  bool failed = false;
  std::string saved_path;
  views.SetMergeMask("*.rep");
  views.SelectFilter(kTablesFilter);
  if (views.ShowOpenDialog()) {
    failed = true;
    const std::string chosen = views.ChosenFile();
    views.SetMergeFolder(FolderOf(chosen));
    views.SetMergeMask("*.txt");
    // The switch's handler reads the list anew only when the switch changes.
    if (views.SwitchOn(Views::Switch::kMerge)) views.RereadMergeList();
    views.SetSwitch(Views::Switch::kMerge, true);

    CurrentTable current;
    LineList previous;
    if (views.MergeCount() > 0 && ReadChosenTable(views, chosen, current) &&
        FindPreviousTable(views, current.header, previous)) {
      failed = false;
      BuildDocument(views, current, previous);
      saved_path = SaveDocument(views, app_folder, current.header);
    }
  }

  views.SetMergeMask("*.rep");
  views.SelectFilter(kAllReportsFilter);
  views.SetSwitch(Views::Switch::kMerge, false);
  if (failed) views.ShowMessage(ComparisonFailedMessage());
  return saved_path;
}
