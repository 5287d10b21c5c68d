// SPDX-License-Identifier: GPL-3.0-or-later

// ParseInteger and the word fields on arbitrary texts and sets, each checked against a plain
// reading of its rules: the word scan, the positions, SetWord then GetWord, and the fills.
#include "fuzz/fuzz_support.h"
#include "lib/char_set.h"
#include "lib/parse_integer.h"
#include "lib/str.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace tumult;

namespace {

// --- ParseInteger ---------------------------------------------------------------------------

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // -1 cannot be a digit's value, so callers test for a negative result before using it.
  return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the hex digits start after the spaces at from, or npos when the text is no hex number.
std::size_t HexDigitsStart(std::string_view text, std::size_t from) {
  if (from >= text.size()) return std::string_view::npos;
  const char c = text[from];
  // The result can equal text.size(), as for a lone "$": the prefix is there but no digit follows.
  // Callers must test for that before they read on.
  if (c == '$' || c == 'x' || c == 'X') return from + 1;
  if (c == '0' && from + 1 < text.size() && (text[from + 1] == 'x' || text[from + 1] == 'X')) {
    return from + 2;
  }
  return std::string_view::npos;
}

// Skips leading spaces, then tries the hex form before the signed decimal one. Trailing spaces are
// refused like any other bad character, and value is written only on success.
bool ModelParseInteger(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return false;
  if (const std::size_t start = HexDigitsStart(text, i); start != std::string_view::npos) {
    if (start == text.size()) return false;
    std::uint64_t digits = 0;
    int significant = 0;
    for (std::size_t j = start; j < text.size(); ++j) {
      const int d = HexValue(text[j]);
      if (d < 0) return false;
      // Leading zeros do not count towards the limit of eight: "$000000001" is accepted with nine
      // digits, "$100000000" is refused.
      if (digits != 0 || d != 0) ++significant;
      if (significant > 8) return false;
      digits = digits * 16 + static_cast<std::uint64_t>(d);
    }
    // The hex digits are a 32-bit pattern, not a magnitude, so "$FFFFFFFF" reads as -1.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(digits));
    return true;
  }
  bool negative = false;
  // Exactly one sign is stepped over, so "+-5" fails at the second one. The hex prefix was tested
  // before the sign, which is why "-$10" is refused as well.
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == text.size()) return false;
  std::int64_t digits = 0;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (!IsDigit(text[j])) return false;
    digits = digits * 10 + (text[j] - '0');
    // Testing inside the loop keeps the 64-bit sum from overflowing on a long run of digits. The
    // bound is one above the largest positive value so that "-2147483648" passes; the test after
    // the loop refuses it without the minus.
    if (digits > 2147483648LL) return false;
  }
  if (!negative && digits > 2147483647LL) return false;
  value = static_cast<std::int32_t>(negative ? -digits : digits);
  return true;
}

void CheckParseInteger(std::string_view text) {
  // The start value is not 0, so a failed call on a text like "abc", where 0 is expected, must
  // really have written its output.
  std::int32_t value = 0x5EED;
  const bool ok = ParseInteger(text, value);
  std::int32_t expected = 0;
  const bool expected_ok = ModelParseInteger(text, expected);
  FUZZ_CHECK(ok == expected_ok, "ParseInteger accepts exactly the whole numbers", Escaped(text));
  if (ok) {
    FUZZ_CHECK(value == expected, "ParseInteger's value", Escaped(text));
    return;
  }
  // A decimal text that stops at a bad character keeps the digits before it, without the sign.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // What a failed hex conversion leaves in value is not checked.
  if (HexDigitsStart(text, i) != std::string_view::npos) return;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // At most nine digits are taken, since 999999999 still fits the 32-bit sum below.
  std::size_t end = i;
  while (end < text.size() && IsDigit(text[end]) && end - i < 9) ++end;
  // Leaves out texts with no bad character after the digits, such as an empty or out-of-range
  // number, and those with a tenth digit. "-12x" goes on to the check and must give 12, not -12.
  if (end == text.size() || IsDigit(text[end])) return;
  std::int32_t digits = 0;
  for (std::size_t j = i; j < end; ++j) digits = digits * 10 + (text[j] - '0');
  FUZZ_CHECK(value == digits, "a failed ParseInteger keeps the digits before the bad character",
             Escaped(text) + " gave " + std::to_string(value));
}

