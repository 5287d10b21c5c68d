// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/workspace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/workspace/headless_workspace.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// Headless views that also write down every change their display is told of, in order.
class RecordingViews : public HeadlessWorkspace {
 public:
  // One line per override below, in the order the calls arrive. The test compares the whole
  // vector, so a repeated or misplaced call fails it just as a missing one does.
  std::vector<std::string> told;

 protected:
  void FieldChanged(Field field, const std::string& text) override {
    // The field goes in as its enum number, so the expected "field 2 60" holds only while kPlanets
    // has the value 2.
    told.push_back("field " + std::to_string(static_cast<int>(field)) + " " + text);
  }
  void TurnChanged(std::int32_t turn) override { told.push_back("turn " + std::to_string(turn)); }
  void SwitchChanged(Switch which, bool on) override {
    // Every switch but kMerge is written as bombing, so a further enumerator would need a branch
    // of its own.
    told.push_back(std::string(which == Switch::kMerge ? "merge " : "bombing ") +
                   (on ? "on" : "off"));
  }
  void MergeListShown(bool shown) override {
    // The base runs before the line is written, yet the test expects "list shown" ahead of "list
    // read 1": the reading is told only after this override has returned.
    HeadlessWorkspace::MergeListShown(shown);
    told.push_back(shown ? "list shown" : "list hidden");
  }
  void MergeListRead(const std::vector<std::string>& names) override {
    told.push_back("list read " + std::to_string(names.size()));
  }
  void MergeEntrySelected(int index) override {
    told.push_back("selected " + std::to_string(index));
  }
  void TableViewShownChanged(bool shown) override {
    told.push_back(shown ? "table shown" : "table hidden");
  }
};

TEST(ViewsTest, HoldTheDataAndTellTheDisplayOfEachChange) {
  ScratchFolder folder;
  // One file in the folder makes "list read 1" and leaves 0 as the one index that can be selected.
  folder.Put("a.rep", "x");
  RecordingViews views;
  views.SetMergeFolder(folder.Path());

  views.SetFieldText(Workspace::Field::kPlanets, "60");
  views.SetTurn(7);
  views.ShowTableView(false);
  views.SetSwitch(Workspace::Switch::kBombing, false);
  views.SetSwitch(Workspace::Switch::kMerge, true);
  // Setting a switch to the value it already has tells the display nothing: "merge on" and the
  // list's lines are expected once.
  views.SetSwitch(Workspace::Switch::kMerge, true);
  views.SelectMergeEntry(0);
  // Index 5 is past the one-entry list, so the selection is cleared: -1 is told and kept, not 5.
  views.SelectMergeEntry(5);

  EXPECT_EQ(views.told, (std::vector<std::string>{"field 2 60", "turn 7", "table hidden",
                                                  "bombing off", "merge on", "list shown",
                                                  "list read 1", "selected 0", "selected -1"}));
  EXPECT_EQ(views.FieldText(Workspace::Field::kPlanets), "60");
  EXPECT_EQ(views.Turn(), 7);
  EXPECT_FALSE(views.TableViewShown());
  EXPECT_FALSE(views.SwitchOn(Workspace::Switch::kBombing));
  EXPECT_TRUE(views.SwitchOn(Workspace::Switch::kMerge));
  EXPECT_EQ(views.SelectedMergeEntry(), -1);
}

TEST(ViewsTest, StartAsTheWindowOpens) {
  const HeadlessWorkspace views;
  EXPECT_EQ(views.Turn(), -1);
  EXPECT_TRUE(views.SwitchOn(Workspace::Switch::kBombing));
  EXPECT_FALSE(views.SwitchOn(Workspace::Switch::kMerge));
  EXPECT_TRUE(views.TableViewShown());
  EXPECT_EQ(views.ReportHolding(), ReportHold::kCopy);
  // The way of holding reports is chosen at construction; without an argument it is kCopy.
  EXPECT_EQ(HeadlessWorkspace(ReportHold::kMapped).ReportHolding(), ReportHold::kMapped);
}

}  // namespace
