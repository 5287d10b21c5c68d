// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/war_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>
#include <utility>

#include "core/messages.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

constexpr double kPi = std::numbers::pi;
// A label's height, a line of text, as a multiple of its font size.
constexpr double kLineHeight = 1.3;

}  // namespace

// Colours a reader tells apart at a glance, also printed in grey: red for what is new, near
// black for what goes on, light grey dashes for what ended.
LineStyle WarLineStyle(WarState state, std::size_t races) {
  const double width = races > 100 ? 0.9 : 1.6;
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

constexpr const char* kBlocColours[] = {"#e6ab02", "#1b9e77", "#7570b3", "#e7298a",
                                        "#66a61e", "#a6761d", "#17becf", "#bcbd22"};
constexpr const char* kRaceColour = "#4a7ab5";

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
  edge.style = WarLineStyle(line.state, picture.races.size());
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

std::vector<LegendItem> Legend(const WarPicture& picture, double top, double font_size) {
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
  const std::string previous =
      picture.previous_turn ? std::to_string(*picture.previous_turn) : std::string();
  line_item(WarState::kNew, 1,
            picture.previous_turn ? FillIn(Tr("fires on: new since turn {1}"), {previous})
                                  : Tr("fires on (no table of the previous turn: all new)"));
  if (picture.previous_turn) {
    line_item(WarState::kOngoing, 1, FillIn(Tr("fires on: going on since turn {1}"), {previous}));
    line_item(WarState::kEnded, 1, FillIn(Tr("fired on in turn {1}, no longer"), {previous}));
  }
  line_item(WarState::kOngoing, 2, Tr("both fire on each other"));
  if (!picture.blocs.empty()) {
    LegendItem heading;
    heading.text = BlocsHeading(picture);
    items.push_back(std::move(heading));
    for (std::size_t b = 0; b < picture.blocs.size(); ++b) {
      LegendItem item;
      item.sample = LegendItem::Sample::kSwatch;
      item.fill = BlocColour(b);
      for (std::size_t k = 0; k < picture.blocs[b].size(); ++k) {
        if (k == 8) {
          item.text += ", ...";
          break;
        }
        item.text += (k > 0 ? ", " : "") + Cp1251ToUtf8(picture.races[picture.blocs[b][k]]);
      }
      items.push_back(std::move(item));
    }
    if (const std::string more = MoreBlocsText(picture); !more.empty()) {
      LegendItem item;
      item.text = more;
      items.push_back(std::move(item));
    }
  }
  const double step = font_size * 1.8;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const double middle = top + step * (static_cast<double>(i) + 0.5);
    LegendItem& item = items[i];
    item.at = {item.sample == LegendItem::Sample::kSwatch ? 33.0 : 16.0, middle};
    if (item.sample == LegendItem::Sample::kLine) {
      item.line_to = {item.at.x + 34, middle};
      item.heads[0] = HeadAt(item.line_to, item.line_to - item.at, 8);
      if (item.heads.size() == 2) item.heads[1] = HeadAt(item.at, item.at - item.line_to, 8);
    }
    items[i].text_anchor = {items[i].sample == LegendItem::Sample::kNone ? 16.0 : 60.0,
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

const char* BlocColour(std::size_t bloc) { return kBlocColours[bloc % std::size(kBlocColours)]; }

std::string BlocsHeading(const WarPicture& picture) {
  const std::vector<std::int32_t>& turns = picture.bloc_turns;
  std::string range;
  if (!turns.empty()) range = std::to_string(turns.front());
  if (!turns.empty() && turns.back() != turns.front()) range += "-" + std::to_string(turns.back());
  return FillIn(Tr("blocs inferred from turns {1}"), {range});
}

std::string MoreBlocsText(const WarPicture& picture) {
  if (picture.more_blocs == 0 && !picture.blocs_truncated) return "";
  const auto more = static_cast<unsigned long>(picture.more_blocs);
  if (picture.blocs_truncated) {
    return FillIn(TrN("and more than {1} more blocs", "and more than {1} more blocs", more),
                  {std::to_string(more)});
  }
  return FillIn(TrN("and {1} more bloc", "and {1} more blocs", more), {std::to_string(more)});
}

WarLayout LayOutWarPicture(const WarPicture& picture) {
  WarLayout layout;
  const std::size_t n = picture.races.size();
  layout.font_size = n > 100 ? 10 : 12;
  const double font = layout.font_size;

  layout.order = CircleOrder(picture);

  std::vector<std::string> names(n);
  double widest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    names[i] = Cp1251ToUtf8(picture.races[i]);
    widest = std::max(widest, TextWidth(names[i], font));
  }
  std::vector<double> angles(n);
  for (std::size_t k = 0; k < n; ++k) {
    angles[layout.order[k]] = -kPi / 2 + 2 * kPi * static_cast<double>(k) / static_cast<double>(n);
  }

  Circle circle;
  circle.node_radius = n > 100 ? 4 : n > 30 ? 6 : 9;
  circle.label_gap = 6;
  const double height = font * kLineHeight;
  // Radial names need their inner ends a name's height apart, with room to spare.
  const double radial_radius =
      n > 1 ? 1.15 * height / (2 * std::sin(kPi / static_cast<double>(n))) : 0;
  circle.radius = std::max(140.0, radial_radius);
  std::vector<LabelShape> labels;
  bool level = false;
  // Level names read best; a few larger circles are tried for them before the names turn.
  if (n <= 40) {
    for (int attempt = 0; attempt < 6 && !level; ++attempt) {
      labels = LevelLabels(names, angles, circle, font);
      level = !AnyOverlap(labels);
      if (!level) circle.radius *= 1.2;
    }
    if (!level) circle.radius = std::max(140.0, radial_radius);
  }
  // Level names stand beside the races left and right, above and below them only a line high.
  const double reach = circle.radius + circle.node_radius + circle.label_gap + 12;
  const double half_width = std::max(reach + widest, 240.0);
  const double half_height = std::max(reach + (level ? font * kLineHeight : widest), 180.0);
  const double title_height = 44;
  circle.centre = {half_width, title_height + half_height};
  layout.width = 2 * half_width;

  if (!level) {
    labels = RadialLabels(names, angles, circle, font);
  } else {
    labels = LevelLabels(names, angles, circle, font);
  }
  layout.labels = std::move(labels);

  std::vector<int> bloc_of(n, -1);
  for (std::size_t b = 0; b < picture.blocs.size(); ++b) {
    for (const int race : picture.blocs[b]) {
      if (bloc_of[race] < 0) bloc_of[race] = static_cast<int>(b);
    }
  }
  layout.nodes.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    NodeShape& node = layout.nodes[i];
    node.centre = circle.centre + Unit(angles[i]) * circle.radius;
    node.radius = circle.node_radius;
    node.fill = bloc_of[i] >= 0 ? BlocColour(bloc_of[i]) : kRaceColour;
    node.stroke = "#1f3b5c";
    // A race out of the game is drawn hollow, ringed in its bloc's colour when it has one.
    if (picture.races[i] != picture.columns[i]) {
      node.stroke = bloc_of[i] >= 0 ? node.fill : node.stroke;
      node.fill = "#ffffff";
    }
  }
  for (std::size_t i = 0; i < picture.lines.size(); ++i) {
    layout.edges.push_back(EdgeOf(picture, i, circle, layout.nodes, angles));
  }

  layout.title =
      FillIn(Tr("{1}, turn {2}"), {Cp1251ToUtf8(picture.game), std::to_string(picture.turn)});
  layout.title_anchor = {16, 28};
  layout.legend = Legend(picture, title_height + 2 * half_height, font);
  for (const LegendItem& item : layout.legend) {
    layout.width = std::max(layout.width, item.text_anchor.x + TextWidth(item.text, font) + 16);
  }
  layout.height =
      title_height + 2 * half_height + font * 1.8 * static_cast<double>(layout.legend.size()) + 16;
  return layout;
}

}  // namespace tumult
