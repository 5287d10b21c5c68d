// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/line_list.h"

#include "lib/file_error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace tumult;

namespace {

// Tests LineList from splitting text into lines through edits, copies and name lookup to saving
// and loading. Loaded builds a list from bytes and Lines copies a list out into strings, so many
// checks compare two plain vectors. ModelLines splits the same bytes in the simplest way and
// serves as the reference for texts too many to write out by hand.
std::vector<std::string> Lines(const LineList& list) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.Count(); ++i) lines.emplace_back(list.Get(i));
  return lines;
}

// The bytes are moved into the list, which is then returned, so the lines must stay readable with
// nothing outside the list holding the text.
LineList Loaded(std::string bytes) {
  LineList list;
  list.SetText(std::move(bytes));
  return list;
}

TEST(LineListTest, SetTextLineEnds) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::vector<std::string> lines;
  };
  // A line end closes a line and does not open the next: "a\r\n" is one line and "\r\n\r\n" is two
  // empty ones. Only CR followed by LF counts as a single end; in the order LF CR they are two.
  const Case cases[] = {
      {"empty text has no line", "", {}},
      {"text without line end", "a", {"a"}},
      {"text after the last end is a line", "a\r\nb", {"a", "b"}},
      {"end behind the last line opens none", "a\r\n", {"a"}},
      {"LF, CR and CR LF", "a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"two CRs are two ends", "a\r\rb", {"a", "", "b"}},
      {"empty lines", "\r\n\r\n", {"", ""}},
      {"only LF", "\n", {""}},
      {"other control codes stay", "a\tb\x01\r\n", {"a\tb\x01"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(Loaded(std::string(c.bytes))), c.lines) << c.name;
  }
}

// The line ends taken one byte at a time, as the rule says them.
std::vector<std::string> ModelLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') {
      line += bytes[i];
      continue;
    }
    lines.push_back(line);
    line.clear();
    // Steps over the LF of a pair. In "a\r\nb" the CR at 1 closes "a", i moves to 2, and the loop
    // goes on with b at 3.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  // Text after the last end is a line, but nothing after it is none.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST(LineListTest, LineEndsAtEveryPlaceOfTheBlocks) {
  // Ends on both sides of the 16- and 64-byte edges the split reads by, a CR LF pair across
  // them, and texts ending in each kind of end or in none.
  const std::string_view ends[] = {"\r\n", "\n", "\r", "\r\r", "\n\r", "\r\n\r\n"};
  for (std::string_view end : ends) {
    // Sliding the end from 0 to 139 takes it across the edges at 16, 64 and 128, with a pair split
    // by each of them in turn.
    for (std::size_t at = 0; at < 140; ++at) {
      // The tails let the text stop at the end itself, one byte behind it, or more than a whole
      // 64-byte block further on.
      for (std::size_t tail : {std::size_t{0}, std::size_t{1}, std::size_t{70}}) {
        const std::string bytes = std::string(at, 'a') + std::string(end) + std::string(tail, 'b');
        EXPECT_EQ(Lines(Loaded(bytes)), ModelLines(bytes)) << "end at " << at << ", tail " << tail;
        // Stops at the first mismatch, as a broken split could otherwise report up to 2520
        // failures.
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

TEST(LineListTest, RandomTextsSplitAsTheRuleSays) {
  // The fixed seed gives the same texts on each run, so the number in a failure message leads back
  // to the same text.
  std::mt19937 random(11);
  // The order matters to the pick below: indexes 0 and 1, the letters, are drawn five times out of
  // eight, and 2 to 6, the ends and odd bytes, otherwise.
  const char alphabet[] = {'a', 'b', '\r', '\n', '\t', '\0', '\xC0'};
  for (int n = 0; n < 3000; ++n) {
    std::string bytes(random() % 300, ' ');
    // Mostly text, with ends now and then, as in a report.
    for (char& c : bytes) c = alphabet[random() % 8 < 5 ? random() % 2 : 2 + random() % 5];
    EXPECT_EQ(Lines(Loaded(bytes)), ModelLines(bytes)) << "text " << n;
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(LineListTest, LineTooLongForAViewIsKeptWhole) {
  // Beyond 8 MiB a line is stored on its own; the lines around it are still views.
  const std::string huge(9u << 20, 'x');
  const LineList list = Loaded("a\r\n" + huge + "\r\nb");
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.Get(0), "a");
  // Compared inside EXPECT_TRUE so that a failure does not print 9 MiB of text.
  EXPECT_TRUE(list.Get(1) == huge) << "the long line, whole";
  EXPECT_EQ(list.Get(2), "b");
}

TEST(LineListTest, TextEndsEveryLineWithCrLf) {
  // Text does not give back the original ends: each line gets CR LF, the last one included. A list
  // without lines gives no bytes at all.
  EXPECT_EQ(Loaded("a\n\nb").Text(), "a\r\n\r\nb\r\n");
  EXPECT_EQ(Loaded("a\r").Text(), "a\r\n");
  EXPECT_EQ(LineList().Text(), "");
}

TEST(LineListTest, EditsKeepOrder) {
  LineList list = Loaded("one\r\ntwo\r\nthree\r\nfour\r\nfive");
  list.Put(1, "TWO");
  // Moves the lines behind it up by one, so "three" goes from index 2 to the 3 used in the Delete
  // below.
  list.Insert(0, "zero");
  list.Append("six");
  list.Delete(3);  // "three"
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"zero", "one", "TWO", "four", "five", "six"}));

  list.Put(2, "2");  // an owned line put again
  // The first index is included and the second is not: 3 and 4, "four" and "five", go and "six" at
  // 5 stays.
  list.DeleteRange(3, 5);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"zero", "one", "2", "six"}));

  list.Insert(4, "end");  // at the end
  // Beyond the end Insert appends, here as index 5, while Put and Delete do nothing. DeleteRange
  // is cut to the lines there are, so 5 to 99 takes "past" out again.
  list.Insert(99, "past");
  list.Put(99, "ignored");
  list.Delete(99);
  list.DeleteRange(5, 99);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"zero", "one", "2", "six", "end"}));
  EXPECT_EQ(list.Get(99), "");

  list.Clear();
  EXPECT_TRUE(list.Empty());
}

