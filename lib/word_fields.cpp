// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/word_fields.h"

#include "lib/str.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace tumult {

#endif

namespace {

bool IsSpace(char c) { return c == ' '; }

// Bounds [begin, end) of a part of a text.
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool Empty() const { return begin == end; }
};

void ShrinkSpaces(std::string_view text, Span& span) {
  while (!span.Empty() && IsSpace(text[span.end - 1])) --span.end;
  while (!span.Empty() && IsSpace(text[span.begin])) ++span.begin;
}

// The prepared text as bounds within text: spaces, then set, then spaces again trimmed at both
// ends. Kept as bounds so that word positions stay positions in the caller's text.
Span Prepare(const CharSet& set, std::string_view text) {
  Span span{0, text.size()};
  ShrinkSpaces(text, span);
  while (!span.Empty() && set.Contains(text[span.end - 1])) --span.end;
  while (!span.Empty() && set.Contains(text[span.begin])) ++span.begin;
  ShrinkSpaces(text, span);
  return span;
}

// Walks the words of the prepared text without copying. Next() steps to the following word and
// gives false when there is none.
class WordScanner {
 public:
  WordScanner(const CharSet& set, std::string_view text, Span prepared)
      : set_(set), text_(text), pos_(prepared.begin), end_(prepared.end) {}

  bool Next(Span& word) {
    while (pos_ < end_ && set_.Contains(text_[pos_])) ++pos_;
    if (pos_ >= end_) return false;
    word.begin = pos_;
    while (pos_ < end_ && !set_.Contains(text_[pos_])) ++pos_;
    word.end = pos_;
    return true;
  }

 private:
  const CharSet& set_;
  std::string_view text_;
  std::size_t pos_;
  std::size_t end_;
};

// ScanWord for a set that holds the space. The prepared text then differs from text only by
// members of the set at its two ends, which the scan passes over anyway, and no word holds a
// space to trim: word n is found in one forward pass that stops at it.
template <class InSet>
TextStatus ScanWordForward(InSet in_set, std::string_view text, std::int32_t n, Span& word) {
  const std::size_t size = text.size();
  std::size_t pos = 0;
  for (std::int32_t count = 0;;) {
    while (pos < size && in_set(text[pos])) ++pos;
    if (pos == size) return count == 0 ? TextStatus::kEmpty : TextStatus::kNoWord;
    const std::size_t begin = pos;
    while (pos < size && !in_set(text[pos])) ++pos;
    if (++count == n) {
      word = Span{begin, pos};
      return TextStatus::kFound;
    }
  }
}

// The report lines' set, the one asked most, is told by two comparisons instead of a bit test.
bool IsTabSpace(const CharSet& set) { return std::memcmp(&set, &kTabSpace, sizeof(CharSet)) == 0; }

bool IsTabOrSpace(char c) { return c == ' ' || c == '\t'; }

#if defined(__SSE2__)
constexpr std::size_t kBlock = 16;

// Bit i set where the byte at + i is a tab or a space.
std::uint32_t TabSpaceBits(const char* at) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                                    _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
}

// ScanWordForward for tab and space on a text of at least sixteen bytes, sixteen at a time: a
// word starts at a byte that is neither, after one that is (or at the text's start), and ends at
// the next tab or space.
TextStatus ScanTabSpaceBlocks(std::string_view text, std::int32_t n, Span& word) {
  const std::size_t size = text.size();
  // The delimiters of the block at at, and in valid its bytes within the text. The last block is
  // read as the text's last sixteen bytes, with those seen before shifted out.
  const auto delimiters = [&](std::size_t at, std::uint32_t& valid) {
    if (at + kBlock <= size) {
      valid = 0xFFFF;
      return TabSpaceBits(text.data() + at);
    }
    const std::size_t seen = at + kBlock - size;
    valid = 0xFFFFu >> seen;
    return TabSpaceBits(text.data() + size - kBlock) >> seen;
  };
  std::int32_t count = 0;
  std::uint32_t before = 1;  // 1 when the byte before the block is a delimiter, as at the start
  for (std::size_t at = 0; at < size; at += kBlock) {
    std::uint32_t valid;
    const std::uint32_t delims = delimiters(at, valid);
    for (std::uint32_t starts = ~delims & valid & (delims << 1 | before); starts != 0;
         starts &= starts - 1) {
      if (++count < n) continue;
      const std::size_t begin = at + static_cast<std::size_t>(__builtin_ctz(starts));
      std::uint32_t ends = delims & (0xFFFFu << (begin - at));
      while (ends == 0) {
        at += kBlock;
        if (at >= size) {
          word = Span{begin, size};
          return TextStatus::kFound;
        }
        ends = delimiters(at, valid);
      }
      word = Span{begin, at + static_cast<std::size_t>(__builtin_ctz(ends))};
      return TextStatus::kFound;
    }
    before = delims >> (kBlock - 1);
  }
  return count == 0 ? TextStatus::kEmpty : TextStatus::kNoWord;
}
#endif

