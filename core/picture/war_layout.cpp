// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/war_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>
#include <utility>

#include "core/picture/far_apart_order.h"
#include "lib/cp1251.h"

namespace tumult {

namespace {

constexpr double kPi = std::numbers::pi;
// A label's height, a line of text, as a multiple of its font size.
constexpr double kLineHeight = 1.3;

}  // namespace

// Colours a reader tells apart at a glance, also printed in grey: red for what is new, near
// black for what goes on, light grey dashes for what ended.
LineStyle WarLineStyle(WarState state, std::size_t races, std::optional<std::int64_t> intensity) {
  double width = races > 100 ? 0.9 : 1.6;
  if (intensity && *intensity > 1) {
    width *= 1 + std::log2(static_cast<double>(std::min(*intensity, kWidestIntensity))) / 2;
  }
  switch (state) {
    case WarState::kNew:
      return {"#d62728", width, false};
    case WarState::kOngoing:
      return {"#333333", width, false};
    case WarState::kEnded:
      return {"#9a9a9a", width, true};
  }
  return {};
}

namespace {

constexpr const char* kBlocColours[] = {"#e6ab02", "#1b9e77", "#7570b3", "#e7298a", "#66a61e",
                                        "#a6761d", "#17becf", "#bcbd22", "#ff7f0e", "#f7b6d2"};
static_assert(std::size(kBlocColours) == kColouredBlocs);
constexpr const char* kRaceColour = "#4a7ab5";
constexpr const char* kRaceStroke = "#1f3b5c";
constexpr const char* kHollow = "#ffffff";

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double Length(Point a) { return std::hypot(a.x, a.y); }
Point Unit(double radians) { return {std::cos(radians), std::sin(radians)}; }
Point Turned(Point a) { return {-a.y, a.x}; }  // a quarter turn clockwise on screen

// A text's width in the label font, from the count of characters: DejaVu Sans's letters are at
// most some 0.7 em wide on average over a name, so the boxes hold the drawn names.
double TextWidth(const std::string& utf8, double font_size) {
  std::size_t characters = 0;
  for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return static_cast<double>(characters) * 0.7 * font_size;
}

// The units placed on the circle: each bloc's races together (a race of several blocs with
// the first), every other race alone; in the order of their first races.
std::vector<std::vector<int>> Units(const WarPicture& picture) {
  const int races = static_cast<int>(picture.races.size());
  std::vector<int> unit_of(races, -1);
  std::vector<std::vector<int>> units;
  for (const std::vector<int>& bloc : picture.blocs) {
    std::vector<int> members;
    for (const int race : bloc) {
      if (unit_of[race] < 0) members.push_back(race);
    }
    if (members.empty()) continue;
    for (const int race : members) unit_of[race] = static_cast<int>(units.size());
    units.push_back(std::move(members));
  }
  for (int race = 0; race < races; ++race) {
    if (unit_of[race] < 0) units.push_back({race});
  }
  std::sort(units.begin(), units.end(),
            [](const auto& a, const auto& b) { return a.front() < b.front(); });
  return units;
}

// The units at war with each unit, each list ascending.
std::vector<std::vector<int>> UnitNeighbours(const WarPicture& picture,
                                             const std::vector<std::vector<int>>& units) {
  std::vector<int> unit_of(picture.races.size());
  for (std::size_t u = 0; u < units.size(); ++u) {
    for (const int race : units[u]) unit_of[race] = static_cast<int>(u);
  }
  std::vector<std::vector<int>> neighbours(units.size());
  for (const WarLine& line : picture.lines) {
    const int a = unit_of[line.shooter], b = unit_of[line.target];
    if (a == b) continue;
    neighbours[a].push_back(b);
    neighbours[b].push_back(a);
  }
  for (auto& list : neighbours) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  return neighbours;
}

// The units walked breadth first along the wars, each component from its first unit and
// neighbours in table order: races at war come to stand near each other.
std::vector<int> WalkedUnits(const std::vector<std::vector<int>>& neighbours) {
  std::vector<bool> seen(neighbours.size(), false);
  std::vector<int> order;
  for (std::size_t start = 0; start < neighbours.size(); ++start) {
    if (seen[start]) continue;
    std::queue<int> queue;
    queue.push(static_cast<int>(start));
    seen[start] = true;
    while (!queue.empty()) {
      const int u = queue.front();
      queue.pop();
      order.push_back(u);
      for (const int v : neighbours[u]) {
        if (!seen[v]) {
          seen[v] = true;
          queue.push(v);
        }
      }
    }
  }
  return order;
}

// One step of smoothing: every unit at war moves to the mean place, on the circle, of the
// units it is at war with; the others keep theirs. Ties keep the earlier order.
std::vector<int> SmoothedUnits(const std::vector<int>& order,
                               const std::vector<std::vector<int>>& neighbours) {
  const std::size_t m = order.size();
  std::vector<double> place(m);
  for (std::size_t k = 0; k < m; ++k) place[order[k]] = static_cast<double>(k);
  std::vector<double> key(m);
  for (std::size_t u = 0; u < m; ++u) {
    double x = 0, y = 0;
    for (const int v : neighbours[u]) {
      x += std::cos(2 * kPi * place[v] / static_cast<double>(m));
      y += std::sin(2 * kPi * place[v] / static_cast<double>(m));
    }
    key[u] = place[u];
    if (std::hypot(x, y) > 1e-9) {
      const double turn = std::atan2(y, x) / (2 * kPi);
      key[u] = (turn < 0 ? turn + 1 : turn) * static_cast<double>(m);
    }
  }
  std::vector<int> smoothed = order;
  std::stable_sort(smoothed.begin(), smoothed.end(),
                   [&key](int a, int b) { return key[a] < key[b]; });
  return smoothed;
}

std::vector<int> RacesOf(const std::vector<int>& unit_order,
                         const std::vector<std::vector<int>>& units) {
  std::vector<int> order;
  for (const int u : unit_order) order.insert(order.end(), units[u].begin(), units[u].end());
  return order;
}

// start smoothed for as long as each step crosses fewer lines; crossings receives the count.
std::vector<int> Refined(std::vector<int> start, const WarPicture& picture,
                         const std::vector<std::vector<int>>& units,
                         const std::vector<std::vector<int>>& neighbours, long long& crossings) {
  crossings = CountCrossings(picture, RacesOf(start, units));
  for (int step = 0; step < 8 && crossings > 0; ++step) {
    std::vector<int> smoothed = SmoothedUnits(start, neighbours);
    const long long count = CountCrossings(picture, RacesOf(smoothed, units));
    if (count >= crossings) break;
    start = std::move(smoothed);
    crossings = count;
  }
  return start;
}

// The circle's order: of the table's order and the walk along the wars, each refined, the one
// that crosses fewer lines (the table's on a tie).
std::vector<int> CircleOrder(const WarPicture& picture) {
  const std::vector<std::vector<int>> units = Units(picture);
  const std::vector<std::vector<int>> neighbours = UnitNeighbours(picture, units);
  std::vector<int> table(units.size());
  for (std::size_t u = 0; u < units.size(); ++u) table[u] = static_cast<int>(u);
  long long table_crossings = 0, walked_crossings = 0;
  const std::vector<int> from_table =
      Refined(std::move(table), picture, units, neighbours, table_crossings);
  const std::vector<int> from_walk =
      Refined(WalkedUnits(neighbours), picture, units, neighbours, walked_crossings);
  return RacesOf(walked_crossings < table_crossings ? from_walk : from_table, units);
}

// The circle's order of a large picture: the races with a line, each bloc's together, set far
// from their enemies.
std::vector<int> FarOrder(const WarPicture& picture, const std::vector<bool>& on_circle) {
  std::vector<std::vector<int>> units;
  for (std::vector<int>& unit : Units(picture)) {
    std::erase_if(unit, [&on_circle](int race) { return !on_circle[race]; });
    if (!unit.empty()) units.push_back(std::move(unit));
  }
  std::vector<std::pair<int, int>> wars;
  for (const WarLine& line : picture.lines) {
    if (line.shooter != line.target) wars.emplace_back(line.shooter, line.target);
  }
  return FarApartOrder(units, wars, picture.races.size());
}

// The corners of the rectangle along direction from start, length long and height high,
// centred on the direction's line.
Quad AlongQuad(Point start, Point direction, double length, double height) {
  const Point side = Turned(direction) * (height / 2);
  const Point end = start + direction * length;
  return {start - side, end - side, end + side, start + side};
}

Quad AxisQuad(double left, double top, double right, double bottom) {
  return {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}};
}

bool AnyOverlap(const std::vector<LabelShape>& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      if (QuadsOverlap(labels[i].box, labels[j].box)) return true;
    }
  }
  return false;
}

