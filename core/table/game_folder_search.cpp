// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/game_folder_search.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/game_folder.h"
#include "core/messages.h"
#include "core/table/table_reader.h"
#include "lib/case_fold.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "lib/fill_in.h"
#include "lib/folder_listing.h"
#include "lib/line_list.h"

namespace tumult {

namespace {

// A decimal number as std::to_string writes it (no "+", no leading zero), or none.
std::optional<std::int32_t> WrittenNumber(std::string_view text) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || std::to_string(number) != text)
    return std::nullopt;
  return number;
}

// A table's head is read, not the table: its game line comes fourth.
constexpr std::size_t kHeadBytes = 4096;

// The lines of the first kHeadBytes of the file at path (a line cut off there dropped).
LineList ReadHead(const std::string& path) {
  // Listed as a plain file: one that a FIFO replaced meanwhile is refused, not waited on.
  std::string head = ReadFileStart(path, kHeadBytes);
  const std::size_t size = head.size();
  if (size == kHeadBytes) {
    const std::size_t last_line_end = head.rfind('\n');
    head.resize(last_line_end == std::string::npos ? 0 : last_line_end);
  }
  LineList lines;
  lines.SetText(head);
  return lines;
}

// The first table of a folder: its file name and the game it names.
struct FirstTable {
  std::string file;
  std::string game;
};

// The first of folder's tables, by turn, whose head names a game; none when the folder is not
// there or holds none. Mostly one small read: the table files are told by their names.
std::optional<FirstTable> FirstTableOf(const std::string& folder, std::string_view folder_name) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  std::vector<std::pair<std::int32_t, std::string>> tables;
  for (std::string& file : ListMatchingFiles(folder, "t*.txt")) {
    std::int32_t turn = 0;
    if (TurnOfTableFileName(file, folder_name, turn)) tables.emplace_back(turn, std::move(file));
  }
  std::sort(tables.begin(), tables.end());
  for (auto& [turn, file] : tables) {
    if (std::optional<std::string> game = GameOfSavedTable(folder + file))
      return FirstTable{std::move(file), std::move(*game)};
  }
  return std::nullopt;
}

// The numbered folders "<folder_name> (N)/" under app_folder by N (2 and up); none when the
// program folder is not there.
std::map<std::int32_t, std::string> NumberedFolders(const std::string& app_folder,
                                                    std::string_view folder_name) {
  namespace fs = std::filesystem;
  std::map<std::int32_t, std::string> folders;
  std::error_code error;
  fs::directory_iterator entry(app_folder, error);
  if (error == std::errc::no_such_file_or_directory) return folders;
  const std::string prefix = std::string(folder_name) + " (";
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(")")) continue;
    const std::optional<std::int32_t> number = WrittenNumber(
        std::string_view(name).substr(prefix.size()).substr(0, name.size() - prefix.size() - 1));
    std::error_code kind_error;
    if (number && *number >= 2 && entry->is_directory(kind_error))
      folders.emplace(*number, app_folder + name + "/");
  }
  if (error) throw FileError(FillIn(Tr("Unable to list {1}: {2}"), {app_folder, error.message()}));
  return folders;
}

std::string NumberedFolderPath(const std::string& app_folder, std::string_view folder_name,
                               std::int32_t number) {
  return app_folder + std::string(folder_name) + " (" + std::to_string(number) + ")/";
}

// What the search over a game's candidate folders found: the game's own folder (with its first
// table), or else the first that holds no table.
struct FolderSearch {
  std::optional<std::string> own;
  std::optional<FirstTable> own_first;
  std::string free;
};

FolderSearch SearchGameFolders(const std::string& app_folder, std::string_view game) {
  const std::string folder_name = GameFolderName(game);
  FolderSearch search;
  const std::string design = app_folder + folder_name + "/";
  // The usual case costs a stat, a listing of the game's folder and one read of a table.
  std::optional<FirstTable> first = FirstTableOf(design, folder_name);
  if (first && first->game == game) {
    search.own = design;
    search.own_first = std::move(first);
    return search;
  }
  const bool design_free = !first;
  // The numbered folders that hold a table (of other games, by now).
  std::set<std::int32_t> taken;
  for (const auto& [number, folder] : NumberedFolders(app_folder, folder_name)) {
    first = FirstTableOf(folder, folder_name);
    if (first && first->game == game) {
      search.own = folder;
      search.own_first = std::move(first);
      return search;
    }
    if (first) taken.insert(number);
  }
  std::int32_t number = 2;
  while (taken.contains(number)) ++number;
  search.free = design_free ? design : NumberedFolderPath(app_folder, folder_name, number);
  return search;
}

}  // namespace

bool TurnOfTableFileName(std::string_view file, std::string_view folder_name, std::int32_t& turn) {
  const std::string suffix = "(" + std::string(folder_name) + ").txt";
  if (file.size() <= 1 + suffix.size() || file[0] != 't' || !file.ends_with(suffix)) return false;
  const std::optional<std::int32_t> number =
      WrittenNumber(file.substr(1, file.size() - 1 - suffix.size()));
  if (!number) return false;
  turn = *number;
  return true;
}

std::optional<std::string> GameOfSavedTable(const std::string& path) {
  const LineList head = ReadHead(path);
  for (std::size_t i = 0; i < head.Count(); ++i) {
    const std::string_view line = head[i];
    if (line.find("Game") == std::string_view::npos) continue;
    LineList game_line;
    game_line.Append(line);
    TableHeader header;
    if (ReadTableHeader(game_line, header)) return header.game;
    return std::nullopt;
  }
  return std::nullopt;
}

std::string FindGameFolder(const std::string& app_folder, std::string_view game) {
  const FolderSearch search = SearchGameFolders(app_folder, game);
  return search.own ? *search.own : app_folder + GameFolderName(game) + "/";
}

std::optional<std::string> GameOfOtherCase(const std::string& app_folder, std::string_view game) {
  namespace fs = std::filesystem;
  if (SearchGameFolders(app_folder, game).own) return std::nullopt;
  const std::string folder_name = GameFolderName(game);
  std::error_code error;
  fs::directory_iterator entry(app_folder, error);
  if (error == std::errc::no_such_file_or_directory) return std::nullopt;
  std::vector<std::string> names;  // sorted, so that of several the same is always named
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (name != folder_name && SameFolded(Utf8ToCp1251(name), Utf8ToCp1251(folder_name))) {
      names.push_back(std::move(name));
    }
  }
  if (error) throw FileError(FillIn(Tr("Unable to list {1}: {2}"), {app_folder, error.message()}));
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::optional<FirstTable> first = FirstTableOf(app_folder + name + "/", name);
    if (first && first->game != game && SameFolded(first->game, game)) return first->game;
  }
  return std::nullopt;
}

std::string ChooseGameFolder(const std::string& app_folder, std::string_view game,
                             std::string_view file_name) {
  const FolderSearch search = SearchGameFolders(app_folder, game);
  if (!search.own) return search.free;
  // An earlier version saved colliding games into one folder: another game's table of the
  // same turn may sit beside this game's first one.
  const std::string path = *search.own + std::string(file_name);
  std::int32_t turn = 0;
  if (file_name != search.own_first->file &&
      TurnOfTableFileName(file_name, GameFolderName(game), turn) && FileExists(path)) {
    const std::optional<std::string> other = GameOfSavedTable(path);
    if (other && *other != game)
      throw FileError(
          FillIn(Tr("Unable to write to {1}: {2}"), {path, Tr("it holds another game's table")}));
  }
  return *search.own;
}

}  // namespace tumult
