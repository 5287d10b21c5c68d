#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An ordered list of cp1251 text lines without line ends. A loaded file is kept as one buffer
// and its lines are views into it, so loading a large report copies nothing per line; a line
// that is put, inserted or appended is stored on its own.
class LineList {
 public:
  std::size_t Count() const { return lines_.size(); }
  bool Empty() const { return lines_.empty(); }
  // The line at index (0-based); valid until the list is next changed. Empty past the end.
  std::string_view Get(std::size_t index) const;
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
  // The lines with CR LF behind each, the last included.
  std::string Text() const;
  // SetText of the file's bytes; throws FileError when it cannot be read.
  void LoadFromFile(const std::string& path);
  // Writes Text() whole (a temporary file renamed over the old one); throws FileError.
  void SaveToFile(const std::string& path) const;

  // Grows on every change, so a view can tell whether it must show the list again.
  std::uint64_t Revision() const { return revision_; }

 private:
  struct Line {
    std::uint64_t offset;  // into buffer_, or index into owned_
    std::uint32_t size;
    bool owned;
  };
  Line Own(std::string_view line);
  void Release(const Line& line);

  std::string buffer_;
  std::vector<std::string> owned_;
  std::vector<std::uint64_t> free_owned_;  // slots of owned_ whose lines were deleted
  std::vector<Line> lines_;
  std::uint64_t revision_ = 0;
};
