// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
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
};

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
  std::vector<int> order;        // the races around the circle, clockwise from the top
  std::vector<NodeShape> nodes;  // by race index
  std::vector<LabelShape> labels;
  std::vector<EdgeShape> edges;  // in picture.lines' order
  std::vector<LegendItem> legend;
};

// How a line of state is drawn in a picture of races races.
LineStyle WarLineStyle(WarState state, std::size_t races);
// The colour of the picture's inferred bloc b (counted from 0), the same in every painter.
const char* BlocColour(std::size_t bloc);
// The legend's line over the inferred blocs: "blocs inferred from turns a-b".
std::string BlocsHeading(const WarPicture& picture);
// The legend's line under the coloured blocs for the blocs not coloured: "and 4 more blocs",
// "and more than 990 more blocs" for a truncated reading; empty when none are left out.
std::string MoreBlocsText(const WarPicture& picture);

// Lays out picture: the races on a circle, in an order that keeps blocs together and crosses
// fewer lines than the table's order when it can (the same picture always gives the same
// layout), names outside the circle where no two meet, the legend below.
WarLayout LayOutWarPicture(const WarPicture& picture);

// The pairs of lines that cross inside the circle when the races stand in order (race indexes,
// clockwise): two chords cross when exactly one end of one lies strictly between the ends of the
// other. Loops and repeated pairs count once.
long long CountCrossings(const WarPicture& picture, const std::vector<int>& order);

// True when the two rectangles share a point of their inside (touching edges do not count).
bool QuadsOverlap(const Quad& a, const Quad& b);

}  // namespace tumult
