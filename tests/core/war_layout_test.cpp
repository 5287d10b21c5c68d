// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/war_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/picture/war_picture_svg.h"
#include "tests/core/game_turn_fixture.h"

using namespace tumult;

namespace {

WarPicture Generated(int races, int wars, unsigned seed) {
  const GameTurn previous = GeneratedTurn(7, races, wars, seed + 1);
  const GameTurn current = GeneratedTurn(8, races, wars, seed);
  return BuildWarPicture("X", current, &previous);
}

// The plain twin of CountCrossings: every pair of distinct chords tested on its own.
long long CrossingsOneByOne(const WarPicture& picture, const std::vector<int>& order) {
  std::vector<int> place(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) place[order[k]] = static_cast<int>(k);
  std::set<std::pair<int, int>> chords;
  for (const WarLine& line : picture.lines) {
    const int a = place[line.shooter], b = place[line.target];
    if (a != b) chords.emplace(std::min(a, b), std::max(a, b));
  }
  const std::vector<std::pair<int, int>> list(chords.begin(), chords.end());
  long long crossings = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      const auto [a, b] = list[i];
      const auto [c, d] = list[j];
      const bool c_inside = a < c && c < b, d_inside = a < d && d < b;
      const bool shared = a == c || a == d || b == c || b == d;
      if (!shared && c_inside != d_inside) ++crossings;
    }
  }
  return crossings;
}

std::vector<int> TableOrder(std::size_t races) {
  std::vector<int> order(races);
  for (std::size_t i = 0; i < races; ++i) order[i] = static_cast<int>(i);
  return order;
}

TEST(WarLayoutTest, NoTwoNamesMeetFromTwoTo254Races) {
  for (const int races : {2, 3, 8, 24, 40, 41, 100, 101, 180, 254}) {
    const WarPicture picture = Generated(races, races * 3, static_cast<unsigned>(races));
    const WarLayout layout = LayOutWarPicture(picture);
    ASSERT_EQ(layout.labels.size(), static_cast<std::size_t>(races));
    int overlaps = 0;
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
      for (std::size_t j = i + 1; j < layout.labels.size(); ++j) {
        overlaps += QuadsOverlap(layout.labels[i].box, layout.labels[j].box);
      }
      for (const Point corner : layout.labels[i].box) {
        EXPECT_TRUE(corner.x >= 0 && corner.x <= layout.width && corner.y >= 0 &&
                    corner.y <= layout.height)
            << races << " races: name " << i << " leaves the picture";
      }
    }
    EXPECT_EQ(overlaps, 0) << races << " races";
  }
}

TEST(WarLayoutTest, NamesStayClearOfEveryRace) {
  const WarLayout layout = LayOutWarPicture(Generated(254, 700, 5));
  for (std::size_t i = 0; i < layout.labels.size(); ++i) {
    for (const NodeShape& node : layout.nodes) {
      const double r = node.radius;
      const Quad around = {
          Point{node.centre.x - r, node.centre.y - r}, Point{node.centre.x + r, node.centre.y - r},
          Point{node.centre.x + r, node.centre.y + r}, Point{node.centre.x - r, node.centre.y + r}};
      ASSERT_FALSE(QuadsOverlap(layout.labels[i].box, around)) << "name " << i;
    }
  }
}

TEST(WarLayoutTest, SamePictureSameLayout) {
  const WarPicture picture = Generated(254, 800, 11);
  EXPECT_EQ(WarPictureSvg(picture, LayOutWarPicture(picture)),
            WarPictureSvg(picture, LayOutWarPicture(picture)));
}

TEST(WarLayoutTest, CountCrossingsAgreesWithThePlainCount) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    const int races = 2 + static_cast<int>(seed * 7 % 60);
    const WarPicture picture = Generated(races, races * 2, seed);
    std::vector<int> order = TableOrder(picture.races.size());
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    EXPECT_EQ(CountCrossings(picture, order), CrossingsOneByOne(picture, order)) << "seed " << seed;
  }
}

TEST(WarLayoutTest, OrderCrossesNoMoreThanTheTableOrder) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const WarPicture picture = Generated(30 + static_cast<int>(seed) * 10, 400, seed);
    const WarLayout layout = LayOutWarPicture(picture);
    EXPECT_LE(CountCrossings(picture, layout.order),
              CountCrossings(picture, TableOrder(picture.races.size())))
        << "seed " << seed;
  }
}

TEST(WarLayoutTest, WarringPairsApartInTheTableComeTogether) {
  // 0-4, 1-5, 2-6, 3-7: in table order every chord crosses every other.
  const GameTurn turn = MakeTurn(3, {"a", "b", "c", "d", "e", "f", "g", "h"},
                                 {{"a", "e"}, {"b", "f"}, {"c", "g"}, {"d", "h"}});
  const WarPicture picture = BuildWarPicture("X", turn, nullptr);
  ASSERT_EQ(CountCrossings(picture, TableOrder(8)), 6);
  EXPECT_EQ(CountCrossings(picture, LayOutWarPicture(picture).order), 0);
}

