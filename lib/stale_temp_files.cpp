#include "lib/stale_temp_files.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace tumult {

namespace {

namespace fs = std::filesystem;

bool IsTempName(std::string_view name) {
  constexpr std::string_view kPrefix = ".tumult1-";
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix)) {
    return false;
  }
  const std::string_view digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  return std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// An hour is far longer than any save takes, so a file this old belongs to no running write.
void SweepFolder(const fs::path& folder, fs::file_time_type older_than) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (!IsTempName(it->path().filename().string()) || !it->is_regular_file(ignored) ||
        it->is_symlink(ignored) || fs::last_write_time(it->path(), ignored) >= older_than) {
      continue;
    }
    fs::remove(it->path(), ignored);
  }
}

}  // namespace

void SweepStaleTempFiles(const std::string& folder) {
  const fs::file_time_type older_than = fs::file_time_type::clock::now() - std::chrono::hours(1);
  SweepFolder(folder, older_than);
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) SweepFolder(it->path(), older_than);
  }
}

}  // namespace tumult
