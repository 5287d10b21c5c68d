// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/war_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/picture/war_picture_svg.h"
#include "lib/cp1251.h"
#include "tests/core/game_turn_fixture.h"

using namespace tumult;

namespace {

// Builds war pictures from generated or hand-made turns, passes them to LayOutWarPicture and
// measures the geometry, colours and legend that come back. Nodes and labels are indexed by race,
// layout.order names the races round the circle, and an edge points back to its WarLine through
// edge.line, which is how the tests tie shapes to data. The generated pictures join turns 7 and 8,
// drawn from neighbouring seeds. Crossings are compared with a slow count made here pair by pair.
// QuadsOverlap, on which the name and legend tests rest, has its own cases at the end.
WarPicture Generated(int races, int wars, unsigned seed) {
  const GameTurn previous = GeneratedTurn(7, races, wars, seed + 1);
  const GameTurn current = GeneratedTurn(8, races, wars, seed);
  return BuildWarPicture("X", current, &previous);
}

// The plain twin of CountCrossings: every pair of distinct chords tested on its own.
long long CrossingsOneByOne(const WarPicture& picture, const std::vector<int>& order) {
  std::vector<int> place(order.size());
  // Inverts order: it gives the race at each place, while the lines need the place of each race.
  // The order {2, 0, 1} gives place {1, 2, 0}. Every race must be in order, since place has no
  // more entries than order.
  for (std::size_t k = 0; k < order.size(); ++k) place[order[k]] = static_cast<int>(k);
  std::set<std::pair<int, int>> chords;
  for (const WarLine& line : picture.lines) {
    const int a = place[line.shooter], b = place[line.target];
    // Smaller place first, so that a line from a to b and one from b to a fall on one chord in the
    // set. A loop has no chord and is left out.
    if (a != b) chords.emplace(std::min(a, b), std::max(a, b));
  }
  const std::vector<std::pair<int, int>> list(chords.begin(), chords.end());
  long long crossings = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      const auto [a, b] = list[i];
      const auto [c, d] = list[j];
      // Two chords cross when exactly one end of the second lies strictly between the ends of the
      // first. Chords 0-2 and 1-3 cross, as 1 is inside and 3 is not; 0-3 and 1-2 do not, as both
      // ends are inside.
      const bool c_inside = a < c && c < b, d_inside = a < d && d < b;
      // Chords that meet at a race do not cross, but the inside test alone would count 0-2 and
      // 1-2: 1 is inside and 2, being an end, is not.
      const bool shared = a == c || a == d || b == c || b == d;
      if (!shared && c_inside != d_inside) ++crossings;
    }
  }
  return crossings;
}

// Races of a turn that fire, ascending.
std::vector<int> Firing(const GameTurn& turn) {
  std::vector<int> races;
  for (const auto& [shooter, target] : turn.fire) races.push_back(shooter);
  std::sort(races.begin(), races.end());
  // std::unique drops only equal neighbours, so the sort above has to come first; a race that
  // fires on three others was pushed three times.
  races.erase(std::unique(races.begin(), races.end()), races.end());
  return races;
}

// A game of races races as Generated's, with 12 blocs of 4 firing races (the first 10 coloured;
// each shares a race with the next, which is drawn in segments), race 5 out of the game, and
// every line weighed, from 1 to 80 report lines.
WarPicture WithBlocs(int races, unsigned seed) {
  GameTurn current = GeneratedTurn(8, races, races * 3, seed);
  // Only names gets the suffix. The blocs below are put together from columns, so the name there
  // stays plain.
  current.names[5] = current.columns[5] + "_RIP";
  current.rip[5] = true;
  const GameTurn previous = GeneratedTurn(7, races, races * 3, seed + 1);
  const std::vector<int> firing = Firing(current);
  BlocReading reading;
  reading.turns = {7, 8};
  // Bloc b takes the firing races 3b to 3b + 3, so bloc 0 has 0-3, bloc 1 has 3-6, and race 3 is
  // in both. All 12 blocs need 37 firing races; with fewer, the loop stops before a bloc would run
  // past the end.
  for (std::size_t b = 0; b < 12 && 3 * b + 3 < firing.size(); ++b) {
    Bloc bloc;
    for (std::size_t k = 3 * b; k <= 3 * b + 3; ++k)
      bloc.races.push_back(current.columns[firing[k]]);
    reading.blocs.push_back(std::move(bloc));
  }
  WarPicture picture = BuildWarPicture("X", current, &previous, &reading);
  // Weights come from the name lengths alone, so they need no report: a shooter of 5 letters and a
  // target of 6 give 41 % 80 + 1 = 42. The lines must exist before they are weighed, hence after
  // BuildWarPicture.
  WeighWarLines(picture, [](const std::string& shooter, const std::string& target) {
    return std::optional<std::int64_t>((shooter.size() * 7 + target.size()) % 80 + 1);
  });
  return picture;
}

