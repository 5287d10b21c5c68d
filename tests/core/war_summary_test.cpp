// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/export/war_export_html.h"
#include "core/export/war_export_markdown.h"
#include "core/export/war_summary.h"
#include "core/picture/war_layout.h"
#include "tests/core/game_turn_fixture.h"
#include "tests/core/nebula_picture_fixture.h"

using namespace tumult;

namespace {

// races named prefix + number, each firing on the next: every war new against a turn without
// fire.
WarPicture RingPicture(int races, const std::string& prefix) {
  // Numbers start at 100 so that all names have the same length and their text order is also their
  // number order.
  std::vector<std::string> names;
  Fire fire;
  for (int r = 0; r < races; ++r) names.push_back(prefix + std::to_string(100 + r));
  // The remainder closes the ring: of 25 races the last fires on the first. Each race is then
  // fired on exactly once. With two races the ring is a single mutual war.
  for (int r = 0; r < races; ++r) fire.emplace_back(names[r], names[(r + 1) % races]);
  const GameTurn previous = MakeTurn(4, names, {});
  return BuildWarPicture("Ring", MakeTurn(5, names, fire), &previous);
}

// Splits Markdown at its separator lines. The match starts at the line feed just before the
// dashes, so of the blank line above them one line feed stays with the part. Text without a
// separator comes back as one part.
std::vector<std::string> Parts(const std::string& markdown) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = markdown.find("\n---\n", from);
    parts.push_back(markdown.substr(from, at == std::string::npos ? at : at - from));
    if (at == std::string::npos) return parts;
    from = at + 6;  // past "\n---\n\n"
  }
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: Я is D0 AF,
// where D0 counts and AF does not.
std::size_t Characters(const std::string& utf8) {
  std::size_t characters = 0;
  for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters;
}

// The bloc is given as Vega, Lyra and comes back in table order. Began and ended come from line
// states, so a mutual war with one older arrow is in neither list.
TEST(WarSummaryTest, NamesTheTurnsChangesBlocsAndTargets) {
  BlocReading blocs;
  blocs.turns = {4, 8};
  blocs.blocs = {{{"Vega", "Lyra"}, {kOrki}}};
  const WarSummary summary = SummariseWars(NebulaPicture(&blocs));
  EXPECT_EQ(summary.turn, 8);
  EXPECT_EQ(summary.previous_turn, 7);
  ASSERT_EQ(summary.began.size(), 1u) << "the mutual war goes on: one arrow of it did before";
  EXPECT_EQ(SummaryWarText(summary.began[0]), "Lyra → Lyra");
  ASSERT_EQ(summary.ended.size(), 1u);
  EXPECT_EQ(SummaryWarText(summary.ended[0]), "Deneb → Vega");
  EXPECT_TRUE(summary.blocs_known);
  ASSERT_EQ(summary.blocs.size(), 1u);
  EXPECT_EQ(summary.blocs[0].races, (std::vector<std::string>{"Lyra", "Vega"}));
  ASSERT_EQ(summary.most_fired_on.size(), 2u) << "Lyra's fire on itself makes no enemy";
  EXPECT_EQ(summary.most_fired_on[0].race, "Vega") << "table order among equals";
  EXPECT_EQ(summary.most_fired_on[1].race, "Орки");
  EXPECT_EQ(summary.most_fired_on[1].shooters, 1u);
  EXPECT_FALSE(SummariseWars(NebulaPicture()).blocs_known) << "no reading, no blocs told";
}

// 25 wars have to exceed both limits for the lists to be cut. In a ring all 25 races tie as
// targets with one shooter each, so the target list is cut as well.
TEST(WarSummaryTest, ListsTheFirstWarsAndCountsTheRest) {
  const WarSummary summary = SummariseWars(RingPicture(25, "R"));
  EXPECT_EQ(summary.began.size(), kSummaryWars);
  EXPECT_EQ(summary.more_began, 25 - kSummaryWars);
  EXPECT_EQ(SummaryWarText(summary.began[0]), "R100 → R101") << "in the picture's order";
  EXPECT_EQ(summary.most_fired_on.size(), kSummaryTargets);
}

