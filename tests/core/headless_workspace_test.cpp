// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/headless_workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// Drives a HeadlessWorkspace without a window and checks what its merge list, merge switch, open
// dialog and race list hold after each call. The merge tests work on real files in a scratch
// folder: folder and mask are set first, and the list takes them up at a reread, asked for
// directly or run by a change of the merge switch. The dialog and race list tests need no files.
TEST(HeadlessViewsTest, MergeListHoldsMatchingPlainFilesInNameOrder) {
  ScratchFolder folder;
  for (const char* name : {"b.rep", "A.REP", "c.txt", "README", ".hidden.rep"})
    folder.Put(name, "x");
  // A folder whose name fits both masks; its absence from the lists shows that a matching name is
  // not enough.
  std::filesystem::create_directory(folder / "sub.rep");
  HeadlessWorkspace views;
  views.SetMergeFolder(folder.Path());
  views.RereadMergeList();
  EXPECT_EQ(views.MergeNames(), (std::vector<std::string>{"A.REP", "b.rep", "c.txt", "README"}))
      << "*.* takes a name without a dot too";
  // The mask ignores letter case, so A.REP stays, while .hidden.rep is left out although it ends
  // in .rep.
  views.SetMergeMask("*.rep");
  views.RereadMergeList();
  EXPECT_EQ(views.MergeNames(), (std::vector<std::string>{"A.REP", "b.rep"}));
  EXPECT_EQ(views.SelectedMergePath(), "") << "nothing selected after a reread";
  views.SelectMergeEntry(1);
  EXPECT_EQ(views.SelectedMergePath(), folder / "b.rep");

  views.SetMergeFolder(folder / "missing/");
  EXPECT_THROW(views.RereadMergeList(), FileError);
}

TEST(HeadlessViewsTest, MergeSwitchRunsItsHandlerOnEveryChangeOnly) {
  ScratchFolder folder;
  HeadlessWorkspace views;
  views.SetMergeFolder(folder.Path());
  // Puts the switch in a known state, so that turning it on below is a change.
  views.SetSwitch(Workspace::Switch::kMerge, false);
  EXPECT_FALSE(views.MergeListShown());
  folder.Put("a.rep", "x");
  views.SetSwitch(Workspace::Switch::kMerge, true);
  EXPECT_TRUE(views.MergeListShown());
  EXPECT_EQ(views.MergeCount(), 1) << "the list is read anew";
  folder.Put("b.rep", "x");
  views.SetSwitch(Workspace::Switch::kMerge, true);
  EXPECT_EQ(views.MergeCount(), 1) << "no change, no handler";
  // Turning the switch off is a change too, so the hidden list is reread and takes in b.rep: 1
  // becomes 2.
  views.SetSwitch(Workspace::Switch::kMerge, false);
  EXPECT_FALSE(views.MergeListShown());
  EXPECT_EQ(views.MergeCount(), 2);
}

TEST(HeadlessViewsTest, OpenDialogAnswersOnce) {
  HeadlessWorkspace views;
  EXPECT_FALSE(views.ShowOpenDialog());
  views.SetDialogAnswer("/tmp/r.rep");
  EXPECT_TRUE(views.ShowOpenDialog());
  EXPECT_EQ(views.ChosenFile(), "/tmp/r.rep");
  EXPECT_FALSE(views.ShowOpenDialog()) << "the next showing is cancelled";
}

TEST(HeadlessViewsTest, SortRaceListIgnoresCaseAndKeepsLaterAppends) {
  HeadlessWorkspace views;
  // In cp1251 bytes Я (0xDF) comes before о (0xEE), so a plain byte sort would put ЯЩЕРЫ ahead of
  // орки.
  for (const char* race : {"vega 1", "Altair 2", "ЯЩЕРЫ 3", "орки 4", "Lyra 5"}) {
    views.RaceList().Append(Utf8ToCp1251(race));
  }
  views.SortRaceList();
  // Would sort first, yet must stay last: sorting happens once and does not bind later appends.
  views.RaceList().Append("Aaa");
  EXPECT_EQ(Utf8Lines(views.RaceList()),
            (std::vector<std::string>{"Altair 2", "Lyra 5", "vega 1", "орки 4", "ЯЩЕРЫ 3", "Aaa"}));
}

}  // namespace
