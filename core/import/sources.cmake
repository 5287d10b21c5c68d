# SPDX-License-Identifier: GPL-3.0-or-later
# The import of a backlog: the sources found in folders and mail, grouped by game and turn, each
# group merged as the merge run does, the unchanged groups told, the summary.
# It may use: run, table, scan, log, workspace, the shared files.
set(TUMULT_CORE_PART_SOURCES
  import.cpp
  import_record.cpp
  import_summary.cpp
  later_writes.cpp
  mail_messages.cpp
  part_text.cpp
  record_writer.cpp
  report_groups.cpp
  report_sources.cpp
  source_files.cpp)