TEST(WarLayoutTest, ClustersScatteredOverTheRosterComeTogether) {
  // 20 groups of 6 races at war among themselves, their members drawn across the roster, and a
  // few wars between groups: the circle should cross at most a tenth of the table order's lines.
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::mt19937 random(seed);
    std::vector<std::string> names;
    for (int i = 0; i < 120; ++i) names.push_back("r" + std::to_string(1000 + i));
    std::vector<int> members(120);
    std::iota(members.begin(), members.end(), 0);
    std::shuffle(members.begin(), members.end(), random);
    Fire fire;
    for (int group = 0; group < 20; ++group) {
      for (int k = 0; k < 10; ++k) {
        fire.emplace_back(names[members[group * 6 + random() % 6]],
                          names[members[group * 6 + random() % 6]]);
      }
    }
    for (int k = 0; k < 15; ++k) fire.emplace_back(names[random() % 120], names[random() % 120]);
    std::sort(fire.begin(), fire.end());
    fire.erase(std::unique(fire.begin(), fire.end()), fire.end());
    const WarPicture picture = BuildWarPicture("X", MakeTurn(3, names, fire), nullptr);
    const long long table = CountCrossings(picture, TableOrder(120));
    EXPECT_LT(CountCrossings(picture, LayOutWarPicture(picture).order) * 10, table)
        << "seed " << seed;
  }
}

TEST(WarLayoutTest, BlocsStandTogether) {
  const GameTurn turn = GeneratedTurn(5, 60, 150, 3);
  BlocReading reading;
  reading.turns = {1, 5};
  reading.blocs = {{{turn.columns[3], turn.columns[40], turn.columns[17]}, {}},
                   {{turn.columns[50], turn.columns[2]}, {}}};
  const WarPicture picture = BuildWarPicture("X", turn, nullptr, &reading);
  const WarLayout layout = LayOutWarPicture(picture);
  for (const std::vector<int>& bloc : picture.blocs) {
    std::vector<int> places;
    for (const int race : bloc) {
      places.push_back(static_cast<int>(std::find(layout.order.begin(), layout.order.end(), race) -
                                        layout.order.begin()));
    }
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places.back() - places.front() + 1, static_cast<int>(bloc.size()))
        << "bloc of " << bloc.size();
    EXPECT_EQ(layout.nodes[bloc[0]].fill, layout.nodes[bloc[1]].fill) << "one colour a bloc";
  }
  const bool legend_line = std::any_of(
      layout.legend.begin(), layout.legend.end(),
      [](const LegendItem& item) { return item.text == "blocs inferred from turns 1-5"; });
  EXPECT_TRUE(legend_line);
}

// A race out of the game is hollow; in a bloc it keeps the bloc's colour as its ring.
TEST(WarLayoutTest, ARaceOutOfTheGameIsHollowAndRingedByItsBloc) {
  const GameTurn turn = MakeTurn(3, {"a", "b_RIP", "c_RIP", "d"}, {{"a", "d"}, {"b", "d"}});
  BlocReading reading;
  reading.turns = {3};
  reading.blocs = {{{"a", "b"}, {"d"}}};
  const WarLayout layout = LayOutWarPicture(BuildWarPicture("X", turn, nullptr, &reading));
  EXPECT_EQ(layout.nodes[1].fill, "#ffffff");
  EXPECT_EQ(layout.nodes[1].stroke, layout.nodes[0].fill) << "the bloc's colour";
  EXPECT_EQ(layout.nodes[2].fill, "#ffffff");
  EXPECT_EQ(layout.nodes[2].stroke, layout.nodes[3].stroke) << "no bloc: the usual ring";
}

TEST(WarLayoutTest, MutualLinesHaveTwoHeadsAndLoopsStayAtTheirRace) {
  const GameTurn turn = MakeTurn(3, {"a", "b", "c"}, {{"a", "b"}, {"b", "a"}, {"c", "c"}});
  const WarPicture picture = BuildWarPicture("X", turn, nullptr);
  const WarLayout layout = LayOutWarPicture(picture);
  ASSERT_EQ(layout.edges.size(), 2u);
  EXPECT_EQ(layout.edges[0].heads.size(), 2u) << "a <-> b";
  const EdgeShape& loop = layout.edges[1];
  EXPECT_EQ(loop.heads.size(), 1u);
  const NodeShape& c = layout.nodes[2];
  for (const Point p : {loop.from, loop.to}) {
    EXPECT_NEAR(std::hypot(p.x - c.centre.x, p.y - c.centre.y), c.radius, 1e-6);
  }
}

TEST(QuadsOverlapTest, Cases) {
  const auto box = [](double x, double y, double w, double h) {
    return Quad{Point{x, y}, Point{x + w, y}, Point{x + w, y + h}, Point{x, y + h}};
  };
  const Quad diamond = {Point{5, 0}, Point{10, 5}, Point{5, 10}, Point{0, 5}};
  const struct {
    const char* what;
    Quad a, b;
    bool overlap;
  } cases[] = {
      {"apart", box(0, 0, 4, 4), box(10, 0, 4, 4), false},
      {"touching edges", box(0, 0, 4, 4), box(4, 0, 4, 4), false},
      {"crossing", box(0, 0, 4, 4), box(3, 3, 4, 4), true},
      {"inside", box(0, 0, 10, 10), box(4, 4, 1, 1), true},
      {"turned, corner near but apart", diamond, box(8, 8, 3, 3), false},
      {"turned, crossing", diamond, box(6, 6, 3, 3), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuadsOverlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(QuadsOverlap(c.b, c.a), c.overlap) << c.what << ", reversed";
  }
}

}  // namespace
