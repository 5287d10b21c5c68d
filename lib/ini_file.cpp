// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/ini_file.h"

#include "lib/file_error.h"
#include "lib/files.h"
#include "lib/fill_in.h"
#include "lib/parse_integer.h"
#include "lib/str.h"
#include "lib/translate.h"

#include <vector>

namespace tumult {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// One line of the file as it stands: its text and its own line end (empty for a last line
// without one), so that lines the editor does not touch go back byte for byte.
struct IniLine {
  std::string_view content;
  std::string_view end;
};

std::vector<IniLine> SplitLines(std::string_view text) {
  std::vector<IniLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t stop = text.find_first_of("\r\n", start);
    if (stop == std::string_view::npos) {
      lines.push_back({text.substr(start), {}});
      break;
    }
    const std::size_t end_size = text.compare(stop, 2, kLineEnd) == 0 ? 2 : 1;
    lines.push_back({text.substr(start, stop - start), text.substr(stop, end_size)});
    start = stop + end_size;
  }
  return lines;
}

bool NamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpCased(a[i]) != UpCased(b[i])) return false;
  }
  return true;
}

// "[name]" (the closing bracket may be missing) gives true and the name.
bool SectionOf(std::string_view content, std::string_view& name) {
  const std::string_view line = TrimmedSet(kTabSpace, content);
  if (line.empty() || line.front() != '[') return false;
  name = TrimmedSet(kTabSpace, line.substr(1, line.find(']') - 1));
  return true;
}

// "key=value" gives true, the key and where the value starts; comment lines (";" or "#") and
// section lines hold no key.
bool KeyOf(std::string_view content, std::string_view& key, std::size_t& value_start) {
  const std::string_view line = TrimmedSet(kTabSpace, content);
  if (line.empty() || line.front() == '[' || line.front() == ';' || line.front() == '#') {
    return false;
  }
  const std::size_t equals = content.find('=');
  if (equals == std::string_view::npos) return false;
  key = TrimmedSet(kTabSpace, content.substr(0, equals));
  value_start = equals + 1;
  return !key.empty();
}

// Where section/key stand in lines: the first section of that name counts, and in it the
// first line of that key.
struct IniPlace {
  bool section_found = false;
  std::size_t last_of_section = 0;  // its last key line, or its header when it holds no key
  bool key_found = false;
  std::size_t key_line = 0;
  std::size_t value_start = 0;
};

IniPlace Locate(const std::vector<IniLine>& lines, std::string_view section, std::string_view key) {
  IniPlace place;
  std::size_t i = 0;
  for (; i < lines.size() && !place.section_found; ++i) {
    std::string_view name;
    if (SectionOf(lines[i].content, name) && NamesEqual(name, section)) {
      place.section_found = true;
      place.last_of_section = i;
    }
  }
  for (; place.section_found && i < lines.size(); ++i) {
    std::string_view name;
    if (SectionOf(lines[i].content, name)) break;
    std::size_t value_start;
    if (!KeyOf(lines[i].content, name, value_start)) continue;
    place.last_of_section = i;
    if (NamesEqual(name, key)) {
      place.key_found = true;
      place.key_line = i;
      place.value_start = value_start;
      break;
    }
  }
  return place;
}

std::string Trimmed(std::string_view text) { return std::string(TrimmedSpaces(text)); }

// The file's text; false when there is no such file.
bool ReadIniText(const std::string& path, std::string& text) {
  if (!FileExists(path)) return false;
  text = ReadFileBytes(path);
  return true;
}

}  // namespace

bool IniFindValue(std::string_view text, std::string_view section, std::string_view key,
                  std::string& value) {
  const std::vector<IniLine> lines = SplitLines(text);
  const IniPlace place = Locate(lines, section, key);
  if (!place.key_found) return false;
  value = Trimmed(lines[place.key_line].content.substr(place.value_start));
  return true;
}

std::string IniSetValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
  value = TrimmedSpaces(value);
  const std::vector<IniLine> lines = SplitLines(text);
  const IniPlace place = Locate(lines, section, key);
  const auto key_line = [&] {
    std::string line(key);
    line += '=';
    line += value;
    line += kLineEnd;
    return line;
  };

  std::string out;
  out.reserve(text.size() + key.size() + value.size() + section.size() + 8);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const IniLine& line = lines[i];
    if (place.key_found && i == place.key_line) {
      out += line.content.substr(0, place.value_start);
      out += value;
    } else {
      out += line.content;
    }
    // A key added after the last line needs that line ended first.
    const bool insert_here = place.section_found && !place.key_found && i == place.last_of_section;
    out += line.end.empty() && insert_here ? kLineEnd : line.end;
    if (insert_here) out += key_line();
  }
  if (!place.section_found) {
    if (!lines.empty()) {
      if (lines.back().end.empty()) out += kLineEnd;
      // A blank line sets the new section apart from the one before it.
      if (!TrimmedSet(kTabSpace, lines.back().content).empty()) out += kLineEnd;
    }
    out += '[';
    out += section;
    out += ']';
    out += kLineEnd;
    out += key_line();
  }
  return out;
}

std::string IniReadString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view default_value) {
  std::string text;
  std::string value;
  if (ReadIniText(path, text) && IniFindValue(text, section, key, value)) return value;
  return Trimmed(default_value);
}

void IniWriteString(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value) {
  IniWriteValues(path, {{section, key, value}});
}

void IniWriteValues(const std::string& path, const std::vector<IniValue>& values) {
  const std::string message = FillIn(Tr("Unable to write to {1}"), {path});
  std::string text;
  try {
    ReadIniText(path, text);
  } catch (const FileError&) {
    // Writing over a file that cannot be read would lose its other values.
    throw FileError(FillIn(Tr("{1}: it cannot be read"), {message}));
  }
  for (const IniValue& value : values) {
    text = IniSetValue(text, value.section, value.key, value.value);
  }
  WriteFileWhole(path, text, message);
}

std::int32_t IniReadInteger(const std::string& path, std::string_view section, std::string_view key,
                            std::int32_t default_value) {
  std::string text;
  std::string value;
  std::int32_t number;
  if (ReadIniText(path, text) && IniFindValue(text, section, key, value) &&
      ParseInteger(value, number)) {
    return number;
  }
  return default_value;
}

void IniWriteInteger(const std::string& path, std::string_view section, std::string_view key,
                     std::int32_t value) {
  IniWriteString(path, section, key, std::to_string(value));
}

}  // namespace tumult