struct Circle {
  Point centre;
  double radius = 0;  // through the races' centres
  double node_radius = 0;
  double label_gap = 0;  // between a race and its name

  // Where the name of the race in that direction from the centre starts.
  Point LabelStart(const Point& direction) const {
    return centre + direction * (radius + node_radius + label_gap);
  }
};

// Names written level beside their races, as long as none meets another.
std::vector<LabelShape> LevelLabels(const std::vector<std::string>& names,
                                    const std::vector<double>& angles, const Circle& circle,
                                    double font_size) {
  std::vector<LabelShape> labels;
  const double height = font_size * kLineHeight;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Point direction = Unit(angles[i]);
    const Point at = circle.LabelStart(direction);
    const double width = TextWidth(names[i], font_size);
    LabelShape label;
    label.text = names[i];
    double left = at.x, top = at.y - height / 2;
    if (direction.x > 0.35) {
      label.align = TextAlign::kStart;
    } else if (direction.x < -0.35) {
      label.align = TextAlign::kEnd;
      left = at.x - width;
    } else {
      label.align = TextAlign::kMiddle;
      left = at.x - width / 2;
      top = direction.y < 0 ? at.y - height : at.y;
    }
    label.anchor = {label.align == TextAlign::kEnd      ? left + width
                    : label.align == TextAlign::kMiddle ? at.x
                                                        : left,
                    top + height / 2 + 0.35 * font_size};
    label.box = AxisQuad(left, top, left + width, top + height);
    labels.push_back(std::move(label));
  }
  return labels;
}

