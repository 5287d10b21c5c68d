# SPDX-License-Identifier: GPL-3.0-or-later
# The sources of tumult_core, also compiled by the fuzz project: what all parts share, then each
# part's own list (its folder's sources.cmake), paths relative to core/.
set(TUMULT_CORE_PARTS workspace table scan log strength run game picture export import)
set(TUMULT_CORE_SOURCES game_folder.cpp program_folder.cpp)
foreach(part IN LISTS TUMULT_CORE_PARTS)
  include(${CMAKE_CURRENT_LIST_DIR}/${part}/sources.cmake)
  list(TRANSFORM TUMULT_CORE_PART_SOURCES PREPEND ${part}/)
  list(APPEND TUMULT_CORE_SOURCES ${TUMULT_CORE_PART_SOURCES})
endforeach()
