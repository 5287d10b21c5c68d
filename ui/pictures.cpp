// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace tumult {

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled, so all sizes look alike.
using Drawing = std::function<void(QPainter&)>;

QPixmap Render(const Drawing& draw, int size) {
  QPixmap pixmap(size, size);
  // A new pixmap has undefined contents, so it is cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // After this, drawings use grid units at any size: at 32 pixels the factor is 2, and a pen 0.8
  // wide comes out 1.6 pixels wide.
  painter.scale(size / 16.0, size / 16.0);
  draw(painter);
  return pixmap;
}

QIcon MakeIcon(const Drawing& draw) {
  QIcon icon;
  // Each size is drawn afresh from the shapes, not scaled from another bitmap, so edges stay
  // sharp.
  for (int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(Render(draw, size));
  return icon;
}

// A page with a folded top-right corner and three text lines.
void Sheet(QPainter& painter, QRectF frame) {
  QPainterPath page;
  const qreal fold = 3;
  page.moveTo(frame.topLeft());
  page.lineTo(frame.right() - fold, frame.top());
  page.lineTo(frame.right(), frame.top() + fold);
  page.lineTo(frame.bottomRight());
  page.lineTo(frame.bottomLeft());
  page.closeSubpath();
  painter.setPen(QPen(QColor(80, 80, 80), 0.8));
  painter.setBrush(Qt::white);
  painter.drawPath(page);
  painter.setPen(QPen(QColor(150, 150, 150), 0.8));
  for (int line = 0; line < 3; ++line) {
    const qreal y = frame.top() + 4 + line * 2.5;
    // Leaves out lines that would touch the bottom edge of a short sheet. For a frame from 0.5 to
    // 13.5 the lines lie at 4.5, 7 and 9.5, all above the limit of 12.5.
    if (y < frame.bottom() - 1)
      painter.drawLine(QPointF(frame.left() + 1.5, y), QPointF(frame.right() - 2, y));
  }
}

void DrawProcess(QPainter& painter) {
  // The sheet goes first, so that the arrow covers its right edge.
  Sheet(painter, QRectF(1.5, 0.5, 9, 13));
  QPainterPath arrow;
  arrow.moveTo(7, 7.5);
  arrow.lineTo(11, 7.5);
  arrow.lineTo(11, 5);
  arrow.lineTo(15.5, 10);
  arrow.lineTo(11, 15);
  arrow.lineTo(11, 12.5);
  arrow.lineTo(7, 12.5);
  arrow.closeSubpath();
  painter.setPen(QPen(QColor(20, 100, 20), 0.8));
  painter.setBrush(QColor(60, 180, 60));
  painter.drawPath(arrow);
}

void DrawCompare(QPainter& painter) {
  Sheet(painter, QRectF(0.5, 0.5, 9, 11));
  // Drawn second, this sheet hides the lower right corner of the first, where the two overlap from
  // x 6.5 to 9.5.
  Sheet(painter, QRectF(6.5, 4.5, 9, 11));
  painter.setPen(QPen(QColor(200, 30, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(9, 11), QPointF(13, 11));
  painter.drawLine(QPointF(11, 9), QPointF(11, 13));
}

void DrawAbout(QPainter& painter) {
  painter.setPen(QPen(QColor(20, 60, 140), 0.8));
  painter.setBrush(QColor(50, 110, 210));
  painter.drawEllipse(QRectF(1, 1, 14, 14));
  // Without an outline the dot and the stem keep their exact width of 2, from x 7 to 9, centred on
  // the disc's middle at 8.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(7, 3.5, 2, 2));
  painter.drawRoundedRect(QRectF(7, 6.5, 2, 6.5), 0.5, 0.5);
}

void DrawProgram(QPainter& painter) {
  painter.setPen(QPen(QColor(60, 60, 60), 0.8));
  painter.setBrush(QColor(230, 230, 230));
  painter.drawRect(QRectF(0.5, 0.5, 15, 15));
  // A 3 x 3 table: the diagonal stays empty, a few cells carry the red "W".
  const bool war[3][3] = {{false, true, false}, {true, false, true}, {false, false, false}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Cells are 4 wide at a step of 4.5, which leaves gaps of 0.5; the last one ends at 1.5 + 9
      // + 4 = 14.5, inside the outer frame.
      const QRectF cell(1.5 + column * 4.5, 1.5 + row * 4.5, 4, 4);
      // Set again for each cell, because a "W" leaves its red pen behind.
      painter.setPen(QPen(QColor(120, 120, 120), 0.5));
      painter.setBrush(row == column ? QColor(170, 170, 170) : QColor(Qt::white));
      painter.drawRect(cell);
      if (!war[row][column]) continue;
      painter.setPen(QPen(QColor(200, 20, 20), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      // Five points from top left to top right, with the middle one as the inner peak. In the cell
      // starting at x 6 they lie at 6.6, 7.3, 8, 8.7 and 9.4.
      const QPointF points[] = {{cell.left() + 0.6, cell.top() + 0.8},
                                {cell.left() + 1.3, cell.bottom() - 0.7},
                                {cell.center().x(), cell.top() + 1.6},
                                {cell.right() - 1.3, cell.bottom() - 0.7},
                                {cell.right() - 0.6, cell.top() + 0.8}};
      // The count must match the points array.
      painter.drawPolyline(points, 5);
    }
  }
}

}  // namespace

QIcon ProcessPicture() { return MakeIcon(DrawProcess); }
QIcon ComparePicture() { return MakeIcon(DrawCompare); }
QIcon AboutPicture() { return MakeIcon(DrawAbout); }
QIcon ProgramPicture() { return MakeIcon(DrawProgram); }
QPixmap ProgramPixmap(int size) { return Render(DrawProgram, size); }

}  // namespace tumult
