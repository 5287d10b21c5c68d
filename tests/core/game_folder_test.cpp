// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game_folder.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/cp1251.h"

using namespace tumult;

namespace {

TEST(GameFolderTest, MendsNamesForTheDisk) {
  // name describes the case in a failure message, game is the name in the game's cp1251 bytes, and
  // folder is the expected UTF-8 name.
  struct Case {
    const char* name;
    std::string game;
    std::string folder;
  };
  // Replacement goes character by character without joining runs, so ": " in "My Game: 2/3" gives
  // two underscores. The NUL is appended on its own because it would end a string literal read as
  // a C string. Names the program itself uses in its folder get a leading underscore, which keeps
  // a game's folder from taking their place; the whole name must match, so "tumult1.txt2" is left
  // alone.
  const Case cases[] = {
      {"a plain name", "Orion", "Orion"},
      {"spaces around are trimmed", "  Orion ", "Orion"},
      {"space * / : ? \\ become _", "My Game: 2/3", "My_Game__2_3"},
      {"each unfit character on its own", "a*b?c\\d", "a_b_c_d"},
      {"the parent folder", "..", "__"},
      {"the folder itself", ".", "_"},
      {"dots only, any number", "....", "____"},
      {"dots with other characters stay", "..x.", "..x."},
      {"control characters", std::string("a\x01\tb\x1f") + '\0' + "\x7f", "a__b___"},
      {"cp1251 letters become UTF-8", Utf8ToCp1251("Звёздный_путь"), "Звёздный_путь"},
      {"empty stays empty", "", ""},
      {"the last table's name", "tumult1.txt", "_tumult1.txt"},
      {"the settings file's name", "tumult1.ini", "_tumult1.ini"},
      {"the merge folder's name", "JoinRep", "_JoinRep"},
      {"the battle log's name", "tumult1.sqlite", "_tumult1.sqlite"},
      {"the battle log's journal", "tumult1.sqlite-journal", "_tumult1.sqlite-journal"},
      {"the battle log's write-ahead log", "tumult1.sqlite-wal", "_tumult1.sqlite-wal"},
      {"the battle log's shared index", "tumult1.sqlite-shm", "_tumult1.sqlite-shm"},
      {"names like them stay", "tumult1.txt2", "tumult1.txt2"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameFolderName(c.game), c.folder) << c.name;
}

}  // namespace
