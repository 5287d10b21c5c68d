# The sources of tumult_core, also compiled by the fuzz project.
set(TUMULT_CORE_SOURCES
  document_layout.cpp
  game_folder.cpp
  headless_views.cpp
  keyword_scan.cpp
  matrix_index.cpp
  merge_folder_list.cpp
  program_folder.cpp
  report_file.cpp
  runs.cpp
  table_document.cpp
  table_reader.cpp
  turn_difference.cpp
  views.cpp
  war_matrix.cpp)
