// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/game/game_context.h"
#include "core/picture/war_picture.h"
#include "lib/line_list.h"

#include <QObject>
#include <QPoint>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace tumult {

// The table view under the pointer: over a mark its row and column are highlighted and a
// tooltip tells shooter -> target and the reports that show the fire; over a race's name its
// history in one line. Off while the view shows no war table (a difference, say).
class TableHover : public QObject {
  Q_OBJECT

 public:
  explicit TableHover(QPlainTextEdit* view);

  // The table view now shows document, the table of picture (races in row order); context tells
  // the evidence and history. Both kept by the caller while shown; picture nullptr: off.
  void SetTable(const LineList& document, const WarPicture* picture, const GameContext* context);
  // What the pointer at point (viewport pixels) shows: the tooltip's text, and the row and
  // column it highlights (-1: none); an empty text where it shows nothing.
  struct Target {
    QString text;
    int row = -1, column = -1;
  };
  Target TargetAt(QPoint point) const;
  // The row and column highlighted now (-1: none).
  int HighlightedRow() const { return row_; }
  int HighlightedColumn() const { return column_; }
  // The highlighted column's number and race ("столбец 12: Vega"); empty with none.
  QString ColumnCaption() const;

 signals:
  // The pointer moved to another column (caption: ColumnCaption, empty off the columns).
  void ColumnChanged(const QString& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where point falls in the table: a body row (or -1 for the heading), a column, the word's
  // first character and the character under the pointer.
  struct Place {
    int row = -1, column = -1, word = 0, word_start = -1;
    bool heading = false;
    QChar under;
  };
  Place Locate(QPoint point) const;
  void Highlight(int row, int column, int text_column);
  // The highlight of row_ and column_ on the lines in view.
  void ShowHighlight();

  QPlainTextEdit* view_;
  QWidget* viewport_;
  const WarPicture* picture_ = nullptr;
  const GameContext* context_ = nullptr;
  int body_first_ = -1;  // the text line of the first body row
  int row_ = -1, column_ = -1;
  int text_column_ = -1;  // the highlighted column's character column
};

}  // namespace tumult
