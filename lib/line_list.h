// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lib/default_init_allocator.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tumult {

class FileMapping;

// An ordered list of cp1251 text lines without line ends. A loaded file is kept as one buffer
// and its lines are views into it, so loading a large report copies nothing per line; a line
// that is put, inserted or appended is stored on its own.
class LineList {
 public:
  std::size_t Count() const { return lines_.size(); }
  bool Empty() const { return lines_.empty(); }
  // The line at index (0-based); valid until the list is next changed. Empty past the end.
  std::string_view Get(std::size_t index) const {
    if (index >= lines_.size()) return {};
    const Line line = lines_[index];
    if (line.Owned()) return owned_[line.Place()];
    return std::string_view(text_.data() + line.Place(), line.Size());
  }
  std::string_view operator[](std::size_t index) const { return Get(index); }
  // Put and Delete pass over an index past the end; Insert there appends.
  void Put(std::size_t index, std::string_view line);
  void Insert(std::size_t index, std::string_view line);
  void Append(std::string_view line);
  void Delete(std::size_t index);
  // Deletes the lines [first, last), cut to the list's end.
  void DeleteRange(std::size_t first, std::size_t last);
  void Clear();
  // Replaces the list with a copy of other's lines.
  void Assign(const LineList& other);
  // Index of the first line whose part before its first "=" equals name without regard to the
  // case of cp1251 letters; -1 when none. A line without "=" is never found.
  std::int64_t IndexOfName(std::string_view name) const;

  // Replaces the list with the lines of bytes: CR LF, LF or a lone CR end a line, and text
  // after the last line end is a line too.
  void SetText(std::string bytes);
  // SetText of bytes shared with another holder (bytes not null), which may read them meanwhile.
  void SetText(std::shared_ptr<const std::string> bytes);
  // SetText of a file's bytes read in place (mapping not null); the mapping lives as long as
  // this list (or a copy of it) holds its text.
  void SetText(std::shared_ptr<const FileMapping> mapping);
  // SetText(mapping) with its lines found by as many threads as parts, each splitting a stretch
  // of whole lines: the same lines.
  void SetTextInParts(std::shared_ptr<const FileMapping> mapping, int parts);
  // The lines with CR LF behind each, the last included.
  std::string Text() const;
  // SetText of the file's bytes; throws FileError when it cannot be read.
  void LoadFromFile(const std::string& path);
  // Writes Text() whole (a temporary file renamed over the old one); throws FileError.
  void SaveToFile(const std::string& path) const;

  // Grows on every change, so a view can tell whether it must show the list again.
  std::uint64_t Revision() const { return revision_; }

 private:
  // A line in eight bytes, so the table of a 100 MB report takes 16 MB: a view of the loaded
  // text (a 40-bit offset into text_ and a 23-bit size) or a line stored on its own (its slot
  // in owned_). A line too long or too far in for a view is stored on its own.
  class Line {
   public:
    static constexpr std::uint64_t kMaxSize = (std::uint64_t{1} << 23) - 1;
    static constexpr std::uint64_t kMaxOffset = (std::uint64_t{1} << 40) - 1;
    Line() = default;  // unwritten, so that a table sized at once is filled in by its writers
    static Line View(std::uint64_t offset, std::uint64_t size) {
      return Line(offset << 24 | size << 1);
    }
    static Line Stored(std::uint64_t slot) { return Line(slot << 24 | 1); }
    bool Owned() const { return (bits_ & 1) != 0; }
    std::uint64_t Place() const { return bits_ >> 24; }  // the offset, or the slot
    std::size_t Size() const { return static_cast<std::size_t>((bits_ >> 1) & kMaxSize); }

   private:
    explicit Line(std::uint64_t bits) : bits_(bits) {}
    std::uint64_t bits_;
  };
  Line Own(std::string_view line);
  void Release(Line line);
  void AddLine(std::size_t begin, std::size_t end);
  // Makes text, kept alive by holder, the loaded text and its lines the list's lines.
  void SplitText(std::shared_ptr<const void> holder, std::string_view text);
  // Makes text, kept alive by holder, the loaded text, with no lines yet.
  void Reset(std::shared_ptr<const void> holder, std::string_view text);

  // The loaded text, never changed once loaded, and what keeps it: a string or a file mapping.
  // Copies of the list share it.
  std::shared_ptr<const void> text_holder_;
  std::string_view text_;
  std::vector<std::string> owned_;
  std::vector<std::uint64_t> free_owned_;  // slots of owned_ whose lines were deleted
  std::vector<Line, DefaultInitAllocator<Line>> lines_;
  std::uint64_t revision_ = 0;
};

}  // namespace tumult
