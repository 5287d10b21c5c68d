// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/temp_file_name.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tumult {

namespace {

// Builds temporary file names that carry the writer's pid and reads that pid back from a name.
// Both directions share the prefix and suffix, so a change to the form must be made in both. The
// reader tells three cases apart: no value for a foreign name, 0 for a matching name without a
// usable pid, else the pid.
constexpr std::string_view kPrefix = ".tumult1-";
constexpr std::string_view kSuffix = ".tmp";
// Linux gives pids up to 2^22; more digits than this are no pid.
constexpr std::int64_t kLargestPid = std::int64_t{1} << 22;

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

}  // namespace

std::string TempFileName(std::int64_t pid, std::uint64_t n) {
  return std::string(kPrefix) + std::to_string(pid) + "-" + std::to_string(n) +
         std::string(kSuffix);
}

std::optional<std::int64_t> TempFileWriter(std::string_view name) {
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix)) {
    return std::nullopt;
  }
  const std::string_view middle =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  const std::size_t dash = middle.find('-');
  if (dash == std::string_view::npos) {
    if (!AllDigits(middle)) return std::nullopt;
    // A single number is not taken for a pid: ".tumult1-57.tmp" gives 0.
    return 0;
  }
  const std::string_view pid_digits = middle.substr(0, dash);
  if (!AllDigits(pid_digits) || !AllDigits(middle.substr(dash + 1))) return std::nullopt;
  std::int64_t pid = 0;
  // With digits only, from_chars can fail just by overflow; that too gives 0, so the name still
  // counts as a match.
  if (std::from_chars(pid_digits.data(), pid_digits.data() + pid_digits.size(), pid).ec !=
          std::errc() ||
      pid > kLargestPid) {
    return 0;
  }
  return pid;
}

}  // namespace tumult
