# SPDX-License-Identifier: GPL-3.0-or-later
# What tumult_core links besides tumult_lib, also for the fuzz project: the battle log (SQLite),
# the reports' digests (Nettle) and the threads that make them, JSON (nlohmann-json), and the
# loader of the PNG writer (the module of core/CMakeLists.txt, which alone links Cairo and libpng),
# and the mail an import reads (GMime 3, over GLib).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GMIME REQUIRED IMPORTED_TARGET GLOBAL gmime-3.0)
find_package(nlohmann_json 3 REQUIRED)

# SQLite and Nettle are linked from their static archives. Their shared libraries made every
# start some 0.8 ms longer, most of a short run's cost of the log: both are built to resolve
# even their own calls through the symbol table at load (libsqlite3 some 1,600 lookups).
find_path(SQLITE3_INCLUDE_DIR sqlite3.h REQUIRED)
find_library(SQLITE3_ARCHIVE NAMES libsqlite3.a REQUIRED)
find_path(NETTLE_INCLUDE_DIR nettle/sha2.h REQUIRED)
find_library(NETTLE_ARCHIVE NAMES libnettle.a REQUIRED)
add_library(tumult_sqlite3 STATIC IMPORTED)
set_target_properties(tumult_sqlite3 PROPERTIES
  IMPORTED_LOCATION ${SQLITE3_ARCHIVE}
  INTERFACE_INCLUDE_DIRECTORIES ${SQLITE3_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES "m;Threads::Threads;${CMAKE_DL_LIBS}")
add_library(tumult_nettle STATIC IMPORTED)
set_target_properties(tumult_nettle PROPERTIES
  IMPORTED_LOCATION ${NETTLE_ARCHIVE}
  INTERFACE_INCLUDE_DIRECTORIES ${NETTLE_INCLUDE_DIR})
set(TUMULT_CORE_DEPENDENCIES tumult_sqlite3 tumult_nettle Threads::Threads
  nlohmann_json::nlohmann_json PkgConfig::GMIME ${CMAKE_DL_LIBS})