// Names written along the rays from the centre, reading left to right on either half.
std::vector<LabelShape> RadialLabels(const std::vector<std::string>& names,
                                     const std::vector<double>& angles, const Circle& circle,
                                     double font_size) {
  std::vector<LabelShape> labels;
  const double height = font_size * kLineHeight;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Point direction = Unit(angles[i]);
    const Point start = circle.LabelStart(direction);
    LabelShape label;
    label.text = names[i];
    label.box = AlongQuad(start, direction, TextWidth(names[i], font_size), height);
    const bool left_half = direction.x < 0;
    label.angle = angles[i] * 180 / kPi + (left_half ? 180 : 0);
    label.align = left_half ? TextAlign::kEnd : TextAlign::kStart;
    // The baseline lies below the middle line in the text's own turned frame.
    const Point text_down = Turned(left_half ? direction * -1 : direction);
    label.anchor = start + text_down * (0.35 * font_size);
    labels.push_back(std::move(label));
  }
  return labels;
}

Head HeadAt(Point tip, Point towards_tip, double length) {
  const double norm = Length(towards_tip);
  const Point along = norm > 0 ? towards_tip * (1 / norm) : Point{1, 0};
  const Point base = tip - along * length;
  const Point side = Turned(along) * (length * 0.45);
  return {tip, base + side, base - side};
}

