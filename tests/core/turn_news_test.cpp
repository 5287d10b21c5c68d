// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/turn_news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/turn_news_output.h"
#include "lib/cp1251.h"
#include "tests/core/game_turn_fixture.h"
#include "tests/support/message_language_scope.h"

using namespace tumult;

namespace {

using Names = std::vector<std::string>;

// Joins each war as "shooter>target", so the cases below can state their wars as short strings and
// a mismatch prints readably.
std::vector<std::string> Wars(const std::vector<WarChange>& wars) {
  std::vector<std::string> texts;
  for (const WarChange& war : wars) texts.push_back(war.shooter + ">" + war.target);
  return texts;
}

// Keeps the members and drops the enemies, so these checks do not cover whom a bloc stands
// against; the output tests do.
std::vector<Names> BlocRaces(const std::vector<Bloc>& blocs) {
  std::vector<Names> races;
  for (const Bloc& bloc : blocs) races.push_back(bloc.races);
  return races;
}

TEST(TurnNewsTest, TellsWhatChangedSinceThePreviousKnownTurn) {
  const Names abc = {"A", "B", "C"};
  // A war is matched by race name and a bloc by its full set of members. In the last case A and B
  // fire on C in turn 1 and D in turn 2; fire of the turn before still counts, so turn 2 reads as
  // A, B and D. That set is new, and the set of A and B is no longer there, so one bloc forms and
  // one breaks.
  const struct {
    const char* what;
    // At least two turns are needed, since the checks read the last but one.
    std::vector<TurnFacts> turns;  // the news of the last against the one before
    Names began, ended, joined, gone;
    // Defaulted, so that cases without bloc news can leave both out.
    std::vector<Names> formed = {}, broken = {};
  } cases[] = {
      {"wars begin and end, a race against itself too",
       {{4, abc, {{"A", "B"}, {"B", "A"}}}, {5, abc, {{"B", "A"}, {"A", "C"}, {"C", "C"}}}},
       {"A>C", "C>C"},
       {"A>B"},
       {},
       {}},
      {"a war ends when its target leaves the game",
       {{4, abc, {{"A", "C"}}}, {5, {"A", "B"}, {}}},
       {},
       {"A>C"},
       {},
       {"C"}},
      {"a race joins and fires at once",
       {{4, {"A", "B"}, {}}, {6, {"A", "B", "D"}, {{"D", "A"}}}},
       {"D>A"},
       {},
       {"D"},
       {}},
      {"a name repeated in the roster joins once",
       {{4, {"A", "B"}, {}}, {5, {"A", "D", "B", "D"}, {{"D", "A"}}}},
       {"D>A"},
       {},
       {"D"},
       {}},
      {"a race and its dead namesake join once",
       {{4, {"A", "B"}, {}}, {5, {"A", "D_RIP", "B", "D"}, {}}},
       {},
       {},
       {"D"},
       {}},
      {"a race dies: gone, and its war goes on by name",
       {{4, abc, {{"C", "A"}}}, {5, {"A", "B", "C_RIP"}, {{"C", "A"}}}},
       {},
       {},
       {},
       {"C"}},
      {"a race dead in both turns is no news",
       {{4, {"A", "B", "C_RIP"}, {}}, {5, {"A", "B", "C_RIP"}, {}}},
       {},
       {},
       {},
       {}},
      {"a bloc forms from fire of two turns",
       {{1, abc, {{"A", "C"}}}, {2, abc, {{"B", "C"}}}},
       {"B>C"},
       {"A>C"},
       {},
       {},
       {{"A", "B"}}},
      {"a bloc breaks when its members fire on each other",
       {{1, abc, {{"A", "C"}, {"B", "C"}}}, {2, abc, {{"A", "B"}}}},
       {"A>B"},
       {"A>C", "B>C"},
       {},
       {},
       {},
       {{"A", "B"}}},
      {"a bloc that grows is a new bloc, and the smaller one is broken",
       {{1, {"A", "B", "C", "D"}, {{"A", "C"}, {"B", "C"}}},
        {2, {"A", "B", "C", "D"}, {{"D", "C"}}}},
       {"D>C"},
       {"A>C", "B>C"},
       {},
       {},
       {{"A", "B", "D"}},
       {{"A", "B"}}},
  };
  for (const auto& c : cases) {
    const GameTurns game = MakeGame(c.turns);
    // Takes a position in the game, not a turn number: turns 4 and 6 sit at 0 and 1.
    const TurnNews news = ComputeTurnNews(game, game.turns.size() - 1);
    EXPECT_EQ(news.turn, c.turns.back().turn) << c.what;
    // The previous turn is the one known before, not the number less one: the case with turns 4
    // and 6 expects 4.
    EXPECT_EQ(news.previous, c.turns[c.turns.size() - 2].turn) << c.what;
    EXPECT_EQ(Wars(news.began), c.began) << c.what << ": began";
    EXPECT_EQ(Wars(news.ended), c.ended) << c.what << ": ended";
    EXPECT_EQ(news.joined, c.joined) << c.what << ": joined";
    EXPECT_EQ(news.gone, c.gone) << c.what << ": gone";
    EXPECT_EQ(BlocRaces(news.blocs_formed), c.formed) << c.what << ": blocs formed";
    EXPECT_EQ(BlocRaces(news.blocs_broken), c.broken) << c.what << ": blocs broken";
  }
}

// 3^7 blocs of seven races in both turns, and in turn 2 a band of eight against Other: each
// reading keeps 1,000, and the band pushes a bloc of seven out of the second. The news tells
// the band formed and nothing broken: a bloc left out of a list is no bloc gone.
TEST(TurnNewsTest, ABlocLeftOutOfATruncatedReadingIsNotBroken) {
  std::vector<std::string> races = {"Target", "Other"};
  Fire fire;
  // Seven groups of three, all 21 races firing on Target. A bloc can take one race from each
  // group, so there are 3 * 3 * 3 * 3 * 3 * 3 * 3 = 2,187 of them, well over the 1,000 kept.
  for (int g = 0; g < 7; ++g) {
    const std::string group = "G" + std::to_string(g);
    for (const char* member : {"a", "b", "c"}) {
      races.push_back(group + member);
      fire.push_back({group + member, "Target"});
    }
    // The three of a group fire in a ring, so any two of them are at war and cannot share a bloc.
    // Without this all 21 would form a single bloc and nothing would be cut off.
    fire.insert(
        fire.end(),
        {{group + "a", group + "b"}, {group + "b", group + "c"}, {group + "c", group + "a"}});
  }
  // Copied once the groups are complete, so turn 2 repeats all the fire of turn 1 and only the
  // band is new.
  Fire with_band = fire;
  std::vector<std::string> band;
  for (int h = 0; h < 8; ++h) {
    band.push_back("H" + std::to_string(h));
    races.push_back(band.back());
    with_band.push_back({band.back(), "Other"});
  }
  const GameTurns game = MakeGame({{1, races, fire}, {2, races, with_band}});
  // Both readings have to be cut short, or the test would pass without touching the case it is
  // for.
  ASSERT_TRUE(InferBlocs(game, 0).truncated);
  ASSERT_TRUE(InferBlocs(game, 1).truncated);
  const TurnNews news = ComputeTurnNews(game, 1);
  // The band has eight members against the seven of every other bloc, and it is the only one
  // reported, though turn 2 may keep a different selection of sevens.
  EXPECT_EQ(BlocRaces(news.blocs_formed), (std::vector<Names>{band}));
  EXPECT_TRUE(news.blocs_broken.empty()) << news.blocs_broken.size() << " broken";
}

TEST(TurnNewsTest, FindsWarsOnARaceWithoutRegardToCase) {
  const std::string orcs = Utf8ToCp1251("Орки");
  const GameTurns game =
      MakeGame({{1, {"Vega", orcs}, {}}, {2, {"Vega", orcs}, {{"Vega", orcs}, {orcs, orcs}}}});
  const TurnNews news = ComputeTurnNews(game, 1);
  // Two wars began on this race, Vega's and its own. The Cyrillic letters differ in case
  // throughout, so folding only ASCII letters would find nothing.
  EXPECT_EQ(WarsBeganOn(news, Utf8ToCp1251("оРКИ")).size(), 2u);
  EXPECT_TRUE(WarsBeganOn(news, Utf8ToCp1251("Орк")).empty()) << "a part of the name";
  // The name would match without regard to case, so the empty result shows that only targets are
  // searched, not shooters.
  EXPECT_TRUE(WarsBeganOn(news, "vega").empty()) << "Vega only fires";
}

// Russian cannot decline a race's name: each sentence names it "раса <name>", a Cyrillic name
// in quotes, and needs no ending for the name's gender.
TEST(TurnNewsOutputTest, OneRussianSentenceAChange) {
  // Holds for this test only; the English test below takes its first lines without setting a
  // language.
  const MessageLanguageScope russian(kRussian);
  const std::string orcs = Utf8ToCp1251("Орки");
  // Deneb fires on itself, which gets the wording for a race's own. Lyra and Vega share Deneb as
  // an enemy and form the bloc. Zeta is missing from turn 5, so it gives two lines: its war on
  // Lyra ends and it leaves the game.
  const GameTurns game = MakeGame({
      {3, {"Deneb", "Lyra", "Vega", "Zeta"}, {{"Zeta", "Lyra"}}},
      {5,
       {"Deneb", "Lyra", "Vega", orcs},
       {{"Deneb", "Deneb"}, {"Lyra", "Deneb"}, {"Vega", "Deneb"}}},
  });
  const TurnNews news = ComputeTurnNews(game, 1);
  EXPECT_EQ(TurnNewsLines(news), (Names{
                                     "Nebula: ход 5 после хода 3",
                                     "раса Deneb открыла огонь по своим",
                                     "раса Lyra открыла огонь по расе Deneb",
                                     "раса Vega открыла огонь по расе Deneb",
                                     "раса Zeta прекратила огонь по расе Lyra",
                                     "в игре новая раса: «Орки»",
                                     "раса Zeta выбыла из игры",
                                     "Судя по боям, сложился блок: Lyra и Vega против Deneb",
                                 }));
  // With nothing to tell, the headline is still followed by one line saying so, rather than
  // standing alone.
  EXPECT_EQ(TurnNewsLines(ComputeTurnNews(MakeGame({{1, {"A"}, {}}, {2, {"A"}, {}}}), 1)),
            (Names{"Nebula: ход 2 после хода 1", "Перемен нет"}));

  const nlohmann::json json = TurnNewsJson(news);
  EXPECT_EQ(json["turn"], 5);
  EXPECT_EQ(json["previous"], 3);
  // Index 1, as Deneb's war on itself comes first.
  EXPECT_EQ(json["began"][1], (nlohmann::json{{"shooter", "Lyra"}, {"target", "Deneb"}}));
  EXPECT_EQ(json["ended"].size(), 1u);
  // The bare name in UTF-8, without the quotes that the Russian sentences put round it.
  EXPECT_EQ(json["joined"], nlohmann::json::array({"Орки"}));
  EXPECT_EQ(json["gone"], nlohmann::json::array({"Zeta"}));
  EXPECT_EQ(json["blocs_formed"][0]["enemies"], nlohmann::json::array({"Deneb"}));
  // An empty list has to stay an array; a JSON value that was never filled would be null, and
  // readers would need a special case.
  EXPECT_TRUE(json["blocs_broken"].is_array() && json["blocs_broken"].empty());
}

TEST(TurnNewsOutputTest, OneEnglishSentenceAChangeAndTheSameJson) {
  const std::string orcs = Utf8ToCp1251("Орки");
  // The Cyrillic race's shot stands before Vega's here but comes after it in the lines expected
  // below, so the news does not simply keep the order of the fire. Zeta had two wars, one on
  // itself, and both end when it goes.
  const GameTurns game = MakeGame({
      {3, {"Deneb", "Lyra", "Vega", "Zeta"}, {{"Zeta", "Lyra"}, {"Zeta", "Zeta"}}},
      {5,
       {"Deneb", "Lyra", "Vega", orcs},
       {{"Deneb", "Deneb"}, {orcs, "Deneb"}, {"Vega", "Deneb"}}},
  });
  const TurnNews news = ComputeTurnNews(game, 1);
  EXPECT_EQ(TurnNewsLines(news),
            (Names{
                "Nebula: turn 5 after turn 3",
                "Deneb opened fire on its own",
                "Vega opened fire on Deneb",
                "Орки opened fire on Deneb",
                "Zeta ceased fire on Lyra",
                "Zeta ceased fire on its own",
                "a new race in the game: Орки",
                "Zeta left the game",
                "Judging by the battles, a bloc formed: Vega and Орки against Deneb",
            }));
  EXPECT_EQ(TurnNewsLines(ComputeTurnNews(MakeGame({{1, {"A"}, {}}, {2, {"A"}, {}}}), 1)),
            (Names{"Nebula: turn 2 after turn 1", "No changes"}));
  // Taken before the language changes, to compare with the dump made after it. The dump itself
  // throws on text that is not UTF-8, so a name left in CP1251 would fail here.
  const std::string english = TurnNewsJson(news).dump();
  const MessageLanguageScope russian(kRussian);
  EXPECT_EQ(TurnNewsJson(news).dump(), english) << "the JSON is the same in every language";
  // The same news gives Russian lines now: the language is chosen when the lines are made, not
  // when the news is computed. Index 0 is the headline, so 3 is the third war begun.
  EXPECT_EQ(TurnNewsLines(news)[3], "раса «Орки» открыла огонь по расе Deneb");
  EXPECT_EQ(TurnNewsLines(news)[5], "раса Zeta прекратила огонь по своим");
}

}  // namespace
