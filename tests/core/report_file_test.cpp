#include "core/report_file.h"

#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "tests/lib/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

namespace {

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
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    LineList lines;
    LoadReportFile(lines, folder.Put("report.rep", c.bytes));
    ASSERT_EQ(lines.Count(), 1u) << c.name;
    EXPECT_EQ(lines[0], c.first_line) << c.name;
  }
}

// A text of about two and a half load steps: numbered lines of filler, then at given offsets
// the given bytes, so that they straddle the boundaries between steps.
std::string Spanning(const std::string& filler,
                     const std::function<void(std::string&)>& place = nullptr) {
  std::string text;
  for (int row = 0; text.size() < 5 * kReportStepBytes / 2; ++row)
    text += std::to_string(row) + " " + filler + "\r\n";
  if (place) place(text);
  return text;
}

// The lines a load gives, by its definition: the whole file checked and converted at once.
LineList LoadedAtOnce(const std::string& bytes) {
  LineList lines;
  lines.SetText(LooksLikeUtf8(bytes) ? Utf8ToCp1251(bytes) : bytes);
  return lines;
}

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
                  t.replace(step - 3, 4, "\xF0\x9F\x98\x80");  // four bytes, three in step 2
                  t.replace(2 * step - 1, 2, "\xD0\xAF");
                }),
       true},
      {"UTF-8 broken only in the last step is taken as it is",
       Spanning(cyrillic + " fires on Vega",
                [step](std::string& t) { t[2 * step + 100] = '\xD0'; }),
       false},
      {"ASCII until a letter beyond it in the last step is converted",
       Spanning("Lyra fires on Vega",
                [step](std::string& t) { t.replace(2 * step + 100, 2, "\xD0\xAF"); }),
       true},
      {"a lone CR and LF at step ends",
       Spanning("Lyra fires on Vega",
                [step](std::string& t) {
                  t[step - 1] = '\r';
                  t[2 * step - 1] = '\n';
                }),
       false},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    const LineList expected = LoadedAtOnce(c.bytes);
    ASSERT_EQ(LooksLikeUtf8(c.bytes), c.converted) << c.name << ": the case's own premise";
    LineList lines;
    int yields = 0;
    std::size_t count_at_yields = 0;
    lines.SetText("before");
    LoadReportFile(lines, folder.Put("report.rep", c.bytes), [&] {
      ++yields;
      count_at_yields = lines.Count();
    });
    EXPECT_GE(yields, 3) << c.name << ": a yield after every step read";
    EXPECT_EQ(count_at_yields, 1u) << c.name << ": the lines change only at the end";
    ASSERT_EQ(lines.Count(), expected.Count()) << c.name;
    EXPECT_TRUE(lines.Text() == expected.Text()) << c.name << ": the same lines";
  }
}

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
  for (const Case& c : cases) {
    LineList lines;
    lines.SetText("kept");
    try {
      LoadReportFile(lines, c.path);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to read " + c.path + ": " + c.reason) << c.name;
    }
    EXPECT_EQ(lines[0], "kept") << c.name << ": the lines are left as they were";
  }
}

}  // namespace
