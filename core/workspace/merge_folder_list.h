// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace tumult {

// The state behind the merge folder list that every window shares: a folder, a mask, the names
// last read and the selected entry.
class MergeFolderList {
 public:
  void SetFolder(const std::string& folder) { folder_ = folder; }
  const std::string& Folder() const { return folder_; }
  void SetMask(const std::string& mask) { mask_ = mask; }
  const std::string& Mask() const { return mask_; }
  // Lists the folder anew (ListMatchingFiles) and clears the selection; throws FileError.
  void Reread();
  const std::vector<std::string>& Names() const { return names_; }
  int Count() const { return static_cast<int>(names_.size()); }
  // Selects entry index (0-based); an index outside the list selects nothing.
  void Select(int index) { selected_ = index >= 0 && index < Count() ? index : -1; }
  int Selected() const { return selected_; }
  // The folder followed by the selected name; empty when nothing is selected.
  std::string SelectedPath() const;

 private:
  std::string folder_, mask_ = "*.*";
  std::vector<std::string> names_;
  int selected_ = -1;
};

}  // namespace tumult
