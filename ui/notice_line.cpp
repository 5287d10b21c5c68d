// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/notice_line.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace tumult {

// Paints a notice cut to the width it has, with an alert at its start in red. A new notice, a
// resize and a font or style change all go through Fit, which stores the shortened text for
// paintEvent and emits CutChanged only when the cut state flips. The label's text stays whole, so
// a wider line can show more of it again.
NoticeLine::NoticeLine(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void NoticeLine::SetNotice(const QString& text, qsizetype alert_length) {
  alert_length_ = alert_length;
  setText(text);
  Fit();
}

QRect NoticeLine::TextRect() const { return contentsRect().adjusted(indent(), 0, 0, 0); }

void NoticeLine::Fit() {
  const QString whole = text();
  const QString shown = fontMetrics().elidedText(whole, Qt::ElideRight, TextRect().width());
  const bool cut = shown != whole;
  shown_ = shown;
  update();
  if (cut != cut_) {
    cut_ = cut;
    emit CutChanged(cut);
  }
}

void NoticeLine::paintEvent(QPaintEvent* event) {
  // QLabel would paint the whole text and let the window's edge cut it.
  QFrame::paintEvent(event);
  QPainter painter(this);
  const int align = static_cast<int>(alignment());
  // The alert, or what the line shows of it, first in its colour; the rest after it.
  const QString alert = shown_.left(alert_length_);
  QRect rest = TextRect();
  if (!alert.isEmpty()) {
    painter.setPen(AlertColour());
    painter.drawText(rest, align, alert);
    rest.setLeft(rest.left() + fontMetrics().horizontalAdvance(alert));
  }
  // Skips what was really drawn, not alert_length_: with an alert of 20 characters and 12 shown,
  // all 12 are red and nothing is left here.
  style()->drawItemText(&painter, rest, align, palette(), isEnabled(), shown_.mid(alert.size()),
                        foregroundRole());
}

QColor NoticeLine::AlertColour() const {
  // Lightness runs from 0 to 255, so 128 splits it in the middle.
  const bool dark = palette().color(backgroundRole()).lightness() < 128;
  return dark ? QColor(0xff, 0x7b, 0x7b) : QColor(0xb0, 0x00, 0x00);
}

void NoticeLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void NoticeLine::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Fit();
}

}  // namespace tumult
