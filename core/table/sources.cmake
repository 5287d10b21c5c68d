# SPDX-License-Identifier: GPL-3.0-or-later
# The war table file: writing the document from the views, saving it in the game folder,
# reading a saved table back, its column names and the previous turn's table beside it.
# It may use: workspace, the shared files.
set(TUMULT_CORE_PART_SOURCES
  column_names.cpp
  document_layout.cpp
  game_folder_save.cpp
  game_folder_search.cpp
  previous_table.cpp
  race_row_index.cpp
  table_document.cpp
  table_reader.cpp)
