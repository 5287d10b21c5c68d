// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/war_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <vector>

namespace tumult {

namespace {

const QColor kHighlight(0, 120, 215);

QPointF At(Point point) { return {point.x, point.y}; }

// A dashed style needs a width above 0, as it divides the dash lengths: width 2 gives the pattern
// 3, 2, which is 6 and 4 pixels again.
QPen PenOf(const LineStyle& style) {
  QPen pen(LayoutColour(style.colour), style.width);
  // The SVG's and PNG's dashes are 6 on, 4 off in pixels; Qt counts them in pen widths.
  if (style.dashed) pen.setDashPattern({6 / style.width, 4 / style.width});
  return pen;
}

QPainterPath CurveOf(const EdgeShape& edge) {
  QPainterPath path(At(edge.from));
  path.cubicTo(At(edge.control1), At(edge.control2), At(edge.to));
  return path;
}

// Leaves the painter with no pen and a filled brush, so callers set both again before their next
// shape.
void FillHeads(QPainter& painter, const std::vector<Head>& heads, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  for (const Head& head : heads) {
    painter.drawPolygon(QPolygonF({At(head[0]), At(head[1]), At(head[2])}));
  }
}

// Measures with the painter's current font, so that must be set first. The shift is applied after
// the rotation and so runs along the text: an advance of 40 starts at -20 for kMiddle and at -40
// for kEnd.
void DrawText(QPainter& painter, const std::string& text, Point at, double angle, TextAlign align) {
  const QString shown = QString::fromStdString(text);
  double x = 0;
  const double advance = QFontMetricsF(painter.font()).horizontalAdvance(shown);
  if (align == TextAlign::kMiddle) x = -advance / 2;
  if (align == TextAlign::kEnd) x = -advance;
  painter.save();
  painter.translate(at.x, at.y);
  painter.rotate(angle);
  painter.drawText(QPointF(x, 0), shown);
  painter.restore();
}

// A race's segments: wedges of its disc, or arcs of its ring when it is hollow. Qt counts angles
// counter-clockwise on screen, the layout clockwise.
void DrawSegments(QPainter& painter, const NodeShape& node) {
  const QRectF disc(node.centre.x - node.radius, node.centre.y - node.radius, 2 * node.radius,
                    2 * node.radius);
  for (std::size_t k = 0; k < node.segments.size(); ++k) {
    const double from = -SegmentAngle(node, k);
    const double sweep = -(SegmentAngle(node, k + 1) - SegmentAngle(node, k));
    const QColor colour = LayoutColour(node.segments[k]);
    if (node.hollow) {
      painter.setPen(QPen(colour, 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawArc(disc, static_cast<int>(std::lround(from * 16)),
                      static_cast<int>(std::lround(sweep * 16)));
    } else {
      QPainterPath wedge(At(node.centre));
      wedge.arcTo(disc, from, sweep);
      wedge.closeSubpath();
      painter.fillPath(wedge, colour);
    }
  }
}

// Rounds to a whole pixel, as setPixelSize takes an int: 12.4 gives 12 and 12.5 gives 13.
QFont LayoutFont(const WarLayout& layout, double size) {
  QFont font(QString::fromStdString(layout.font_family));
  font.setStyleHint(QFont::SansSerif);
  // Pixels, as the layout measured its labels in pixels.
  font.setPixelSize(static_cast<int>(size + 0.5));
  return font;
}

}  // namespace

// Text that Qt cannot read as a colour gives black, so the shape is still drawn.
QColor LayoutColour(const std::string& hex) {
  const QColor colour(QString::fromStdString(hex));
  return colour.isValid() ? colour : QColor(Qt::black);
}

void PaintWarLayout(QPainter& painter, const WarLayout& layout, const QRectF& area,
                    const std::atomic<bool>* stop) {
  const auto stopped = [stop] { return stop != nullptr && stop->load(std::memory_order_relaxed); };
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, Qt::white);
  // A little more than the area: wide pens, heads and the glyphs' overhang reach past it.
  const QRectF reach = area.adjusted(-12, -12, 12, 12);
  for (const EdgeShape& edge : layout.edges) {
    // A Bezier curve lies inside the box of its four points; a straight up or across line has a
    // box of no width or height, which intersects nothing, so the box takes the pen's width.
    const double pen = edge.style.width / 2 + 1;
    const QRectF box = QPolygonF({At(edge.from), At(edge.control1), At(edge.control2), At(edge.to)})
                           .boundingRect()
                           .adjusted(-pen, -pen, pen, pen);
    if (!box.intersects(reach)) continue;
    if (stopped()) return;
    painter.setPen(PenOf(edge.style));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CurveOf(edge));
    FillHeads(painter, edge.heads, LayoutColour(edge.style.colour));
  }
  painter.setFont(LayoutFont(layout, layout.font_size));
  for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
    const NodeShape& node = layout.nodes[i];
    const LabelShape& label = layout.labels[i];
    const QRectF disc(node.centre.x - node.radius, node.centre.y - node.radius, 2 * node.radius,
                      2 * node.radius);
    const QRectF name =
        QPolygonF({At(label.box[0]), At(label.box[1]), At(label.box[2]), At(label.box[3])})
            .boundingRect();
    if (!disc.intersects(reach) && !name.intersects(reach)) continue;
    if (stopped()) return;
    painter.setPen(QPen(LayoutColour(node.stroke), 1));
    painter.setBrush(LayoutColour(node.fill));
    painter.drawEllipse(At(node.centre), node.radius, node.radius);
    DrawSegments(painter, node);
    painter.setPen(Qt::black);
    DrawText(painter, label.text, label.anchor, label.angle, label.align);
  }
  for (const LegendItem& item : layout.legend) {
    // A legend line is one text line high, from its sample at the left to the page's edge.
    const double line_height = layout.font_size * 2;
    if (item.text_anchor.y + line_height / 2 < reach.top() ||
        item.text_anchor.y - line_height > reach.bottom())
      continue;
    if (item.sample == LegendItem::Sample::kLine) {
      painter.setPen(PenOf(item.style));
      painter.drawLine(At(item.at), At(item.line_to));
      FillHeads(painter, item.heads, LayoutColour(item.style.colour));
    } else if (item.sample == LegendItem::Sample::kSwatch) {
      painter.setPen(item.stroke.empty() ? QPen(Qt::NoPen) : QPen(LayoutColour(item.stroke), 1));
      painter.setBrush(LayoutColour(item.fill));
      painter.drawEllipse(At(item.at), item.swatch_radius, item.swatch_radius);
    }
    painter.setPen(Qt::black);
    DrawText(painter, item.text, item.text_anchor, 0, TextAlign::kStart);
  }
  if (!layout.list_title.empty()) {
    painter.setPen(Qt::black);
    DrawText(painter, layout.list_title, layout.list_title_anchor, 0, TextAlign::kStart);
  }
  painter.setFont(LayoutFont(layout, layout.title_size));
  DrawText(painter, layout.title, layout.title_anchor, 0, TextAlign::kStart);
}

