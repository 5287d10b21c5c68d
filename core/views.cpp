/*
 * Stores a change of the working data first and then passes it to the display's matching hook, so
 * a hook that reads the views back finds the new value.
 */
#include "core/views.h"

#include "lib/collation.h"

void Views::ShowTableView(bool shown) {
  table_shown_ = shown;
  TableViewShownChanged(shown);
}

void Views::SortRaceList() { SortCaseInsensitive(races_); }

void Views::RereadMergeList() {
  merge_.Reread();
  MergeListRead(merge_.Names());
}

void Views::SelectMergeEntry(int index) {
  merge_.Select(index);
  MergeEntrySelected(merge_.Selected());
}

void Views::SetFieldText(Field field, const std::string& text) {
  fields_[static_cast<int>(field)] = text;
  FieldChanged(field, text);
}

void Views::SetTurn(std::int32_t turn) {
  turn_ = turn;
  TurnChanged(turn);
}

void Views::SetSwitch(Switch which, bool on) {
  if (which == Switch::kBombing) {
    bombing_on_ = on;
    SwitchChanged(which, on);
    return;
  }
  // Setting the merge switch to the state it has does nothing, sparing a read of the folder; the
  // bombing switch above reports every call.
  if (merge_on_ == on) return;
  merge_on_ = on;
  SwitchChanged(which, on);
  // The merge switch's handler, CheckBox1Click: the list shown or hidden, then read anew.
  MergeListShown(on);
  // When the folder cannot be listed, the FileError leaves from here with the switch already
  // changed and shown.
  RereadMergeList();
}

void ClearHeader(Views& views) {
  views.SetFieldText(Views::Field::kGame, "");
  views.SetFieldText(Views::Field::kRaces, "");
  views.SetFieldText(Views::Field::kPlanets, "");
  views.SetFieldText(Views::Field::kSize, "");
  views.SetTurn(-1);
}