// Puts race i at place i, the order of the table itself, as the yardstick for the layout's own
// order.
std::vector<int> TableOrder(std::size_t races) {
  std::vector<int> order(races);
  for (std::size_t i = 0; i < races; ++i) order[i] = static_cast<int>(i);
  return order;
}

TEST(WarLayoutTest, NoTwoNamesMeetFromTwoTo254Races) {
  for (const int races : {2, 3, 8, 24, 40, 41, 100, 101, 180, 254}) {
    // The race count is also the seed, so the count in a failure message is enough to build the
    // same picture again.
    const WarPicture picture = Generated(races, races * 3, static_cast<unsigned>(races));
    const WarLayout layout = LayOutWarPicture(picture);
    // One label a race, whether it stands on the circle or in the list; the loops below would
    // otherwise pass on a layout that had lost some names.
    ASSERT_EQ(layout.labels.size(), static_cast<std::size_t>(races));
    int overlaps = 0;
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
      for (std::size_t j = i + 1; j < layout.labels.size(); ++j) {
        // The bool adds 0 or 1, so one failure tells how many pairs meet instead of printing up to
        // 32131 messages for 254 races.
        overlaps += QuadsOverlap(layout.labels[i].box, layout.labels[j].box);
      }
      for (const Point corner : layout.labels[i].box) {
        // All four corners are tested because a name's box may be turned; with every corner inside
        // the picture the whole box is inside.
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
      // A square around the disc stands in for the disc, which is slightly stricter at the
      // corners. The name's own race is not skipped, so a name must also keep off its own disc.
      const Quad around = {
          Point{node.centre.x - r, node.centre.y - r}, Point{node.centre.x + r, node.centre.y - r},
          Point{node.centre.x + r, node.centre.y + r}, Point{node.centre.x - r, node.centre.y + r}};
      ASSERT_FALSE(QuadsOverlap(layout.labels[i].box, around)) << "name " << i;
    }
  }
}

TEST(WarLayoutTest, SamePictureSameLayout) {
  const WarPicture picture = Generated(254, 800, 11);
  // Lays the same picture out twice and compares the SVG text, which covers every shape that is
  // drawn without naming the fields one by one.
  EXPECT_EQ(WarPictureSvg(picture, LayOutWarPicture(picture)),
            WarPictureSvg(picture, LayOutWarPicture(picture)));
}

TEST(WarLayoutTest, CountCrossingsAgreesWithThePlainCount) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    // Spreads the sizes from 4 races (seed 26: 182 % 60 + 2) to 61 (seed 17: 119 % 60 + 2), so
    // small and crowded circles both occur.
    const int races = 2 + static_cast<int>(seed * 7 % 60);
    const WarPicture picture = Generated(races, races * 2, seed);
    std::vector<int> order = TableOrder(picture.races.size());
    // A shuffled order gives tangled chords; the layout's own order would have few crossings and
    // would hardly test the count.
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    EXPECT_EQ(CountCrossings(picture, order), CrossingsOneByOne(picture, order)) << "seed " << seed;
  }
}

