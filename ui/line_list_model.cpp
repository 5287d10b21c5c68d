// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/line_list_model.h"

#include "lib/cp1251.h"

#include <QFontMetrics>
#include <QSize>

#include <algorithm>
#include <climits>

namespace tumult {

// Serves the rows of a borrowed LineList to a view, from the count and widest length recorded at
// the last Sync. The list must outlive the model, and a change to it reaches the view only through
// another Sync. Text is decoded from cp1251 at each request for a row.
LineListModel::LineListModel(const LineList& lines, QObject* parent)
    : QAbstractListModel(parent), lines_(lines), shown_revision_(lines.Revision()) {
  Sync();
}

void LineListModel::Sync() {
  // At construction the revisions match, so it is the count, still 0, that lets a filled list
  // through.
  if (lines_.Revision() == shown_revision_ && shown_count_ == static_cast<int>(lines_.Count()))
    return;
  beginResetModel();
  shown_revision_ = lines_.Revision();
  shown_count_ = static_cast<int>(std::min<std::size_t>(lines_.Count(), INT_MAX));
  longest_ = 0;
  // One byte is one character in cp1251, so the widest row is found without converting.
  for (int row = 0; row < shown_count_; ++row)
    longest_ = std::max(longest_, static_cast<int>(lines_.Get(row).size()));
  endResetModel();
}

// The size hint depends on the font, so the reset makes views ask for it again.
void LineListModel::SetFont(const QFont& font) {
  beginResetModel();
  font_ = font;
  endResetModel();
}

int LineListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shown_count_;
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= shown_count_) return {};
  if (role == Qt::SizeHintRole) {
    const QFontMetrics metrics(font_);
    // The same for each row: a longest line of 79 characters gives 80 widths of "W".
    return QSize(metrics.horizontalAdvance(QLatin1Char('W')) * (longest_ + 1), metrics.height());
  }
  if (role != Qt::DisplayRole) return {};
  const std::string_view line = lines_.Get(static_cast<std::size_t>(index.row()));
  QString text(static_cast<qsizetype>(line.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < line.size(); ++i)
    text[static_cast<qsizetype>(i)] = QChar(Cp1251ToUnicode(line[i]));
  return text;
}

}  // namespace tumult
