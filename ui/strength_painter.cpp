// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/strength_painter.h"

#include "ui/war_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tumult {

namespace {

// Paints a laid-out strength chart with QPainter in two layers. PaintStrengthChart draws the full
// picture: background, grid, axes, labels, race lines, legend and title. PaintStrengthHighlight
// draws over it the chosen turn, the enemies' lines and the hovered line, so the first layer can
// be kept and reused. Both take positions from the chart and share DrawRuns, which uses whatever
// pen the caller has set.
QPointF At(Point point) { return {point.x, point.y}; }

QFont ChartFont(const StrengthChart& chart, double size) {
  QFont font(QString::fromStdString(chart.font_family));
  font.setStyleHint(QFont::SansSerif);
  // Pixel sizes are whole numbers, so the size is rounded to the nearest: 11.6 gives 12.
  font.setPixelSize(static_cast<int>(size + 0.5));
  return font;
}

// The y of at is the text's baseline, and the width is measured in the painter's current font, so
// the font must be set first. For a text 40 wide at x 100, centring starts it at 80 and right
// alignment at 60.
void DrawTextAt(QPainter& painter, const std::string& text, QPointF at, Qt::Alignment align) {
  const QString shown = QString::fromStdString(text);
  const double advance = QFontMetricsF(painter.font()).horizontalAdvance(shown);
  double x = at.x();
  if (align & Qt::AlignHCenter) x -= advance / 2;
  if (align & Qt::AlignRight) x -= advance;
  painter.drawText(QPointF(x, at.y()), shown);
}

// A line's runs; pen set by the caller, a lone point filled in the pen's colour.
void DrawRuns(QPainter& painter, const ChartLine& line) {
  for (const std::vector<ChartPoint>& run : line.runs) {
    // A polyline through one point draws nothing, so a value with gaps on both sides needs a dot
    // to be seen.
    if (run.size() == 1) {
      painter.save();
      painter.setBrush(painter.pen().color());
      painter.setPen(Qt::NoPen);
      painter.drawEllipse(At(run[0].at), 2 + painter.pen().widthF() / 2,
                          2 + painter.pen().widthF() / 2);
      painter.restore();
      continue;
    }
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(run.size()));
    for (const ChartPoint& point : run) points.append(At(point.at));
    painter.drawPolyline(points);
  }
  // A race with a died_turn gets a cross at the last point of its last run. The cross's pen is at
  // least 2 wide: a 1 pixel line gets 2, a 3.5 highlight keeps 3.5.
  if (line.died_turn && !line.runs.empty()) {
    const QPointF at = At(line.runs.back().back().at);
    const double r = 4;
    QPen pen = painter.pen();
    pen.setWidthF(std::max(2.0, pen.widthF()));
    painter.save();
    painter.setPen(pen);
    painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
    painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
    painter.restore();
  }
}

QPen LinePen(const QColor& colour, double width) {
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

void PaintStrengthChart(QPainter& painter, const StrengthChart& chart) {
  painter.fillRect(QRectF(0, 0, chart.width, chart.height), Qt::white);
  // Level and upright lines stay crisp without smoothing.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QColor(0xe2, 0xe2, 0xe2));
  for (const ChartTick& tick : chart.value_ticks)
    painter.drawLine(QPointF(chart.left, tick.at), QPointF(chart.right, tick.at));
  painter.setPen(QColor(0x55, 0x55, 0x55));
  painter.drawLine(QPointF(chart.left, chart.top), QPointF(chart.left, chart.bottom));
  painter.drawLine(QPointF(chart.left, chart.bottom), QPointF(chart.right, chart.bottom));
  painter.setFont(ChartFont(chart, chart.font_size));
  painter.setPen(QColor(0x33, 0x33, 0x33));
  // The baseline lies a third of the font size below the tick, which roughly centres the digits on
  // the grid line: 4 pixels for size 12.
  for (const ChartTick& tick : chart.value_ticks)
    DrawTextAt(painter, tick.text, QPointF(chart.left - 6, tick.at + chart.font_size / 3),
               Qt::AlignRight);
  for (const ChartTick& tick : chart.turn_ticks)
    DrawTextAt(painter, tick.text, QPointF(tick.at, chart.bottom + chart.font_size + 6),
               Qt::AlignHCenter);
  // Sits one row below the turn numbers: at size 12 their baseline is 18 pixels under the axis and
  // this one 34.
  DrawTextAt(painter, "turn", QPointF(chart.right, chart.bottom + 2 * chart.font_size + 10),
             Qt::AlignRight);
  // Many grey lines read as well without smoothing and draw several times faster.
  painter.setRenderHint(QPainter::Antialiasing, chart.coloured);
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen takes the painter's fast path; a few lines read better a little wider.
  const double width = chart.coloured ? 1.5 : 1;
  for (const ChartLine& line : chart.lines) {
    painter.setPen(LinePen(LayoutColour(line.colour), width));
    DrawRuns(painter, line);
  }
  // Switched back on whatever the lines used, for the round legend swatches.
  painter.setRenderHint(QPainter::Antialiasing);
  for (const LegendItem& item : chart.legend) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(LayoutColour(item.fill));
    painter.drawEllipse(At(item.at), item.swatch_radius, item.swatch_radius);
    painter.setPen(Qt::black);
    DrawTextAt(painter, item.text, At(item.text_anchor), Qt::AlignLeft);
  }
  painter.setFont(ChartFont(chart, 14));
  painter.setPen(Qt::black);
  DrawTextAt(painter, chart.title, At(chart.title_anchor), Qt::AlignLeft);
}

