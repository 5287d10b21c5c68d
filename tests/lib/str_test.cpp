// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/str.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

using namespace tumult;

namespace {

// Checks the helpers that cut a text into words by a set of delimiters, count and replace such
// words, and trim, pad, align and upcase text. Tables of named cases pin down the edges. The word
// functions must agree with each other, so one table goes through GetWord, FindWord and WordView,
// and random texts are compared with ModelWord, a plain second telling of the same rule. The comma
// set stands for sets without the space, where spaces belong to a word and are only trimmed from
// its ends.
const CharSet kComma{','};

// A row refers to its set and does not copy it, so the set must live as long as the table.
struct WordCase {
  const char* name;
  const CharSet& set;
  std::string_view text;
  std::int32_t n;
  // Kept apart from word, because a word can be found and still be empty, as between the commas of
  // "a,   ,b".
  bool found;
  std::string_view word;
  std::int32_t position;  // 1-based, in text
};

// Positions count in the text as given, before trimming: in "  Orcs   12  " the 1 of 12 is the
// tenth character. A word of spaces is trimmed from its left end, so in "a,   ,b" the position
// moves from 3 to 6, the comma behind it. Word 0 means the whole trimmed text and has position 0.
const WordCase kWordCases[] = {
    {"first word after spaces", kTabSpace, "  Orcs   12  ", 1, true, "Orcs", 3},
    {"run of spaces is one delimiter", kTabSpace, "  Orcs   12  ", 2, true, "12", 10},
    {"past the last word", kTabSpace, "  Orcs   12  ", 3, false, "", 0},
    {"tabs and spaces mixed", kTabSpace, "\tOrcs\t \t12", 2, true, "12", 9},
    {"doubled delimiter opens no word", kComma, "a,,b", 2, true, "b", 4},
    {"word handed out without its spaces", kComma, " x , y ", 2, true, "y", 6},
    {"spaces inside a word stay", kComma, "a, b c ,d", 2, true, "b c", 4},
    {"run of spaces reads as empty", kComma, "a,   ,b", 2, true, "", 6},
    {"word after a run of spaces", kComma, "a,   ,b", 3, true, "b", 7},
    {"set trimmed between spaces", kComma, " , a b ,  ", 1, true, "a b", 4},
    {"control and high codes are word chars", kTabSpace, "\x01\xC0\xFF x", 1, true, "\x01\xC0\xFF",
     1},
    {"word 0 is the prepared text", kTabSpace, "  a b  ", 0, true, "a b", 0},
    {"word 0 trims spaces, set, spaces", kComma, " , a b ,  ", 0, true, "a b", 0},
    {"word 0 of a text of delimiters", kComma, ",", 0, true, "", 0},
    {"word 0 of a blank text", kTabSpace, "   ", 0, false, "", 0},
    {"blank text has no word", kTabSpace, "   ", 1, false, "", 0},
    {"empty text has no word", kTabSpace, "", 1, false, "", 0},
    {"only delimiters", kComma, ", , ,", 1, false, "", 0},
    {"negative word number", kTabSpace, "a b", -1, false, "", 0},
};

TEST(StrTest, GetWordAndFindWord) {
  for (const WordCase& c : kWordCases) {
    // The stale word and the odd position below show that both are written even when there is no
    // such word: the word becomes empty and the position 0.
    std::string word = "stale";
    EXPECT_EQ(GetWord(c.set, c.text, c.n, word), c.found) << c.name;
    EXPECT_EQ(word, c.word) << c.name;

    std::int32_t position = -7;
    word = "stale";
    EXPECT_EQ(FindWord(c.set, c.text, c.n, word, position), c.found) << c.name;
    EXPECT_EQ(word, c.word) << c.name;
    EXPECT_EQ(position, c.position) << c.name;
  }
}

TEST(StrTest, WordViewGivesGetWordsWordInsideText) {
  for (const WordCase& c : kWordCases) {
    // The view is compared for real word numbers only; word 0, which GetWord answers with the
    // whole text, is checked on its own below.
    if (c.n < 1) continue;
    const std::string_view view = WordView(c.set, c.text, c.n);
    EXPECT_EQ(view, c.word) << c.name;
    // An empty view is checked by its content alone, not by where it points.
    if (!view.empty()) {
      EXPECT_EQ(view.data(), c.text.data() + c.position - 1) << c.name << ": not a view into text";
    }
  }
  EXPECT_TRUE(WordView(kTabSpace, "a b", 0).empty()) << "word 0 is no field";
}

// ExtractWord for n >= 1 as the rule reads, on bounds: the text trimmed of spaces, then of set,
// then of spaces; words the runs outside set; the word found trimmed of its spaces.
TextStatus ModelWord(const CharSet& set, std::string_view text, std::int32_t n, std::size_t& begin,
                     std::size_t& end) {
  // The part still in play runs from b up to but not including e.
  std::size_t b = 0;
  std::size_t e = text.size();
  // Shrinks the part from both ends while drop accepts the outer byte; b < e ends it when all of
  // the text is dropped.
  const auto trim = [&](auto drop) {
    while (b < e && drop(text[e - 1])) --e;
    while (b < e && drop(text[b])) ++b;
  };
  const auto space = [](char c) { return c == ' '; };
  const auto in_set = [&set](char c) { return set.Contains(c); };
  // Three passes are needed: in " , a b ,  " the commas are at the ends only once the outer spaces
  // are gone, and the spaces inside the commas only once the commas are gone.
  trim(space);
  trim(in_set);
  trim(space);
  // " ,, " is used up by the trims and counts as empty, while ", , ," keeps its middle comma and
  // ends below as a text without words.
  if (b == e) return TextStatus::kEmpty;
  std::int32_t count = 0;
  for (std::size_t i = b; i < e;) {
    if (in_set(text[i])) {
      ++i;
      continue;
    }
    // The bounds are written for each word on the way, so they mean something to the caller only
    // with kFound.
    begin = i;
    while (i < e && !in_set(text[i])) ++i;
    end = i;
    // Spaces are cut after the word has been counted, so a word made of spaces takes a number of
    // its own and comes out empty, with begin moved up to end.
    if (++count == n) {
      while (begin < end && space(text[begin])) ++begin;
      while (begin < end && space(text[end - 1])) --end;
      return TextStatus::kFound;
    }
  }
  return TextStatus::kNoWord;
}

TEST(StrTest, WordFieldsAgreeWithTheRuleOnRandomTexts) {
  // Sets with the space take a forward scan of their own (tab and space one by blocks); sets
  // without it are the check.
  const CharSet kDashEquals{'-', '='};
  const CharSet* const sets[] = {&kTabSpace,  &kTabSpaceDash, &kSpaceEquals,
                                 &kSpaceOnly, &kComma,        &kDashEquals};
  // Half of these bytes are space, TAB, dash and equals sign, so doubled delimiters, mixed runs
  // and blank ends come up often. \xC0 is negative where char is signed.
  const char alphabet[] = {' ', '\t', '-', '=', ',', 'a', 'b', '\xC0'};
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(5);
  for (int t = 0; t < 20000; ++t) {
    // Short texts and ones that span several blocks of sixteen bytes.
    std::string text(random() % (t % 2 == 0 ? 14 : 70), ' ');
    for (char& c : text) c = alphabet[random() % std::size(alphabet)];
    const CharSet& set = *sets[random() % std::size(sets)];
    // Gives 1 to 6 for the short texts and 1 to 24 for the long ones, so numbers past the last
    // word come up as well.
    const auto n = static_cast<std::int32_t>(random() % (t % 2 == 0 ? 6 : 24)) + 1;
    std::size_t begin = 0;
    std::size_t end = 0;
    const TextStatus expected = ModelWord(set, text, n, begin, end);
    const std::string label = "text '" + text + "' word " + std::to_string(n);

    std::string word;
    TextStatus status = TextStatus::kFound;
    const std::int32_t position = ExtractWord(set, text, n, word, status);
    // A wrong status ends the test here, since the checks below depend on which status was
    // expected.
    ASSERT_EQ(status, expected) << label;
    const bool found = expected == TextStatus::kFound;
    // begin counts from 0 and the position from 1, which leaves 0 free to mean that there is no
    // word.
    EXPECT_EQ(position, found ? static_cast<std::int32_t>(begin + 1) : 0) << label;
    EXPECT_EQ(word, found ? text.substr(begin, end - begin) : "") << label;
    const std::string_view view = WordView(set, text, n);
    EXPECT_EQ(view, word) << label;
    if (!view.empty()) {
      EXPECT_EQ(view.data(), text.data() + begin) << label;
    }
  }
}

// kEmpty says that trimming leaves nothing, kNoWord that something is left but it has too few
// words. Word 0 of an empty text is kFound here, although GetWord returns false for word 0 of a
// blank one.
TEST(StrTest, ExtractWordStatus) {
  struct Case {
    const char* name;
    const CharSet& set;
    std::string_view text;
    std::int32_t n;
    TextStatus status;
    std::int32_t position;
  };
  const Case cases[] = {
      {"found", kTabSpace, "a  bc", 2, TextStatus::kFound, 4},
      {"text ends first", kTabSpace, "a  bc", 3, TextStatus::kNoWord, 0},
      {"only delimiters", kComma, ", , ,", 1, TextStatus::kNoWord, 0},
      {"blank", kTabSpace, "   ", 1, TextStatus::kEmpty, 0},
      {"empty", kTabSpace, "", 2, TextStatus::kEmpty, 0},
      {"prepares to empty", kComma, " ,, ", 1, TextStatus::kEmpty, 0},
      {"word 0 of an empty text", kTabSpace, "", 0, TextStatus::kFound, 0},
  };
  for (const Case& c : cases) {
    std::string word;
    TextStatus status = TextStatus::kFound;
    EXPECT_EQ(ExtractWord(c.set, c.text, c.n, word, status), c.position) << c.name;
    EXPECT_EQ(status, c.status) << c.name;
  }
}

// Counting keeps to the rule for cutting: nothing between the commas of "a,,b" makes no word, but
// the spaces in "a,   ,b" make one, so that text has 3.
TEST(StrTest, CountWordsAndWordTotal) {
  struct Case {
    const char* name;
    const CharSet& set;
    std::string_view text;
    std::int32_t count;
    TextStatus status;
  };
  const Case cases[] = {
      {"two words among spaces", kTabSpace, "  Orcs   12  ", 2, TextStatus::kFound},
      {"doubled delimiter", kComma, "a,,b", 2, TextStatus::kFound},
      {"run of spaces is a word", kComma, "a,   ,b", 3, TextStatus::kFound},
      {"only delimiters", kComma, ", , ,", 0, TextStatus::kNoWord},
      {"empty", kComma, "", 0, TextStatus::kEmpty},
      {"blank", kTabSpace, "    ", 0, TextStatus::kEmpty},
  };
  for (const Case& c : cases) {
    TextStatus status = TextStatus::kEmpty;
    EXPECT_EQ(CountWords(c.set, c.text, status), c.count) << c.name;
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(WordTotal(c.set, c.text), c.count) << c.name;
  }
}

// The text loses its outer spaces even when no word is changed. A number past the last word fills
// the gap with 0: "Orcs= - -" has 3 words, so setting word 6 adds 0 for words 4 and 5 and then W.
// Delimiters already there are kept, such as the equals sign behind Orcs.
TEST(StrTest, SetWord) {
  struct Case {
    const char* name;
    const CharSet& set;
    std::string_view text;
    std::int32_t n;
    std::string_view new_word;
    std::string_view result;
  };
  const Case cases[] = {
      {"appends the next word", kSpaceEquals, "Orcs=", 2, "-", "Orcs= -"},
      {"appends again", kSpaceEquals, "Orcs= -", 3, "-", "Orcs= - -"},
      {"fills missing words with 0", kSpaceEquals, "Orcs= - -", 6, "W", "Orcs= - - 0 0 W"},
      {"replaces in place", kSpaceEquals, "Orcs= - - - -", 3, "W", "Orcs= - W - -"},
      {"replaces where it stands in the text", kSpaceEquals, "  Orcs= - -", 2, "W", "Orcs= W -"},
      {"replaces with a longer word", kSpaceEquals, "Orcs= - -", 1, "Elves", "Elves= - -"},
      {"new word loses its spaces", kSpaceEquals, "Orcs= - -", 3, "  W ", "Orcs= - W"},
      {"other spacing kept", kTabSpace, "a\t\tb  c", 2, "X", "a\t\tX  c"},
      {"empty text, word 3", kSpaceOnly, "", 3, "W", "0 0 W"},
      {"empty text, word 1", kSpaceOnly, "", 1, "W", "W"},
      {"blank new word only trims", kSpaceOnly, "  a  b  ", 1, "   ", "a  b"},
      {"word 0 only trims", kSpaceOnly, " a b ", 0, "W", "a b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetWord(c.set, c.text, c.n, c.new_word), c.result) << c.name;
  }
}

// Word numbers and counts must not wrap at 256, as they would if they were kept in one byte.
TEST(StrTest, WordNumbersAbove255) {
  std::string row;
  // The row ends with a space, which must not count as a 301st word.
  for (int i = 1; i <= 300; ++i) row += "w" + std::to_string(i) + " ";
  EXPECT_EQ(WordTotal(kSpaceOnly, row), 300);
  std::string word;
  EXPECT_TRUE(GetWord(kSpaceOnly, row, 300, word));
  EXPECT_EQ(word, "w300");
  EXPECT_EQ(WordView(kSpaceOnly, row, 256), "w256");
  // Word 301 is missing in between and has to be filled with 0.
  const std::string longer = SetWord(kSpaceOnly, row, 302, "X");
  EXPECT_EQ(WordTotal(kSpaceOnly, longer), 302);
  EXPECT_EQ(WordView(kSpaceOnly, longer, 301), "0");
  EXPECT_EQ(WordView(kSpaceOnly, longer, 302), "X");
}

TEST(StrTest, Trims) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because lambdas without captures convert to it; they
    // bring the set trims, which take two arguments, into the same table.
    void (*trim)(std::string&);
    std::string_view text;
    std::string_view result;
  };
  const Case cases[] = {
      {"spaces: tabs stay", TrimSpaces, " \t a \t ", "\t a \t"},
      {"spaces: both ends", TrimSpaces, "  a b  ", "a b"},
      {"spaces: all blank", TrimSpaces, "   ", ""},
      {"right spaces", TrimRightSpaces, "  a  ", "  a"},
      {"left spaces", TrimLeftSpaces, "  a  ", "a  "},
      {"set", [](std::string& t) { TrimSet(kTabSpace, t); }, " \t a b\t ", "a b"},
      {"right set", [](std::string& t) { TrimRightSet(kComma, t); }, ",a,,", ",a"},
      {"left set", [](std::string& t) { TrimLeftSet(kComma, t); }, ",,a,", "a,"},
      {"set: all members", [](std::string& t) { TrimSet(kComma, t); }, ",,,", ""},
  };
  for (const Case& c : cases) {
    std::string text(c.text);
    c.trim(text);
    EXPECT_EQ(text, c.result) << c.name;
  }
  EXPECT_EQ(TrimmedSpaces("  \ta  "), "\ta");
  EXPECT_EQ(TrimmedSet(kTabSpace, " \t a b\t "), "a b");
  EXPECT_EQ(TrimmedSet(kTabSpace, " \t "), "");
}

