// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/picture/war_picture.h"

namespace tumult {

// Where everything of a war picture goes: one layout that every painter draws (the SVG and PNG
// writers, the window), so all of them show the same picture. Coordinates are pixels, x to the
// right and y downwards; angles are degrees, clockwise on screen. Texts are UTF-8.

struct Point {
  double x = 0, y = 0;
};

using Quad = std::array<Point, 4>;  // a rectangle, maybe turned, corner by corner

struct NodeShape {
  Point centre;
  double radius = 0;
  std::string fill, stroke;  // "#rrggbb"
  // A race of several coloured blocs: their colours, drawn as that many equal segments of its
  // disc clockwise from the top (of its ring for a hollow race); empty for one bloc or none.
  std::vector<std::string> segments;
  bool hollow = false;  // out of the game: filled white, ringed
  bool listed = false;  // in the list beside the circle, not on it
};

// Where segment k of node begins: degrees clockwise on screen from the x axis, from -90 (the
// top); segment k ends where k + 1 begins. Inline: the PNG module draws with it.
inline double SegmentAngle(const NodeShape& node, std::size_t k) {
  const std::size_t count = node.segments.empty() ? 1 : node.segments.size();
  return -90 + 360 * static_cast<double>(k) / static_cast<double>(count);
}
// The point of node's rim at angle degrees (as SegmentAngle gives them).
Point RimPoint(const NodeShape& node, double angle);

enum class TextAlign { kStart, kMiddle, kEnd };

// A race's name: drawn with its baseline through anchor, turned by angle around anchor, and
// starting, centred or ending there. box holds the whole text whatever the font does.
struct LabelShape {
  std::string text;
  Point anchor;
  double angle = 0;
  TextAlign align = TextAlign::kStart;
  Quad box;
};

struct LineStyle {
  std::string colour;  // "#rrggbb"
  double width = 1;
  bool dashed = false;
};

using Head = std::array<Point, 3>;  // an arrow head: its tip first

// One line of the picture (picture.lines[line]) as a cubic Bezier curve from -> to, with its
// heads (one, or two for a mutual war).
struct EdgeShape {
  int line = 0;
  Point from, control1, control2, to;
  std::vector<Head> heads;
  LineStyle style;
};

// A legend line: a sample (a line at -> line_to in a state's style with its heads, or a
// colour swatch: a disc around at) and its text.
struct LegendItem {
  enum class Sample { kLine, kSwatch, kNone };
  Sample sample = Sample::kNone;
  Point at;
  Point line_to;             // kLine
  LineStyle style;           // kLine
  std::vector<Head> heads;   // kLine
  std::string fill;          // kSwatch
  std::string stroke;        // kSwatch: its ring, empty for none
  double swatch_radius = 6;  // kSwatch
  std::string text;
  Point text_anchor;  // the text's baseline start
};

struct WarLayout {
  double width = 0, height = 0;
  std::string font_family = "DejaVu Sans";  // shows Cyrillic; painters fall back to sans-serif
  double font_size = 12;                    // of the labels and the legend
  double title_size = 16;
  std::string title;
  Point title_anchor;
  Point circle_centre;  // of the circle through the centres of its races
  double circle_radius = 0;
  std::vector<int> order;        // the races around the circle, clockwise from the top
  std::vector<NodeShape> nodes;  // by race index, the listed ones too
  std::vector<LabelShape> labels;
  std::string list_title;  // over the races listed beside the circle; empty when none is
  Point list_title_anchor;
  std::vector<EdgeShape> edges;  // in picture.lines' order
  std::vector<LegendItem> legend;
};

// The most races a picture puts all on its circle. A larger picture puts there only the races
// with a line (fire in the turn or the previous one), in an order that sets enemies far apart,
// and lists the others beside it.
inline constexpr std::size_t kAllOnTheCircle = 40;

// How a line of state is drawn in a picture of races races, intensity its report lines of fire.
// The width grows with the logarithm of the intensity: w (1.6 px, 0.9 px over 100 races) for one
// line, no intensity or none, then w * (1 + log2(lines) / 2), so each fourfold of lines adds a
// w, up to 4 w at 64 lines and more.
LineStyle WarLineStyle(WarState state, std::size_t races,
                       std::optional<std::int64_t> intensity = std::nullopt);
// The intensity at which WarLineStyle's width stops growing.
inline constexpr std::int64_t kWidestIntensity = 64;
// The colour of the picture's inferred bloc b (counted from 0), the same in every painter: ten
// colours told apart (the picture colours kColouredBlocs blocs), none of them a line's or the
// colour of a race of no bloc.
const char* BlocColour(std::size_t bloc);
// The colour of a race of no coloured bloc.
const char* RaceColour();
// The legend's line over the inferred blocs: "blocs inferred from turns a-b".
std::string BlocsHeading(const WarPicture& picture);
// The legend's line under the coloured blocs for the blocs not coloured: "and 4 more blocs",
// "and more than 990 more blocs" for a truncated reading; empty when none are left out.
std::string MoreBlocsText(const WarPicture& picture);

// Lays out picture: the races on a circle, a bloc's races side by side, names outside the
// circle where no two meet (the same picture always gives the same layout). Up to
// kAllOnTheCircle races stand in an order that crosses fewer lines than the table's order when it
// can, the legend below; a larger picture sets the races with a line far from their enemies
// (FarApartOrder), lists the others in columns to the right of the circle and has the legend
// right of those, so that it keeps to a window's shape. The legend names every colour drawn.
WarLayout LayOutWarPicture(const WarPicture& picture);

// The pairs of lines that cross inside the circle when the races stand in order (race indexes,
// clockwise): two chords cross when exactly one end of one lies strictly between the ends of the
// other. Loops and repeated pairs count once.
long long CountCrossings(const WarPicture& picture, const std::vector<int>& order);

// True when the two rectangles share a point of their inside (touching edges do not count).
bool QuadsOverlap(const Quad& a, const Quad& b);

}  // namespace tumult