// Returns the number of lines drawn: three enemies and the hovered line give 4, a line index out
// of range gives 0 and draws nothing. The turn must lie within the chart's turns and each enemy
// must be a valid line index, since both index y_at directly.
int PaintStrengthHighlight(QPainter& painter, const StrengthChart& chart, int line,
                           std::int32_t turn, const std::vector<int>& enemies) {
  if (line < 0 || static_cast<std::size_t>(line) >= chart.lines.size()) return 0;
  painter.setRenderHint(QPainter::Antialiasing);
  // Keeps the enemies' rings open; DrawRuns restores any brush it changes, so this holds through
  // the loop.
  painter.setBrush(Qt::NoBrush);
  const std::size_t span = static_cast<std::size_t>(chart.last_turn - chart.first_turn + 1);
  // Turns are spread evenly from left to right: with turns 10 to 20 between x 50 and 250, turn 15
  // falls at 150. A single turn would divide by zero, so it goes in the middle.
  const double x = span > 1 ? chart.left + (chart.right - chart.left) *
                                               static_cast<double>(turn - chart.first_turn) /
                                               static_cast<double>(span - 1)
                            : (chart.left + chart.right) / 2;
  painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 1, Qt::DashLine));
  painter.drawLine(QPointF(x, chart.top), QPointF(x, chart.bottom));
  int drawn = 0;
  for (const int enemy : enemies) {
    const ChartLine& drawn_line = chart.lines[static_cast<std::size_t>(enemy)];
    // A coloured chart keeps each race's own colour; otherwise one shared colour sets the enemies
    // apart.
    const QColor colour = chart.coloured ? LayoutColour(drawn_line.colour) : QColor(kChartEnemy);
    painter.setPen(LinePen(colour, 2));
    DrawRuns(painter, drawn_line);
    const double y = chart.y_at[static_cast<std::size_t>(enemy)]
                               [static_cast<std::size_t>(turn - chart.first_turn)];
    // NaN gives no height to mark, so only the ring is left out; the line is drawn all the same.
    if (!std::isnan(y)) {
      painter.setPen(QPen(QColor(kChartEnemy), 2));
      painter.drawEllipse(QPointF(x, y), 6, 6);
    }
    ++drawn;
  }
  // Drawn after the enemies so that it lies on top where lines cross.
  const ChartLine& hovered = chart.lines[static_cast<std::size_t>(line)];
  const QColor colour = chart.coloured ? LayoutColour(hovered.colour) : QColor(kChartHighlight);
  painter.setPen(LinePen(colour, 3.5));
  DrawRuns(painter, hovered);
  const double y =
      chart.y_at[static_cast<std::size_t>(line)][static_cast<std::size_t>(turn - chart.first_turn)];
  if (!std::isnan(y)) {
    painter.setPen(QPen(colour, 2));
    // The white filling covers the line beneath, so the marker shows as a hollow dot.
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(x, y), 4, 4);
  }
  return drawn + 1;
}

}  // namespace tumult
