# SPDX-License-Identifier: GPL-3.0-or-later
# The exports of a war table: CSV, JSON, HTML and Markdown, and the choice of form by the file name.
# It may use: picture, game, log, table, the shared files.
set(TUMULT_CORE_PART_SOURCES
  graph_legend_html.cpp
  json_writer.cpp
  strength_export_html.cpp
  war_export.cpp
  war_export_csv.cpp
  war_export_html.cpp
  war_export_json.cpp
  war_export_markdown.cpp
  war_output.cpp
  war_summary.cpp
  war_summary_html.cpp)
