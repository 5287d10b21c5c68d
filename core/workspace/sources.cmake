# SPDX-License-Identifier: GPL-3.0-or-later
# The working views and fields (table view, report view, race list, merge list, header fields,
# switches, gauges) and what shows them; no window.
# It may use: the shared files.
set(TUMULT_CORE_PART_SOURCES
  headless_workspace.cpp
  merge_folder_list.cpp
  workspace.cpp
  workspace_start.cpp)
