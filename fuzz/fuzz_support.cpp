// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tumult {

// Both views are printed by length, since a string_view need not end in a null byte. abort() skips
// the atexit handlers, so a scratch folder made earlier stays on disk.
void Fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "\n==INVARIANT== %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty()) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(detail.size()), detail.data());
  }
  std::abort();
}

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // As a plain char, a byte of 0x80 or more could be negative and index kHex out of range.
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code < 0x7F && c != '\\') {
      out += c;
    } else {
      // The backslash itself comes out as \x5C, so an escape can't be confused with the same
      // characters in the input.
      out += "\\x";
      out += kHex[code >> 4];
      out += kHex[code & 15];
    }
  }
  return out;
}

namespace {

std::string& ScratchPath() {
  static std::string path;
  return path;
}

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchPath(), ignored);
}

}  // namespace

const std::string& ScratchFolder() {
  std::string& path = ScratchPath();
  if (path.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tumult-fuzz-XXXXXX";
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "cannot make the scratch folder", pattern);
    path = pattern + "/";
    // Exit handlers run in reverse order; the path string was constructed before this
    // registration, so it still exists when RemoveScratch reads it.
    std::atexit(RemoveScratch);
  }
  return path;
}

// The views point into bytes, which must outlive them. "a\r\n\nb" gives "a", "" and "b"; empty
// input gives no lines.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool SubsequenceButOne(const std::vector<std::string_view>& needle,
                       const std::vector<std::string_view>& haystack, long& skipped) {
  // ahead[i]: where in haystack the greedy match of needle[0, i) ends; behind[i]: where the
  // greedy match of needle[i, end) from the back starts. Leaving line i out works when the
  // two meet: ahead[i] <= behind[i + 1].
  const std::size_t n = needle.size();
  const std::size_t m = haystack.size();
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> ahead(n + 1, kNone), behind(n + 1, kNone);
  ahead[0] = 0;
  for (std::size_t i = 0, j = 0; i < n; ++i) {
    while (j < m && haystack[j] != needle[i]) ++j;
    // A longer prefix can't match either, so the remaining entries stay kNone.
    if (j == m) break;
    ahead[i + 1] = ++j;
  }
  behind[n] = m;
  for (std::size_t i = n, j = m; i > 0; --i) {
    while (j > 0 && haystack[j - 1] != needle[i - 1]) --j;
    if (j == 0) break;
    behind[i - 1] = --j;
  }
  skipped = -1;
  if (ahead[n] != kNone) return true;
  for (std::size_t i = 0; i < n; ++i) {
    // For needle a, x, b and haystack a, b, ahead[1] is 1 and behind[2] is 1, so skipped becomes
    // 1.
    if (ahead[i] != kNone && behind[i + 1] != kNone && ahead[i] <= behind[i + 1]) {
      skipped = static_cast<long>(i);
      return true;
    }
  }
  return false;
}

}  // namespace tumult