// Up to kAllOnTheCircle races the circle keeps lines from crossing; past it, it sets enemies
// apart (WarLinesCrossTheCircle below).
TEST(WarLayoutTest, OrderCrossesNoMoreThanTheTableOrder) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const int races = 20 + static_cast<int>(seed);
    // The promise of few crossings holds up to this limit only. Should the constant drop below 40,
    // the test stops here instead of failing on crossings that the layout no longer promises to
    // avoid.
    ASSERT_LE(races, static_cast<int>(kAllOnTheCircle));
    const WarPicture picture = Generated(races, races * 6, seed);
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
  // Four chords that all cross make 4 * 3 / 2 = 6 pairs. The check proves that the table order is
  // tangled, so the 0 below is the work of the layout. An order such as a e b f c g d h reaches
  // it.
  ASSERT_EQ(CountCrossings(picture, TableOrder(8)), 6);
  EXPECT_EQ(CountCrossings(picture, LayOutWarPicture(picture).order), 0);
}

TEST(WarLayoutTest, ClustersScatteredOverTheRosterComeTogether) {
  // 8 groups of 5 races at war among themselves, their members drawn across the roster, and a
  // few wars between groups: the circle should cross at most a tenth of the table order's lines.
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::mt19937 random(seed);
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("r" + std::to_string(1000 + i));
    std::vector<int> members(40);
    std::iota(members.begin(), members.end(), 0);
    // After the shuffle, group g owns members[5g] to members[5g + 4]: group 2 has entries 10 to
    // 14, whose race numbers may lie anywhere in the roster.
    std::shuffle(members.begin(), members.end(), random);
    Fire fire;
    for (int group = 0; group < 8; ++group) {
      for (int k = 0; k < 8; ++k) {
        // Both draws come from the same five members and can agree, which gives a loop or a pair
        // drawn before. Loops make no chord.
        fire.emplace_back(names[members[group * 5 + random() % 5]],
                          names[members[group * 5 + random() % 5]]);
      }
    }
    for (int k = 0; k < 4; ++k) fire.emplace_back(names[random() % 40], names[random() % 40]);
    // Random draws may repeat a pair. Sorting brings equal pairs together so that unique can drop
    // them, which leaves at most 68.
    std::sort(fire.begin(), fire.end());
    fire.erase(std::unique(fire.begin(), fire.end()), fire.end());
    const WarPicture picture = BuildWarPicture("X", MakeTurn(3, names, fire), nullptr);
    const long long table = CountCrossings(picture, TableOrder(40));
    // Multiplying the left side avoids the rounding of table / 10: with 95 crossings in the table
    // and 9 on the circle, 90 < 95 passes, while 9 < 95 / 10 would not.
    EXPECT_LT(CountCrossings(picture, LayOutWarPicture(picture).order) * 10, table)
        << "seed " << seed;
  }
}

