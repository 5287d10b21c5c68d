# SPDX-License-Identifier: GPL-3.0-or-later
# The runs: one report, the merge of the merge folder, the command-line batch, and the
# comparison with the previous turn.
# It may use: table, scan, log, workspace, the shared files.
set(TUMULT_CORE_PART_SOURCES
  mark_comparison.cpp
  merge_ahead.cpp
  outcome_text.cpp
  runs.cpp
  turn_difference.cpp)
