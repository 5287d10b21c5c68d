// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>
#include <QString>

namespace tumult {

// The report view: a list of the report's lines in which the user selects ranges (mouse, Shift,
// Ctrl, Ctrl+A) and copies them as text (Ctrl+C). The text of the selected rows is built only
// when copied, from the model, so a selection of millions of lines costs nothing until then.
class ReportView : public QListView {
  Q_OBJECT

 public:
  explicit ReportView(QWidget* parent = nullptr);

  // The selected rows' texts in row order, one per line, each ended by a line break.
  QString SelectedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tumult
