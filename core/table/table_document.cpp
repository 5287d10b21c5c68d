// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/table_document.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "core/program_folder.h"
#include "core/table/document_layout.h"
#include "core/table/game_folder_save.h"
#include "core/table/table_reader.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "lib/ini_file.h"
#include "lib/local_time.h"
#include "lib/str.h"

namespace tumult {

namespace {

constexpr char kTitle[] = "WAR between Races";

// Matrix row r (0-based) as a table row: the number right-aligned in 3, the name filled to
// width, then the marks that follow the row's first word, each behind one space. Empty when the
// row has no name, which leaves it as it stands. The words are split at tabs and spaces in one
// pass rather than by a GetWord per mark.
std::string TableRow(std::string_view line, std::size_t r, std::int32_t width) {
  std::string row;
  std::size_t at = 0;
  bool first = true;
  while (at < line.size()) {
    while (at < line.size() && kTabSpace.Contains(line[at])) ++at;
    const std::size_t begin = at;
    while (at < line.size() && !kTabSpace.Contains(line[at])) ++at;
    if (at == begin) break;
    const std::string_view word = line.substr(begin, at - begin);
    if (first) {
      std::string name(word);
      if (name.back() == '=') name.pop_back();
      if (name.empty()) return {};
      row = PadText(std::to_string(r + 1), ' ', 3, false) + ' ' + PadText(name, ' ', width, true);
      first = false;
    } else {
      row += ' ';
      row += word;
    }
  }
  return row;
}

// " N  Race" filled to width, then the last digit of each column's number.
std::string Heading(std::int32_t width, std::size_t columns) {
  std::string heading = " N  " + PadText("Race", ' ', width, true);
  for (std::size_t k = 1; k <= columns; ++k) {
    heading += ' ';
    heading += static_cast<char>('0' + k % 10);
  }
  return heading;
}

// Which ProgramFolderCopiesHeld, if any, the WriteWarTable of this thread leaves its copies to.
thread_local ProgramFolderCopiesHeld* held_copies = nullptr;

// The program folder's last table and settings, as WriteWarTable leaves them.
void WriteProgramFolderCopies(const ProgramFolderCopiesHeld::Copies& copies) {
  WriteFileWhole(LastTablePath(copies.app_folder), copies.table_text);
  // The settings in one write: the same file as a write per key, one rename instead of ten.
  std::vector<IniValue> values;
  for (const auto& [key, value] : copies.info) values.push_back({"INFO", key, value});
  const std::string copyright = Utf8ToCp1251(build_config::kCopyright);
  const std::string http = Utf8ToCp1251(build_config::kHttp);
  const std::string email = Utf8ToCp1251(build_config::kEmail);
  values.push_back({"COMMON", "Version", build_config::kVersionText});
  values.push_back({"COMMON", "(c)", copyright});
  values.push_back({"COMMON", "http", http});
  values.push_back({"COMMON", "e-mail", email});
  IniWriteValues(SettingsPath(copies.app_folder), values);
}

}  // namespace

ProgramFolderCopiesHeld::ProgramFolderCopiesHeld() { held_copies = this; }

ProgramFolderCopiesHeld::~ProgramFolderCopiesHeld() { held_copies = nullptr; }

void ProgramFolderCopiesHeld::WriteHeld() {
  if (!held_) return;
  WriteProgramFolderCopies(*held_);
  held_.reset();
}

std::string WriteWarTable(Workspace& views, const std::string& app_folder) {
  // One reading of the clock, so that the document and the settings tell the same moment.
  const std::string date = LocalDateTimeText();
  const std::int32_t width = RaceNameWidth(views);

  LineList& table = views.TableView();
  for (std::size_t r = 0; r < table.Count(); ++r) {
    const std::string row = TableRow(table.Get(r), r, width);
    if (!row.empty()) table.Put(r, row);
    views.Yield();
  }

  const std::string game = views.FieldText(Workspace::Field::kGame);
  const std::string turn = std::to_string(views.Turn());
  const std::string races = views.FieldText(Workspace::Field::kRaces);
  const std::string planets = views.FieldText(Workspace::Field::kPlanets);
  const std::string size = views.FieldText(Workspace::Field::kSize);

  const std::string heading = Heading(width, views.RaceList().Count());
  const auto length = static_cast<std::int32_t>(heading.size());
  const std::string double_rule = CharString('=', length);
  std::string title = kTitle;
  AlignText(title, length, 1);

  const std::string top[] = {
      DateLine(date),
      "",
      FiguresLine(races, planets, size),
      WrittenGameLine(game, turn),
      "",
      title,
      double_rule,
      heading,
      CharString('-', length),
  };
  for (auto line = std::rbegin(top); line != std::rend(top); ++line) table.Insert(0, *line);
  table.Append(double_rule);
  AppendDocumentFooter(table);
  views.ShowTableView(true);

  const std::string text = table.Text();
  const std::string table_path =
      SaveInGameFolder(app_folder, game, TableFileName(game, views.Turn()), text);
  ProgramFolderCopiesHeld::Copies copies{app_folder,
                                         text,
                                         {{"Game", game},
                                          {"NumTurn", turn},
                                          {"Races", races},
                                          {"Planets", planets},
                                          {"Size", size},
                                          {"DateIn", date}}};
  if (held_copies != nullptr) {
    held_copies->Hold(std::move(copies));
  } else {
    WriteProgramFolderCopies(copies);
  }
  return table_path;
}

}  // namespace tumult
