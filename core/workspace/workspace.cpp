// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/workspace.h"

#include "lib/collation.h"

namespace tumult {

void Workspace::ShowTableView(bool shown) {
  table_shown_ = shown;
  TableViewShownChanged(shown);
}

void Workspace::SortRaceList() { SortCaseInsensitive(races_); }

void Workspace::RereadMergeList() {
  merge_.Reread();
  MergeListRead(merge_.Names());
}

void Workspace::SelectMergeEntry(int index) {
  // Select() turns an index outside the list into -1, so the display is told the resulting
  // selection, not the index asked for: with 3 names, 3 gives -1.
  merge_.Select(index);
  MergeEntrySelected(merge_.Selected());
}

void Workspace::SetFieldText(Field field, const std::string& text) {
  fields_[static_cast<int>(field)] = text;
  FieldChanged(field, text);
}

void Workspace::SetTurn(std::int32_t turn) {
  turn_ = turn;
  TurnChanged(turn);
}

void Workspace::SetSwitch(Switch which, bool on) {
  // The bombing switch tells the display on every call, even when its state stays the same.
  if (which == Switch::kBombing) {
    bombing_on_ = on;
    SwitchChanged(which, on);
    return;
  }
  // Setting the merge switch to the state it has does nothing, so the folder is not listed again.
  if (merge_on_ == on) return;
  merge_on_ = on;
  SwitchChanged(which, on);
  // The merge switch's handler, CheckBox1Click: the list shown or hidden, then read anew.
  MergeListShown(on);
  // The folder is read on switching off as well as on. If it cannot be listed, the exception
  // leaves the switch changed and the display already told.
  RereadMergeList();
}

void ClearHeader(Workspace& views) {
  views.SetFieldText(Workspace::Field::kGame, "");
  views.SetFieldText(Workspace::Field::kRaces, "");
  views.SetFieldText(Workspace::Field::kPlanets, "");
  views.SetFieldText(Workspace::Field::kSize, "");
  views.SetTurn(-1);
}

}  // namespace tumult
