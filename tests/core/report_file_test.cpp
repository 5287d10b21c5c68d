// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/report_file.h"

#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

using namespace tumult;

namespace {

// The tests of results and failures run under both holds, as copying and mapping a file must give
// the same lines and errors.
constexpr ReportHold kHolds[] = {ReportHold::kCopy, ReportHold::kMapped};

const char* HoldName(ReportHold hold) {
  return hold == ReportHold::kCopy ? ", copied" : ", mapped";
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Pins the choice of encoding. The two Repeated cases sit on either side of the limit: 49 two-byte
// letters make 98 bytes to one stray byte, and the text stays cp1251; 50 make 100 to one, and it
// is converted, with "?" for the stray byte.
TEST(LoadReportFileTest, Utf8IsConvertedAndEverythingElseTakenAsItIs) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string first_line;
  };
  const Case cases[] = {
      {"cp1251 stays", "\xCE\xF0\xEA\xE8 fires\r\n", "\xCE\xF0\xEA\xE8 fires"},
      {"ASCII stays", "Vega fires on Lyra\r\n", "Vega fires on Lyra"},
      {"UTF-8 becomes cp1251", "\xD0\x9E\xD1\x80\xD0\xBA\xD0\xB8 fires\r\n",
       "\xCE\xF0\xEA\xE8 fires"},
      {"a character cp1251 lacks becomes ?", "\xE2\x98\x85 \xD0\xAF\n", "? \xDF"},
      {"broken UTF-8 is read as cp1251", "\xD0\xAF \xD0\n", "\xD0\xAF \xD0"},
      {"UTF-8 with 1 stray byte in 100 beyond ASCII is read as cp1251",
       Repeated("\xD0\xAF", 49) + "\xFF\n", Repeated("\xD0\xAF", 49) + "\xFF"},
      {"UTF-8 with 1 stray byte in 101 beyond ASCII becomes ? there",
       Repeated("\xD0\xAF", 50) + "\xFF\n", std::string(50, '\xDF') + "?"},
      {"a byte-order mark before UTF-8 is dropped", "\xEF\xBB\xBF\xD0\xAF fires\n", "\xDF fires"},
      {"a byte-order mark before cp1251 is dropped", "\xEF\xBB\xBF\xCE\xF0 fires\n",
       "\xCE\xF0 fires"},
      {"a byte-order mark before ASCII is dropped", "\xEF\xBB\xBFVega\n", "Vega"},
  };
  ScratchFolder folder;
  for (const ReportHold hold : kHolds) {
    for (const Case& c : cases) {
      LineList lines;
      // Put writes each case under the same name, and the lines are read before the next case
      // replaces the file.
      LoadReportFile(lines, folder.Put("report.rep", c.bytes), NoYield(), hold);
      ASSERT_EQ(lines.Count(), 1u) << c.name << HoldName(hold);
      EXPECT_EQ(lines[0], c.first_line) << c.name << HoldName(hold);
    }
  }
}

// A text of about two and a half load steps: numbered lines of filler, then at given offsets
// the given bytes, so that they straddle the boundaries between steps.
std::string Spanning(const std::string& filler,
                     const std::function<void(std::string&)>& place = nullptr) {
  // Rows are added until the text has at least two and a half steps, so a load needs three. The
  // row numbers make the lines differ, so a lost or doubled line shows in the comparison.
  std::string text;
  for (int row = 0; text.size() < 5 * kReportStepBytes / 2; ++row)
    text += std::to_string(row) + " " + filler + "\r\n";
  // The edits run last, on the finished text, and those of the cases put in as many bytes as they
  // take out, so the offsets they count from the start stay true.
  if (place) place(text);
  return text;
}

// The census over the whole text in one call, the yardstick for a load that can only see a part at
// a time.
bool ReadsAsUtf8AtOnce(std::string_view bytes) {
  Utf8Census census;
  CountUtf8(bytes, census);
  return ReadsAsUtf8(census);
}

// The lines a load gives, by its definition: the whole file checked and converted at once.
LineList LoadedAtOnce(const std::string& bytes) {
  LineList lines;
  lines.SetText(ReadsAsUtf8AtOnce(bytes) ? Utf8ToCp1251(bytes) : bytes);
  return lines;
}

