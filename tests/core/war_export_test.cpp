// SPDX-License-Identifier: GPL-3.0-or-later

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>
#include <string>

#include "core/export/war_export_csv.h"
#include "core/export/war_export_html.h"
#include "core/export/war_export_json.h"
#include "core/picture/war_layout.h"
#include "core/picture/war_picture_dot.h"
#include "core/picture/war_picture_png.h"
#include "core/picture/war_picture_svg.h"
#include "core/strength/strength_output.h"
#include "tests/core/game_turn_fixture.h"
#include "tests/core/nebula_picture_fixture.h"
#include "tests/core/strength_values_fixture.h"

using namespace tumult;

namespace {

// The extras keep the addresses of history and blocs, so both must outlive every export made with
// the result. A test that wants less known passes {} instead.
WarExportExtras Extras(const GameHistory& history, const BlocReading* blocs) {
  WarExportExtras extras;
  // Answers for a single pair, Vega on Орки, and gives an empty list for the rest, which is how
  // the tests get one war with evidence beside two without. The names arrive as the table's own
  // bytes, hence the comparison with kOrki and not with a UTF-8 literal.
  extras.sources = [](const std::string& shooter, const std::string& target) {
    std::vector<FireSource> sources;
    if (shooter == "Vega" && target == kOrki) {
      FireSource source;
      source.report = "vega_t8.rep";
      source.sha256 = "9f2c";
      source.owner = "Vega";
      source.lines = 14;
      // The text mixes kOrki's bytes with <, > and &, so one line shows both the conversion to
      // UTF-8 in the JSON and the escaping in the page. The 88 is the line number shown with it.
      source.evidence = {{88, "Vega Ship-3 fires on " + kOrki + " : <hit> & run"}};
      sources.push_back(source);
    }
    return sources;
  };
  extras.history = &history;
  extras.blocs = blocs;
  extras.news = {"Nebula: ход 8 после хода 7", "Lyra открыла огонь по Lyra"};
  return extras;
}

GameHistory History() {
  GameHistory history;
  history.game = "Nebula";
  // Turn 6 is not among the known turns, so Vega's period from 5 to 8 below counts 3 turns (5, 7
  // and 8), not 4.
  history.turns = {5, 7, 8};
  history.pairs = {{"Vega", kOrki, {{5, 8, 3, true}}},
                   {"Deneb", "Vega", {{7, 7, 1, false}}},
                   {"Altair", "Vega", {{5, 5, 1, false}}}};  // no line of this turn
  return history;
}

TEST(WarExportJsonTest, TellsTheTableItsWarsAndWhatIsKnownOfThem) {
  const GameHistory history = History();
  BlocReading blocs;
  blocs.turns = {4, 8};
  blocs.blocs = {{{"Vega", "Lyra"}, {kOrki}}};
  // The text is parsed before it is compared, so key order and spacing are left free, and invalid
  // JSON fails the test by throwing.
  const nlohmann::json doc =
      nlohmann::json::parse(WarExportJson(NebulaPicture(), Extras(history, &blocs)));
  EXPECT_EQ(doc["schema"], 1);
  EXPECT_EQ(doc["game"], "Nebula");
  EXPECT_EQ(doc["turn"], 8);
  EXPECT_EQ(doc["races"], nlohmann::json({"Deneb", "Lyra", "Vega", "Zeta_RIP", "Орки"}));
  const nlohmann::json wars = doc["wars"];
  // An assertion that stops the test, because indexing a const JSON array past its end is
  // undefined behaviour.
  ASSERT_EQ(wars.size(), 3u);
  // In the order of the table, by shooter. Vega and Орки fire on each other, so both their rows
  // are mutual although one war is ongoing and the other new; Lyra's fire on itself is not mutual.
  const struct {
    const char *shooter, *target, *state;
    bool mutual;
    std::size_t sources;
  } expected[] = {{"Lyra", "Lyra", "new", false, 0},
                  {"Vega", "Орки", "ongoing", true, 1},
                  {"Орки", "Vega", "new", true, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(wars[i]["shooter"], expected[i].shooter) << i;
    EXPECT_EQ(wars[i]["target"], expected[i].target) << i;
    EXPECT_EQ(wars[i]["state"], expected[i].state) << i;
    EXPECT_EQ(wars[i]["mutual"], expected[i].mutual) << i;
    EXPECT_EQ(wars[i]["sources"].size(), expected[i].sources) << i;
  }
  // The second war is Vega on Орки, the one pair the callback in Extras knows. That source sets
  // neither kind nor counted, so "battle" and true are what a source has by default.
  const nlohmann::json source = wars[1]["sources"][0];
  EXPECT_EQ(source["report"], "vega_t8.rep");
  EXPECT_EQ(source["kind"], "battle");
  EXPECT_EQ(source["counted"], true);
  EXPECT_EQ(source["lines"], 14);
  EXPECT_EQ(source["evidence"][0]["line"], 88);
  EXPECT_EQ(source["evidence"][0]["text"], "Vega Ship-3 fires on Орки : <hit> & run");
  EXPECT_EQ(doc["ended"], nlohmann::json::parse(R"([{"shooter": "Deneb", "target": "Vega"}])"));
  // History() holds three pairs; Altair on Vega is dropped, which leaves Vega on Орки first and
  // Deneb on Vega second.
  ASSERT_EQ(doc["history"].size(), 2u) << "the pairs of this turn's lines only";
  EXPECT_EQ(doc["history"][0]["periods"][0],
            nlohmann::json::parse(R"({"from": 5, "to": 8, "turns": 3, "ongoing": true})"));
  EXPECT_EQ(doc["history"][1]["shooter"], "Deneb");
  EXPECT_EQ(doc["blocs"],
            nlohmann::json::parse(R"([{"races": ["Vega", "Lyra"], "enemies": ["Орки"]}])"));
  EXPECT_EQ(doc["truncated"], false);
  // Only the flag changes, and the export is made anew: the blocs are the same, but the document
  // must now say that the reading was cut short.
  blocs.truncated = true;
  EXPECT_EQ(
      nlohmann::json::parse(WarExportJson(NebulaPicture(), Extras(history, &blocs)))["truncated"],
      true);
}

// The races' figures under "strength", every race as `strength --json` gives them: numbers,
// texts and a dead race's turn alike; the schema stays 1.
TEST(WarExportJsonTest, TellsTheStrengthAsTheStrengthCommandDoes) {
  GameStrength strength;
  strength.game = "Nebula";
  // The names give the positions in each roster's values: in Vega's turn 8 the 1.5 is Tech and the
  // "n/a" is Planets.
  strength.figures = {"Tech", "Planets"};
  strength.races.push_back(
      {"Vega", {RosterAt(7, {Number(1.25), Number(6)}), RosterAt(8, {Number(1.5), Word("n/a")})}});
  // The empty optional is a figure with no value, and the closing true marks the race dead in that
  // turn.
  strength.races.push_back({kOrki, {RosterAt(8, {Number(2), std::nullopt}, true)}});
  WarExportExtras extras;
  extras.strength = &strength;
  const nlohmann::json doc = nlohmann::json::parse(WarExportJson(NebulaPicture(), extras));
  EXPECT_EQ(doc["schema"], 1);
  // Pointers into strength.races, taken once the vector is full: another push_back could move the
  // races and leave these dangling.
  std::vector<const RaceStrength*> every;
  for (const RaceStrength& race : strength.races) every.push_back(&race);
  // Both sides are parsed, so it is the content that must agree with the strength command and not
  // the layout of the text.
  EXPECT_EQ(doc["strength"], nlohmann::json::parse(GameStrengthJson(strength, every)));
  EXPECT_EQ(doc["strength"]["races"][0]["turns"][1]["values"],
            nlohmann::json::parse(R"({"Tech": 1.5, "Planets": "n/a"})"));
  EXPECT_EQ(doc["strength"]["races"][1]["name"], "Орки");
  EXPECT_EQ(doc["strength"]["races"][1]["turns"][0]["dead"], true);
  // Without strength the key is left out altogether, so a reader can tell "not given" from "no
  // races".
  EXPECT_FALSE(nlohmann::json::parse(WarExportJson(NebulaPicture(), {})).contains("strength"));
}

TEST(WarExportJsonTest, NothingKnownBesideTheTable) {
  const nlohmann::json doc = nlohmann::json::parse(WarExportJson(NebulaPicture(), {}));
  // The two absences are written differently: history is an empty array, while blocs has no key at
  // all.
  EXPECT_TRUE(doc["history"].empty());
  EXPECT_FALSE(doc.contains("blocs")) << "no blocs inferred is not \"no blocs\"";
  for (const auto& war : doc["wars"]) EXPECT_TRUE(war["sources"].empty());
}

TEST(WarExportCsvTest, QuotesEveryField) {
  const GameTurn turn = MakeTurn(3, {"A\"b", "c,d"}, {{"c,d", "A\"b"}});
  // Rows are shooters and columns are targets, with an empty corner cell. "c,d" fires on A"b, so
  // the W stands in the last row's first mark. A quote inside a field is doubled, empty fields are
  // quoted too, and each row ends in CR LF.
  EXPECT_EQ(WarExportCsv(BuildWarPicture("X", turn, nullptr)),
            "\"\",\"A\"\"b\",\"c,d\"\r\n\"A\"\"b\",\"\",\"\"\r\n\"c,d\",\"W\",\"\"\r\n");
}

// A name a spreadsheet would run as a formula gets a leading "'" in its header cell and in its
// row's first cell; other names, and the marks, stay as they are.
TEST(WarExportCsvTest, NoNameRunsAsAFormula) {
  // The field is the whole expected cell, outer quotes included. The apostrophe goes inside those
  // quotes and the name's own quotes are still doubled: ="x" becomes "'=""x""".
  const struct {
    const char* what;
    std::string name;
    std::string field;
  } cases[] = {
      {"an equals sign", "=1+1", "\"'=1+1\""},
      {"a plus sign", "+SUM(1;2)", "\"'+SUM(1;2)\""},
      {"a minus sign", "-2+3", "\"'-2+3\""},
      {"an at sign", "@SUM(A1)", "\"'@SUM(A1)\""},
      {"a tab", "\t=1", "\"'\t=1\""},
      {"a carriage return", "\r=1", "\"'\r=1\""},
      {"a quote after the sign", "=\"x\"", "\"'=\"\"x\"\"\""},
      {"a sign inside the name", "A=1-2", "\"A=1-2\""},
      {"a leading apostrophe already", "'=1", "\"'=1\""},
      {"a Cyrillic name", kOrki, "\"" + Cp1251ToUtf8(kOrki) + "\""},
  };
  for (const auto& c : cases) {
    // One race firing on itself puts the name in both places where it can appear, the header and
    // the row's first cell, with a W as the only mark. A single comparison then covers both cells.
    const GameTurn turn = MakeTurn(3, {c.name}, {{c.name, c.name}});
    EXPECT_EQ(WarExportCsv(BuildWarPicture("X", turn, nullptr)),
              "\"\"," + c.field + "\r\n" + c.field + ",\"W\"\r\n")
        << c.what;
  }
}

TEST(WarExportHtmlTest, OnePageWithEverythingInside) {
  const GameHistory history = History();
  BlocReading blocs;
  blocs.turns = {4, 8};
  blocs.blocs = {{{"Vega", "Lyra"}, {kOrki}}};
  const WarPicture picture = NebulaPicture();
  const std::string page =
      WarExportHtml(picture, LayOutWarPicture(picture), Extras(history, &blocs));
  // Matches a src or href whose value starts with neither data: nor #, so embedded images and
  // links within the page pass and anything fetched from elsewhere fails.
  EXPECT_FALSE(std::regex_search(page, std::regex(R"((src|href)\s*=\s*"(?!data:|#))")))
      << "nothing loaded from outside (links within the page aside)";
  EXPECT_NE(page.find("<meta name=\"viewport\""), std::string::npos) << "phone width";
  EXPECT_NE(page.find("<svg xmlns"), std::string::npos) << "the graph inline";
  EXPECT_EQ(page.find("<?xml"), std::string::npos) << "no XML declaration inside the page";
  EXPECT_NE(page.find("<th scope=\"col\">Орки</th>"), std::string::npos) << "names as headings";
  // The cell's classes are the war's state followed by "mutual", and the title names both sides in
  // UTF-8.
  EXPECT_NE(page.find("<td class=\"ongoing mutual\" title=\"Vega ↔ Орки\">W</td>"),
            std::string::npos);
  EXPECT_NE(page.find("88: Vega Ship-3 fires on Орки : &lt;hit&gt; &amp; run"), std::string::npos)
      << "evidence escaped";
  EXPECT_NE(page.find("<li class=\"ended\">Deneb → Vega: ended</li>"), std::string::npos);
  EXPECT_NE(page.find("Vega → Орки: turns 5-8 (3 seen), ongoing"), std::string::npos);
  EXPECT_NE(page.find("Vega and Lyra against Орки (inferred from turns 4-8)"), std::string::npos);
  EXPECT_NE(page.find("Lyra открыла огонь по Lyra"), std::string::npos) << "news";

  // With empty extras the optional sections lose their headings too, rather than standing there
  // empty.
  const std::string bare = WarExportHtml(picture, LayOutWarPicture(picture), {});
  EXPECT_EQ(bare.find("<h2>Blocs</h2>"), std::string::npos);
  EXPECT_EQ(bare.find("<h2>News</h2>"), std::string::npos);
  EXPECT_NE(bare.find("the mark comes from the table alone"), std::string::npos);
  WarExportExtras logged = Extras(history, &blocs);
  // With no source for a war, this flag picks the explanation: false gives "the mark comes from
  // the table alone", true says that the reports read for the turn hold no such fire. Орки on Vega
  // has no source in Extras, so it shows the second.
  logged.turn_logged = true;
  const std::string told = WarExportHtml(picture, LayOutWarPicture(picture), logged);
  EXPECT_NE(told.find("No report of this turn read here has fire of Орки on Vega."),
            std::string::npos);
  EXPECT_EQ(told.find("the mark comes from the table alone"), std::string::npos);
}

// Two numeric figures and a text one: a chart each for the two, and the last turn's table with
// the changes since the turn before, a dead race marked, a race gone before it left out.
TEST(WarExportHtmlTest, ChartsEachNumericFigureAndTablesTheLastTurn) {
  GameStrength strength;
  strength.game = "Nebula";
  // Status holds words alone, so it gets a column in the table but no chart.
  strength.figures = {"Tech", "Planets", "Status"};
  strength.races.push_back({"Vega",
                            {RosterAt(7, {Number(1.25), Number(6), Word("ok")}),
                             RosterAt(8, {Number(1.5), Number(4), Word("n/a")})}});
  strength.races.push_back({kOrki,
                            {RosterAt(7, {Number(2), Number(5), Word("ok")}),
                             RosterAt(8, {Number(2), Number(0), Word("-")}, true)}});
  // Lyra is listed in turn 8 only and has two values for three figures: its change cells stay
  // empty, and so does the cell for Status.
  strength.races.push_back({"Lyra", {RosterAt(8, {Number(1), Number(3)})}});
  strength.races.push_back({"Deneb", {RosterAt(7, {Number(3), Number(9)})}});
  const WarPicture picture = NebulaPicture();
  WarExportExtras extras;
  extras.strength = &strength;
  const std::string page = WarExportHtml(picture, LayOutWarPicture(picture), extras);
  const std::size_t section = page.find("<h2>Strength</h2>");
  ASSERT_NE(section, std::string::npos);
  // Cuts the page from the Strength heading to the next one, so that the war graph's own SVG is
  // not counted below. If no heading follows, find gives npos, the length becomes huge, and substr
  // stops at the end of the page.
  const std::string part = page.substr(section, page.find("<h2>", section + 1) - section);
  const auto count = [&part](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = part.find(what); at != std::string::npos; at = part.find(what, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("<svg xmlns"), 2u) << "a chart of Tech and of Planets, none of Status";
  EXPECT_NE(part.find("Tech: as recorded"), std::string::npos);
  EXPECT_NE(part.find("Planets: as recorded"), std::string::npos);
  EXPECT_EQ(count("<script"), 0u);
  EXPECT_NE(part.find("<h3>Turn 8</h3>"), std::string::npos);
  // Each figure takes two cells, the value and its change since turn 7: Tech goes from 1.25 to
  // 1.5, so +0.25, and Planets from 6 to 4, so -2. A word has no difference, so its change cell is
  // empty.
  EXPECT_NE(part.find("<tr><th scope=\"row\">Vega</th><td>1.5</td><td>+0.25</td><td>4</td>"
                      "<td>-2</td><td>n/a</td><td></td></tr>"),
            std::string::npos)
      << part;
  // A dead race keeps its row and its changes. Planets falls from 5 to 0, so -5, while an
  // unchanged Tech is written 0 without a sign.
  EXPECT_NE(part.find("<tr class=\"dead\"><th scope=\"row\">Орки (dead)</th><td>2</td>"
                      "<td>0</td><td>0</td><td>-5</td><td>-</td><td></td></tr>"),
            std::string::npos);
  EXPECT_NE(part.find("<th scope=\"row\">Lyra</th><td>1</td><td></td><td>3</td><td></td>"
                      "<td></td><td></td></tr>"),
            std::string::npos)
      << "a race that joined: no change";
  EXPECT_EQ(part.find("<th scope=\"row\">Deneb"), std::string::npos) << "not listed in turn 8";
  EXPECT_EQ(WarExportHtml(picture, LayOutWarPicture(picture), {}).find("<h2>Strength</h2>"),
            std::string::npos);
}

// Who is winning: each war going on with both sides' figures, the ones that moved this turn
// in bold; none of it without standings.
TEST(WarExportHtmlTest, TellsWhoIsWinningEachWar) {
  // Each figure holds the first side's value before and now, then the second side's: Planets 6, 4,
  // 5, 7 reads "6 → 4 against 5 → 7". The closing true goes with the standing whose figures moved.
  // Deneb and Lyra have no figures, so their war gets no line.
  const std::vector<WarStanding> standings = {
      {"Vega", kOrki, 5, {{"Planets", 6, 4, 5, 7}, {"Tech", 1.25, 1.5, 2, 2}}, true},
      {"Lyra", "Vega", 8, {{"Planets", 3, 3, 6, 6}}, false},
      {"Deneb", "Lyra", 8, {}, false}};
  const WarPicture picture = NebulaPicture();
  WarExportExtras extras;
  extras.standings = &standings;
  const std::string page = WarExportHtml(picture, LayOutWarPicture(picture), extras);
  const std::size_t at = page.find("<h3>Who is winning</h3>");
  ASSERT_NE(at, std::string::npos);
  // A missing War table heading fails here as well, since npos is greater than every position
  // found.
  EXPECT_GT(at, page.find("<h2>War table</h2>")) << "in the wars section";
  EXPECT_LT(at, page.find("<h2>Changes")) << "in the wars section";
  EXPECT_NE(page.find("<li class=\"changed\">Vega — Орки, at war since turn 5: Planets 6 → 4 "
                      "against 5 → 7; Tech 1.25 → 1.5 against 2 → 2</li>"),
            std::string::npos);
  EXPECT_NE(page.find("<li>Lyra — Vega, at war since turn 8: Planets 3 → 3 against 6 → 6</li>"),
            std::string::npos);
  EXPECT_EQ(page.find("Deneb — Lyra"), std::string::npos) << "no figure to compare";
  // A pointer to an empty list must act like no pointer at all: no heading is written.
  const std::vector<WarStanding> none;
  extras.standings = &none;
  EXPECT_EQ(WarExportHtml(picture, LayOutWarPicture(picture), extras).find("Who is winning"),
            std::string::npos);
}

// Lets cairo decode a PNG held in memory: the bytes and the read position travel together as the
// closure of its stream callback.
struct PngReader {
  std::string bytes;
  std::size_t at = 0;
  // Static because cairo takes a plain function pointer; the reader comes back through closure.
  static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    // Cairo asks for exactly length bytes, so a shorter remainder is an error and not a partial
    // read. The position moves only after this check, so it never passes the end and the
    // subtraction cannot wrap round.
    if (reader->bytes.size() - reader->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
  }
};

TEST(WarPicturePngTest, DecodesToThePictureOfTheLayout) {
  for (const int races : {2, 254}) {
    // No earlier turn is given, so no war can be ongoing; the search for red below depends on
    // that.
    const WarPicture picture = BuildWarPicture("X", GeneratedTurn(8, races, races * 2, 4), nullptr);
    const WarLayout layout = LayOutWarPicture(picture);
    PngReader reader{WarPicturePng(layout)};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(PngReader::Read, &reader);
    // On failure cairo returns a surface in an error state rather than a null pointer, so the
    // status must be checked before its size or pixels are used.
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << races;
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    EXPECT_GE(width, 400) << races;
    EXPECT_GE(height, 400) << races;
    // The layout's width may be fractional; the image rounds it up so that the last part of a
    // pixel is not cut off.
    EXPECT_EQ(width, static_cast<int>(std::ceil(layout.width))) << races;
    // The pixels belong to the surface and are gone once it is destroyed at the end of the loop.
    const auto* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // Rows are stride bytes apart, which may be more than four times the width. The four bytes are
    // copied into a native 32-bit value, where cairo keeps red in bits 16-23, green in 8-15 and
    // blue in 0-7; the mask drops the top byte. Coordinates are not checked.
    const auto pixel = [&](int px, int py) {
      std::uint32_t value;
      std::memcpy(&value, pixels + py * stride + px * 4, 4);
      return value & 0xFFFFFF;
    };
    // Every war is new: red somewhere along the first line's curve (races may stand on parts
    // of it), white in the corner.
    const EdgeShape& edge = layout.edges.front();
    bool red = false;
    for (double t = 0.05; t < 1; t += 0.05) {
      const double u = 1 - t;
      // The cubic Bézier formula: at t = 0.5 the two ends weigh 1/8 each and the two control
      // points 3/8 each.
      const double x = u * u * u * edge.from.x + 3 * u * u * t * edge.control1.x +
                       3 * u * t * t * edge.control2.x + t * t * t * edge.to.x;
      const double y = u * u * u * edge.from.y + 3 * u * u * t * edge.control1.y +
                       3 * u * t * t * edge.control2.y + t * t * t * edge.to.y;
      const std::uint32_t p = pixel(static_cast<int>(x), static_cast<int>(y));
      const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF),
                b = static_cast<int>(p & 0xFF);
      // Red must lead both other channels by more than 60, so white, grey and black never count:
      // for white, 255 is not above 315. One such sample is enough.
      red = red || (r > g + 60 && r > b + 60);
    }
    EXPECT_TRUE(red) << races << " races: the first line";
    EXPECT_EQ(pixel(width - 2, 2), 0xFFFFFFu) << races;
    cairo_surface_destroy(image);
  }
}

// A race of two blocs carries both in the SVG and the DOT file (wedged in both colours there); a
// race of none carries none.
TEST(WarPictureBlocsTest, SvgAndDotNameEveryBlocOfARace) {
  BlocReading blocs;
  blocs.turns = {4, 8};
  // Vega is in both blocs, Lyra in the first only, Deneb in the second only and Орки in neither,
  // being just an enemy of the first.
  blocs.blocs = {{{"Vega", "Lyra"}, {kOrki}}, {{"Deneb", "Vega"}, {"Zeta"}}};
  const WarPicture picture = NebulaPicture(&blocs);
  const std::string svg = WarPictureSvg(picture, LayOutWarPicture(picture));
  // Blocs are numbered from 1 in the output, while BlocColour below counts from 0: bloc 1 has
  // BlocColour(0).
  EXPECT_NE(svg.find("data-race=\"Vega\" data-blocs=\"1 2\">"), std::string::npos);
  EXPECT_NE(svg.find("data-race=\"Lyra\" data-blocs=\"1\">"), std::string::npos);
  EXPECT_NE(svg.find("data-race=\"Deneb\" data-blocs=\"2\">"), std::string::npos);
  // The bracket right after the name shows that a race without blocs has no data-blocs attribute,
  // not an empty one.
  EXPECT_NE(svg.find("data-race=\"Орки\">"), std::string::npos);
  EXPECT_NE(svg.find(">blocs inferred from turns 4-8<"), std::string::npos);

  const std::string dot = WarPictureDot(picture);
  // Graphviz's wedged style takes its colours as a list joined by colons, here in the order of the
  // blocs.
  EXPECT_NE(dot.find("\"Vega\" [class=\"race bloc1 bloc2\", style=wedged, fillcolor=\"" +
                     std::string(BlocColour(0)) + ":" + BlocColour(1) + "\"];"),
            std::string::npos)
      << "a race of two blocs wedged in both colours: " << dot;
  EXPECT_NE(dot.find("\"Lyra\" [class=\"race bloc1\", style=filled, fillcolor=\"" +
                     std::string(BlocColour(0)) + "\"];"),
            std::string::npos)
      << dot;
  EXPECT_NE(dot.find("\"Deneb\" [class=\"race bloc2\""), std::string::npos);
  EXPECT_NE(dot.find("  \"Орки\";\n"), std::string::npos);
  // The \\n is a backslash and an n in the DOT text, Graphviz's own escape for a line break, and
  // not a real newline.
  EXPECT_NE(dot.find("turn 8\\nblocs inferred from turns 4-8\""), std::string::npos);
  EXPECT_EQ(WarPictureDot(NebulaPicture()).find("bloc"), std::string::npos);
}

// Of 11 blocs of the table (a twelfth, of one race of it, is no bloc of the table), the
// picture colours the first ten, in the SVG, the DOT file and the page, and counts the rest;
// a truncated reading says there are more still.
TEST(WarPictureBlocsTest, ColoursTheFirstTenAndCountsTheRest) {
  const std::vector<std::string> races = {"Deneb", "Lyra", "Vega", kOrki};
  BlocReading blocs;
  blocs.turns = {4, 8};
  // Only Lyra is in the table, so this bloc must be dropped. Standing first, it would take the
  // first colour and shift every number if it were not.
  blocs.blocs.push_back({{"Lyra", "Gone"}, {"Zeta"}});
  for (std::size_t a = 0; a < races.size(); ++a) {
    for (std::size_t b = a + 1; b < races.size(); ++b) {
      blocs.blocs.push_back({{races[a], races[b]}, {"Zeta"}});
      for (std::size_t c = b + 1; c < races.size(); ++c) {
        blocs.blocs.push_back({{races[a], races[b], races[c]}, {"Zeta"}});
      }
    }
  }
  blocs.blocs.push_back({races, {"Zeta"}});
  // The outsider, then the 6 pairs, 4 triples and 1 full set that four races give: 12 in all, 11
  // of them of the table.
  ASSERT_EQ(blocs.blocs.size(), 1u + 6 + 4 + 1);
  const GameHistory history = History();
  for (const bool truncated : {false, true}) {
    blocs.truncated = truncated;
    const WarPicture picture = NebulaPicture(&blocs);
    EXPECT_EQ(picture.blocs.size(), 10u) << truncated;
    // Indices into the picture's races, Deneb and Lyra: the dropped bloc before them has left no
    // gap.
    EXPECT_EQ(picture.blocs.front(), (std::vector<int>{0, 1})) << "the first bloc of the table";
    EXPECT_EQ(picture.more_blocs, 1u) << truncated;
    // The count is 11 - 10 = 1 either way. When truncated it is only a lower bound, hence the
    // other wording and the plural.
    const std::string more = truncated ? "and more than 1 more blocs" : "and 1 more bloc";

    const std::string svg = WarPictureSvg(picture, LayOutWarPicture(picture));
    EXPECT_NE(svg.find(">" + more + "<"), std::string::npos) << truncated;
    // The word boundaries make 10 and 11 match as whole numbers, and [^"]* keeps the match inside
    // one attribute's value.
    const std::regex tenth(R"(data-blocs="[^"]*\b10\b)"), eleventh(R"(data-blocs="[^"]*\b11\b)");
    EXPECT_TRUE(std::regex_search(svg, tenth)) << "the tenth bloc coloured";
    EXPECT_FALSE(std::regex_search(svg, eleventh)) << "no eleventh bloc";
    const std::string dot = WarPictureDot(picture);
    EXPECT_NE(dot.find("4-8\\n" + more + "\""), std::string::npos) << dot;
    EXPECT_NE(dot.find(" bloc10"), std::string::npos) << truncated;
    EXPECT_EQ(dot.find("bloc11"), std::string::npos) << truncated;
    const std::string html =
        WarExportHtml(picture, LayOutWarPicture(picture), Extras(history, &blocs));
    EXPECT_NE(html.find(">" + more + "<"), std::string::npos) << "the page's graph";
    EXPECT_FALSE(std::regex_search(html, eleventh)) << "the page colours no eleventh bloc";
    // Compares "found" with truncated, so the sentence must be there when the flag is set and
    // absent when it is not. The flag alone decides it, as this reading holds just 12 blocs.
    EXPECT_EQ(html.find("<li>more than 1,000 blocs: the 1,000 largest found are shown "
                        "(inferred from turns 4-8)</li>") != std::string::npos,
              truncated)
        << "the page's list of blocs";
  }
  // Drops the last bloc pushed, the one of all four races. The outsider stays, so exactly 10 blocs
  // of the table remain and nothing is left over to count.
  blocs.blocs.resize(11);
  blocs.truncated = false;
  const WarPicture ten = NebulaPicture(&blocs);
  EXPECT_EQ(ten.more_blocs, 0u);
  EXPECT_EQ(WarPictureSvg(ten, LayOutWarPicture(ten)).find("more bloc"), std::string::npos);
  EXPECT_EQ(WarPictureDot(ten).find("more bloc"), std::string::npos);
}

}  // namespace
