# SPDX-License-Identifier: GPL-3.0-or-later
# The sources of tumult_lib, also compiled by the fuzz project.
set(TUMULT_LIB_SOURCES
  app_folder.cpp
  collation.cpp
  cp1251.cpp
  date.cpp
  file_mapping.cpp
  files.cpp
  fill_in.cpp
  folder_listing.cpp
  ini_file.cpp
  line_list.cpp
  local_time.cpp
  locale_env.cpp
  parse_integer.cpp
  race_name.cpp
  report_header.cpp
  stale_temp_files.cpp
  str.cpp
  temp_file_name.cpp
  translate.cpp
  word_fields.cpp)
