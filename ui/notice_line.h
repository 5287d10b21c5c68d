// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace tumult {

// The notice line at the right of the bottom bar. text() holds the whole notice; it is shown
// whole when it fits the line, else cut at its end with an ellipsis, so a notice never runs off
// the window's edge unseen. CutChanged tells when that changes (a new notice, a resize), so the
// window can offer the whole text.
class NoticeLine : public QLabel {
  Q_OBJECT

 public:
  explicit NoticeLine(QWidget* parent = nullptr);

  // Shows text as far as it fits, its first alert_length characters (an alert) in AlertColour.
  void SetNotice(const QString& text, qsizetype alert_length = 0);
  qsizetype AlertLength() const { return alert_length_; }
  // A red that reads on the line's background, light or dark.
  QColor AlertColour() const;
  // Whether the notice is cut, and what the line shows of it.
  bool Cut() const { return cut_; }
  QString Shown() const { return shown_; }

 signals:
  void CutChanged(bool cut);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The room the text has: the contents less the indent.
  QRect TextRect() const;
  void Fit();

  QString shown_;
  bool cut_ = false;
  qsizetype alert_length_ = 0;
};

}  // namespace tumult