void CheckParseRoundTrip(std::int32_t number) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  // Eight hex digits, highest first, with leading zeros kept: 255 becomes 000000FF and -1 becomes
  // FFFFFFFF.
  for (int shift = 28; shift >= 0; shift -= 4) {
    hex += kHex[(static_cast<std::uint32_t>(number) >> shift) & 15];
  }
  for (const std::string& text :
       {std::to_string(number), "  " + std::to_string(number), "$" + hex, "0x" + hex, "X" + hex}) {
    std::int32_t value = 0;
    FUZZ_CHECK(ParseInteger(text, value) && value == number, "ParseInteger reads back a number",
               text + " gave " + std::to_string(value));
  }
}

// --- word fields ----------------------------------------------------------------------------

struct Span {
  std::size_t begin = 0, end = 0;  // [begin, end) in the text handed in
  bool Empty() const { return begin == end; }
};

// The front is trimmed first, so a span of spaces alone collapses to an empty span at its old end
// and the second loop does nothing.
Span SpanTrimmed(std::string_view text, Span span) {
  while (span.begin < span.end && text[span.begin] == ' ') ++span.begin;
  while (span.end > span.begin && text[span.end - 1] == ' ') --span.end;
  return span;
}

// The prepared text: spaces, then set characters, then spaces trimmed at both ends.
Span Prepared(const CharSet& set, std::string_view text) {
  // The order matters when the set lacks the blank. With the set "=", the text " = a = " becomes
  // "= a =", then " a ", then "a". There is only one round, so "= =a" ends as "=a" and the
  // prepared text can still begin with a delimiter.
  Span span = SpanTrimmed(text, {0, text.size()});
  while (span.end > span.begin && set.Contains(text[span.end - 1])) --span.end;
  while (span.begin < span.end && set.Contains(text[span.begin])) ++span.begin;
  return SpanTrimmed(text, span);
}

