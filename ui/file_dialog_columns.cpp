// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/file_dialog_columns.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace tumult {

void FitFileColumns(QFileDialog* dialog) {
  // The detail view of Qt's own dialog; at its default widths the date is cut at the design's
  // window size.
  auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  if (details == nullptr) return;
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace tumult
