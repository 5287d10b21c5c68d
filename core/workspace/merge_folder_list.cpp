// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/workspace/merge_folder_list.h"

#include "lib/folder_listing.h"

namespace tumult {

void MergeFolderList::Reread() {
  names_ = ListMatchingFiles(folder_, mask_);
  // An old index could point past the new names. If the listing throws, names and selection both
  // stay as they were.
  selected_ = -1;
}

std::string MergeFolderList::SelectedPath() const {
  if (selected_ < 0) return {};
  return folder_ + names_[static_cast<std::size_t>(selected_)];
}

}  // namespace tumult
