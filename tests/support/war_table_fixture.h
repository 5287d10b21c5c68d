// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "lib/line_list.h"

namespace tumult {

// Saved war tables written out by hand in the document layout, so the reader and the comparison
// are tested against the format rather than against the program's own writer.

struct SavedRow {
  std::string name;
  std::string marks;  // one character per column, e.g. "-W-"
};

struct SavedTable {
  std::string game = "X";
  int turn = 5;
  std::vector<SavedRow> rows;
  int planets = 60;
  int size = 150;
};

// The lines of the saved document of table.
inline std::vector<std::string> WarTableLines(const SavedTable& table) {
  std::size_t width = 4;
  for (const SavedRow& row : table.rows) width = std::max(width, row.name.size());
  const std::size_t races = table.rows.size();
  const std::size_t length = 4 + width + 2 * races;
  const std::string title = "WAR between Races";
  std::string title_line = title;
  if (length > title.size() && length <= 255) {
    title_line = std::string((length - title.size()) / 2, ' ') + title;
    title_line.resize(length, ' ');
  }
  std::string heading = " N  Race" + std::string(width - 4, ' ');
  for (std::size_t k = 1; k <= races; ++k) heading += " " + std::to_string(k % 10);

  std::vector<std::string> lines = {
      "Date=05.08.2001 21:14:07",
      "",
      "Races = " + std::to_string(races) + " Planets = " + std::to_string(table.planets) +
          " Size = " + std::to_string(table.size),
      "Game : " + table.game + " Turn = " + std::to_string(table.turn),
      "",
      title_line,
      std::string(std::min<std::size_t>(length, 255), '='),
      heading,
      std::string(std::min<std::size_t>(length, 255), '-'),
  };
  for (std::size_t r = 0; r < races; ++r) {
    std::string number = std::to_string(r + 1);
    std::string line = std::string(3 - std::min<std::size_t>(3, number.size()), ' ') + number +
                       " " + table.rows[r].name +
                       std::string(width - table.rows[r].name.size(), ' ');
    for (char mark : table.rows[r].marks) line += std::string(" ") + mark;
    lines.push_back(line);
  }
  lines.push_back(lines[6]);
  lines.push_back("(author line)");
  lines.push_back("(home-page line)");
  lines.push_back("");
  return lines;
}

inline LineList ToLineList(const std::vector<std::string>& lines) {
  LineList list;
  for (const std::string& line : lines) list.Append(line);
  return list;
}

// The file bytes of lines: CR LF behind every line.
inline std::string FileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace tumult