// The words of the prepared text as handed out (their end spaces trimmed).
std::vector<Span> ModelWords(const CharSet& set, std::string_view text) {
  const Span prepared = Prepared(set, text);
  std::vector<Span> words;
  std::size_t i = prepared.begin;
  while (i < prepared.end) {
    // A run of delimiters is one gap, so "a==b" has two words and no empty one between them.
    if (set.Contains(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < prepared.end && !set.Contains(text[i])) ++i;
    // A run of spaces between delimiters is trimmed to nothing but still counts: with the set "=",
    // "a= =b" has three words, the second empty.
    words.push_back(SpanTrimmed(text, {start, i}));
  }
  return words;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string::npos; }

// found is what GetWord and FindWord return, status what ExtractWord reports. They part for word 0
// of a blank text, where status is kFound but found is false. position counts from 1; 0 means no
// position.
struct ModelWord {
  bool found = false;
  std::string word;
  std::int32_t position = 0;
  TextStatus status = TextStatus::kFound;
};

ModelWord ModelExtractWord(const CharSet& set, std::string_view text, std::int32_t n) {
  ModelWord result;
  const Span prepared = Prepared(set, text);
  // Word 0 is the whole prepared text. Its position stays 0, and its status is kFound even when
  // nothing is left of the text.
  if (n == 0) {
    result.word = std::string(text.substr(prepared.begin, prepared.end - prepared.begin));
    result.status = TextStatus::kFound;
  } else if (prepared.Empty()) {
    result.status = TextStatus::kEmpty;
  } else {
    const std::vector<Span> words = ModelWords(set, text);
    // The cast relies on n being at least 1 here; word 0 was dealt with above and the callers keep
    // negative numbers out.
    if (static_cast<std::size_t>(n) <= words.size()) {
      const Span w = words[static_cast<std::size_t>(n) - 1];
      result.word = std::string(text.substr(w.begin, w.end - w.begin));
      // The position refers to the text handed in, not the prepared one: in "  ab" word 1 is at
      // position 3.
      result.position = static_cast<std::int32_t>(w.begin + 1);
      result.status = TextStatus::kFound;
    } else {
      result.status = TextStatus::kNoWord;
    }
  }
  result.found = !IsBlank(text) && result.status == TextStatus::kFound;
  return result;
}

// Needs n of at least 1, because word 0 can be found with position 0, which the replacement below
// cannot use.
std::string ModelSetWord(const CharSet& set, std::string_view text, std::int32_t n,
                         std::string_view new_word) {
  std::string result(text);
  const Span word_span = SpanTrimmed(new_word, {0, new_word.size()});
  const std::string word(new_word.substr(word_span.begin, word_span.end - word_span.begin));
  // A new word of spaces only changes no word; the text then just loses its end spaces.
  if (!word.empty()) {
    const ModelWord old = ModelExtractWord(set, text, n);
    if (old.found) {
      // Only the old word's characters are exchanged, so the delimiters around it stay as they
      // were whatever the new length.
      result.replace(static_cast<std::size_t>(old.position) - 1, old.word.size(), word);
    } else {
      const auto total = static_cast<std::int32_t>(ModelWords(set, text).size());
      // Missing words in between are filled with "0". Setting word 5 of "a b" to X appends two of
      // them and gives "a b 0 0 X".
      for (std::int32_t k = 0; k < n - total - 1; ++k) result += " 0";
      result += ' ';
      result += word;
    }
  }
  // Also drops the separating blank when the word was appended to an empty text.
  const Span result_span = SpanTrimmed(result, {0, result.size()});
  return result.substr(result_span.begin, result_span.end - result_span.begin);
}

std::string Show(std::string_view text, std::int32_t n) {
  return "text " + Escaped(text) + " n " + std::to_string(n);
}

void CheckScan(const CharSet& set, std::string_view text, std::int32_t n) {
  const std::vector<Span> words = ModelWords(set, text);
  const Span prepared = Prepared(set, text);
  // kNoWord needs a prepared text that is not empty yet holds delimiters only: with the set "=",
  // "= = =" is trimmed to a single "=".
  const TextStatus expected_count_status = prepared.Empty() ? TextStatus::kEmpty
                                           : words.empty()  ? TextStatus::kNoWord
                                                            : TextStatus::kFound;
  TextStatus status = TextStatus::kFound;
  const std::int32_t count = CountWords(set, text, status);
  FUZZ_CHECK(count == static_cast<std::int32_t>(words.size()) && status == expected_count_status,
             "CountWords counts the runs outside the set", Show(text, n));
  FUZZ_CHECK(WordTotal(set, text) == static_cast<std::int32_t>(words.size()),
             "WordTotal is the number of words", Show(text, n));

  std::string word = "stale";
  std::int32_t position = -7;
  if (n < 0) {
    // Never asked by the program: it only must not fault.
    GetWord(set, text, n, word);
    FindWord(set, text, n, word, position);
    ExtractWord(set, text, n, word, status);
    WordView(set, text, n);
    return;
  }
  const ModelWord expected = ModelExtractWord(set, text, n);
  position = ExtractWord(set, text, n, word, status);
  FUZZ_CHECK(status == expected.status && word == expected.word, "ExtractWord's word and status",
             Show(text, n) + " gave " + Escaped(word));
  // For n of 1 or more, the position that goes with an empty word is left open; only word 0 has
  // its position checked regardless.
  if (!expected.word.empty() || n == 0) {
    FUZZ_CHECK(position == expected.position, "ExtractWord's position", Show(text, n));
  }

  word = "stale";
  const bool found = GetWord(set, text, n, word);
  FUZZ_CHECK(found == expected.found, "GetWord's result", Show(text, n));
  // A failed GetWord must clear the word, not leave the "stale" text in it.
  FUZZ_CHECK(word == (found ? expected.word : std::string()), "GetWord's word",
             Show(text, n) + " gave " + Escaped(word));
  if (found && n >= 1) {
    FUZZ_CHECK(static_cast<std::size_t>(n) <= words.size(), "GetWord finds only existing words",
               Show(text, n));
    FUZZ_CHECK(word.empty() || (word.front() != ' ' && word.back() != ' '),
               "a word comes without its end spaces", Show(text, n));
    for (char c : word) {
      FUZZ_CHECK(!set.Contains(c), "a word holds no delimiter", Show(text, n));
    }
  }

  word = "stale";
  position = -7;
  const bool found_too = FindWord(set, text, n, word, position);
  FUZZ_CHECK(found_too == found, "FindWord finds what GetWord finds", Show(text, n));
  if (!found) {
    FUZZ_CHECK(position == 0 && word.empty(), "FindWord gives position 0 when not found",
               Show(text, n));
  } else if (n >= 1 && !word.empty()) {
    // The bounds are tested before substr, which would throw for a start past the end of the text.
    FUZZ_CHECK(position >= 1 &&
                   static_cast<std::size_t>(position) - 1 + word.size() <= text.size() &&
                   text.substr(static_cast<std::size_t>(position) - 1, word.size()) == word,
               "FindWord's position points at the word", Show(text, n));
  }

  if (n >= 1) {
    // word now holds FindWord's result, so this ties WordView to it. The views compare by their
    // characters, so a found but empty word equals the empty view of a missing one.
    FUZZ_CHECK(WordView(set, text, n) == (found ? std::string_view(word) : std::string_view()),
               "WordView gives GetWord's word", Show(text, n));
  }
}

void CheckSetWord(const CharSet& set, std::string_view text, std::int32_t n,
                  std::string_view new_word) {
  // The call is made before the test on n, so numbers below 1 still exercise SetWord even though
  // their result is not compared.
  const std::string result = SetWord(set, text, n, new_word);
  if (n < 1) return;  // word 0 is the implementer's choice
  const ModelWord old = ModelExtractWord(set, text, n);
  // A word that exists but is empty, like word 2 of "a= =b" with the set "=", is not compared with
  // the model.
  if (!(old.found && old.word.empty())) {
    FUZZ_CHECK(result == ModelSetWord(set, text, n, new_word),
               "SetWord replaces or appends the word",
               Show(text, n) + " new " + Escaped(new_word) + " gave " + Escaped(result));
  }
  const Span trimmed_span = SpanTrimmed(new_word, {0, new_word.size()});
  const std::string_view trimmed =
      new_word.substr(trimmed_span.begin, trimmed_span.end - trimmed_span.begin);
  const bool plain_word = !trimmed.empty() && std::none_of(trimmed.begin(), trimmed.end(),
                                                           [&](char c) { return set.Contains(c); });
  // The way back works only if appended words stay apart: the blank must be a delimiter, or they
  // would run together, and 0 must not be one, or the "0" fills would not count as words. With
  // kSpaceOnly, setting word 3 of "a" to X gives "a 0 X", and word 3 is X again.
  if (set.Contains(' ') && !set.Contains('0') && plain_word) {
    std::string word;
    FUZZ_CHECK(GetWord(set, result, n, word) && word == trimmed,
               "GetWord(SetWord(text, n, w), n) gives w back",
               Show(text, n) + " new " + Escaped(new_word) + " gave " + Escaped(result));
  }
}

// --- fills ----------------------------------------------------------------------------------

void CheckFills(std::string_view text, char fill, std::int32_t width, std::uint8_t mode) {
  const std::string padded_right = PadText(text, fill, width, true);
  const std::string padded_left = PadText(text, fill, width, false);
  // The size is cast to a signed type so that a negative width compares as less than any length.
  // In the other branch the width is above the text's size, so the subtraction cannot wrap.
  if (width >= 256 || static_cast<std::int64_t>(text.size()) >= width) {
    FUZZ_CHECK(padded_right == text && padded_left == text, "PadText leaves the text alone");
  } else {
    const std::string fills(static_cast<std::size_t>(width) - text.size(), fill);
    FUZZ_CHECK(
        padded_right == std::string(text) + fills && padded_left == fills + std::string(text),
        "PadText fills up to the width");
  }

  std::string aligned(text);
  AlignText(aligned, width, mode);
  if (width >= 256 || static_cast<std::int64_t>(text.size()) >= width) {
    FUZZ_CHECK(aligned == text, "AlignText leaves the text alone");
  } else {
    const std::size_t spare = static_cast<std::size_t>(width) - text.size();
    // Mode 0 puts all spaces behind the text, mode 1 splits them, and any other mode puts them all
    // in front. An odd space goes behind: 5 spare ones split into 2 and 3.
    const std::size_t front = mode == 0 ? 0 : mode == 1 ? spare / 2 : spare;
    FUZZ_CHECK(
        aligned == std::string(front, ' ') + std::string(text) + std::string(spare - front, ' '),
        "AlignText puts the spaces where the mode says");
  }

  const std::string repeated = CharString(fill, width);
  // A negative count gives the empty text, and 300 is cut to 255.
  FUZZ_CHECK(repeated == std::string(static_cast<std::size_t>(std::clamp(width, 0, 255)), fill),
             "CharString gives at most 255 copies");

  if (width >= 0) {
    // With widths up to 300 the product stays far inside 32 bits and is never negative, so the
    // zeros can go in front without regard to a sign.
    const std::int32_t value = width * 7919;
    std::string digits = std::to_string(value);
    // Width 6 turns 47514 into "047514"; width 0 and widths from 256 up add nothing.
    if (width > 0 && width < 256 && digits.size() < static_cast<std::size_t>(width)) {
      digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    FUZZ_CHECK(ZeroPadNumber(value, width) == digits, "ZeroPadNumber fills with 0 in front");
  }
}

CharSet ChooseSet(FuzzedDataProvider& input) {
  static constexpr CharSet kSets[] = {kTabSpace,  kTabSpaceDash,     kSpaceEquals,
                                      kSpaceOnly, kSpaceColonEquals, kFileNameUnfit};
  // Two choices lie past the table: the first gives a blank plus up to six bytes from the input,
  // the second those bytes alone. That can be a set without the blank, or an empty set under which
  // the whole text is one word.
  const auto choice = input.ConsumeIntegralInRange<std::size_t>(0, std::size(kSets) + 1);
  if (choice < std::size(kSets)) return kSets[choice];
  CharSet set;
  if (choice == std::size(kSets)) set.Add(' ');
  for (char c : input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(0, 6))) {
    set.Add(c);
  }
  return set;
}

}  // namespace

