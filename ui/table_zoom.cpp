// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_zoom.h"

#include "ui/user_settings.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSettings>
#include <QWheelEvent>

#include <algorithm>

namespace tumult {

namespace {

// Ties the table view's font size to Ctrl+wheel, Ctrl+key input and the settings file. The
// constructor hooks the event filter in and applies the remembered size; from then on the filter
// turns each gesture into a SetPointSize call, which clamps, applies and stores. The view's font
// is the one holder of the current size.
constexpr int kDesignedPoints = 8;
constexpr int kSmallest = 6;
constexpr int kLargest = 36;
const char kKey[] = "table/point_size";

}  // namespace

TableZoom::TableZoom(QPlainTextEdit* table) : QObject(table), table_(table) {
  table_->installEventFilter(this);
  // Qt delivers wheel events to the viewport and key presses to the view itself, so the filter
  // sits on both.
  table_->viewport()->installEventFilter(this);
  const QSettings settings(UserSettingsPath(), QSettings::IniFormat);
  bool read = false;
  const int remembered = settings.value(QLatin1String(kKey)).toInt(&read);
  // A missing or non-numeric entry leaves the view's own font; a number out of range is clamped,
  // so 50 gives 36.
  if (read) {
    QFont font = table_->font();
    font.setPointSize(std::clamp(remembered, kSmallest, kLargest));
    table_->setFont(font);
  }
}

int TableZoom::PointSize() const { return table_->font().pointSize(); }

void TableZoom::SetPointSize(int points) {
  QFont font = table_->font();
  font.setPointSize(std::clamp(points, kSmallest, kLargest));
  table_->setFont(font);
  QSettings settings(UserSettingsPath(), QSettings::IniFormat);
  settings.setValue(QLatin1String(kKey), font.pointSize());
}

bool TableZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
    // A usual wheel notch is 120: 240 gives 2 steps, 60 gives 0, and the remainder is not carried
    // over.
    const int steps = wheel->angleDelta().y() / 120;
    if (steps != 0) SetPointSize(PointSize() + steps);
    return true;  // a part step is used up too, so the text does not scroll under a Ctrl
  }
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::ControlModifier)) return false;
    switch (key->key()) {
      case Qt::Key_Plus:
      case Qt::Key_Equal:
        SetPointSize(PointSize() + 1);
        return true;
      case Qt::Key_Minus:
        SetPointSize(PointSize() - 1);
        return true;
      case Qt::Key_0:
        SetPointSize(kDesignedPoints);
        return true;
      default:
        break;
    }
  }
  return false;
}

}  // namespace tumult