TEST(WarLayoutTest, BlocsStandTogether) {
  const GameTurn turn = GeneratedTurn(5, 60, 150, 3);
  // Races at war, which a picture of 60 puts on its circle.
  std::vector<int> at_war;
  for (const auto& [shooter, target] : turn.fire) at_war.push_back(shooter);
  std::sort(at_war.begin(), at_war.end());
  at_war.erase(std::unique(at_war.begin(), at_war.end()), at_war.end());
  // race(49) is read below, so at least 50 races have to fire.
  ASSERT_GE(at_war.size(), 50u);
  const auto race = [&](std::size_t k) { return turn.columns[at_war[k]]; };
  BlocReading reading;
  reading.turns = {1, 5};
  // The numbers count races at war, not columns, and are chosen far apart, so the blocs do not
  // already stand together in the table.
  reading.blocs = {{{race(3), race(40), race(17)}, {}}, {{race(49), race(2)}, {}}};
  const WarPicture picture = BuildWarPicture("X", turn, nullptr, &reading);
  const WarLayout layout = LayOutWarPicture(picture);
  for (const std::vector<int>& bloc : picture.blocs) {
    std::vector<int> places;
    for (const int race : bloc) {
      places.push_back(static_cast<int>(std::find(layout.order.begin(), layout.order.end(), race) -
                                        layout.order.begin()));
    }
    std::sort(places.begin(), places.end());
    // Distinct places that follow one another span exactly their count: 7, 8, 9 give 9 - 7 + 1 =
    // 3. A bloc split over the two ends of order, as 0, 1, 54, gives 55 and fails, though a circle
    // would join it.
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
  // The bloc names b without its suffix, while the turn has b_RIP. c is left out of the blocs,
  // which makes it the contrast to b in the checks below.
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
  // Three entries of fire become two lines: a and b firing on each other share one, and c's fire
  // on itself is the other. The edges are indexed below, so their count is checked first.
  ASSERT_EQ(layout.edges.size(), 2u);
  EXPECT_EQ(layout.edges[0].heads.size(), 2u) << "a <-> b";
  const EdgeShape& loop = layout.edges[1];
  EXPECT_EQ(loop.heads.size(), 1u);
  const NodeShape& c = layout.nodes[2];
  for (const Point p : {loop.from, loop.to}) {
    // Distance from the centre equal to the radius means that both ends of the loop sit on the rim
    // of c's own disc.
    EXPECT_NEAR(std::hypot(p.x - c.centre.x, p.y - c.centre.y), c.radius, 1e-6);
  }
}

// Past kAllOnTheCircle races no war is a chord along the rim: the ends of every line but a loop
// stand at least 0.4 of the circle's diameter apart (some 47 degrees of it), and only the races
// with a line stand on the circle.
TEST(WarLayoutTest, WarLinesCrossTheCircleAt120And254Races) {
  constexpr double kShortest = 0.4;
  for (const int races : {120, 254}) {
    for (const unsigned seed : {1u, 2u, 3u}) {
      const WarPicture picture = Generated(races, races * 3, seed);
      const WarLayout layout = LayOutWarPicture(picture);
      std::vector<bool> has_line(picture.races.size(), false);
      // No chord is longer than the diameter, so 1 is the largest ratio possible and a fit start
      // for a minimum.
      double shortest = 1;
      for (const EdgeShape& edge : layout.edges) {
        const WarLine& line = picture.lines[edge.line];
        // Marked before loops are skipped: a race whose only line is a loop still has a line and
        // belongs on the circle.
        has_line[line.shooter] = has_line[line.target] = true;
        // Both ends of a loop are at one centre, and its distance of 0 would fail the bound below.
        if (line.shooter == line.target) continue;
        const Point a = layout.nodes[line.shooter].centre, b = layout.nodes[line.target].centre;
        shortest =
            std::min(shortest, std::hypot(a.x - b.x, a.y - b.y) / (2 * layout.circle_radius));
      }
      EXPECT_GE(shortest, kShortest) << races << " races, seed " << seed;
      for (std::size_t i = 0; i < picture.races.size(); ++i) {
        EXPECT_EQ(layout.nodes[i].listed, !has_line[i]) << races << " races, race " << i;
      }
      EXPECT_EQ(layout.order.size(),
                static_cast<std::size_t>(std::count(has_line.begin(), has_line.end(), true)));
    }
  }
}

// The races without a line are listed beside the circle: each is there once, with its name,
// clear of every other name and inside the picture; the SVG keeps one element class="race" a
// race and one class="war" a line.
TEST(WarLayoutTest, RacesWithoutFireAreListedBesideTheCircle) {
  // With 60 wars the picture has both a circle and a list; with 0 the circle is empty and all 254
  // races are listed.
  for (const int wars : {60, 0}) {
    const WarPicture picture = Generated(254, wars, 4);
    const WarLayout layout = LayOutWarPicture(picture);
    const auto listed = std::count_if(layout.nodes.begin(), layout.nodes.end(),
                                      [](const NodeShape& node) { return node.listed; });
    EXPECT_GT(listed, 100) << wars << " wars";
    // Listed races and races on the circle add up to the whole roster, so none is dropped or
    // placed twice.
    EXPECT_EQ(static_cast<std::size_t>(listed) + layout.order.size(), 254u);
    EXPECT_NE(layout.list_title.find(std::to_string(listed) + " races with no fire in turn 7 or 8"),
              std::string::npos)
        << layout.list_title;
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
      // Picture names are in CP1251 and label texts in UTF-8, so the name is converted before
      // comparing.
      EXPECT_EQ(layout.labels[i].text, Cp1251ToUtf8(picture.races[i]));
      for (std::size_t j = i + 1; j < layout.labels.size(); ++j) {
        ASSERT_FALSE(QuadsOverlap(layout.labels[i].box, layout.labels[j].box)) << i << ", " << j;
      }
      for (const Point corner : layout.labels[i].box) {
        ASSERT_TRUE(corner.x >= 0 && corner.x <= layout.width && corner.y >= 0 &&
                    corner.y <= layout.height)
            << "name " << i;
      }
    }
    const std::string svg = WarPictureSvg(picture, layout);
    const auto count = [&svg](const std::string& what) {
      std::size_t found = 0;
      for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
        ++found;
      return found;
    };
    EXPECT_EQ(count("class=\"race\""), 254u);
    EXPECT_EQ(count("class=\"war\""), picture.lines.size());
  }
}