TEST(WarSummaryHtmlTest, OpensThePageWithTheSummaryAndLinksToEverySection) {
  BlocReading blocs;
  blocs.turns = {4, 8};
  blocs.blocs = {{{"Vega", "Lyra"}, {kOrki}}};
  const WarPicture picture = NebulaPicture(&blocs);
  // An empty history is enough for the page to have its history section, since the loop below
  // looks for it.
  GameHistory history;
  WarExportExtras extras;
  extras.history = &history;
  extras.blocs = &blocs;
  extras.news = {"Nebula: ход 8 после хода 7"};
  // With the heading line already in place the news has 26 entries; the heading is not counted as
  // a sentence, so 20 are shown and 5 folded.
  for (int i = 0; i < 25; ++i) extras.news.push_back("sentence " + std::to_string(i));
  const std::string page = WarExportHtml(picture, LayOutWarPicture(picture), extras);

  const std::size_t summary = page.find("<section id=\"summary\"");
  // Stops here if the section is missing, because the position is compared with others below.
  ASSERT_NE(summary, std::string::npos);
  EXPECT_LT(summary, page.find("<section id=\"news\"")) << "the summary first";
  EXPECT_NE(page.find("<h3>New wars: 1</h3>\n<ul class=\"began\">\n<li>Lyra → Lyra</li>"),
            std::string::npos);
  EXPECT_NE(page.find("<li>Deneb → Vega</li>"), std::string::npos) << "the ended war";
  EXPECT_NE(page.find("<li>Орки: by 1 race</li>"), std::string::npos) << "most fired on";
  // Each section needs both its anchor and a link to it, so an id changed in only one of the two
  // places fails here.
  for (const char* id : {"news", "blocs", "graph", "table", "history"}) {
    EXPECT_NE(page.find(std::string("<a href=\"#") + id + "\">"), std::string::npos) << id;
    EXPECT_NE(page.find(std::string("<section id=\"") + id + "\">"), std::string::npos) << id;
  }
  // The first 20 sentences shown, the other 5 folded.
  const std::size_t fold = page.find("<details class=\"more-news\"><summary>and 5 more</summary>");
  ASSERT_NE(fold, std::string::npos);
  // Sentences are numbered from 0, so number 19 is the twentieth and the last before the fold.
  EXPECT_LT(page.find("<li>sentence 19</li>"), fold);
  EXPECT_GT(page.find("<li>sentence 20</li>"), fold);
  // The heading and 20 sentences: exactly the limit, which must not leave an empty fold.
  extras.news.resize(21);
  EXPECT_EQ(WarExportHtml(picture, LayOutWarPicture(picture), extras).find("more-news"),
            std::string::npos)
      << "20 sentences, no fold";

  // The legends in the graph's colours, readable on a phone.
  const std::string began = WarLineStyle(WarState::kNew, picture.races.size()).colour;
  // The expected colour is taken from WarLineStyle, not written out, so the table and the legend
  // have to follow the graph when its palette changes.
  EXPECT_NE(page.find("td.new { background: " + began), std::string::npos) << "the table's";
  EXPECT_NE(page.find("y2=\"6\" stroke=\"" + began + "\" stroke-width=\""), std::string::npos)
      << "the graph's legend sample";
  EXPECT_NE(page.find(std::string("<span class=\"swatch\" style=\"background: ") + BlocColour(0) +
                      "\"></span>Lyra, Vega</li>"),
            std::string::npos)
      << "the summary's bloc in the graph's colour";
  const std::regex legend_font(R"(ul\.graph-legend \{[^}]*font-size: (\d+)px)");
  std::smatch size;
  // The pattern cannot run past a closing brace, so the size found belongs to the legend's own
  // rule. The captured number is there to read only after a match.
  ASSERT_TRUE(std::regex_search(page, size, legend_font));
  EXPECT_GE(std::stoi(size[1]), 12) << "CSS pixels of the legend's text";
}