// Finds word n (n >= 1) and gives its bounds with its end spaces trimmed. A word made only of
// spaces comes out empty, placed just behind those spaces.
TextStatus ScanWord(const CharSet& set, std::string_view text, std::int32_t n, Span& word) {
  if (n >= 1 && set.Contains(' ')) {
    if (IsTabSpace(set)) {
#if defined(__SSE2__)
      if (text.size() >= kBlock) return ScanTabSpaceBlocks(text, n, word);
#endif
      return ScanWordForward(IsTabOrSpace, text, n, word);
    }
    return ScanWordForward([&set](char c) { return set.Contains(c); }, text, n, word);
  }
  const Span prepared = Prepare(set, text);
  if (prepared.Empty()) return TextStatus::kEmpty;
  if (n < 1) return TextStatus::kNoWord;
  WordScanner scanner(set, text, prepared);
  for (std::int32_t count = 0; scanner.Next(word);) {
    if (++count == n) {
      while (word.begin < word.end && IsSpace(text[word.begin])) ++word.begin;
      while (word.begin < word.end && IsSpace(text[word.end - 1])) --word.end;
      return TextStatus::kFound;
    }
  }
  return TextStatus::kNoWord;
}

bool IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsSpace); }

}  // namespace

std::int32_t CountWords(const CharSet& set, std::string_view text, TextStatus& status) {
  const Span prepared = Prepare(set, text);
  if (prepared.Empty()) {
    status = TextStatus::kEmpty;
    return 0;
  }
  WordScanner scanner(set, text, prepared);
  std::int32_t count = 0;
  for (Span word; scanner.Next(word);) ++count;
  status = count > 0 ? TextStatus::kFound : TextStatus::kNoWord;
  return count;
}

std::int32_t ExtractWord(const CharSet& set, std::string_view text, std::int32_t n,
                         std::string& word, TextStatus& status) {
  word.clear();
  if (n == 0) {
    const Span prepared = Prepare(set, text);
    word.assign(text.substr(prepared.begin, prepared.end - prepared.begin));
    status = TextStatus::kFound;
    return 0;
  }
  Span found;
  status = ScanWord(set, text, n, found);
  if (status != TextStatus::kFound) return 0;
  word.assign(text.substr(found.begin, found.end - found.begin));
  return static_cast<std::int32_t>(found.begin + 1);
}

std::string_view WordView(const CharSet& set, std::string_view text, std::int32_t n) {
  Span found;
  if (n < 1 || ScanWord(set, text, n, found) != TextStatus::kFound) return {};
  return text.substr(found.begin, found.end - found.begin);
}

bool GetWord(const CharSet& set, std::string_view text, std::int32_t n, std::string& word) {
  std::int32_t position = 0;
  return FindWord(set, text, n, word, position);
}

bool FindWord(const CharSet& set, std::string_view text, std::int32_t n, std::string& word,
              std::int32_t& position) {
  word.clear();
  position = 0;
  if (IsBlank(text)) return false;
  TextStatus status = TextStatus::kFound;
  position = ExtractWord(set, text, n, word, status);
  return status == TextStatus::kFound;
}

std::string SetWord(const CharSet& set, std::string_view text, std::int32_t n,
                    std::string_view new_word) {
  std::string result(text);
  const std::string_view word = TrimmedSpaces(new_word);
  // Word 0 is the whole text, not a field: it is left as it is.
  if (!word.empty() && n >= 1) {
    Span found;
    if (ScanWord(set, text, n, found) == TextStatus::kFound) {
      result.replace(found.begin, found.end - found.begin, word);
    } else {
      const std::int32_t total = WordTotal(set, text);
      for (std::int32_t i = total + 1; i < n; ++i) result.append(" 0");
      result.append(" ").append(word);
    }
  }
  TrimSpaces(result);
  return result;
}

std::int32_t WordTotal(const CharSet& set, std::string_view text) {
  TextStatus status = TextStatus::kFound;
  const std::int32_t count = CountWords(set, text, status);
  return status == TextStatus::kFound ? count : 0;
}

}  // namespace tumult