EdgeShape EdgeOf(const WarPicture& picture, std::size_t index, const Circle& circle,
                 const std::vector<NodeShape>& nodes, const std::vector<double>& angles) {
  const WarLine& line = picture.lines[index];
  EdgeShape edge;
  edge.line = static_cast<int>(index);
  edge.style = WarLineStyle(line.state, picture.races.size(), line.intensity);
  const double head = picture.races.size() > 100 ? 6 : 9;
  const Point s = nodes[line.shooter].centre, t = nodes[line.target].centre;
  const double r = circle.node_radius;
  if (line.shooter == line.target) {
    // A loop turned towards the centre, clear of the names outside.
    const double angle = angles[line.shooter] + kPi;
    const double reach = std::max(4 * r, 16.0);
    edge.from = s + Unit(angle - 0.6) * r;
    edge.to = s + Unit(angle + 0.6) * r;
    edge.control1 = s + Unit(angle - 0.7) * reach;
    edge.control2 = s + Unit(angle + 0.7) * reach;
    edge.heads.push_back(HeadAt(edge.to, edge.to - edge.control2, head));
    return edge;
  }
  const Point d = t - s;
  const double length = Length(d);
  const Point along = length > 0 ? d * (1 / length) : Point{1, 0};
  edge.from = s + along * r;
  edge.to = t - along * r;
  const Point span = edge.to - edge.from;
  // An ended arrow bends to its left, off the straight line a war going on between the same two
  // races would take.
  const Point bend = line.state == WarState::kEnded ? Turned(along) * (-0.12 * length) : Point{};
  edge.control1 = edge.from + span * (1.0 / 3) + bend;
  edge.control2 = edge.from + span * (2.0 / 3) + bend;
  edge.heads.push_back(HeadAt(edge.to, edge.to - edge.control2, head));
  if (line.mutual) edge.heads.push_back(HeadAt(edge.from, edge.from - edge.control1, head));
  return edge;
}

// What the races of a picture draw beside the blocs' colours, so that the legend names it.
struct DrawnRaces {
  bool plain = false;     // a race of no coloured bloc, in the race colour
  bool hollow = false;    // a race out of the game
  bool segments = false;  // a race of several blocs
};

DrawnRaces DrawnOf(const std::vector<NodeShape>& nodes) {
  DrawnRaces drawn;
  for (const NodeShape& node : nodes) {
    drawn.plain = drawn.plain || node.fill == kRaceColour;
    drawn.hollow = drawn.hollow || node.hollow;
    drawn.segments = drawn.segments || !node.segments.empty();
  }
  return drawn;
}

// The legend, its lines from top down at left.
std::vector<LegendItem> Legend(const WarPicture& picture, const DrawnRaces& drawn, double left,
                               double top, double font_size) {
  const std::size_t races = picture.races.size();
  std::vector<LegendItem> items;
  const auto line_item = [&](WarState state, int heads, std::string text) {
    LegendItem item;
    item.sample = LegendItem::Sample::kLine;
    item.style = WarLineStyle(state, races);
    item.style.width = std::max(item.style.width, 1.4);
    item.heads.resize(static_cast<std::size_t>(heads));
    item.text = std::move(text);
    items.push_back(std::move(item));
  };
  const auto swatch = [&](std::string fill, std::string stroke, std::string text) {
    LegendItem item;
    item.sample = LegendItem::Sample::kSwatch;
    item.fill = std::move(fill);
    item.stroke = std::move(stroke);
    item.text = std::move(text);
    items.push_back(std::move(item));
  };
  const auto text_item = [&](std::string text) {
    LegendItem item;
    item.text = std::move(text);
    items.push_back(std::move(item));
  };
  const std::string previous =
      picture.previous_turn ? "turn " + std::to_string(*picture.previous_turn) : "";
  line_item(WarState::kNew, 1,
            picture.previous_turn ? "fires on: new since " + previous
                                  : "fires on (no table of the previous turn: all new)");
  if (picture.previous_turn) {
    line_item(WarState::kOngoing, 1, "fires on: going on since " + previous);
    line_item(WarState::kEnded, 1, "fired on in " + previous + ", no longer");
  }
  line_item(WarState::kOngoing, 2, "both fire on each other");
  const bool weighed = std::any_of(picture.lines.begin(), picture.lines.end(),
                                   [](const WarLine& line) { return line.intensity.has_value(); });
  if (weighed) {
    line_item(WarState::kOngoing, 1,
              "wider for more report lines of fire: 1, 4, 16, " + std::to_string(kWidestIntensity) +
                  " or more");
    items.back().style = WarLineStyle(WarState::kOngoing, races, kWidestIntensity);
  }
  if (drawn.plain)
    swatch(kRaceColour, kRaceStroke,
           picture.blocs.empty() ? "race" : "race of none of the blocs below");
  if (drawn.hollow) swatch(kHollow, kRaceStroke, "race out of the game (_RIP)");
  if (!picture.blocs.empty()) {
    text_item(BlocsHeading(picture));
    for (std::size_t b = 0; b < picture.blocs.size(); ++b) {
      std::string text;
      for (std::size_t k = 0; k < picture.blocs[b].size(); ++k) {
        if (k == 8) {
          text += ", ...";
          break;
        }
        text += (k > 0 ? ", " : "") + Cp1251ToUtf8(picture.races[picture.blocs[b][k]]);
      }
      swatch(BlocColour(b), kRaceStroke, std::move(text));
    }
    if (drawn.segments) text_item("a race of several blocs: a segment of each");
    if (const std::string more = MoreBlocsText(picture); !more.empty()) text_item(more);
  }
  const double step = font_size * 1.8;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const double middle = top + step * (static_cast<double>(i) + 0.5);
    LegendItem& item = items[i];
    item.at = {item.sample == LegendItem::Sample::kSwatch ? left + 17 : left, middle};
    if (item.sample == LegendItem::Sample::kLine) {
      item.line_to = {item.at.x + 34, middle};
      item.heads[0] = HeadAt(item.line_to, item.line_to - item.at, 8);
      if (item.heads.size() == 2) item.heads[1] = HeadAt(item.at, item.at - item.line_to, 8);
    }
    item.text_anchor = {item.sample == LegendItem::Sample::kNone ? left : left + 44,
                        middle + 0.35 * font_size};
  }
  return items;
}

}  // namespace

