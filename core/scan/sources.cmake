# SPDX-License-Identifier: GPL-3.0-or-later
# Reading a report into the war matrix: the keyword scan of its lines, the race index, the
# parallel scan of a large report.
# It may use: log, workspace, the shared files.
set(TUMULT_CORE_PART_SOURCES
  keyword_scan.cpp
  matrix_index.cpp
  matrix_row.cpp
  parallel_scan.cpp
  report_file.cpp
  war_matrix.cpp)