// The text comes first and the part looked for second; letter case counts, and an empty part is
// found even in an empty text.
TEST(StrTest, Contains) {
  EXPECT_TRUE(Contains("Status of Players", "of P"));
  EXPECT_FALSE(Contains("Status of Players", "OF"));
  EXPECT_TRUE(Contains("", ""));
  EXPECT_FALSE(Contains("", "x"));
}

// Texts are in Windows-1251, one byte a letter: \xE0 to \xFF go down by 0x20, and \xB8 lies
// outside that run and goes to \xA8. Other high codes, such as \xB3, stay as they are. The brace
// and the backquote are the neighbours of z and a, and catch a range that is one too wide.
TEST(StrTest, UpCase) {
  std::string text = "\xB8\xEB\xEA\xE0 qwerty";  // 'ёлка qwerty'
  UpCaseText(text);
  EXPECT_EQ(text, "\xA8\xCB\xCA\xC0 QWERTY");

  struct Case {
    char in;
    char out;
  };
  const Case cases[] = {
      {'\xE0', '\xC0'}, {'\xFF', '\xDF'}, {'\xB8', '\xA8'}, {'a', 'A'},       {'z', 'Z'},
      {'\xC0', '\xC0'}, {'\xB3', '\xB3'}, {'\x83', '\x83'}, {'\xBF', '\xBF'}, {'\xB5', '\xB5'},
      {'5', '5'},       {'{', '{'},       {'`', '`'},
  };
  for (const Case& c : cases) {
    char ch = c.in;
    UpCaseChar(ch);
    EXPECT_EQ(ch, c.out) << "code " << static_cast<int>(static_cast<unsigned char>(c.in));
    EXPECT_EQ(UpCased(c.in), c.out);
  }
}

