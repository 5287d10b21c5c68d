#include "lib/file_mapping.h"
#include "lib/line_list.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const LineList& list) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.Count(); ++i) lines.emplace_back(list.Get(i));
  return lines;
}

// Text of random lines ended by CR LF, LF or a lone CR, empty lines among them, with CRs and LFs
// in runs, so that part bounds fall on every kind of line end.
std::string RandomText(unsigned seed, std::size_t lines) {
  std::mt19937 random(seed);
  static const char* const kEnds[] = {"\r\n", "\n", "\r", "\r\r\n", "\n\r", "\r\n\r\n"};
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) {
    text.append(random() % 120, static_cast<char>('a' + random() % 26));
    text += kEnds[random() % 6];
  }
  return text;
}

struct SplitCase {
  const char* name;
  std::string text;
};

TEST(LineSplitTest, PartsGiveTheLinesOfOneThread) {
  const SplitCase cases[] = {
      {"mixed line ends", RandomText(1, 5000)},
      {"no line end at the end", RandomText(2, 3000) + "last line"},
      {"a line longer than a part",
       RandomText(3, 500) + std::string(300000, 'x') + "\r\n" + RandomText(4, 500)},
      {"only line ends", std::string(4000, '\r') + std::string(4000, '\n') + "\r\n\r\n"},
      {"one line", "just one line without an end"},
      {"a line too long for a view",
       "head\r\n" + std::string((std::size_t{1} << 23) + 5, 'y') + "\r\ntail\r\n"},
  };
  ScratchFolder folder;
  for (const SplitCase& c : cases) {
    const std::string path = folder.Put("report.rep", c.text);
    LineList reference;
    reference.SetText(FileMapping::Map(path));
    for (const int parts : {2, 3, 7, 16, 64}) {
      LineList split;
      split.SetTextInParts(FileMapping::Map(path), parts);
      EXPECT_EQ(LinesOf(split), LinesOf(reference)) << c.name << ", " << parts << " parts";
    }
  }
}

}  // namespace