// The legend stands inside the picture, clear of the circle, its names and the list, and names
// every colour drawn: each race's fill, ring and segments, each line's colour.
TEST(WarLayoutTest, LegendInsideThePictureNamesEveryColour) {
  for (const int races : {8, 41, 120, 254}) {
    const WarPicture picture = WithBlocs(races, 9);
    const WarLayout layout = LayOutWarPicture(picture);
    std::set<std::string> named;
    for (const LegendItem& item : layout.legend) {
      for (const std::string& colour : {item.fill, item.stroke, item.style.colour}) {
        // Empty colours are kept out of the set; otherwise a node with no colour at all would pass
        // as named in the legend.
        if (!colour.empty()) named.insert(colour);
      }
      // The text's box, at most 0.7 em a character, as the layout measures names.
      const double characters = static_cast<double>(Utf8ToCp1251(item.text).size());
      const double font = layout.font_size;
      // Estimates the box from the anchor at the left end of the baseline: one font size up and
      // 0.3 down. Ten characters at size 12 make it 84 wide and 15.6 high. Counting in CP1251
      // makes a Cyrillic letter one character, not the two bytes of UTF-8.
      const Quad box = {
          Point{item.text_anchor.x, item.text_anchor.y - font},
          Point{item.text_anchor.x + 0.7 * font * characters, item.text_anchor.y - font},
          Point{item.text_anchor.x + 0.7 * font * characters, item.text_anchor.y + 0.3 * font},
          Point{item.text_anchor.x, item.text_anchor.y + 0.3 * font}};
      for (const Point p : box) {
        EXPECT_TRUE(p.x >= 0 && p.x <= layout.width && p.y >= 0 && p.y <= layout.height)
            << races << " races: " << item.text;
      }
      for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
        const NodeShape& node = layout.nodes[i];
        const double r = node.radius;
        const Quad disc = {Point{node.centre.x - r, node.centre.y - r},
                           Point{node.centre.x + r, node.centre.y - r},
                           Point{node.centre.x + r, node.centre.y + r},
                           Point{node.centre.x - r, node.centre.y + r}};
        EXPECT_FALSE(QuadsOverlap(box, disc) || QuadsOverlap(box, layout.labels[i].box))
            << races << " races: " << item.text << " over race " << i;
      }
    }
    EXPECT_TRUE(named.contains(RaceColour())) << races << " races: the colour of no bloc";
    bool segments = false;
    for (const NodeShape& node : layout.nodes) {
      EXPECT_TRUE(named.contains(node.fill)) << races << " races: " << node.fill;
      EXPECT_TRUE(named.contains(node.stroke)) << races << " races: " << node.stroke;
      for (const std::string& colour : node.segments) {
        EXPECT_TRUE(named.contains(colour)) << races << " races: segment " << colour;
      }
      segments = segments || !node.segments.empty();
    }
    // Segments need a race of two blocs, and two blocs from WithBlocs need seven firing races. A
    // game of 8 may have fewer, so it is excused.
    EXPECT_TRUE(segments || races == 8) << races << " races: races of two blocs";
    for (const EdgeShape& edge : layout.edges) {
      EXPECT_TRUE(named.contains(edge.style.colour)) << races << " races: " << edge.style.colour;
    }
    EXPECT_LE(layout.height, layout.width * 1.3) << races << " races: a window's shape";
  }
}

