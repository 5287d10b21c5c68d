// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QPlainTextEdit;

namespace tumult {

// Zooms the table view: Ctrl+wheel, Ctrl+plus and Ctrl+minus change its font's size a point at
// a time (6 to 36), Ctrl+0 brings back the designed 8 points. The size is remembered in the
// user's settings (UserSettingsPath) and given back to the next window.
class TableZoom : public QObject {
  Q_OBJECT

 public:
  explicit TableZoom(QPlainTextEdit* table);

  int PointSize() const;
  // Sets the size (kept within the limits) and remembers it.
  void SetPointSize(int points);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* table_;
};

}  // namespace tumult
