// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/file_mapping.h"
#include "lib/line_list.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace tumult;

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

// parts stretches of width bytes each, so that SetTextInParts(parts) first tries to bound its parts
// between them: each begins with head and ends with tail, around lines of letters ended by LF.
std::string AroundBounds(int parts, std::string_view tail, std::string_view head) {
  constexpr std::size_t kWidth = 1000;  // a few 64-byte blocks and a rest
  std::string text;
  for (int part = 0; part < parts; ++part) {
    std::string stretch(head);
    for (std::size_t i = stretch.size(); i + tail.size() < kWidth; ++i) {
      stretch += i % 37 == 36 ? '\n' : static_cast<char>('a' + i % 26);
    }
    stretch += tail;
    text += stretch;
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
      {"two lines too long for a view, parts apart",
       std::string((std::size_t{1} << 23) + 1, 'u') + "\n" + RandomText(5, 2000) +
           std::string((std::size_t{1} << 23) + 9, 'v') + "\r" + RandomText(6, 100)},
      {"parts without a line end", "head\r\n" + std::string(200000, 'z')},
      {"long runs of empty lines", std::string(20000, '\n') + std::string(20000, '\r') + "x"},
      {"an empty last line", RandomText(7, 2000) + "\r\n\r\n"},
      {"empty last lines ended by LF", RandomText(8, 2000) + "\n\n\n"},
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

// The line ends that the first guesses at part bounds fall on or next to.
TEST(LineSplitTest, PartBoundsOnLineEndsGiveTheLinesOfOneThread) {
  struct BoundCase {
    const char* name;
    std::string_view tail;  // before a first guess
    std::string_view head;  // after it
  };
  const BoundCase cases[] = {
      {"a CR LF pair split by the bound", "\r", "\n"},
      {"a lone CR before the bound", "x\r", "y"},
      {"a lone CR after the bound", "x", "\ry"},
      {"a CR, then a CR LF pair split by the bound", "\r\r", "\n"},
      {"an LF before the bound", "\n", "\r\n"},
      {"no line end near the bound", "x", "y"},
  };
  ScratchFolder folder;
  for (const BoundCase& c : cases) {
    for (const int parts : {2, 3, 7, 16}) {
      const std::string path = folder.Put("report.rep", AroundBounds(parts, c.tail, c.head));
      LineList reference;
      reference.SetText(FileMapping::Map(path));
      LineList split;
      split.SetTextInParts(FileMapping::Map(path), parts);
      EXPECT_EQ(LinesOf(split), LinesOf(reference)) << c.name << ", " << parts << " parts";
    }
  }
}

}  // namespace
