// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/keyword_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lib/str.h"

using namespace tumult;

namespace {

// The tests as the plain steps make them: on the line upper-cased by UpCaseText.
LineKeywords Plain(std::string line) {
  UpCaseText(line);
  const auto has = [&line](const char* word) { return line.find(word) != std::string::npos; };
  LineKeywords keywords;
  keywords.battle = has("FIRES") && has("ON") && has(":");
  keywords.bombing = has("DAMAGED") || has("WIPED");
  return keywords;
}

void ExpectSame(const std::string& line, const std::string& label) {
  const LineKeywords fast = FindKeywords(line);
  const LineKeywords plain = Plain(line);
  EXPECT_EQ(fast.battle, plain.battle) << label;
  EXPECT_EQ(fast.bombing, plain.bombing) << label;
}

TEST(KeywordScanTest, EveryCodeInEveryKeywordPlace) {
  // Each keyword character replaced by each of the 256 codes, the keyword standing in a full
  // block of sixteen bytes and in the tail after it, so both halves of the pass are tried.
  const std::string templates[] = {"x: fires on y", "x: FIRES ON y", "damaged", "WIPED"};
  for (const std::string& text : templates) {
    for (const std::string& pad : {std::string(), std::string(16, '.'), std::string(13, '.')}) {
      const std::string base = pad + text;
      for (std::size_t at = pad.size(); at < base.size(); ++at) {
        for (int code = 0; code < 256; ++code) {
          std::string line = base;
          line[at] = static_cast<char>(code);
          ExpectSame(line, base + " at " + std::to_string(at) + " code " + std::to_string(code));
          if (::testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

TEST(KeywordScanTest, EveryPlaceInLinesOfEveryLength) {
  // Each keyword at every offset of lines up to 80 bytes, whole or cut short by the line's end,
  // so it falls in the blocks, across their edges and in the bytes after the last one.
  const std::string keywords[] = {"x:fires on", "FiReS", "On", ":", "DAMAGED", "wiped"};
  for (const std::string& keyword : keywords) {
    for (std::size_t lead = 0; lead <= 48; ++lead) {
      for (std::size_t length = lead; length <= lead + keyword.size() + 24; ++length) {
        std::string line = std::string(lead, '.') + keyword + std::string(32, '.');
        line.resize(length);
        ExpectSame(line, keyword + " at " + std::to_string(lead) + " in " + std::to_string(length) +
                             " bytes");
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
  // A battle's three parts far apart: the last one in the bytes after the blocks.
  ExpectSame("fires" + std::string(40, '.') + "on" + std::string(20, '.') + ":", "far apart");
}

TEST(KeywordScanTest, RandomLinesAgreeWithThePlainTests) {
  const std::string pieces[] = {
      "FIRES", "fires", "fire",  "on",    "ON",   "O",        "N",    ":", " ", "DAMAGED", "damage",
      "DAMAG", "ED",    "WIPED", "wiped", "WIPE", "\xE0\xEF", "\xF1", "g", "w", "f",       "\t"};
  std::mt19937 random(7);
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    const int count = static_cast<int>(random() % 12);
    for (int p = 0; p < count; ++p) line += pieces[random() % std::size(pieces)];
    ExpectSame(line, line);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(KeywordScanTest, KeywordsAnywhereAndIndependent) {
  struct Case {
    const char* line;
    bool battle;
    bool bombing;
  };
  const Case cases[] = {
      {"Vega fires on Lyra : hit", true, false},
      {"VegaFIRESxONy:", true, false},
      {":SERIFno", false, false},
      {"Vega fires at Lyra : CONTROL", true, false},
      {"Vega fires on Lyra", false, false},
      {"planet WIPED out", false, true},
      {"pipeDAMAGEDline", false, true},
      {"Vega fires on Lyra : DAMAGED", true, true},
      {"", false, false},
  };
  for (const Case& c : cases) {
    const LineKeywords keywords = FindKeywords(c.line);
    EXPECT_EQ(keywords.battle, c.battle) << c.line;
    EXPECT_EQ(keywords.bombing, c.bombing) << c.line;
  }
}

}  // namespace
