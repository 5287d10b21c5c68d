#pragma once

#include <cstdint>
#include <string>

#include "lib/line_list.h"

// The working views and fields of the main window: all working data of the program lives here.
// The logic (loading, scanning, rendering, runs, comparison) works only through this interface,
// so it runs the same behind the Qt window and behind the command-line tool.
class Views {
 public:
  enum class Field { kGame, kRaces, kPlanets, kSize };  // EditGame, Edit1, Edit2, Edit3
  enum class Switch { kMerge, kBombing };               // CheckBox1, CheckBox2
  enum class Gauge { kLineScan, kFile };                // Gauge1, Gauge2
  enum class Button { kProcess, kCompare };             // SpeedButton1, SpeedButton3

  virtual ~Views() = default;

  // The table view (Memo1), the report view (fReport) and the race list (ListRaces). A window
  // shows a list again when its Revision() changed, at the next Yield() or end of a command.
  virtual LineList& TableView() = 0;
  virtual LineList& ReportView() = 0;
  virtual LineList& RaceList() = 0;
  // True when the report view may hold a report as a mapping of its file rather than a copy:
  // only for views that live for one short run, as a mapped report changes with its file.
  virtual bool MapsReportFiles() const = 0;
  virtual void ShowTableView(bool shown) = 0;
  virtual bool TableViewShown() const = 0;
  // Sorts the race list once, ascending without regard to case in the user's locale; later
  // appends stay where they are put.
  virtual void SortRaceList() = 0;

  // The merge folder list (ListRep): plain files of Folder() matching Mask(), no sub-folders and
  // no names starting with ".", sorted by name without regard to case. Reread() throws FileError
  // when the folder cannot be listed.
  virtual void SetMergeFolder(const std::string& folder) = 0;  // with trailing "/"
  virtual std::string MergeFolder() const = 0;
  virtual void SetMergeMask(const std::string& mask) = 0;
  virtual std::string MergeMask() const = 0;
  virtual void RereadMergeList() = 0;
  virtual int MergeCount() const = 0;
  virtual void SelectMergeEntry(int index) = 0;  // 0-based
  // Folder followed by the selected entry's name; empty when nothing is selected.
  virtual std::string SelectedMergePath() const = 0;

  // The header fields; texts are cp1251.
  virtual std::string FieldText(Field field) const = 0;
  virtual void SetFieldText(Field field, const std::string& text) = 0;
  virtual std::int32_t Turn() const = 0;  // SETurn
  virtual void SetTurn(std::int32_t turn) = 0;

  // Switches. Changing the merge switch's state runs the window's merge switch handler
  // (CheckBox1Click: the list read anew and shown or hidden).
  virtual bool SwitchOn(Switch which) const = 0;
  virtual void SetSwitch(Switch which, bool on) = 0;
  virtual void EnableMergeSwitch(bool enabled) = 0;

  virtual void SetGauge(Gauge which, int progress) = 0;  // 0 to 100
  virtual void ShowGauge(Gauge which, bool shown) = 0;
  virtual void SetBusy(bool busy) = 0;
  virtual void EnableButton(Button which, bool enabled) = 0;

  // The open dialog (OD1): filter entries numbered from 1. ShowOpenDialog() is true when the
  // user chose a file, whose full path ChosenFile() then gives.
  virtual void SelectFilter(int index) = 0;
  virtual int SelectedFilter() const = 0;
  virtual void SetDialogFolder(const std::string& folder) = 0;
  virtual bool ShowOpenDialog() = 0;
  virtual std::string ChosenFile() const = 0;

  virtual void ShowTablePage() = 0;  // page 0 of TN1
  // A modal message box with an OK button; text is cp1251.
  virtual void ShowMessage(const std::string& text) = 0;
  // Lets the window handle its pending events.
  virtual void Yield() = 0;
};

// Clears the header: the four text fields empty, the turn -1.
void ClearHeader(Views& views);
