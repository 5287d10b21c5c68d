// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumult {

// What shows the working views: the window's controls, or, without a window, a record of what
// would be shown. Workspace (views.h) holds the working data and tells its display of every change;
// the parts that belong to the user (the open dialog, messages) are the display's own.
class WorkspaceDisplay {
 public:
  // The window's controls for each of these are named in docs/glossary.md.
  enum class Field { kGame, kRaces, kPlanets, kSize };
  enum class Switch { kMerge, kBombing };
  enum class Gauge { kLineScan, kFile };
  enum class Button { kProcess, kCompare };

  virtual ~WorkspaceDisplay() = default;

  virtual void SetGauge(Gauge which, int progress) = 0;  // 0 to 100
  virtual void ShowGauge(Gauge which, bool shown) = 0;
  virtual void SetBusy(bool busy) = 0;
  virtual void EnableButton(Button which, bool enabled) = 0;
  virtual void EnableMergeSwitch(bool enabled) = 0;

  // The open dialog (OD1): filter entries numbered from 1. ShowOpenDialog() is true when the
  // user chose a file, whose full path ChosenFile() then gives.
  virtual void SelectFilter(int index) = 0;
  virtual int SelectedFilter() const = 0;
  virtual void SetDialogFolder(const std::string& folder) = 0;
  virtual bool ShowOpenDialog() = 0;
  virtual std::string ChosenFile() const = 0;

  virtual void ShowTablePage() = 0;  // page 0 of TN1
  // A modal message box with an OK button; text is cp1251. detail, UTF-8 and possibly empty,
  // says why below it (the box's informative text).
  virtual void ShowMessage(const std::string& text, const std::string& detail) = 0;
  // ShowMessage with the error icon.
  virtual void ShowError(const std::string& text, const std::string& detail) = 0;
  // Lets the window handle its pending events.
  virtual void Yield() = 0;

 protected:
  // Changes of the working data, to be shown. Texts are cp1251; names are file-system bytes.
  virtual void FieldChanged(Field field, const std::string& text) = 0;
  virtual void TurnChanged(std::int32_t turn) = 0;
  virtual void SwitchChanged(Switch which, bool on) = 0;
  // The merge switch's change shows or hides the merge folder list (the first half of
  // CheckBox1Click; the list is read anew after it).
  virtual void MergeListShown(bool shown) = 0;
  virtual void MergeListRead(const std::vector<std::string>& names) = 0;
  virtual void MergeEntrySelected(int index) = 0;  // -1: none
  virtual void TableViewShownChanged(bool shown) = 0;
};

}  // namespace tumult
