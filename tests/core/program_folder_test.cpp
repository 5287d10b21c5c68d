// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/program_folder.h"
#include "core/workspace/workspace_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/workspace/headless_workspace.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// The folder passed in ends with a slash, and the paths are joined straight onto it.
TEST(ProgramFolderTest, NamesEveryPathUnderTheFolder) {
  EXPECT_EQ(MergeFolderPath("/home/p/"), "/home/p/JoinRep/");
  EXPECT_EQ(LastTablePath("/home/p/"), "/home/p/tumult1.txt");
  EXPECT_EQ(SettingsPath("/home/p/"), "/home/p/tumult1.ini");
  EXPECT_EQ(GameFolderPath("/home/p/", " My Game "), "/home/p/My_Game/") << "the mended name";
  // A game named like the merge folder would otherwise share that folder with the reports; the
  // underscore keeps the two apart.
  EXPECT_EQ(GameFolderPath("/home/p/", "JoinRep"), "/home/p/_JoinRep/") << "an own name";
  EXPECT_EQ(TableFileName(Utf8ToCp1251("Звезда"), 12), "t12(Звезда).txt") << "UTF-8 on disk";
  EXPECT_EQ(TableFileName("a/b", -1), "t-1(a_b).txt");
  EXPECT_EQ(DifferenceFileName("Draco", 7, 8), "t7_8(Draco).txt");
  // The turn before the lowest 32-bit value doesn't fit 32 bits, so the earlier turn must be
  // carried in a wider type, or it would wrap.
  EXPECT_EQ(DifferenceFileName("X", -2147483649LL, -2147483648LL),
            "t-2147483649_-2147483648(X).txt")
      << "the turn before the lowest";
}

TEST(ProgramFolderTest, PrepareViewsMakesTheMergeFolderAndListsItOnlyWhenAsked) {
  for (const MergeListAtStart listing : {MergeListAtStart::kRead, MergeListAtStart::kUnread}) {
    ScratchFolder folder;
    HeadlessWorkspace views;
    // A filter other than the expected 1, so that the check below can only pass if PrepareViews
    // sets it.
    views.SelectFilter(3);
    PrepareViews(views, folder.Path(), listing);
    ASSERT_TRUE(std::filesystem::is_directory(folder / "JoinRep"));
    // Written after PrepareViews returned, so a count of 0 below shows that the list is not
    // refreshed by the file's coming.
    folder.Put("JoinRep/a.rep", "x");
    EXPECT_EQ(views.MergeFolder(), folder / "JoinRep/");
    EXPECT_EQ(views.MergeMask(), "*.*");
    EXPECT_EQ(views.SelectedFilter(), 1);
    EXPECT_EQ(views.DialogFolder(), folder.Path());
    EXPECT_EQ(views.MergeCount(), 0) << "listed before the file came, or not at all";
  }
}

// A plain file holds the name JoinRep, so there is no folder to list. Reading the list must throw,
// while the unread start, which needs no list, must go on.
TEST(ProgramFolderTest, PrepareViewsTellsAMergeFolderThatCannotBeListed) {
  ScratchFolder folder;
  folder.Put("JoinRep", "a file where the folder should be");
  HeadlessWorkspace views;
  EXPECT_THROW(PrepareViews(views, folder.Path(), MergeListAtStart::kRead), FileError);
  EXPECT_NO_THROW(PrepareViews(views, folder.Path(), MergeListAtStart::kUnread));
}

TEST(ProgramFolderTest, RestoreLastRunReadsTheLastTableAndFigures) {
  ScratchFolder folder;
  folder.Put("tumult1.txt", "Date=x\r\nrow\r\n");
  // There is no line for the planets, which is what the stale field below is for.
  folder.Put("tumult1.ini", "[INFO]\r\nGame=Old\r\nNumTurn=3\r\nRaces=4\r\nSize=9\r\n");
  HeadlessWorkspace views;
  // Must be set before the restore: a key that is absent has to clear the field rather than leave
  // an old figure beside the new ones.
  views.SetFieldText(Workspace::Field::kPlanets, "stale");
  RestoreLastRun(views, folder.Path());
  // Both lines of the file are loaded, the "Date=x" line included, so the row is at index 1.
  EXPECT_EQ(views.TableView().Count(), 2u);
  EXPECT_EQ(views.TableView().Get(1), "row");
  EXPECT_EQ(views.FieldText(Workspace::Field::kGame), "Old");
  EXPECT_EQ(views.Turn(), 3);
  EXPECT_EQ(views.FieldText(Workspace::Field::kRaces), "4");
  EXPECT_EQ(views.FieldText(Workspace::Field::kPlanets), "") << "no value: empty";
  EXPECT_EQ(views.FieldText(Workspace::Field::kSize), "9");
}

// The two missing files are treated differently: without a table the view keeps its text, but
// without settings the game is emptied and the turn becomes -1.
TEST(ProgramFolderTest, RestoreLastRunOfAnEmptyFolderLeavesTheHeaderClear) {
  ScratchFolder folder;
  HeadlessWorkspace views;
  views.TableView().Append("kept");
  RestoreLastRun(views, folder.Path());
  EXPECT_EQ(views.TableView().Count(), 1u) << "no last table: the view is left";
  EXPECT_EQ(views.FieldText(Workspace::Field::kGame), "");
  EXPECT_EQ(views.Turn(), -1);
}

}  // namespace