TEST(LineListTest, DeletedSlotsAreReused) {
  LineList list;
  for (int i = 0; i < 50; ++i) list.Append("line " + std::to_string(i));
  list.DeleteRange(10, 40);
  list.Insert(5, "new five");
  list.Append("last");
  ASSERT_EQ(list.Count(), 22u);
  EXPECT_EQ(list.Get(5), "new five");
  EXPECT_EQ(list.Get(10), "line 9");
  EXPECT_EQ(list.Get(11), "line 40");
  EXPECT_EQ(list.Get(21), "last");
}

TEST(LineListTest, LinesTakenFromTheListItself) {
  LineList list;
  list.Append("a fairly long line, longer than a short string buffer holds");
  list.Append("b");
  // The argument comes from the list that is being changed. Put and Insert must have hold of its
  // text before they overwrite the line or move their storage, or they would copy from memory
  // already reused. The line is long so that it does not fit inside a small string object.
  list.Put(1, list.Get(0));
  list.Put(0, list.Get(0));
  // Takes the last line and puts it in front 40 times, enough for the storage to grow while the
  // argument still refers to it.
  for (int i = 0; i < 40; ++i) list.Insert(0, list.Get(list.Count() - 1));
  ASSERT_EQ(list.Count(), 42u);
  for (std::size_t i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list.Get(i), "a fairly long line, longer than a short string buffer holds") << i;
  }
}

TEST(LineListTest, AssignCopies) {
  LineList source = Loaded("x=1\r\ny=2");
  source.Append("z=3");
  LineList copy;
  copy.Append("old");
  copy.Assign(source);
  // Changes a line that came with the loaded text and, next, one that was appended, since the copy
  // must be independent of both.
  source.Put(0, "changed");
  source.Put(2, "changed");
  EXPECT_EQ(Lines(copy), (std::vector<std::string>{"x=1", "y=2", "z=3"}));
  // Assigning a list to itself must not clear it before copying.
  copy.Assign(copy);
  EXPECT_EQ(copy.Count(), 3u);
}

TEST(LineListTest, RevisionGrowsOnEveryChange) {
  LineList list;
  std::uint64_t last = list.Revision();
  // Compares with the revision after the previous step and then moves on to the new one, so each
  // operation must raise the number by itself.
  const auto expect_grew = [&](const char* what) {
    EXPECT_GT(list.Revision(), last) << what;
    last = list.Revision();
  };
  list.SetText("a\r\nb\r\nc");
  expect_grew("SetText");
  list.Put(0, "x");
  expect_grew("Put");
  list.Insert(0, "y");
  expect_grew("Insert");
  list.Append("z");
  expect_grew("Append");
  list.Delete(0);
  expect_grew("Delete");
  list.DeleteRange(0, 2);
  expect_grew("DeleteRange");
  list.Assign(Loaded("q"));
  expect_grew("Assign");
  list.Clear();
  expect_grew("Clear");
}

