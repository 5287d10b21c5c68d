// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QString>

namespace tumult {

// A bevelled frame that paints its caption centred behind its children, so the caption shows
// wherever no child covers it (the "Подождите ..." behind a hidden table view).
class TPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr, const QString& caption = QString());

  QString Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace tumult
