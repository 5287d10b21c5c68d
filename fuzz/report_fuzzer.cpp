// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as a turn report, through the whole run of one report: the header, the roster,
// the matrix, the battle scan and the saved document, in a scratch program folder.
#include "core/game_folder.h"
#include "core/scan/report_file.h"
#include "core/scan/war_matrix.h"
#include "core/table/document_layout.h"
#include "core/table/table_document.h"
#include "core/workspace/headless_workspace.h"
#include "fuzz/fuzz_support.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "lib/line_list.h"
#include "lib/report_header.h"
#include "lib/str.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

using namespace tumult;

namespace {

namespace fs = std::filesystem;

// The longest file name the disk takes.
constexpr std::size_t kNameMax = 255;
// Matrix rows checked per input: a row is as long as the roster, so all of them would cost the
// square of its length.
constexpr std::size_t kRowsChecked = 300;
constexpr std::size_t kRacesRun = 2000;

// The report and the program folder lie side by side in the scratch folder, so that everything
// the run writes can be told apart from the input.
const std::string& AppFolder() {
  static const std::string folder = [] {
    const std::string path = ScratchFolder() + "app/";
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

void WriteInput(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  FUZZ_CHECK(static_cast<bool>(out), "cannot write the report to the scratch folder", path);
}

// What the run leaves in the program folder: the last table, the settings and one game folder
// holding the table file; nothing else, and nothing outside. Empties the game folder afterwards.
void CheckFolderAndClean(const std::string& table_path, const LineList& document) {
  const std::string& app = AppFolder();
  const fs::path table = fs::path(table_path).lexically_normal();
  const fs::path game_folder = table.parent_path();
  FUZZ_CHECK(game_folder.parent_path() == fs::path(app).parent_path(),
             "the table file lies in a folder of its own right under the program folder",
             Escaped(table_path));
  FUZZ_CHECK(game_folder.filename() != "." && game_folder.filename() != "..",
             "the game folder is no . or ..", Escaped(table_path));

  const std::string text = document.Text();
  FUZZ_CHECK(ReadFileBytes(table_path) == text, "the table file holds the document");
  FUZZ_CHECK(ReadFileBytes(app + "tumult1.txt") == text, "the last-table file holds the document");
  FUZZ_CHECK(FileExists(app + "tumult1.ini"), "the settings file is written");

  for (const fs::directory_entry& entry : fs::directory_iterator(app)) {
    const std::string name = entry.path().filename().string();
    FUZZ_CHECK(name == "tumult1.txt" || name == "tumult1.ini" || entry.path() == game_folder,
               "the run leaves nothing else in the program folder", Escaped(name));
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(game_folder)) {
    FUZZ_CHECK(entry.path() == table, "the game folder holds the table file only",
               Escaped(entry.path().string()));
  }
  fs::remove_all(game_folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string report_path = ScratchFolder() + "report.rep";
  WriteInput(report_path, bytes);

  // The readers alone, on the lines as the program loads them (a byte-order mark dropped, UTF-8
  // made cp1251): a model that split the bytes itself would drift from the program's rule.
  LineList lines;
  try {
    LoadReportFile(lines, report_path);
  } catch (const FileError& error) {
    Fail("a readable report file made LoadReportFile fail", error.what());
  }
  ReportHeader header;
  const bool is_report = ReadReportHeader(lines, header);
  if (!is_report) {
    FUZZ_CHECK(header.GameName.empty() && header.TurnNumber == -1 && header.MapSize == -1 &&
                   header.PlayerCount == -1 && header.PlanetCount == -1 &&
                   header.ServerVersion.empty() && header.ReportDate.empty() &&
                   header.OwnerName.empty(),
               "a header that is not valid is reset");
  } else {
    FUZZ_CHECK(!header.GameName.empty() && header.TurnNumber >= 0 && header.MapSize > 0 &&
                   header.PlayerCount > 0 && header.PlanetCount > 0,
               "a valid header has a game, a turn and positive figures");
  }
  const std::string& date = header.ReportDate;
  FUZZ_CHECK(date.empty() || date == "00.00.0000" ||
                 (date.size() >= 7 && date[2] == '.' && date[5] == '.'),
             "the report date is DD.MM.YYYY, 00.00.0000 or empty", Escaped(date));
  LineList roster;
  roster.Append("stale");
  const std::int32_t taken = ExtractRoster(lines, roster);
  FUZZ_CHECK(taken == static_cast<std::int32_t>(roster.Count()),
             "ExtractRoster counts what it took");
  for (std::size_t i = 0; i < roster.Count(); ++i) {
    const std::string_view line = roster.Get(i);
    FUZZ_CHECK(!line.empty() && line.front() != ' ' && line.back() != ' ',
               "a roster line is not blank and has no end spaces", Escaped(line));
  }

  // The matrix and the document grow with the square of the roster; past this many races an
  // input only costs seconds under the sanitizers, and shows nothing new.
  if (roster.Count() > kRacesRun) return 0;

  // The run of one report, as the process button makes it: the report copied or mapped, as the
  // window and the command line hold it, by turns.
  HeadlessWorkspace views(size % 2 == 0 ? ReportHold::kCopy : ReportHold::kMapped);
  bool loaded = false;
  try {
    loaded = LoadReport(views, report_path);
  } catch (const FileError& error) {
    Fail("a readable report file made LoadReport fail", error.what());
  }
  FUZZ_CHECK(loaded == is_report, "LoadReport takes exactly the files with a valid header");
  FUZZ_CHECK(views.ReportView().Count() == lines.Count(), "the report view holds the file's lines");
  if (!loaded) return 0;

  const std::size_t rows = views.TableView().Count();
  FUZZ_CHECK(rows <= roster.Count(), "at most one matrix row per roster line");
  FUZZ_CHECK(RaceNameWidth(views) >= 4, "the name column is at least 4 wide");
  ScanBattles(views);
  FUZZ_CHECK(views.TableView().Count() == rows, "the scan keeps the rows");
  // The matrix holds a row and a column for every race, beyond 254 races too.
  for (std::size_t i = 0; i < rows && i < kRowsChecked; ++i) {
    // A name holding "=" splits into more words; such a row is never looked up by its name.
    const std::string_view row = views.TableView().Get(i);
    if (std::count(row.begin(), row.end(), '=') != 1) continue;
    FUZZ_CHECK(WordTotal(kSpaceEquals, row) == static_cast<std::int32_t>(rows) + 1,
               "a matrix row is its name and one mark per race", Escaped(row));
    const std::string_view marks = row.substr(row.find('='));
    FUZZ_CHECK(marks.find_first_not_of("= W-") == std::string_view::npos,
               "a matrix row holds only marks behind its name", Escaped(row));
  }

  std::string table_path;
  try {
    table_path = WriteWarTable(views, AppFolder());
  } catch (const FileError& error) {
    // A game name too long for the disk makes the write fail with its message; in a writable
    // scratch folder nothing else may.
    const std::string folder = GameFolderName(views.FieldText(Workspace::Field::kGame));
    const std::string file = "t" + std::to_string(views.Turn()) + "(" + folder + ").txt";
    FUZZ_CHECK(folder.size() > kNameMax || file.size() > kNameMax,
               "WriteWarTable failed in a writable program folder",
               std::string(error.what()) + "\ngame folder " + Escaped(folder));
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(AppFolder())) {
      fs::remove_all(entry.path(), ignored);
    }
    return 0;
  }
  FUZZ_CHECK(views.TableView().Count() == rows + 13, "the document is 13 lines around the rows");
  CheckFolderAndClean(table_path, views.TableView());
  return 0;
}
