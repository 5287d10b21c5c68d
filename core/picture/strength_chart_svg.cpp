// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/strength_chart_svg.h"

#include "core/picture/markup_text.h"

namespace tumult {

namespace {

// Turns a laid-out chart into SVG text by appending to one string, computing no layout beyond
// small text offsets and the size of marks. The public function at the end opens the root element,
// paints the background and title, then has the axes, the lines and the legend append their groups
// in that order. SVG paints later elements over earlier ones, so the order of calls is also the
// stacking order. The chart's strings pass through EscapeMarkup, either directly or inside the
// attribute helpers, so a name holding markup characters cannot break the document.
std::string Attribute(std::string_view name, std::string_view utf8) {
  return std::string(" ") + std::string(name) + "=\"" + EscapeMarkup(utf8) + "\"";
}

std::string Attribute(std::string_view name, double pixels) {
  return Attribute(name, PixelText(pixels));
}

std::string PointText(Point p) { return PixelText(p.x) + "," + PixelText(p.y); }

void Axes(std::string& svg, const StrengthChart& chart) {
  svg += "<g class=\"axes\" stroke=\"#e2e2e2\">\n";
  for (const ChartTick& tick : chart.value_ticks) {
    svg += "<line" + Attribute("x1", chart.left) + Attribute("y1", tick.at) +
           Attribute("x2", chart.right) + Attribute("y2", tick.at) + "/>";
  }
  // Follows the grid lines so that the darker frame covers their ends; its own stroke overrides
  // the group's light grey.
  svg += "\n<path fill=\"none\" stroke=\"#555555\"" +
         Attribute("d", "M" + PointText({chart.left, chart.top}) + " L" +
                            PointText({chart.left, chart.bottom}) + " L" +
                            PointText({chart.right, chart.bottom})) +
         "/>\n</g>\n<g class=\"ticks\" fill=\"#333333\">\n";
  for (const ChartTick& tick : chart.value_ticks) {
    svg += "<text text-anchor=\"end\"" + Attribute("x", chart.left - 6) +
           Attribute("y", tick.at + chart.font_size / 3) + ">" + EscapeMarkup(tick.text) +
           "</text>";
  }
  svg += "\n";
  for (const ChartTick& tick : chart.turn_ticks) {
    svg += "<text text-anchor=\"middle\"" + Attribute("x", tick.at) +
           Attribute("y", chart.bottom + chart.font_size + 6) + ">" + EscapeMarkup(tick.text) +
           "</text>";
  }
  svg += "\n<text text-anchor=\"end\"" + Attribute("x", chart.right) +
         Attribute("y", chart.bottom + 2 * chart.font_size + 10) + ">turn</text>\n</g>\n";
}

// The cross that ends a dead race's line.
std::string DeathMark(Point at, const std::string& colour) {
  // Half the cross's width: at (50, 30) the strokes run from (46, 26) to (54, 34) and from (46,
  // 34) to (54, 26).
  const double r = 4;
  return "<path class=\"died\" fill=\"none\" stroke-width=\"2\"" + Attribute("stroke", colour) +
         Attribute("d", "M" + PointText({at.x - r, at.y - r}) + " L" +
                            PointText({at.x + r, at.y + r}) + " M" +
                            PointText({at.x - r, at.y + r}) + " L" +
                            PointText({at.x + r, at.y - r})) +
         "/>";
}

void Lines(std::string& svg, const StrengthChart& chart) {
  svg += "<g class=\"lines\" fill=\"none\" stroke-width=\"1.5\" stroke-linejoin=\"round\">\n";
  for (const ChartLine& line : chart.lines) {
    // The stroke set here is inherited by the race's polylines, and the title is what a viewer
    // shows on hovering over them.
    svg += "<g class=\"race\"" + Attribute("data-race", line.name) +
           Attribute("stroke", line.colour) + "><title>" + EscapeMarkup(line.name) + "</title>";
    for (const std::vector<ChartPoint>& run : line.runs) {
      // A polyline of a single point would draw nothing; the dot needs its own fill because the
      // group sets none.
      if (run.size() == 1) {
        svg += "<circle r=\"2\"" + Attribute("cx", run[0].at.x) + Attribute("cy", run[0].at.y) +
               Attribute("fill", line.colour) + "/>";
        continue;
      }
      std::string points;
      for (const ChartPoint& point : run)
        points += (points.empty() ? "" : " ") + PointText(point.at);
      svg += "<polyline" + Attribute("points", points) + "/>";
    }
    // A race without runs has no place for the mark; otherwise the last run must hold a point, as
    // back() on an empty one is undefined.
    if (line.died_turn && !line.runs.empty())
      svg += DeathMark(line.runs.back().back().at, line.colour);
    svg += "</g>\n";
  }
  svg += "</g>\n";
}

void Legend(std::string& svg, const StrengthChart& chart) {
  if (chart.legend.empty()) return;
  svg += "<g class=\"legend\">\n";
  for (const LegendItem& item : chart.legend) {
    svg += "<circle" + Attribute("cx", item.at.x) + Attribute("cy", item.at.y) +
           Attribute("r", item.swatch_radius) + Attribute("fill", item.fill) + "/><text" +
           Attribute("x", item.text_anchor.x) + Attribute("y", item.text_anchor.y) + ">" +
           EscapeMarkup(item.text) + "</text>\n";
  }
  svg += "</g>\n";
}

}  // namespace

std::string StrengthChartSvg(const StrengthChart& chart, bool standalone) {
  std::string svg;
  // An XML declaration is only allowed at the very start of a document, so it comes before
  // anything else.
  if (standalone) svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attribute("width", chart.width) +
         Attribute("height", chart.height) +
         Attribute("viewBox", "0 0 " + PixelText(chart.width) + " " + PixelText(chart.height)) +
         Attribute("font-family", "'" + chart.font_family + "', sans-serif") +
         Attribute("font-size", chart.font_size) + ">\n<title>" + EscapeMarkup(chart.title) +
         "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n<text" +
         Attribute("x", chart.title_anchor.x) + Attribute("y", chart.title_anchor.y) +
         " font-size=\"14\">" + EscapeMarkup(chart.title) + "</text>\n";
  Axes(svg, chart);
  Lines(svg, chart);
  Legend(svg, chart);
  svg += "</svg>\n";
  return svg;
}

}  // namespace tumult