long long CountCrossings(const WarPicture& picture, const std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  std::vector<int> place(n);
  for (int k = 0; k < n; ++k) place[order[k]] = k;
  // chords[a][b]: one chord between places a < b; prefix sums answer "how many chords start
  // left of c and end strictly inside (c, d)" at once, so the count costs n^2, not lines^2.
  std::vector<std::vector<char>> chords(n, std::vector<char>(n, 0));
  std::vector<std::pair<int, int>> list;
  for (const WarLine& line : picture.lines) {
    int a = place[line.shooter], b = place[line.target];
    if (a == b) continue;
    if (a > b) std::swap(a, b);
    if (!chords[a][b]) list.emplace_back(a, b);
    chords[a][b] = 1;
  }
  // sum[a + 1][b + 1]: chords with start <= a and end <= b.
  std::vector<std::vector<long long>> sum(n + 1, std::vector<long long>(n + 1, 0));
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      sum[a + 1][b + 1] = chords[a][b] + sum[a][b + 1] + sum[a + 1][b] - sum[a][b];
    }
  }
  long long crossings = 0;
  for (const auto& [c, d] : list) {
    // Chords (a, b) with a < c < b < d.
    crossings += sum[c][d] - sum[c][c + 1];
  }
  return crossings;
}

bool QuadsOverlap(const Quad& a, const Quad& b) {
  // Separating axes: the rectangles are apart when the shadows of the two on some edge's
  // normal do not overlap.
  for (const Quad* quad : {&a, &b}) {
    for (int i = 0; i < 2; ++i) {
      const Point axis = Turned((*quad)[i + 1] - (*quad)[i]);
      double min_a = 1e300, max_a = -1e300, min_b = 1e300, max_b = -1e300;
      for (const Point p : a) {
        const double v = p.x * axis.x + p.y * axis.y;
        min_a = std::min(min_a, v);
        max_a = std::max(max_a, v);
      }
      for (const Point p : b) {
        const double v = p.x * axis.x + p.y * axis.y;
        min_b = std::min(min_b, v);
        max_b = std::max(max_b, v);
      }
      const double slack = 1e-9 * (std::abs(max_a) + std::abs(max_b) + 1);
      if (max_a <= min_b + slack || max_b <= min_a + slack) return false;
    }
  }
  return true;
}

Point RimPoint(const NodeShape& node, double angle) {
  return node.centre + Unit(angle * kPi / 180) * node.radius;
}

const char* RaceColour() { return kRaceColour; }

