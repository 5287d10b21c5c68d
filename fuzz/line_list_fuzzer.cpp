// SPDX-License-Identifier: GPL-3.0-or-later

// LineList on arbitrary bytes: the lines SetText makes, Text() and the file round trip, and the
// edits checked against a plain vector of strings.
#include "fuzz/fuzz_support.h"
#include "lib/file_error.h"
#include "lib/file_mapping.h"
#include "lib/files.h"
#include "lib/line_list.h"
#include "lib/str.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace tumult;

namespace {

void ExpectLines(const LineList& list, const std::vector<std::string>& model,
                 std::string_view what) {
  FUZZ_CHECK(list.Count() == model.size(), what, "line count differs");
  for (std::size_t i = 0; i < model.size(); ++i) {
    FUZZ_CHECK(
        list.Get(i) == model[i], what,
        "line " + std::to_string(i) + ": " + Escaped(list.Get(i)) + " != " + Escaped(model[i]));
  }
}

std::string JoinedWithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string UpperName(std::string_view line) {
  std::string name(line.substr(0, line.find('=')));
  UpCaseText(name);
  return name;
}

// The index the name lookup must give, found the plain way.
std::int64_t ModelIndexOfName(const std::vector<std::string>& model, std::string_view name) {
  std::string wanted(name);
  UpCaseText(wanted);
  for (std::size_t i = 0; i < model.size(); ++i) {
    if (model[i].find('=') != std::string::npos && UpperName(model[i]) == wanted) {
      return static_cast<std::int64_t>(i);
    }
  }
  return -1;
}

// True when name holds no byte of the cp1251 letters outside ASCII, а..я and ё, whose case the
// program leaves alone: a lookup may fold those either way.
bool HasOnlyPlainCase(std::string_view name) {
  for (char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x80 && code < 0xC0 && code != 0xA8 && code != 0xB8) return false;
  }
  return true;
}

// bytes with CR and LF made "_", fit to be put as one line.
std::string OneLine(std::string_view bytes) {
  std::string line(bytes);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = '_';
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> model;
  for (std::string_view line : SplitLines(bytes)) model.emplace_back(line);

  LineList list;
  list.SetText(bytes);
  ExpectLines(list, model, "SetText splits as CR LF, LF and CR say");
  for (std::size_t i = 0; i < list.Count(); ++i) {
    FUZZ_CHECK(list.Get(i).find_first_of("\r\n") == std::string_view::npos, "a line holds CR or LF",
               Escaped(list.Get(i)));
  }
  const std::string text = list.Text();
  FUZZ_CHECK(text == JoinedWithCrLf(model), "Text() is every line with CR LF behind it");

  LineList again;
  again.SetText(text);
  ExpectLines(again, model, "SetText(Text()) gives the same lines");

  // The file round trip, through the temporary-file write.
  const std::string path = ScratchFolder() + "lines.txt";
  try {
    list.SaveToFile(path);
    LineList loaded;
    loaded.LoadFromFile(path);
    ExpectLines(loaded, model, "LoadFromFile(SaveToFile) gives the same lines");
    // The bytes as a mapped file, their lines found in 2 to 7 parts (as many as the size
    // says), each part's bounds falling where the bytes put them.
    const std::string raw = ScratchFolder() + "raw.txt";
    WriteFileWhole(raw, bytes);
    if (const std::shared_ptr<const FileMapping> mapping = FileMapping::Map(raw)) {
      const int parts = 2 + static_cast<int>(size % 6);
      LineList parted;
      parted.SetTextInParts(mapping, parts);
      ExpectLines(parted, model, "SetTextInParts(" + std::to_string(parts) + ") splits as SetText");
    }
  } catch (const FileError& error) {
    Fail("saving or loading a scratch file failed", error.what());
  }

  for (std::size_t i = 0; i < model.size() && i < 64; ++i) {
    const std::string name = UpperName(model[i]);
    if (!HasOnlyPlainCase(name)) continue;
    FUZZ_CHECK(list.IndexOfName(name) == ModelIndexOfName(model, name),
               "IndexOfName finds the first line of that name, case ignored", Escaped(model[i]));
  }

  // A copy must not share anything with the list it was made from.
  LineList copy;
  copy.Assign(list);

  // Edits mixing stored lines with views into the loaded buffer.
  const std::uint64_t revision = list.Revision();
  const std::size_t middle = model.size() / 2;
  list.Insert(middle, "inserted=1");
  model.insert(model.begin() + static_cast<std::ptrdiff_t>(middle), "inserted=1");
  list.Append(OneLine(bytes.substr(0, 40)));
  model.push_back(OneLine(bytes.substr(0, 40)));
  list.Put(0, "put");
  model[0] = "put";
  if (model.size() > 2) {
    list.Delete(1);
    model.erase(model.begin() + 1);
  }
  const std::size_t first = model.size() / 3;
  const std::size_t last = first + (model.size() - first) / 2;
  list.DeleteRange(first, last);
  model.erase(model.begin() + static_cast<std::ptrdiff_t>(first),
              model.begin() + static_cast<std::ptrdiff_t>(last));
  ExpectLines(list, model, "the edits act as on a vector of lines");
  FUZZ_CHECK(list.Revision() > revision, "every change raises the revision");
  FUZZ_CHECK(list.Text() == JoinedWithCrLf(model), "Text() after the edits");

  std::vector<std::string> original;
  for (std::string_view line : SplitLines(bytes)) original.emplace_back(line);
  ExpectLines(copy, original, "the copy keeps its lines while the list changes");

  list.Clear();
  FUZZ_CHECK(list.Empty() && list.Count() == 0 && list.Text().empty(), "Clear empties the list");
  ExpectLines(copy, original, "the copy keeps its lines when the list is cleared");
  return 0;
}
