# SPDX-License-Identifier: GPL-3.0-or-later
# The exports of a war table: CSV, JSON and HTML, and the choice of form by the file name.
# It may use: picture, game, log, table, the shared files.
set(TUMULT_CORE_PART_SOURCES
  json_writer.cpp
  strength_export_html.cpp
  war_export.cpp
  war_export_csv.cpp
  war_export_html.cpp
  war_export_json.cpp
  war_output.cpp)
