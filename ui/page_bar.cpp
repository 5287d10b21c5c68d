// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/page_bar.h"

#include <QSizePolicy>

namespace tumult {

// Lays out the control bar that picture pages share. AddPageBar comes first and needs a page
// without a layout; the page then fills the row, and AddBarCaption goes last, since its stretch
// takes the remaining width.
PageBar AddPageBar(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QWidget(page);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 2, 4, 2);
  column->addWidget(bar);
  return {column, bar, row};
}

QLabel* AddBarCaption(const PageBar& bar) {
  auto* caption = new QLabel(bar.bar);
  // Ignored keeps the text's length out of the row's size hint.
  caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar.row->addSpacing(8);
  bar.row->addWidget(caption, 1);
  return caption;
}

QToolButton* TextButton(QWidget* parent, const char* name, const QString& text,
                        const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  button->setEnabled(false);
  return button;
}

}  // namespace tumult