// The order and ranges of the reads below decide what an input means, so changing them gives saved
// inputs another meaning. The text must be read last, as it takes all the bytes that remain.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const CharSet set = ChooseSet(input);
  const auto n = input.ConsumeIntegralInRange<std::int32_t>(-2, 600);
  // Runs from below zero to past 256, so the fills meet both ends of the widths they honour.
  const auto width = input.ConsumeIntegralInRange<std::int32_t>(-3, 300);
  const auto mode = input.ConsumeIntegral<std::uint8_t>();
  const auto number = input.ConsumeIntegral<std::int32_t>();
  const std::string new_word = input.ConsumeRandomLengthString(64);
  const std::string text = input.ConsumeRemainingBytesAsString();

  CheckParseRoundTrip(number);
  CheckParseInteger(text);
  CheckParseInteger(new_word);
  CheckScan(set, text, n);
  // Words 0 and 1 are checked for every input, since n seldom lands on either among its 603
  // values.
  CheckScan(set, text, 0);
  CheckScan(set, text, 1);
  CheckSetWord(set, text, n, new_word);
  CheckSetWord(set, text, 1, new_word);
  // The fill is the text's first byte and so can be any code; an empty text has no first byte,
  // hence the dash.
  CheckFills(new_word, text.empty() ? '-' : text[0], width, mode);
  return 0;
}
