// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/folder_listing.h"

#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/fill_in.h"
#include "lib/str.h"
#include "lib/translate.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tumult {

namespace {

// A name as it is compared: UTF-8 names (as on disk) in cp1251, so Cyrillic letters fold too,
// then upper-cased. A name that is no UTF-8 is taken as cp1251 already.
std::string Folded(std::string_view name) {
  std::string folded = LooksLikeUtf8(name) ? Utf8ToCp1251(name) : std::string(name);
  UpCaseText(folded);
  return folded;
}

// Glob match with "*" and "?", remembering only the last "*": on a mismatch that star takes one
// more character, which is enough since an earlier star can never do better.
bool GlobMatches(std::string_view mask, std::string_view name) {
  std::size_t m = 0;
  std::size_t n = 0;
  std::size_t star = std::string_view::npos;
  std::size_t star_n = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
      ++m;
      ++n;
    } else if (m < mask.size() && mask[m] == '*') {
      star = m++;
      star_n = n;
    } else if (star != std::string_view::npos) {
      m = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

bool MaskMatches(std::string_view mask, std::string_view name) {
  // "*.*" is the mask for every file, as on DOS, also for a name without a dot.
  if (mask == "*.*") mask = "*";
  return GlobMatches(Folded(mask), Folded(name));
}

std::vector<std::string> ListMatchingFiles(const std::string& folder, const std::string& mask) {
  namespace fs = std::filesystem;
  const auto fail = [&folder](const std::error_code& error) {
    return FileError(FillIn(Tr("Unable to list {1}: {2}"), {folder, error.message()}));
  };
  std::error_code error;
  fs::directory_iterator entry(folder, error);
  if (error) throw fail(error);

  struct Named {
    std::string folded;
    std::string name;
  };
  std::vector<Named> found;
  for (; entry != fs::directory_iterator(); entry.increment(error)) {
    if (error) throw fail(error);
    std::string name = entry->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    std::error_code kind_error;
    // is_regular_file follows a symbolic link, so a link to a file counts as that file.
    if (!entry->is_regular_file(kind_error) || !MaskMatches(mask, name)) continue;
    found.push_back({Folded(name), std::move(name)});
  }
  if (error) throw fail(error);

  std::sort(found.begin(), found.end(), [](const Named& a, const Named& b) {
    return a.folded != b.folded ? a.folded < b.folded : a.name < b.name;
  });
  std::vector<std::string> names;
  names.reserve(found.size());
  for (Named& file : found) names.push_back(std::move(file.name));
  return names;
}

}  // namespace tumult
