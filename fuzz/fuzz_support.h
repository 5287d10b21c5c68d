// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumult {

// Helpers shared by the fuzz targets.

// Stops the run with what (and the values shown in detail) on stderr; libFuzzer then saves the
// input as a crash.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});
// Fail(...) when cond is false; the message is only built then, which keeps the runs fast.
#define FUZZ_CHECK(cond, ...)       \
  do {                              \
    if (!(cond)) Fail(__VA_ARGS__); \
  } while (false)
// text with every byte outside printable ASCII written as \xHH, for messages.
std::string Escaped(std::string_view text);
// A folder of this process's own under $TMPDIR (or /tmp), with a trailing "/"; made on the first
// call and removed with everything in it when the process ends normally.
const std::string& ScratchFolder();
// The lines of bytes by the rule the program loads files with: CR LF, LF or a lone CR end a line,
// and text after the last line end is a line too.
std::vector<std::string_view> SplitLines(std::string_view bytes);
// True when the lines of needle appear in haystack in the same order, all but at most one;
// skipped then holds the index of the line left out (or -1 when none was).
bool SubsequenceButOne(const std::vector<std::string_view>& needle,
                       const std::vector<std::string_view>& haystack, long& skipped);

}  // namespace tumult
