// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/notice_line.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace tumult {

NoticeLine::NoticeLine(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void NoticeLine::SetNotice(const QString& text) {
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
  style()->drawItemText(&painter, TextRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                        shown_, foregroundRole());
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
