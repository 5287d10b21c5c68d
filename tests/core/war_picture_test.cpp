// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/war_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/picture/war_picture_dot.h"
#include "tests/core/game_turn_fixture.h"

using namespace tumult;

namespace {

using Names = std::vector<std::string>;

// A line as names, state and mutual, to compare with what a case expects.
using LineFact = std::tuple<std::string, std::string, std::string, bool>;

// Builds war pictures from small hand-made turns and checks what BuildWarPicture derives: each
// war's state against the previous turn, mutual pairs joined into one line, ended lines, and blocs
// turned into race indices. WeighWarLines then adds intensities to a finished picture, and
// WarPictureDot draws from them, so the last test runs the steps in that order. Lines swaps the
// race indices of a picture for names, which lets a case compare the whole list at once, its order
// included.
std::vector<LineFact> Lines(const WarPicture& picture) {
  std::vector<LineFact> facts;
  for (const WarLine& line : picture.lines) {
    facts.emplace_back(picture.races[line.shooter], picture.races[line.target],
                       WarStateName(line.state), line.mutual);
  }
  return facts;
}

// Each case sets the fire of turn 7 against that of turn 8. Expected lines follow the race table,
// not the fire list: C on C is given before C on A, yet its line comes after. Ended lines stand
// after the current ones. Mutual looks at the current turn alone, so when A on B stops, B on A
// goes on as a one-way line.
TEST(BuildWarPictureTest, LinesAgainstThePreviousTurn) {
  const struct {
    const char* what;
    // Left empty, this makes the case run without a previous turn at all, which is not the same as
    // a previous turn without fire.
    Names previous_names;
    Fire previous_fire;
    Names names;
    Fire fire;
    std::vector<LineFact> lines;
  } cases[] = {
      {"no previous table: every arrow new, a mutual pair one line, a loop its own",
       {},
       {},
       {"A", "B", "C"},
       {{"A", "B"}, {"B", "A"}, {"C", "C"}, {"C", "A"}},
       {{"A", "B", "new", true}, {"C", "A", "new", false}, {"C", "C", "new", false}}},
      {"one arrow of a mutual pair going on makes the line going on",
       {"A", "B"},
       {{"B", "A"}},
       {"A", "B"},
       {{"A", "B"}, {"B", "A"}},
       {{"A", "B", "ongoing", true}}},
      {"an arrow gone is an ended line of its own, beside the arrow back",
       {"A", "B"},
       {{"A", "B"}, {"B", "A"}},
       {"A", "B"},
       {{"B", "A"}},
       {{"B", "A", "ongoing", false}, {"A", "B", "ended", false}}},
      {"races matched by name when a race joins and sorts first",
       {"B", "C"},
       {{"B", "C"}},
       {"A", "B", "C"},
       {{"B", "C"}, {"A", "C"}},
       {{"A", "C", "new", false}, {"B", "C", "ongoing", false}}},
      {"a race gone from the table leaves no ended arrow",
       {"A", "B", "C"},
       {{"A", "C"}, {"C", "A"}},
       {"A", "B"},
       {},
       {}},
      {"a race out of the game (_RIP) is still the same race",
       {"A", "B"},
       {{"A", "B"}, {"B", "B"}},
       {"A", "B_RIP"},
       {{"A", "B"}},
       {{"A", "B_RIP", "ongoing", false}, {"B_RIP", "B_RIP", "ended", false}}},
  };
  for (const auto& c : cases) {
    const GameTurn current = MakeTurn(8, c.names, c.fire);
    const GameTurn previous = MakeTurn(7, c.previous_names, c.previous_fire);
    const WarPicture picture =
        BuildWarPicture("X", current, c.previous_names.empty() ? nullptr : &previous);
    EXPECT_EQ(Lines(picture), c.lines) << c.what;
    // Arrows count the current fire only: the first case has four arrows but three lines, because
    // A and B share one, and an ended line adds no arrow.
    EXPECT_EQ(picture.arrows.size(), c.fire.size()) << c.what << ": one arrow a W";
  }
}

// Each arrow keeps its own state even where the joined line would have only one: A on B was there
// in turn 4 and goes on, B on A is new, and both are marked mutual.
TEST(BuildWarPictureTest, ArrowsKeepBothDirectionsOfAMutualWar) {
  const GameTurn previous = MakeTurn(4, {"A", "B"}, {{"A", "B"}});
  const GameTurn current = MakeTurn(5, {"A", "B"}, {{"A", "B"}, {"B", "A"}});
  const WarPicture picture = BuildWarPicture("X", current, &previous);
  ASSERT_EQ(picture.arrows.size(), 2u);
  EXPECT_EQ(picture.arrows[0].state, WarState::kOngoing) << "A on B";
  EXPECT_EQ(picture.arrows[1].state, WarState::kNew) << "B on A";
  EXPECT_TRUE(picture.arrows[0].mutual && picture.arrows[1].mutual);
  EXPECT_EQ(picture.previous_turn, 4);
  EXPECT_TRUE(picture.ended.empty());
}

TEST(BuildWarPictureTest, BlocsBecomeRacesOfTheTable) {
  const GameTurn current = MakeTurn(5, {"A", "B_RIP", "C", "D"}, {});
  BlocReading reading;
  reading.turns = {3, 4, 5};
  reading.blocs = {{{"D", "B"}, {"A"}}, {{"C", "Gone"}, {"A"}}, {{"A", "C", "D"}, {"B"}}};
  const WarPicture picture = BuildWarPicture("X", current, nullptr, &reading);
  // The table gives A 0, B_RIP 1, C 2 and D 3. D and B become 1 and 3, sorted and matched in spite
  // of the suffix; C with Gone keeps only C and falls out; A, C and D become 0, 2 and 3.
  const std::vector<std::vector<int>> expected = {{1, 3}, {0, 2, 3}};
  EXPECT_EQ(picture.blocs, expected) << "a bloc left with one race of the table is dropped";
  EXPECT_EQ(picture.bloc_turns, reading.turns);
}

// A line weighs its fire's report lines: a mutual line both directions, an ended one nothing;
// what the log does not know stays unknown, and DOT gives a known weight as penwidth.
TEST(BuildWarPictureTest, LinesWeighTheirFire) {
  // E on F burns in turn 7 only, which gives the picture its one ended line, the last of the four.
  const GameTurn previous = MakeTurn(7, {"A", "B", "C", "D", "E", "F"}, {{"E", "F"}});
  const GameTurn current =
      MakeTurn(8, {"A", "B", "C", "D", "E", "F"}, {{"A", "B"}, {"C", "D"}, {"D", "C"}, {"E", "E"}});
  const struct {
    const char* what;
    // A pair missing here is unknown to the log, while a pair logged with 0 is known and still
    // gets a weight.
    std::map<std::pair<std::string, std::string>, std::int64_t> logged;
    // A on B, C with D, E on itself, E on F ended.
    std::vector<std::optional<std::int64_t>> intensities;
  } cases[] = {
      {"every direction logged",
       {{{"A", "B"}, 3}, {{"C", "D"}, 2}, {{"D", "C"}, 5}, {{"E", "E"}, 0}},
       {3, 7, 0, std::nullopt}},
      {"one direction of a mutual line known",
       {{{"C", "D"}, 2}},
       {std::nullopt, 2, std::nullopt, std::nullopt}},
      {"nothing logged", {}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
  };
  for (const auto& c : cases) {
    // Weighing writes into the picture, so each case starts from a newly built one.
    WarPicture picture = BuildWarPicture("X", current, &previous);
    WeighWarLines(picture, [&c](const std::string& shooter, const std::string& target) {
      const auto found = c.logged.find({shooter, target});
      return found == c.logged.end() ? std::nullopt : std::optional<std::int64_t>(found->second);
    });
    ASSERT_EQ(picture.lines.size(), 4u) << c.what;
    EXPECT_EQ(picture.lines[3].state, WarState::kEnded) << c.what;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(picture.lines[i].intensity, c.intensities[i]) << c.what << ", line " << i;
    }
    const std::string dot = WarPictureDot(picture);
    const std::size_t unknown =
        std::count(c.intensities.begin(), c.intensities.end(), std::nullopt);
    // One penwidth is expected for each known weight, zero included: the first case has one
    // unknown among four lines, hence three.
    std::size_t penwidths = 0;
    for (std::size_t at = dot.find("penwidth="); at != std::string::npos;
         at = dot.find("penwidth=", at + 1))
      ++penwidths;
    EXPECT_EQ(penwidths, 4 - unknown) << c.what << ": " << dot;
  }
}

}  // namespace