// race indexes layout.nodes and is compared with the lines' shooter and target. The layout must
// come from this same picture, because edge.line indexes picture.lines. Returns the number of
// edges drawn: 0 for a race out of range, but also for one without fire, which still gets its
// ring.
int PaintRaceHighlight(QPainter& painter, const WarLayout& layout, const WarPicture& picture,
                       int race) {
  if (race < 0 || static_cast<std::size_t>(race) >= layout.nodes.size()) return 0;
  painter.setRenderHint(QPainter::Antialiasing);
  int drawn = 0;
  for (const EdgeShape& edge : layout.edges) {
    const WarLine& line = picture.lines[static_cast<std::size_t>(edge.line)];
    if (line.shooter != race && line.target != race) continue;
    LineStyle style = edge.style;
    // Widened before PenOf, so the dashes keep their pixel lengths. Width 2 becomes 5, while 0.5
    // is raised to the minimum of 2.5.
    style.width = std::max(2.5, style.width * 2.5);
    QPen pen = PenOf(style);
    // Fire from the race in the highlight colour, fire on it in the line's own colour.
    if (line.shooter == race || line.mutual) pen.setColor(kHighlight);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CurveOf(edge));
    FillHeads(painter, edge.heads, pen.color());
    ++drawn;
  }
  const NodeShape& node = layout.nodes[static_cast<std::size_t>(race)];
  painter.setPen(QPen(kHighlight, 3));
  painter.setBrush(Qt::NoBrush);
  // The pen is 3 wide and centred on its path, so the ring covers radius + 1.5 to radius + 4.5 and
  // stays clear of the node's own outline.
  painter.drawEllipse(At(node.centre), node.radius + 3, node.radius + 3);
  return drawn;
}

}  // namespace tumult