// Compares a load in steps with LoadedAtOnce for texts that are awkward at a step's end, or whose
// encoding is settled only in the last step. A loader that decided from the first step alone would
// take the ASCII case for unconverted text.
TEST(LoadReportFileTest, StepByStepGivesTheLinesOfALoadAtOnce) {
  const std::size_t step = kReportStepBytes;
  const std::string cyrillic = "\xD0\x9E\xD1\x80\xD0\xBA\xD0\xB8";  // UTF-8
  struct Case {
    const char* name;
    std::string bytes;
    bool converted;
  };
  const Case cases[] = {
      {"cp1251 with CR LF split between two steps",
       Spanning("\xCE\xF0\xEA\xE8 fires on Vega",
                [step](std::string& t) { t.replace(step - 1, 2, "\r\n"); }),
       false},
      {"UTF-8 with characters split between steps",
       Spanning(cyrillic + " fires on Vega",
                [step](std::string& t) {
                  // The offsets step - 3 to step - 1 end the first step and the fourth byte opens
                  // the second, so the character is complete only when both are joined.
                  t.replace(step - 3, 4, "\xF0\x9F\x98\x80");  // four bytes, three in step 2
                  // Here the first byte closes the second step and the other opens the third.
                  t.replace(2 * step - 1, 2, "\xD0\xAF");
                }),
       true},
      {"UTF-8 with a stray byte in the last step is converted",
       Spanning(cyrillic + " fires on Vega",
                [step](std::string& t) { t[2 * step + 100] = '\xD0'; }),
       true},
      {"cp1251 with UTF-8 only in the last step is taken as it is",
       Spanning("\xCE\xF0\xEA\xE8 fires on Vega",
                [step](std::string& t) { t.replace(2 * step + 100, 2, "\xD0\xAF"); }),
       false},
      {"ASCII until a letter beyond it in the last step is converted",
       Spanning("Lyra fires on Vega",
                [step](std::string& t) { t.replace(2 * step + 100, 2, "\xD0\xAF"); }),
       true},
      {"a lone CR and LF at step ends",
       Spanning("Lyra fires on Vega",
                [step](std::string& t) {
                  // The last byte of the first step is a CR, so whether an LF follows can't be
                  // told from that step alone.
                  t[step - 1] = '\r';
                  t[2 * step - 1] = '\n';
                }),
       false},
  };
  ScratchFolder folder;
  for (const ReportHold hold : kHolds) {
    for (const Case& c : cases) {
      const LineList expected = LoadedAtOnce(c.bytes);
      // Stops a case that no longer tests what its name says, for instance after a change of the
      // limit for stray bytes or of the filler.
      ASSERT_EQ(ReadsAsUtf8AtOnce(c.bytes), c.converted) << c.name << ": the case's own premise";
      LineList lines;
      int yields = 0;
      bool changed_early = false;
      // Exactly one line, which no generated text has, so any other count seen during a yield
      // means that the load touched the lines too soon.
      lines.SetText("before");
      LoadReportFile(
          lines, folder.Put("report.rep", c.bytes),
          [&] {
            ++yields;
            // Keeps the first sighting, since a later yield could see a count of 1 again.
            changed_early = changed_early || lines.Count() != 1;
          },
          hold);
      // A mapped file is not read, so it yields only while its bytes are checked or converted.
      if (hold == ReportHold::kCopy) {
        // Two and a half steps are read in three goes, hence at least three yields; checking and
        // converting may add more.
        EXPECT_GE(yields, 3) << c.name << ": a yield after every step read";
      }
      EXPECT_FALSE(changed_early) << c.name << HoldName(hold) << ": lines change at the end";
      ASSERT_EQ(lines.Count(), expected.Count()) << c.name << HoldName(hold);
      // Compared inside EXPECT_TRUE, so that a failure doesn't print two texts of this size.
      EXPECT_TRUE(lines.Text() == expected.Text()) << c.name << HoldName(hold) << ": same lines";
    }
  }
}

// The message has to carry the path as it was passed and the system's own reason, both for a path
// that names nothing and for one that names a folder.
TEST(LoadReportFileTest, FailureNamesPathAndReason) {
  ScratchFolder folder;
  struct Case {
    const char* name;
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {"missing file", folder / "none.rep", "No such file or directory"},
      {"folder", folder.Path(), "Is a directory"},
  };
  for (const ReportHold hold : kHolds) {
    for (const Case& c : cases) {
      LineList lines;
      // A failed load must not empty the list first, so it starts with a line that can be looked
      // for afterwards.
      lines.SetText("kept");
      try {
        LoadReportFile(lines, c.path, NoYield(), hold);
        // Reached only when the load returned without throwing; without it such a load would pass
        // as long as the line was kept.
        ADD_FAILURE() << c.name << HoldName(hold) << ": no error";
      } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to read " + c.path + ": " + c.reason)
            << c.name << HoldName(hold);
      }
      EXPECT_EQ(lines[0], "kept") << c.name << HoldName(hold)
                                  << ": the lines are left as they were";
    }
  }
}

// Mapped lines rest on the file's mapping rather than on a copy of its bytes, so a copied list
// must keep that mapping alive on its own.
TEST(LoadReportFileTest, MappedLinesOutliveTheFileAndItsCopies) {
  ScratchFolder folder;
  const std::string path = folder.Put("report.rep", "Vega fires on Lyra\r\nlast");
  LineList copy;
  {
    // Lives only in this block, so that the list which loaded the file is gone before the copy is
    // read.
    LineList lines;
    LoadReportFile(lines, path, NoYield(), ReportHold::kMapped);
    copy.Assign(lines);
  }
  // Removing the name doesn't take the bytes from a mapping still held, so the copy must read as
  // before.
  std::filesystem::remove(path);
  ASSERT_EQ(copy.Count(), 2u);
  EXPECT_EQ(copy[0], "Vega fires on Lyra");
  // The last line has no line end in the file and still counts as a line.
  EXPECT_EQ(copy[1], "last");
}

}  // namespace