// The colours of the ten coloured blocs, of a race of none and of the lines are all different.
TEST(WarLayoutTest, TenBlocColoursToldApart) {
  std::set<std::string> colours = {RaceColour()};
  for (const WarState state : {WarState::kNew, WarState::kOngoing, WarState::kEnded}) {
    colours.insert(WarLineStyle(state, 8).colour);
  }
  for (std::size_t b = 0; b < kColouredBlocs; ++b) colours.insert(BlocColour(b));
  // A set drops equal colours, so the size is reached only when all differ: one for a race of no
  // bloc, three for the line states and one a coloured bloc.
  EXPECT_EQ(colours.size(), kColouredBlocs + 4);
}

// A line's width grows with the logarithm of its report lines, from the plain width at one line
// (or an unknown intensity) to four times it at 64 and more.
TEST(WarLayoutTest, LineWidthByIntensity) {
  // The factors follow 1 + log2(n) / 2, held between 1 and 4: 2 lines give 1.5, 16 give 3, 64 give
  // 4, and 65 or 100000 stay at 4.
  const struct {
    std::optional<std::int64_t> intensity;
    double times;
  } cases[] = {{std::nullopt, 1}, {0, 1},  {1, 1},  {2, 1.5},   {4, 2},
               {16, 3},           {64, 4}, {65, 4}, {100000, 4}};
  for (const std::size_t races : {8u, 254u}) {
    // The plain width is read anew for each picture size, as it may depend on the number of races.
    // It is taken from a new war and the cases from an ongoing one, so the state must not alter
    // the width.
    const double plain = WarLineStyle(WarState::kNew, races).width;
    for (const auto& c : cases) {
      EXPECT_NEAR(WarLineStyle(WarState::kOngoing, races, c.intensity).width, plain * c.times, 1e-9)
          << races << " races, " << c.intensity.value_or(-1) << " lines";
    }
  }
  const GameTurn turn = MakeTurn(3, {"a", "b", "c"}, {{"a", "b"}, {"b", "c"}});
  WarPicture picture = BuildWarPicture("X", turn, nullptr);
  WeighWarLines(picture, [](const std::string& shooter, const std::string&) {
    return std::optional<std::int64_t>(shooter == "a" ? 16 : 1);
  });
  const WarLayout layout = LayOutWarPicture(picture);
  ASSERT_EQ(layout.edges.size(), 2u);
  // Compares two edges of one layout: 16 lines give three times the plain width and 1 line gives
  // the plain width, whatever that width is.
  EXPECT_NEAR(layout.edges[0].style.width, 3 * layout.edges[1].style.width, 1e-9);
}

TEST(QuadsOverlapTest, Cases) {
  // Corners go round the box in order, as in the other quads here, so neighbouring points form its
  // sides.
  const auto box = [](double x, double y, double w, double h) {
    return Quad{Point{x, y}, Point{x + w, y}, Point{x + w, y + h}, Point{x, y + h}};
  };
  // Covers |x - 5| + |y - 5| <= 5. The box at (8, 8) starts at 3 + 3 = 6 and is apart, though the
  // upright bounds of the two overlap; the one at (6, 6) starts at 1 + 1 = 2 and is inside.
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
    // The answer must not depend on which quad comes first.
    EXPECT_EQ(QuadsOverlap(c.b, c.a), c.overlap) << c.what << ", reversed";
  }
}

}  // namespace
