// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/report_view.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelection>
#include <QKeyEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace tumult {

ReportView::ReportView(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QString ReportView::SelectedText() const {
  if (model() == nullptr || selectionModel() == nullptr) return {};
  // The selection's ranges, not its indexes: Ctrl+A on a long report is one range.
  std::vector<std::pair<int, int>> ranges;
  for (const QItemSelectionRange& range : selectionModel()->selection())
    if (range.isValid()) ranges.emplace_back(range.top(), range.bottom());
  std::sort(ranges.begin(), ranges.end());
  QString text;
  int next = 0;  // the first row not yet copied: Ctrl-clicks may give overlapping ranges
  for (const auto& [top, bottom] : ranges) {
    for (int row = std::max(top, next); row <= bottom; ++row) {
      text += model()->index(row, 0).data().toString();
      text += QLatin1Char('\n');
    }
    next = std::max(next, bottom + 1);
  }
  return text;
}

void ReportView::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) {
    QApplication::clipboard()->setText(SelectedText());
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace tumult
