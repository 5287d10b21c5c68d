#include "core/report_file.h"

#include "tests/lib/scratch_folder.h"

#include <gtest/gtest.h>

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

}  // namespace
