// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/picture/war_picture.h"
#include "lib/line_list.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

class QPlainTextEdit;

namespace tumult {

// The colours of the table view and of what the pointer highlights in it, from its palette: the
// marks' colours read on the base and on both highlights.
struct TableColours {
  QColor base, text;
  QColor row, column;  // the pointer's row and column
  QColor column_text;  // of a mark in the pointer's column
  QColor new_mark, ended_mark;
};
TableColours TableColoursOf(const QPalette& palette);

// The text line of the first body row of document, a war table whose body has rows rows (the
// rows from below its first rule of dashes to its closing rule of "=", as the table reader reads
// them); -1 when its body is not of that many rows.
int TableBodyFirst(const LineList& document, std::size_t rows);

// How a mark of the table stands against the previous turn, as the war picture tells it.
enum class MarkState { kNone, kNew, kOngoing, kEnded };

// The marks of a war table in the table view styled by their state in its picture (a "W" new
// since the previous turn red, one going on in the text's colour, one of a mutual war bold, a
// "-" where the previous turn had "W" struck through in grey), and the rows of races without
// fire hidden at will. Only the look changes: the document's text stays as it is, for saving,
// copying and comparing.
class TableMarks : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  explicit TableMarks(QPlainTextEdit* view);

  // The table view now shows table, the text of picture; picture nullptr: no marks styled and
  // every row shown. The picture is kept by the caller while shown.
  void SetTable(const LineList& table, const WarPicture* picture);
  // Hides (or shows again) the body rows of races that neither fire nor are fired on.
  void SetAtWarOnly(bool on);
  bool AtWarOnly() const { return at_war_only_; }
  // True while a table's marks are styled.
  bool On() const { return picture_ != nullptr; }
  // The state of the mark in body row row, race column column; kNone off the table.
  MarkState StateAt(int row, int column) const;
  bool MutualAt(int row, int column) const;
  // The format a mark of state (mutual: of a war both ways) is drawn in.
  QTextCharFormat FormatOf(MarkState state, bool mutual) const;
  const TableColours& Colours() const { return colours_; }
  // The legend line under the view: each state's sample in its format, as rich text.
  QString LegendText() const;

 signals:
  // The marks were styled (on) or let go (off).
  void Switched(bool on);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  struct Mark {
    int column;
    MarkState state;
    bool mutual;
  };
  void ShowRows();

  QPlainTextEdit* view_;
  TableColours colours_;  // of the view's palette when the table was set
  const WarPicture* picture_ = nullptr;
  int body_first_ = -1;                   // the text line of the first body row
  std::vector<std::vector<Mark>> marks_;  // by body row, by column
  std::vector<bool> at_war_;              // by body row: the race fires or is fired on
  bool at_war_only_ = false;
};

}  // namespace tumult
