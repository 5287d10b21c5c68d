// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lib/line_list.h"

#include <QAbstractListModel>
#include <QFont>

#include <cstdint>

namespace tumult {

// Shows a LineList of cp1251 lines in a list view, converting only the rows that are painted, so
// a report of millions of lines shows at once. The model takes a snapshot of the line count at
// Sync(); rows past the list's end (it may shrink before the next Sync) read as empty.
class LineListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit LineListModel(const LineList& lines, QObject* parent = nullptr);

  // Shows the list anew when it changed since the last call.
  void Sync();
  // The font the view uses, for the uniform row size that lets it scroll sideways.
  void SetFont(const QFont& font);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  const LineList& lines_;
  std::uint64_t shown_revision_ = 0;
  int shown_count_ = 0;
  int longest_ = 0;  // characters in the longest line at the last Sync
  QFont font_;
};

}  // namespace tumult
