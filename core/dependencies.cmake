# What tumult_core links besides tumult_lib, also for the fuzz project: the battle log (SQLite),
# the reports' digests (OpenSSL's libcrypto) and the threads that make them, JSON (nlohmann-json),
# and the picture's PNG (drawn by Cairo, encoded by libpng).
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
set(TUMULT_CORE_DEPENDENCIES SQLite::SQLite3 OpenSSL::Crypto Threads::Threads
  nlohmann_json::nlohmann_json PkgConfig::CAIRO PkgConfig::PNG)