// Each character is replaced by itself and runs are not merged, so the colon and space in "My
// Game: 2/3" give two underscores.
TEST(StrTest, ReplaceChars) {
  std::string name = "My Game: 2/3";
  ReplaceChars(true, kFileNameUnfit, '_', name);
  EXPECT_EQ(name, "My_Game__2_3");

  std::string word = "banana";
  ReplaceChars(false, CharSet{'a'}, '.', word);
  EXPECT_EQ(word, ".a.a.a") << "flag false replaces the characters outside the set";

  std::string empty;
  ReplaceChars(false, kComma, 'x', empty);
  EXPECT_EQ(empty, "");
}

// Padding works up to width 255; a larger width leaves the text alone and does not fill it to 255.
TEST(StrTest, PadInPlace) {
  struct Case {
    const char* name;
    std::string_view text;
    std::int32_t width;
    bool at_right;
    std::size_t length;
    std::string_view result;  // checked when not empty
  };
  const Case cases[] = {
      {"at right", "ab", 5, true, 5, "ab..."},
      {"in front", "ab", 5, false, 5, "...ab"},
      {"already as long", "abc", 3, true, 3, "abc"},
      {"longer than width", "abcd", 2, false, 4, "abcd"},
      {"width 255 fills", "ab", 255, true, 255, ""},
      {"width 256 does nothing", "ab", 256, true, 2, "ab"},
      {"width 300 does nothing", "ab", 300, false, 2, "ab"},
      {"negative width", "ab", -4, true, 2, "ab"},
  };
  for (const Case& c : cases) {
    std::string text(c.text);
    PadInPlace(text, '.', c.width, c.at_right);
    EXPECT_EQ(text.size(), c.length) << c.name;
    if (!c.result.empty()) {
      EXPECT_EQ(text, c.result) << c.name;
    }
    // The returning form has to give just what the in-place form made of the same text.
    EXPECT_EQ(PadText(c.text, '.', c.width, c.at_right), text) << c.name;
  }
}

