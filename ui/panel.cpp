// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panel.h"

#include <QPainter>

namespace tumult {

// Draws a sunken frame and then, unless the caption is empty, the caption centred inside it in the
// widget's own font and the palette's window text colour.
TPanel::TPanel(QWidget* parent, const QString& caption) : QFrame(parent), caption_(caption) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setLineWidth(1);
}

void TPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

}  // namespace tumult
