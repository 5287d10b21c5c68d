// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/line_list.h"

#include "lib/case_fold.h"
#include "lib/file_mapping.h"
#include "lib/files.h"
#include "lib/in_parts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace tumult {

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

void LineList::SetText(std::shared_ptr<const std::string> bytes) {
  const std::string_view text = *bytes;
  SplitText(std::move(bytes), text);
}

void LineList::SetText(std::shared_ptr<const FileMapping> mapping) {
  const std::string_view text = mapping->Bytes();
  SplitText(std::move(mapping), text);
}

namespace {

#if defined(__SSE2__)
// The line ends among the 64 bytes at block, a bit each in order: every CR and every LF but the
// LF of a CR LF pair, whose CR ended the line. cr_before is 1 when the byte before the block is a
// CR of the same stretch, and is left telling whether the block's last byte is one.
std::uint64_t LineEndBits(const char* block, std::uint64_t& cr_before) {
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  std::uint64_t crs = 0;
  std::uint64_t lfs = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
    const auto shift = 16 * part;
    crs |= static_cast<std::uint64_t>(
               static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes16, cr))))
           << shift;
    lfs |= static_cast<std::uint64_t>(
               static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes16, lf))))
           << shift;
  }
  const std::uint64_t ends = (crs | lfs) & ~(lfs & (crs << 1 | cr_before));
  cr_before = crs >> 63;
  return ends;
}
#endif

// Whether the CR or LF at data[at] ends a line of the stretch that starts at from: all do but
// the LF of a CR LF pair, whose CR ended the line.
bool EndsLine(const char* data, std::size_t from, std::size_t at) {
  return !(data[at] == '\n' && at > from && data[at - 1] == '\r');
}

// Calls add(begin, end) for every line of data [from, to), in order: CR LF, LF or a lone CR end a
// line, and text after the last line end is a line too. from starts a line, and to ends the text
// or starts a line, so that a CR LF pair never straddles it.
template <typename Add>
void SplitLines(const char* data, std::size_t from, std::size_t to, Add&& add) {
  std::size_t begin = from;  // of the line being read
  std::size_t i = from;
#if defined(__SSE2__)
  // 64 bytes at a time, so that a CR LF pair costs one step.
  std::uint64_t cr_before = 0;
  for (; i + 64 <= to; i += 64) {
    for (std::uint64_t ends = LineEndBits(data + i, cr_before); ends != 0; ends &= ends - 1) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctzll(ends));
      add(begin, at);
      const bool pair = data[at] == '\r' && at + 1 < to && data[at + 1] == '\n';
      begin = at + (pair ? 2 : 1);
    }
  }
#endif
  for (; i < to; ++i) {
    if (data[i] != '\r' && data[i] != '\n') continue;
    if (EndsLine(data, from, i)) add(begin, i);
    begin = i + 1;
  }
  if (begin < to) add(begin, to);
}

// How many lines SplitLines finds in data [from, to). Each line end is counted at its last byte:
// every LF, and every CR but one of a CR LF pair, which never straddles to.
std::size_t CountLines(const char* data, std::size_t from, std::size_t to) {
  std::size_t count = 0;
  std::size_t i = from;
#if defined(__SSE2__)
  // 16 bytes at a time, each byte's count summed in a byte of its own until that could overflow.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  while (i + 17 <= to) {
    __m128i counts = _mm_setzero_si128();
    for (int step = 0; step < 255 && i + 17 <= to; ++step, i += 16) {
      const __m128i bytes16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
      const __m128i next16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
      const __m128i ends =
          _mm_or_si128(_mm_cmpeq_epi8(bytes16, lf),
                       _mm_andnot_si128(_mm_cmpeq_epi8(next16, lf), _mm_cmpeq_epi8(bytes16, cr)));
      counts = _mm_sub_epi8(counts, ends);
    }
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    count += static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
             static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  }
#endif
  for (; i < to; ++i) {
    if (data[i] == '\n' || (data[i] == '\r' && !(i + 1 < to && data[i + 1] == '\n'))) ++count;
  }
  const bool unended = to > from && data[to - 1] != '\r' && data[to - 1] != '\n';
  return count + (unended ? 1 : 0);
}

// The first place at or after at where a line starts, or size.
std::size_t LineStartFrom(const char* data, std::size_t size, std::size_t at) {
  for (; at > 0 && at < size; ++at) {
    const char before = data[at - 1];
    if (before == '\n' || (before == '\r' && data[at] != '\n')) break;
  }
  return std::min(at, size);
}

}  // namespace

void LineList::Reset(std::shared_ptr<const void> holder, std::string_view text) {
  text_holder_ = std::move(holder);
  text_ = text;
  owned_.clear();
  free_owned_.clear();
  lines_.clear();
  ++revision_;
}

void LineList::SplitText(std::shared_ptr<const void> holder, std::string_view text) {
  Reset(std::move(holder), text);
  lines_.reserve(EstimatedLineCount(text_.data(), text_.size()));
  SplitLines(text_.data(), 0, text_.size(),
             [this](std::size_t begin, std::size_t end) { AddLine(begin, end); });
}

void LineList::SetTextInParts(std::shared_ptr<const FileMapping> mapping, int parts) {
  const std::string_view text = mapping->Bytes();
  const std::size_t count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(parts, 1)), 1,
                                                    std::max<std::size_t>(text.size(), 1));
  if (count == 1) {
    SplitText(std::move(mapping), text);
    return;
  }
  Reset(std::move(mapping), text);
  const char* const data = text_.data();
  const std::size_t size = text_.size();
  std::vector<std::size_t> starts(count + 1, size);
  starts[0] = 0;
  for (std::size_t part = 1; part < count; ++part) {
    starts[part] = LineStartFrom(data, size, std::max(starts[part - 1], size / count * part));
  }
  // Each part counts its lines, so that it knows where in the table they go: after those of the
  // parts before it.
  std::vector<std::size_t> first_lines(count + 1, 0);
  InParts(count, [&](std::size_t part) {
    first_lines[part + 1] = CountLines(data, starts[part], starts[part + 1]);
  });
  std::partial_sum(first_lines.begin(), first_lines.end(), first_lines.begin());
  lines_.resize(first_lines[count]);  // unwritten until each part writes its own lines
  // A line too long or too far in for a view is noted, to be stored on its own here, as only
  // this thread may change owned_.
  struct StoredLine {
    std::size_t index;
    std::size_t begin;
    std::size_t size;
  };
  std::vector<std::vector<StoredLine>> stored(count);
  Line* const table = lines_.data();
  InParts(count, [&](std::size_t part) {
    std::size_t index = first_lines[part];
    const std::size_t end_index = first_lines[part + 1];
    SplitLines(data, starts[part], starts[part + 1], [&](std::size_t begin, std::size_t end) {
      // Another program may rewrite the file meanwhile, and the mapping shows it: a part writes
      // no more lines than it counted, and no fewer.
      if (index == end_index) return;
      if (end - begin > Line::kMaxSize || begin > Line::kMaxOffset) {
        stored[part].push_back({index, begin, end - begin});
        table[index] = Line::View(0, 0);
      } else {
        table[index] = Line::View(begin, end - begin);
      }
      ++index;
    });
    std::fill(table + index, table + end_index, Line::View(0, 0));
  });
  for (const std::vector<StoredLine>& part : stored) {
    for (const StoredLine& line : part) {
      lines_[line.index] = Own(text_.substr(line.begin, line.size));
    }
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

}  // namespace tumult
