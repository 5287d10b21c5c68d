#include "lib/line_list.h"

#include "lib/case_fold.h"
#include "lib/file_mapping.h"
#include "lib/files.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A guess at the number of lines from the line ends in the first stretch, a quarter more for
// safety, so that the line table is sized once: a guess too large costs only address space that
// is never touched, one too small a regrowth.
std::size_t EstimatedLineCount(const char* data, std::size_t size) {
  constexpr std::size_t kSample = 256 * 1024;
  const std::size_t sample = std::min(size, kSample);
  const auto ends = static_cast<std::size_t>(
      std::max(std::count(data, data + sample, '\n'), std::count(data, data + sample, '\r')));
  if (sample == size) return ends + 1;
  return static_cast<std::size_t>(static_cast<double>(ends + 1) * 1.25 *
                                  (static_cast<double>(size) / static_cast<double>(sample)));
}

}  // namespace

LineList::Line LineList::Own(std::string_view line) {
  // Copied first: line may be a view into one of the owned strings that a push_back would move.
  std::string text(line);
  if (!free_owned_.empty()) {
    const std::uint64_t slot = free_owned_.back();
    free_owned_.pop_back();
    owned_[slot] = std::move(text);
    return Line::Stored(slot);
  }
  owned_.push_back(std::move(text));
  return Line::Stored(owned_.size() - 1);
}

void LineList::Release(Line line) {
  if (!line.Owned()) return;
  std::string().swap(owned_[line.Place()]);
  free_owned_.push_back(line.Place());
}

void LineList::Put(std::size_t index, std::string_view line) {
  if (index >= lines_.size()) return;
  Line& target = lines_[index];
  if (target.Owned()) {
    owned_[target.Place()].assign(line);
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
  text_holder_.reset();
  text_ = {};
  owned_.clear();
  free_owned_.clear();
  lines_.clear();
  ++revision_;
}

void LineList::Assign(const LineList& other) {
  if (&other != this) {
    text_holder_ = other.text_holder_;
    text_ = other.text_;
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
    if (equals != std::string_view::npos && SameFolded(line.substr(0, equals), name)) {
      return static_cast<std::int64_t>(i);
    }
  }
  return -1;
}

void LineList::AddLine(std::size_t begin, std::size_t end) {
  const std::size_t length = end - begin;
  if (length > Line::kMaxSize || begin > Line::kMaxOffset) {
    lines_.push_back(Own(text_.substr(begin, length)));
  } else {
    lines_.push_back(Line::View(begin, length));
  }
}

void LineList::SetText(std::string bytes) {
  auto holder = std::make_shared<const std::string>(std::move(bytes));
  const std::string_view text = *holder;
  SplitText(std::move(holder), text);
}

void LineList::SetText(std::shared_ptr<const FileMapping> mapping) {
  const std::string_view text = mapping->Bytes();
  SplitText(std::move(mapping), text);
}

void LineList::SplitText(std::shared_ptr<const void> holder, std::string_view text) {
  text_holder_ = std::move(holder);
  text_ = text;
  owned_.clear();
  free_owned_.clear();
  lines_.clear();
  ++revision_;
  const char* const data = text_.data();
  const std::size_t size = text_.size();
  lines_.reserve(EstimatedLineCount(data, size));

  std::size_t begin = 0;  // of the line being read
  // Every CR and every LF ends a line, but for the LF of a CR LF pair: its CR ended the line.
  const auto end_at = [&](std::size_t at) {
    if (data[at] == '\n' && at > 0 && data[at - 1] == '\r') {
      begin = at + 1;
      return;
    }
    AddLine(begin, at);
    begin = at + 1;
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  // 64 bytes at a time: bit masks of the CRs and the LFs, the bits of the line ends taken in
  // order. The LF of a CR LF pair is dropped from them, so such a pair costs one step.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  std::uint64_t cr_before = 0;  // 1 when the byte before the block is a CR
  for (; i + 64 <= size; i += 64) {
    std::uint64_t crs = 0;
    std::uint64_t lfs = 0;
    for (int part = 0; part < 4; ++part) {
      const __m128i bytes16 =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 16 * part));
      const auto shift = 16 * part;
      crs |= static_cast<std::uint64_t>(
                 static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes16, cr))))
             << shift;
      lfs |= static_cast<std::uint64_t>(
                 static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes16, lf))))
             << shift;
    }
    for (std::uint64_t ends = (crs | lfs) & ~(lfs & (crs << 1 | cr_before)); ends != 0;
         ends &= ends - 1) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctzll(ends));
      AddLine(begin, at);
      const bool pair = data[at] == '\r' && at + 1 < size && data[at + 1] == '\n';
      begin = at + (pair ? 2 : 1);
    }
    cr_before = crs >> 63;
  }
#endif
  for (; i < size; ++i) {
    if (data[i] == '\r' || data[i] == '\n') end_at(i);
  }
  if (begin < size) AddLine(begin, size);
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
