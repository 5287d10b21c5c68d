// SPDX-License-Identifier: GPL-3.0-or-later

// The INI editor on arbitrary file texts: a value written is read back, every other line of the
// file stays in its place byte for byte, and the other keys keep their values.
#include "fuzz/fuzz_support.h"
#include "lib/ini_file.h"
#include "lib/str.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace tumult;

namespace {

// Section and key names as the program uses them ("INFO", "NumTurn", "(c)", "e-mail"): printable
// ASCII without the characters that the format itself gives a meaning ("[", "]", "=", ";").
constexpr std::string_view kNameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789()-_.@";

std::string MakeName(std::string_view bytes) {
  std::string name;
  for (char c : bytes) name += kNameLetters[static_cast<unsigned char>(c) % kNameLetters.size()];
  return name.empty() ? std::string("INFO") : name;
}

bool SameNameAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

std::string_view TrimmedBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The section/key pairs that lines of text seem to set: enough to pick keys that exist.
std::vector<std::pair<std::string, std::string>> SeemingKeys(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> keys;
  std::string section;
  for (std::string_view line : SplitLines(text)) {
    const std::string_view trimmed = TrimmedBlanks(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      const std::size_t close = trimmed.find(']');
      if (close != std::string_view::npos) section = std::string(trimmed.substr(1, close - 1));
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && !section.empty() && keys.size() < 16) {
      keys.emplace_back(section, std::string(TrimmedBlanks(line.substr(0, equals))));
    }
  }
  return keys;
}

std::string Show(std::string_view text, std::string_view section, std::string_view key,
                 std::string_view value) {
  return "section " + Escaped(section) + " key " + Escaped(key) + " value " + Escaped(value) +
         "\ntext " + Escaped(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = MakeName(input.ConsumeRandomLengthString(12));
  const std::string key = MakeName(input.ConsumeRandomLengthString(12));
  std::string value = input.ConsumeRandomLengthString(80);
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  const std::string text = input.ConsumeRemainingBytesAsString();
  const std::string shown = Show(text, section, key, value);

  std::string before;
  const bool had_value = IniFindValue(text, section, key, before);
  const std::string written = IniSetValue(text, section, key, value);

  std::string after;
  FUZZ_CHECK(IniFindValue(written, section, key, after), "a written key is found", shown);
  FUZZ_CHECK(TrimmedSpaces(after) == TrimmedSpaces(value), "a written key reads back its value",
             shown + "\nread " + Escaped(after) + "\nwritten " + Escaped(written));

  // Every line but the one holding the old value is still there, in order.
  const std::vector<std::string_view> old_lines = SplitLines(text);
  const std::vector<std::string_view> new_lines = SplitLines(written);
  long skipped = -1;
  FUZZ_CHECK(SubsequenceButOne(old_lines, new_lines, skipped),
             "every other line of the file survives in order",
             shown + "\nwritten " + Escaped(written));
  if (skipped >= 0) {
    const std::string_view line = old_lines[static_cast<std::size_t>(skipped)];
    const std::size_t equals = line.find('=');
    FUZZ_CHECK(had_value && equals != std::string_view::npos &&
                   SameNameAsciiCase(TrimmedBlanks(line.substr(0, equals)), key),
               "only the written key's own line changes",
               shown + "\nlost line " + Escaped(line) + "\nwritten " + Escaped(written));
  }
  FUZZ_CHECK(new_lines.size() <= old_lines.size() + 3,
             "a write adds at most a section line, a key line and a blank line", shown);

  // The other keys keep what they read.
  for (const auto& [other_section, other_key] : SeemingKeys(text)) {
    if (SameNameAsciiCase(other_section, section) && SameNameAsciiCase(other_key, key)) continue;
    std::string old_value, new_value;
    const bool old_found = IniFindValue(text, other_section, other_key, old_value);
    const bool new_found = IniFindValue(written, other_section, other_key, new_value);
    FUZZ_CHECK(old_found == new_found && old_value == new_value, "another key keeps its value",
               shown + "\nother " + Escaped(other_section) + "/" + Escaped(other_key));
  }

  // Writing the same value again changes nothing.
  FUZZ_CHECK(IniSetValue(written, section, key, value) == written,
             "a second equal write is a no-op", shown);
  return 0;
}