// Compares the whole text, blank lines and escapes included. In the table the first column is as
// wide as the longest name plus two spaces, counted in characters: Орки takes 8 bytes but lines up
// with Vega.
TEST(WarExportMarkdownTest, WritesTheSummaryForChats) {
  BlocReading blocs;
  blocs.turns = {4, 8};
  blocs.blocs = {{{"Vega", "Lyra"}, {kOrki}}};
  EXPECT_EQ(WarExportMarkdown(SummariseWars(NebulaPicture(&blocs))),
            "# War: Nebula, turn 8\n\n"
            "Turn 8 of Nebula, compared with turn 7.\n\n"
            "## New wars: 1\n\n- Lyra → Lyra\n\n"
            "## Ended wars: 1\n\n- Deneb → Vega\n\n"
            "## Blocs: 1\n\nblocs inferred from turns 4\\-8\n\n- Lyra, Vega\n\n"
            "## Most fired on\n\n```\nRace  Fired on by\nVega  1\nОрки  1\n```\n");
}

// Names are escaped in the lists but left alone inside the code block, where a backslash would
// show. There the fence must outgrow the longest run of backquotes in a name: three of them call
// for four.
TEST(WarExportMarkdownTest, EscapesWhatWouldBeMarkup) {
  const GameTurn turn =
      MakeTurn(3, {"*a_b*", "<i>", "`x```"}, {{"*a_b*", "<i>"}, {"<i>", "`x```"}});
  const std::string markdown =
      WarExportMarkdown(SummariseWars(BuildWarPicture("G", turn, nullptr)));
  EXPECT_NE(markdown.find("- \\*a\\_b\\* → \\<i\\>\n"), std::string::npos) << markdown;
  EXPECT_NE(markdown.find("\n````\nRace   Fired on by\n"), std::string::npos)
      << "a fence longer than a name's backquotes";
  EXPECT_NE(markdown.find("\n`x```  1\n"), std::string::npos) << "names as they are in code";
  EXPECT_NE(markdown.find("no table of the previous turn"), std::string::npos);
  EXPECT_EQ(markdown.find("## Ended wars"), std::string::npos) << "nothing to have ended";
}

// Long race names push the summary over the length of one part, and each part must then be
// readable by itself.
TEST(WarExportMarkdownTest, CutsIntoPartsThatEachStandAlone) {
  struct Case {
    const char* what;
    // Goes into the race names, which are cp1251, hence the conversion in the second case. Its
    // names have 100 characters but 107 bytes in UTF-8 output.
    std::string prefix;
  };
  const Case cases[] = {
      {"long names: the lists go on in a second part", std::string(120, 'N')},
      {"Cyrillic: characters, not bytes, are counted",
       Utf8ToCp1251(std::string(90, 'x') + "Ящерица")},
  };
  for (const Case& c : cases) {
    const WarSummary summary = SummariseWars(RingPicture(30, c.prefix));
    const std::string markdown = WarExportMarkdown(summary);
    const std::vector<std::string> parts = Parts(markdown);
    ASSERT_GT(parts.size(), 1u) << c.what;
    for (const std::string& part : parts) {
      EXPECT_LE(Characters(part), kMarkdownPartLength) << c.what;
      EXPECT_EQ(part.front(), '#') << c.what << ": a part opens with a heading";
      // Parts has left one line feed of the separator's blank line on each part, so a second one
      // here would be a stray blank line.
      EXPECT_NE(part.substr(part.size() - 2), "\n\n") << c.what << ": one line feed at its end";
    }
    // Guards against cutting too early: small parts would meet the upper limit but flood a chat.
    EXPECT_GT(Characters(parts[0]), kMarkdownPartLength * 3 / 4) << c.what << ": parts are filled";
    EXPECT_NE(markdown.find(" (continued)\n\n"), std::string::npos) << c.what;
    // Cutting must neither lose a war nor split its line between two parts.
    for (const SummaryWar& war : summary.began) {
      EXPECT_NE(markdown.find("- " + SummaryWarText(war) + "\n"), std::string::npos) << c.what;
    }
    // The blank line before the dashes matters: right under a line of text, Markdown would read
    // them as the underline of a heading.
    EXPECT_NE(markdown.find("\n\n---\n\n#"), std::string::npos) << c.what << ": the separator";
  }
  // Two races make one mutual war, whose line holds two names of 1503 characters each. No break
  // between lines can make that fit.
  const std::string huge = WarExportMarkdown(SummariseWars(RingPicture(2, std::string(1500, 'H'))));
  for (const std::string& part : Parts(huge)) {
    EXPECT_LE(Characters(part), kMarkdownPartLength) << "a line longer than a part";
  }
  EXPECT_NE(huge.find("...\n"), std::string::npos) << "is cut short";
}

}  // namespace
