// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/game_folder_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lib/file_error.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

TEST(SaveInGameFolderTest, SavesIntoTheGameFolderItMakes) {
  ScratchFolder folder;
  // The game's name is mended for the folder, "My Game" to My_Game, while the file name is used as
  // given.
  const std::string path = SaveInGameFolder(folder.Path(), "My Game", "t1(My_Game).txt", "a\r\n");
  EXPECT_EQ(path, folder / "My_Game/t1(My_Game).txt");
  EXPECT_EQ(Slurp(path), "a\r\n");
  folder.Put("plain", "");
  // "plain" is a file, so no game folder can be made beneath it, and the failure has to come out
  // as a FileError.
  EXPECT_THROW(SaveInGameFolder(folder / "plain/", "X", "t1(X).txt", "a"), FileError);
}

TEST(SaveInGameFolderTest, AFailedSaveTakesBackOnlyTheFolderItMade) {
  ScratchFolder folder;
  const std::string too_long(300, 'n');  // longer than a file name may be
  EXPECT_THROW(SaveInGameFolder(folder.Path(), "New", too_long, "a"), FileError);
  EXPECT_FALSE(std::filesystem::exists(folder / "New")) << "made for the save";
  std::filesystem::create_directories(folder / "Old");
  // The same failure with the folder already there: the clean-up must tell a folder this call made
  // from one it found, or a failed save could cost a player saved tables.
  EXPECT_THROW(SaveInGameFolder(folder.Path(), "Old", too_long, "a"), FileError);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Old")) << "there before";
}

}  // namespace
