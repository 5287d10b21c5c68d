// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/war_picture_svg.h"

#include <string>
#include <vector>

#include "core/picture/markup_text.h"
#include "lib/cp1251.h"

namespace tumult {

namespace {

// A string of attributes and elements, one small step at a time.
class SvgText {
 public:
  // Takes the text as finished markup and escapes nothing, so names and other data go through Text
  // or Attribute instead.
  SvgText& Raw(std::string_view text) {
    out_ += text;
    return *this;
  }
  // Each attribute brings its own leading blank, so calls can be chained straight after an
  // element's name, but only while its start tag is still open.
  SvgText& Attribute(std::string_view name, std::string_view utf8) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    out_ += EscapeMarkup(utf8);
    out_ += '"';
    return *this;
  }
  SvgText& Attribute(std::string_view name, double pixels) {
    return Attribute(name, PixelText(pixels));
  }
  SvgText& Text(std::string_view utf8) { return Raw(EscapeMarkup(utf8)); }
  // Moves the text out, so it comes last: the builder's content is not to be relied on afterwards.
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

std::string PointText(Point p) { return PixelText(p.x) + " " + PixelText(p.y); }

// Path data for one cubic Bézier curve: M moves to the start, and C takes the two control points
// and then the end.
std::string CurvePath(const EdgeShape& edge) {
  return "M" + PointText(edge.from) + " C" + PointText(edge.control1) + " " +
         PointText(edge.control2) + " " + PointText(edge.to);
}

std::string HeadPath(const Head& head) {
  return "M" + PointText(head[0]) + " L" + PointText(head[1]) + " L" + PointText(head[2]) + " Z";
}

// Writes attributes only, so the caller must not have closed the start tag yet. The dash pattern,
// 6 on and 4 off, matches the one in the PNG drawing; change both together.
void StrokeOf(SvgText& svg, const LineStyle& style) {
  svg.Attribute("stroke", style.colour).Attribute("stroke-width", style.width);
  if (style.dashed) svg.Attribute("stroke-dasharray", "6 4");
}

// A line of text (utf8) with its baseline starting at anchor; open is the element's start tag up
// to its position ("<text" and any attributes before it).
void TextLine(SvgText& svg, std::string_view open, Point anchor, std::string_view utf8) {
  svg.Raw(open).Attribute("x", anchor.x).Attribute("y", anchor.y).Raw(">").Text(utf8);
  svg.Raw("</text>\n");
}

const char* AnchorOf(TextAlign align) {
  switch (align) {
    case TextAlign::kStart:
      return "start";
    case TextAlign::kMiddle:
      return "middle";
    case TextAlign::kEnd:
      return "end";
  }
  // Reached only by a value outside the enumerators. With no default in the switch, a compiler can
  // still warn when a new enumerator is left out.
  return "start";
}

// The layout must have been made from this same picture, since edge.line indexes picture.lines,
// whose shooter and target index picture.races. The group's fill="none" is inherited by the
// curves, which SVG would otherwise fill with black; the heads override it with a fill of their
// own.
void Wars(SvgText& svg, const WarPicture& picture, const WarLayout& layout) {
  svg.Raw("<g class=\"wars\" fill=\"none\">\n");
  for (const EdgeShape& edge : layout.edges) {
    const WarLine& line = picture.lines[edge.line];
    const std::string shooter = Cp1251ToUtf8(picture.races[line.shooter]);
    const std::string target = Cp1251ToUtf8(picture.races[line.target]);
    svg.Raw("<g class=\"war\"")
        .Attribute("data-shooter", shooter)
        .Attribute("data-target", target)
        .Attribute("data-state", WarStateName(line.state))
        .Attribute("data-mutual", line.mutual ? "true" : "false")
        .Raw("><title>")
        .Text(shooter + (line.mutual ? " \u2194 " : " \u2192 ") + target + " (" +
              WarStateLabel(line.state) + ")")
        .Raw("</title><path");
    // The path's start tag was left open above, so the curve and its stroke still go in as
    // attributes.
    svg.Attribute("d", CurvePath(edge));
    StrokeOf(svg, edge.style);
    svg.Raw("/>");
    for (const Head& head : edge.heads) {
      svg.Raw("<path").Attribute("d", HeadPath(head)).Attribute("fill", edge.style.colour);
      svg.Raw("/>");
    }
    svg.Raw("</g>\n");
  }
  svg.Raw("</g>\n");
}

// A race's segments: wedges of its disc, or arcs of its ring when it is hollow.
void Segments(SvgText& svg, const NodeShape& node) {
  // Segment k runs from angle k to angle k + 1, so SegmentAngle is also asked for the index one
  // past the last segment, where that segment ends.
  for (std::size_t k = 0; k < node.segments.size(); ++k) {
    const Point from = RimPoint(node, SegmentAngle(node, k));
    const Point to = RimPoint(node, SegmentAngle(node, k + 1));
    // The flags after the radii are rotation 0, large-arc 0 and sweep 1, which goes the way angles
    // grow with y pointing down. Large-arc 0 takes the shorter arc, so a segment may span at most
    // half the circle: one of 270 degrees would come out as an arc of 90.
    const std::string arc =
        "A" + PixelText(node.radius) + " " + PixelText(node.radius) + " 0 0 1 " + PointText(to);
    svg.Raw("<path class=\"segment\"");
    if (node.hollow) {
      svg.Attribute("d", "M" + PointText(from) + " " + arc)
          .Attribute("fill", "none")
          .Attribute("stroke", node.segments[k])
          .Attribute("stroke-width", 2.0);
    } else {
      svg.Attribute("d", "M" + PointText(node.centre) + " L" + PointText(from) + " " + arc + " Z")
          .Attribute("fill", node.segments[k]);
    }
    svg.Raw("/>");
  }
}

void Races(SvgText& svg, const WarPicture& picture, const WarLayout& layout) {
  // Each race's inferred blocs, numbered from 1 as the legend lists them.
  std::vector<std::string> blocs(picture.races.size());
  // The outer loop goes by bloc, so a race's numbers come out ascending: one in blocs 0 and 2 gets
  // "1 3". A race in no bloc keeps an empty string, and its data-blocs is left out below.
  for (std::size_t b = 0; b < picture.blocs.size(); ++b) {
    for (const int race : picture.blocs[b]) {
      blocs[race] += (blocs[race].empty() ? "" : " ") + std::to_string(b + 1);
    }
  }
  svg.Raw("<g class=\"races\">\n");
  // Nodes, labels and the picture's races run parallel: index i means the same race in all three.
  for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
    const NodeShape& node = layout.nodes[i];
    const LabelShape& label = layout.labels[i];
    svg.Raw("<g class=\"race\"").Attribute("data-race", Cp1251ToUtf8(picture.races[i]));
    if (!blocs[i].empty()) svg.Attribute("data-blocs", blocs[i]);
    svg.Raw(">");
    svg.Raw("<circle")
        .Attribute("cx", node.centre.x)
        .Attribute("cy", node.centre.y)
        .Attribute("r", node.radius)
        .Attribute("fill", node.fill)
        .Attribute("stroke", node.stroke)
        .Raw("/>");
    // SVG paints in document order, so the segments cover the circle's fill and the name written
    // after them stays on top.
    Segments(svg, node);
    svg.Raw("<text")
        .Attribute("x", label.anchor.x)
        .Attribute("y", label.anchor.y)
        .Attribute("text-anchor", AnchorOf(label.align));
    // Turned about its own anchor, the text keeps its place and only its direction changes.
    if (label.angle != 0) {
      svg.Attribute("transform",
                    "rotate(" + PixelText(label.angle) + " " + PointText(label.anchor) + ")");
    }
    svg.Raw(">").Text(label.text).Raw("</text></g>\n");
  }
  if (!layout.list_title.empty()) {
    TextLine(svg, "<text class=\"list-title\"", layout.list_title_anchor, layout.list_title);
  }
  svg.Raw("</g>\n");
}

void Legend(SvgText& svg, const WarLayout& layout) {
  svg.Raw("<g class=\"legend\">\n");
  // An item whose sample is neither a line nor a swatch gets its text alone.
  for (const LegendItem& item : layout.legend) {
    if (item.sample == LegendItem::Sample::kLine) {
      svg.Raw("<path").Attribute("d", "M" + PointText(item.at) + " L" + PointText(item.line_to));
      StrokeOf(svg, item.style);
      svg.Attribute("fill", "none").Raw("/>");
      for (const Head& head : item.heads) {
        svg.Raw("<path").Attribute("d", HeadPath(head)).Attribute("fill", item.style.colour);
        svg.Raw("/>");
      }
    } else if (item.sample == LegendItem::Sample::kSwatch) {
      svg.Raw("<circle")
          .Attribute("cx", item.at.x)
          .Attribute("cy", item.at.y)
          .Attribute("r", item.swatch_radius)
          .Attribute("fill", item.fill);
      // Without the attribute the swatch has no outline, as SVG's default stroke is none.
      if (!item.stroke.empty()) svg.Attribute("stroke", item.stroke);
      svg.Raw("/>");
    }
    TextLine(svg, "<text", item.text_anchor, item.text);
  }
  svg.Raw("</g>\n");
}

}  // namespace

std::string WarPictureSvg(const WarPicture& picture, const WarLayout& layout, bool standalone) {
  SvgText svg;
  if (standalone) svg.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  // The viewBox has the same size as the image, so one layout unit is one pixel. The root's font
  // size is inherited by the texts, and only the title sets its own.
  svg.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\"")
      .Attribute("width", layout.width)
      .Attribute("height", layout.height)
      .Attribute("viewBox", "0 0 " + PixelText(layout.width) + " " + PixelText(layout.height))
      .Attribute("font-family", "'" + layout.font_family + "', sans-serif")
      .Attribute("font-size", layout.font_size)
      .Raw(">\n<title>")
      .Text(layout.title)
      .Raw("</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n<text")
      .Attribute("x", layout.title_anchor.x)
      .Attribute("y", layout.title_anchor.y)
      .Attribute("font-size", layout.title_size)
      .Raw(">")
      .Text(layout.title)
      .Raw("</text>\n");
  // The order is the stacking: lines first, so that the races' circles cover the ends running
  // under them, then the legend.
  Wars(svg, picture, layout);
  Races(svg, picture, layout);
  Legend(svg, layout);
  svg.Raw("</svg>\n");
  return svg.Take();
}

}  // namespace tumult