TEST(LineListTest, IndexOfName) {
  // Only lines with "=" have a name, and it ends at the first one: "Elves=a=b" is named Elves. The
  // line at index 4 has the empty name, so an empty key finds it and not the line without "=" at
  // 0.
  const LineList list = Loaded(
      "no equals here\r\n"
      "Orcs=1\r\n"
      "ORCS=2\r\n"
      "Elves=a=b\r\n"
      "=nameless\r\n"
      "\xA8\xCB\xCA\xC0= \r\n"     // 'ЁЛКА'
      "\x81\xA1\xB2\xAF\xAA=\r\n"  // 'ЃЎІЇЄ'
      "\xB5=micro\r\n");
  struct Case {
    const char* name;
    std::string_view key;
    std::int64_t index;
  };
  // Case is ignored but the whole name must fit, so "Orc" does not find Orcs. Of Orcs and ORCS the
  // first is returned, even for a key spelled like neither.
  const Case cases[] = {
      {"exact", "Orcs", 1},
      {"other case, first match", "oRCS", 1},
      {"only the part before the first =", "Elves", 3},
      {"not across the =", "Elves=a", -1},
      {"a prefix is not a name", "Orc", -1},
      {"line without = is never found", "no equals here", -1},
      {"empty name", "", 4},
      {"Russian letters and yo", "\xB8\xEB\xEA\xE0", 5},
      {"other Cyrillic letters", "\x83\xA2\xB3\xBF\xBA", 6},
      {"micro sign has no capital", "\xB5", 7},
      {"Cyrillic a is not Latin a", "\xE0", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(list.IndexOfName(c.key), c.index) << c.name;
}

TEST(LineListTest, CyrillicPairsFoldTogether) {
  // Each pair is a small letter and its capital in cp1251. The distance between the two differs
  // from pair to pair, 20 in hex for E0 and C0 but 10 for B8 and A8, so no single offset folds
  // them all.
  const std::string_view pairs[][2] = {
      {"\x83", "\x81"}, {"\x90", "\x80"}, {"\x9A", "\x8A"}, {"\x9C", "\x8C"}, {"\x9D", "\x8D"},
      {"\x9E", "\x8E"}, {"\x9F", "\x8F"}, {"\xA2", "\xA1"}, {"\xB3", "\xB2"}, {"\xB4", "\xA5"},
      {"\xBA", "\xAA"}, {"\xBC", "\xA3"}, {"\xBE", "\xBD"}, {"\xBF", "\xAF"}, {"\xB8", "\xA8"},
      {"\xE0", "\xC0"}, {"\xFF", "\xDF"}, {"a", "A"},       {"z", "Z"},
  };
  for (const auto& pair : pairs) {
    LineList list;
    list.Append(std::string(pair[1]) + "=x");
    // Without the cast a byte above 0x7F could print as a negative number where char is signed.
    const int code = static_cast<unsigned char>(pair[0][0]);
    EXPECT_EQ(list.IndexOfName(pair[0]), 0) << "code " << code;
  }
}

// Gives each test a folder of its own under the system's temporary folder. The test's name is part
// of the folder name, so tests of this fixture do not clear each other's files when they run side
// by side.
class LineListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("line_list_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(LineListFileTest, SaveWritesCrLfAndLoadReadsItBack) {
  const std::string path = (folder_ / "t.txt").string();
  LineList list = Loaded("a\nb\r");
  // Bytes above 0x7F must reach the file and come back unchanged, with no conversion on the way.
  list.Append("\xEB\xE8\xED\xE8\xFF");
  list.SaveToFile(path);

  // Read in binary and without LineList, so that the line ends are seen exactly as they are on the
  // disk.
  std::ifstream in(path, std::ios::binary);
  // The extra brackets around the first iterator keep the line from being read as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "a\r\nb\r\n\xEB\xE8\xED\xE8\xFF\r\n");

  LineList loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(Lines(loaded), Lines(list));
}

TEST_F(LineListFileTest, LoadOfMissingFileThrows) {
  LineList list;
  // A missing file is an error here and not an empty list, unlike the INI reads, which fall back
  // to a default.
  EXPECT_THROW(list.LoadFromFile((folder_ / "missing.txt").string()), FileError);
}

}  // namespace
