# SPDX-License-Identifier: GPL-3.0-or-later
# The battle log: the SQLite record of every report read, its digest and file identity, and
# the evidence behind every mark.
# It may use: workspace, the shared files.
set(TUMULT_CORE_PART_SOURCES
  file_identity.cpp
  fire_evidence.cpp
  fire_lines.cpp
  fire_source_json.cpp
  log_database.cpp
  log_reader.cpp
  log_schema.cpp
  log_writer.cpp
  report_digest.cpp
  roster_figures.cpp
  run_log.cpp
  sha256.cpp)
