#include "lib/str.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::int32_t kMaxWidth = 256;
constexpr std::int32_t kMaxCharString = 255;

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

// Finds word n (n >= 1) and gives its bounds with its end spaces trimmed. A word made only of
// spaces comes out empty, placed just behind those spaces.
TextStatus ScanWord(const CharSet& set, std::string_view text, std::int32_t n, Span& word) {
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

std::string ZeroPadNumber(std::int32_t value, std::int32_t width) {
  if (value >= 0 || width <= 0) {
    std::string digits = std::to_string(value);
    if (width > 0) PadInPlace(digits, '0', width, false);
    return digits;
  }
  // The zeros go between the sign and the digits; the sign takes one place of the width.
  std::string digits = std::to_string(-static_cast<std::int64_t>(value));
  PadInPlace(digits, '0', width - 1, false);
  return "-" + digits;
}

void ReplaceChars(bool in_set, const CharSet& set, char new_char, std::string& text) {
  for (char& c : text) {
    if (set.Contains(c) == in_set) c = new_char;
  }
}

void TrimRightSet(const CharSet& set, std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && set.Contains(text[end - 1])) --end;
  text.erase(end);
}

void TrimLeftSet(const CharSet& set, std::string& text) {
  std::size_t begin = 0;
  while (begin < text.size() && set.Contains(text[begin])) ++begin;
  text.erase(0, begin);
}

void TrimSet(const CharSet& set, std::string& text) {
  TrimRightSet(set, text);
  TrimLeftSet(set, text);
}

void TrimRightSpaces(std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && IsSpace(text[end - 1])) --end;
  text.erase(end);
}

void TrimLeftSpaces(std::string& text) {
  std::size_t begin = 0;
  while (begin < text.size() && IsSpace(text[begin])) ++begin;
  text.erase(0, begin);
}

void TrimSpaces(std::string& text) {
  TrimRightSpaces(text);
  TrimLeftSpaces(text);
}

std::string_view TrimmedSpaces(std::string_view text) {
  Span span{0, text.size()};
  ShrinkSpaces(text, span);
  return text.substr(span.begin, span.end - span.begin);
}

void UpCaseChar(char& c) { c = UpCased(c); }

char UpCased(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code >= 0xE0) return static_cast<char>(code - 0x20);
  if (code == 0xB8) return static_cast<char>(0xA8);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return c;
}

void UpCaseText(std::string& text) {
  for (char& c : text) UpCaseChar(c);
}

std::string CharString(char c, std::int32_t count) {
  if (count <= 0) return {};
  return std::string(static_cast<std::size_t>(std::min(count, kMaxCharString)), c);
}

std::string PadText(std::string_view text, char fill, std::int32_t width, bool at_right) {
  std::string result(text);
  PadInPlace(result, fill, width, at_right);
  return result;
}

void PadInPlace(std::string& text, char fill, std::int32_t width, bool at_right) {
  if (width >= kMaxWidth || width <= 0 || text.size() >= static_cast<std::size_t>(width)) return;
  const std::size_t missing = static_cast<std::size_t>(width) - text.size();
  if (at_right) {
    text.append(missing, fill);
  } else {
    text.insert(0, missing, fill);
  }
}

void AlignText(std::string& text, std::int32_t width, std::uint8_t mode) {
  if (width >= kMaxWidth) return;
  if (mode == 0) {
    PadInPlace(text, ' ', width, true);
  } else if (mode >= 2) {
    PadInPlace(text, ' ', width, false);
  } else if (width > 0 && static_cast<std::size_t>(width) > text.size()) {
    const std::size_t front = (static_cast<std::size_t>(width) - text.size()) / 2;
    text.insert(0, front, ' ');
    PadInPlace(text, ' ', width, true);
  }
}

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
