# What tumult_core links besides tumult_lib, also for the fuzz project: the battle log (SQLite),
# the reports' digests (Nettle) and the threads that make them, JSON (nlohmann-json), and the
# loader of the PNG writer (the module of core/CMakeLists.txt, which alone links Cairo and libpng).
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
set(TUMULT_CORE_DEPENDENCIES SQLite::SQLite3 PkgConfig::NETTLE Threads::Threads
  nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS})
