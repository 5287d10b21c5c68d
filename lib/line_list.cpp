#include "lib/line_list.h"

#include "lib/files.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Every cp1251 letter that has a capital, mapped to it: Latin, Russian and the other Cyrillic
// letters, so names of any Cyrillic alphabet are found without regard to case.
constexpr std::array<unsigned char, 256> MakeCaseFold() {
  std::array<unsigned char, 256> fold{};
  for (int code = 0; code < 256; ++code) fold[code] = static_cast<unsigned char>(code);
  for (int code = 'a'; code <= 'z'; ++code) fold[code] = static_cast<unsigned char>(code - 0x20);
  for (int code = 0xE0; code <= 0xFF; ++code) fold[code] = static_cast<unsigned char>(code - 0x20);
  constexpr std::pair<int, int> kPairs[] = {
      {0xB8, 0xA8}, {0x83, 0x81}, {0x90, 0x80}, {0x9A, 0x8A}, {0x9C, 0x8C},
      {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F}, {0xA2, 0xA1}, {0xB3, 0xB2},
      {0xB4, 0xA5}, {0xBA, 0xAA}, {0xBC, 0xA3}, {0xBE, 0xBD}, {0xBF, 0xAF},
  };
  for (const auto& [lower, upper] : kPairs) fold[lower] = static_cast<unsigned char>(upper);
  return fold;
}

constexpr std::array<unsigned char, 256> kCaseFold = MakeCaseFold();

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (kCaseFold[static_cast<unsigned char>(a[i])] !=
        kCaseFold[static_cast<unsigned char>(b[i])]) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view LineList::Get(std::size_t index) const {
  if (index >= lines_.size()) return {};
  const Line& line = lines_[index];
  if (line.owned) return owned_[line.offset];
  return std::string_view(buffer_).substr(line.offset, line.size);
}

LineList::Line LineList::Own(std::string_view line) {
  // Copied first: line may be a view into one of the owned strings that a push_back would move.
  std::string text(line);
  const auto size = static_cast<std::uint32_t>(
      std::min<std::size_t>(text.size(), std::numeric_limits<std::uint32_t>::max()));
  if (!free_owned_.empty()) {
    const std::uint64_t slot = free_owned_.back();
    free_owned_.pop_back();
    owned_[slot] = std::move(text);
    return Line{slot, size, true};
  }
  owned_.push_back(std::move(text));
  return Line{owned_.size() - 1, size, true};
}

void LineList::Release(const Line& line) {
  if (!line.owned) return;
  std::string().swap(owned_[line.offset]);
  free_owned_.push_back(line.offset);
}

void LineList::Put(std::size_t index, std::string_view line) {
  if (index >= lines_.size()) return;
  Line& target = lines_[index];
  if (target.owned) {
    owned_[target.offset].assign(line);
    target.size = static_cast<std::uint32_t>(
        std::min<std::size_t>(line.size(), std::numeric_limits<std::uint32_t>::max()));
  } else {
    target = Own(line);
  }
  ++revision_;
}

void LineList::Insert(std::size_t index, std::string_view line) {
  const Line owned = Own(line);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(std::min(index, lines_.size())),
                owned);
  ++revision_;
}

void LineList::Append(std::string_view line) {
  lines_.push_back(Own(line));
  ++revision_;
}

void LineList::Delete(std::size_t index) { DeleteRange(index, index + 1); }

void LineList::DeleteRange(std::size_t first, std::size_t last) {
  last = std::min(last, lines_.size());
  if (first >= last) return;
  for (std::size_t i = first; i < last; ++i) Release(lines_[i]);
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first),
               lines_.begin() + static_cast<std::ptrdiff_t>(last));
  ++revision_;
}

void LineList::Clear() {
  std::string().swap(buffer_);
  owned_.clear();
  free_owned_.clear();
  lines_.clear();
  ++revision_;
}

void LineList::Assign(const LineList& other) {
  if (&other != this) {
    buffer_ = other.buffer_;
    owned_ = other.owned_;
    free_owned_ = other.free_owned_;
    lines_ = other.lines_;
  }
  ++revision_;
}

std::int64_t LineList::IndexOfName(std::string_view name) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view line = Get(i);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && SameName(line.substr(0, equals), name)) {
      return static_cast<std::int64_t>(i);
    }
  }
  return -1;
}

void LineList::SetText(std::string bytes) {
  buffer_ = std::move(bytes);
  owned_.clear();
  free_owned_.clear();
  lines_.clear();
  ++revision_;
  const char* const data = buffer_.data();
  const std::size_t size = buffer_.size();
  // Counting the LFs first sizes the list once instead of growing it through copies.
  lines_.reserve(static_cast<std::size_t>(std::count(data, data + size, '\n')) + 1);
  const auto add_line = [&](std::size_t begin, std::size_t end) {
    const std::size_t length = end - begin;
    if (length > std::numeric_limits<std::uint32_t>::max()) {
      // Too long for a view's 32-bit size: such a line is kept on its own.
      lines_.push_back(Own(std::string_view(buffer_).substr(begin, length)));
    } else {
      lines_.push_back(Line{begin, static_cast<std::uint32_t>(length), false});
    }
  };
  // memchr finds the LFs at memory speed; a CR inside the stretch before an LF is rare (a CR LF
  // pair, or a lone CR of an old Mac file) and is split there.
  std::size_t begin = 0;
  while (begin < size) {
    const void* lf = std::memchr(data + begin, '\n', size - begin);
    const std::size_t stretch_end = lf ? static_cast<const char*>(lf) - data : size;
    std::size_t line_begin = begin;
    while (const void* cr = std::memchr(data + line_begin, '\r', stretch_end - line_begin)) {
      const std::size_t at = static_cast<const char*>(cr) - data;
      add_line(line_begin, at);
      line_begin = at + 1;
      if (line_begin == stretch_end) break;  // CR LF: the LF ends no further line
    }
    const bool ends_with_cr =
        line_begin == stretch_end && line_begin > begin && data[line_begin - 1] == '\r';
    if (!ends_with_cr && (line_begin < stretch_end || lf)) add_line(line_begin, stretch_end);
    begin = lf ? stretch_end + 1 : size;
  }
}

std::string LineList::Text() const {
  std::size_t total = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) total += Get(i).size() + 2;
  std::string text;
  text.reserve(total);
  for (std::size_t i = 0; i < lines_.size(); ++i) text.append(Get(i)).append("\r\n");
  return text;
}

void LineList::LoadFromFile(const std::string& path) { SetText(ReadFileBytes(path)); }

void LineList::SaveToFile(const std::string& path) const { WriteFileWhole(path, Text()); }