const char* BlocColour(std::size_t bloc) { return kBlocColours[bloc % std::size(kBlocColours)]; }

std::string BlocsHeading(const WarPicture& picture) {
  const std::vector<std::int32_t>& turns = picture.bloc_turns;
  std::string range;
  if (!turns.empty()) range = std::to_string(turns.front());
  if (!turns.empty() && turns.back() != turns.front()) range += "-" + std::to_string(turns.back());
  return "blocs inferred from turns " + range;
}

std::string MoreBlocsText(const WarPicture& picture) {
  if (picture.more_blocs == 0 && !picture.blocs_truncated) return "";
  return std::string("and ") + (picture.blocs_truncated ? "more than " : "") +
         std::to_string(picture.more_blocs) + " more " +
         (picture.more_blocs == 1 && !picture.blocs_truncated ? "bloc" : "blocs");
}

WarLayout LayOutWarPicture(const WarPicture& picture) {
  WarLayout layout;
  const std::size_t n = picture.races.size();
  const bool large = n > kAllOnTheCircle;
  layout.font_size = n > 100 ? 10 : 12;
  const double font = layout.font_size;
  const double height = font * kLineHeight;

  std::vector<bool> on_circle(n, !large);
  for (const WarLine& line : picture.lines) on_circle[line.shooter] = on_circle[line.target] = true;
  layout.order = large ? FarOrder(picture, on_circle) : CircleOrder(picture);
  const std::size_t m = layout.order.size();

  std::vector<std::string> names(n);
  for (std::size_t i = 0; i < n; ++i) names[i] = Cp1251ToUtf8(picture.races[i]);
  // The circle's races in its order, their names and directions.
  std::vector<std::string> circle_names(m);
  std::vector<double> angles(m);
  double widest = 0;
  for (std::size_t k = 0; k < m; ++k) {
    circle_names[k] = names[layout.order[k]];
    widest = std::max(widest, TextWidth(circle_names[k], font));
    angles[k] = -kPi / 2 + 2 * kPi * static_cast<double>(k) / static_cast<double>(m);
  }

  Circle circle;
  circle.node_radius = m > 100 ? 4 : m > 30 ? 6 : 9;
  circle.label_gap = 6;
  // Radial names need their inner ends a name's height apart, with room to spare.
  const double radial_radius =
      m > 1 ? 1.15 * height / (2 * std::sin(kPi / static_cast<double>(m))) : 0;
  circle.radius = std::max(140.0, radial_radius);
  std::vector<LabelShape> labels;
  bool level = false;
  // Level names read best; a few larger circles are tried for them before the names turn.
  if (m <= kAllOnTheCircle) {
    for (int attempt = 0; attempt < 6 && !level; ++attempt) {
      labels = LevelLabels(circle_names, angles, circle, font);
      level = !AnyOverlap(labels);
      if (!level) circle.radius *= 1.2;
    }
    if (!level) circle.radius = std::max(140.0, radial_radius);
  }
  // Level names stand beside the races left and right, above and below them only a line high.
  const double reach = circle.radius + circle.node_radius + circle.label_gap + 12;
  const double half_width = std::max(reach + widest, 240.0);
  const double half_height = std::max(reach + (level ? height : widest), 180.0);
  const double title_height = 44;
  circle.centre = {half_width, title_height + half_height};
  layout.circle_centre = circle.centre;
  layout.circle_radius = circle.radius;
  const double circle_right = 2 * half_width;  // its margin included
  double right = 0;  // of what stands beside the circle, before its margin
  double bottom = title_height + 2 * half_height;

  labels = level ? LevelLabels(circle_names, angles, circle, font)
                 : RadialLabels(circle_names, angles, circle, font);
  layout.nodes.resize(n);
  layout.labels.resize(n);
  for (std::size_t k = 0; k < m; ++k) {
    const int race = layout.order[k];
    layout.nodes[race].centre = circle.centre + Unit(angles[k]) * circle.radius;
    layout.nodes[race].radius = circle.node_radius;
    layout.labels[race] = std::move(labels[k]);
  }
  std::vector<double> race_angles(n, 0);  // where a loop turns: towards the centre
  for (std::size_t k = 0; k < m; ++k) race_angles[layout.order[k]] = angles[k];

  // The races of no line, in columns right of the circle as high as it, in table order.
  std::vector<int> listed;
  for (std::size_t i = 0; i < n; ++i) {
    if (!on_circle[i]) listed.push_back(static_cast<int>(i));
  }
  if (!listed.empty()) {
    const double left = circle_right + 8;
    const double row = font * 1.6, disc = 4;
    double widest_listed = 0;
    for (const int race : listed)
      widest_listed = std::max(widest_listed, TextWidth(names[race], font));
    const double first = title_height + row;
    const std::size_t rows =
        std::max<std::size_t>(1, static_cast<std::size_t>((bottom - first) / row));
    const double column_width = 2 * disc + 6 + widest_listed + 16;
    const std::string count = std::to_string(listed.size());
    layout.list_title =
        count + (listed.size() == 1 ? " race" : " races") + " with no fire in turn " +
        (picture.previous_turn ? std::to_string(*picture.previous_turn) + " or " : "") +
        std::to_string(picture.turn);
    layout.list_title_anchor = {left, title_height + 0.35 * font};
    right = std::max(right, left + TextWidth(layout.list_title, font));
    for (std::size_t k = 0; k < listed.size(); ++k) {
      const double x = left + static_cast<double>(k / rows) * column_width;
      const double y = first + row * (static_cast<double>(k % rows) + 0.5);
      NodeShape& node = layout.nodes[listed[k]];
      node.centre = {x + disc, y};
      node.radius = disc;
      node.listed = true;
      LabelShape& label = layout.labels[listed[k]];
      label.text = names[listed[k]];
      const double start = x + 2 * disc + 6, width = TextWidth(label.text, font);
      label.anchor = {start, y + 0.35 * font};
      label.box = AxisQuad(start, y - height / 2, start + width, y + height / 2);
      right = std::max(right, start + width);
      bottom = std::max(bottom, y + row / 2);
    }
  }

  // Each race in its first bloc's colour, in segments of every bloc's for a race of several.
  std::vector<std::vector<int>> blocs_of(n);
  for (std::size_t b = 0; b < picture.blocs.size(); ++b) {
    for (const int race : picture.blocs[b]) blocs_of[race].push_back(static_cast<int>(b));
  }
  for (std::size_t i = 0; i < n; ++i) {
    NodeShape& node = layout.nodes[i];
    const bool in_bloc = !blocs_of[i].empty();
    node.fill = in_bloc ? BlocColour(blocs_of[i].front()) : kRaceColour;
    node.stroke = kRaceStroke;
    if (blocs_of[i].size() > 1) {
      for (const int b : blocs_of[i]) node.segments.push_back(BlocColour(b));
    }
    // A race out of the game is drawn hollow, ringed in its bloc's colour when it has one.
    if (picture.races[i] != picture.columns[i]) {
      node.stroke = in_bloc ? node.fill : node.stroke;
      node.fill = kHollow;
      node.hollow = true;
    }
  }
  for (std::size_t i = 0; i < picture.lines.size(); ++i) {
    layout.edges.push_back(EdgeOf(picture, i, circle, layout.nodes, race_angles));
  }

  layout.title = Cp1251ToUtf8(picture.game) + ", turn " + std::to_string(picture.turn);
  layout.title_anchor = {16, 28};
  // A large picture has its legend at the right, a small one below the circle.
  const double legend_left = large ? std::max(circle_right, right) + 24 : 16;
  const double legend_top = large ? title_height : bottom;
  layout.legend = Legend(picture, DrawnOf(layout.nodes), legend_left, legend_top, font);
  for (const LegendItem& item : layout.legend) {
    right = std::max(right, item.text_anchor.x + TextWidth(item.text, font));
  }
  const double legend_bottom = legend_top + font * 1.8 * static_cast<double>(layout.legend.size());
  layout.width = std::max(circle_right, right + 16);
  layout.height = std::max(bottom, legend_bottom) + 16;
  return layout;
}

}  // namespace tumult