// Mode 0 aligns left, 1 centres, and from 2 on the text goes right. An odd space left over from
// centring goes behind the text: "abc" in width 8 has 5 to fill, 2 in front and 3 behind. A text
// is never cut, and width 256 changes nothing in the centred and right cases.
TEST(StrTest, AlignText) {
  struct Case {
    const char* name;
    std::string_view text;
    std::int32_t width;
    std::uint8_t mode;
    std::string_view result;
  };
  const Case cases[] = {
      {"left", "abc", 6, 0, "abc   "},
      {"centre even", "abc", 9, 1, "   abc   "},
      {"centre odd goes right", "abc", 8, 1, "  abc   "},
      {"right", "abc", 6, 2, "   abc"},
      {"any higher mode is right", "abc", 5, 200, "  abc"},
      {"as long as width, left", "abcd", 4, 0, "abcd"},
      {"as long as width, centre", "abcd", 4, 1, "abcd"},
      {"longer than width, centre", "abcd", 2, 1, "abcd"},
      {"longer than width, right", "abcd", 3, 2, "abcd"},
      {"width 256, centre", "abc", 256, 1, "abc"},
      {"width 256, right", "abc", 256, 2, "abc"},
  };
  for (const Case& c : cases) {
    std::string text(c.text);
    AlignText(text, c.width, c.mode);
    EXPECT_EQ(text, c.result) << c.name;
  }
}

// Unlike padding, a length above 255 is cut down to 255 and not ignored; a negative one gives an
// empty text.
TEST(StrTest, CharString) {
  EXPECT_EQ(CharString('-', 300), std::string(255, '-'));
  EXPECT_EQ(CharString('=', 255), std::string(255, '='));
  EXPECT_EQ(CharString('-', 3), "---");
  EXPECT_EQ(CharString('-', 0), "");
  EXPECT_EQ(CharString('-', -5), "");
}

// The width is a minimum and includes the sign, so -5 in width 3 becomes -05. The lowest int32 is
// tried because its absolute value does not fit the type.
TEST(StrTest, ZeroPadNumber) {
  EXPECT_EQ(ZeroPadNumber(7, 3), "007");
  EXPECT_EQ(ZeroPadNumber(0, 3), "000");
  EXPECT_EQ(ZeroPadNumber(1234, 3), "1234");
  EXPECT_EQ(ZeroPadNumber(42, 0), "42");
  EXPECT_EQ(ZeroPadNumber(-5, 3), "-05");
  EXPECT_EQ(ZeroPadNumber(-2147483647 - 1, 0), "-2147483648");
}

}  // namespace
