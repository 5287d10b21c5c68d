// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_hover.h"

#include "lib/cp1251.h"
#include "ui/hover_texts.h"
#include "ui/table_marks.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>
#include <optional>

namespace tumult {

namespace {

// The word of text at character index at, counted from 1 with blanks between words, and where
// it starts; 0 on a blank or past the end.
int WordAt(const QString& text, int at, int* start) {
  if (at < 0 || at >= text.size() || text[at] == QLatin1Char(' ')) return 0;
  int word = 0;
  for (int i = 0; i <= at; ++i) {
    if (text[i] != QLatin1Char(' ') && (i == 0 || text[i - 1] == QLatin1Char(' '))) {
      ++word;
      *start = i;
    }
  }
  return word;
}

}  // namespace

TableHover::TableHover(QPlainTextEdit* view)
    : QObject(view), view_(view), viewport_(view->viewport()) {
  viewport_->setMouseTracking(true);
  viewport_->installEventFilter(this);
  connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (column_ >= 0) ShowHighlight();
  });
}

void TableHover::SetTable(const LineList& document, const WarPicture* picture,
                          const GameContext* context) {
  picture_ = nullptr;
  context_ = context;
  body_first_ = -1;
  Highlight(-1, -1, -1);
  if (picture == nullptr) return;
  // A table whose body is not its picture's rows is left without hover.
  body_first_ = TableBodyFirst(document, picture->races.size());
  if (body_first_ >= 0) picture_ = picture;
}

TableHover::Place TableHover::Locate(QPoint point) const {
  Place place;
  if (picture_ == nullptr) return place;
  const QTextCursor cursor = view_->cursorForPosition(point);
  // The cursor stands between characters: the one under the pointer is left of it when the
  // pointer is left of the cursor.
  int at = cursor.positionInBlock();
  if (view_->cursorRect(cursor).center().x() > point.x()) --at;
  const QString text = cursor.block().text();
  place.word = WordAt(text, at, &place.word_start);
  if (place.word == 0) return place;
  place.under = text[at];
  const int races = static_cast<int>(picture_->races.size());
  const int line = cursor.blockNumber();
  place.heading = line == body_first_ - 2;
  if (!place.heading) {
    const int row = line - body_first_;
    if (row < 0 || row >= races || place.word < 2) return place;
    place.row = row;
  }
  if (place.word >= 3 && place.word - 3 < races) place.column = place.word - 3;
  return place;
}

TableHover::Target TableHover::TargetAt(QPoint point) const {
  const Place place = Locate(point);
  Target target{QString(), place.row, place.column};
  const GameHistory none;
  const GameHistory& history = context_ != nullptr ? context_->history : none;
  if (place.heading && place.column >= 0) {
    // A digit of the heading: the column's race.
    target.text =
        RaceHistoryLine(history, picture_->columns[static_cast<std::size_t>(place.column)]);
    return target;
  }
  if (place.row < 0) return target;
  const auto r = static_cast<std::size_t>(place.row);
  if (place.word == 2) {
    target.text = RaceHistoryLine(history, picture_->columns[r]);
    return target;
  }
  if (place.column < 0) return target;
  const auto c = static_cast<std::size_t>(place.column);
  std::optional<std::vector<FireSource>> sources;
  if (context_ != nullptr) sources = context_->Sources(picture_->races[r], picture_->races[c]);
  target.text = MarkToolTip(picture_->races[r], picture_->races[c],
                            place.under == QLatin1Char('W') ? 'W' : '-', sources);
  return target;
}

void TableHover::Highlight(int row, int column, int text_column) {
  if (row == row_ && column == column_) return;
  const bool column_changed = column != column_;
  row_ = row;
  column_ = column;
  text_column_ = text_column;
  ShowHighlight();
  if (column_changed) emit ColumnChanged(ColumnCaption());
}

QString TableHover::ColumnCaption() const {
  if (picture_ == nullptr || column_ < 0) return {};
  return QCoreApplication::translate("TableHover", "столбец %1: %2")
      .arg(column_ + 1)
      .arg(
          QString::fromStdString(Cp1251ToUtf8(picture_->races[static_cast<std::size_t>(column_)])));
}

void TableHover::ShowHighlight() {
  QList<QTextEdit::ExtraSelection> selections;
  QTextDocument* document = view_->document();
  const TableColours colours = TableColoursOf(view_->palette());
  if (row_ >= 0) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(document->findBlockByNumber(body_first_ + row_));
    selection.format.setBackground(colours.row);
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selections << selection;
  }
  if (column_ >= 0) {
    // The marks stand in the same character column in every row and under the heading's digit.
    // Only the lines in view: each selection costs its line's layout, and a row of 254 marks
    // is long. A scroll shows the column anew.
    const int first_shown = view_->cursorForPosition(QPoint(0, 0)).blockNumber();
    const int last_shown = view_->cursorForPosition(QPoint(0, viewport_->height())).blockNumber();
    const int first = std::max(body_first_ - 2, first_shown);
    const int last =
        std::min(body_first_ + static_cast<int>(picture_->races.size()) - 1, last_shown);
    for (QTextBlock block = document->findBlockByNumber(first);
         block.isValid() && block.blockNumber() <= last; block = block.next()) {
      if (block.blockNumber() == body_first_ - 1 || text_column_ >= block.length() - 1) continue;
      QTextEdit::ExtraSelection selection;
      selection.cursor = QTextCursor(block);
      selection.cursor.setPosition(block.position() + text_column_);
      selection.cursor.setPosition(block.position() + text_column_ + 1, QTextCursor::KeepAnchor);
      selection.format.setBackground(colours.column);
      selection.format.setForeground(colours.column_text);
      selections << selection;
    }
  }
  view_->setExtraSelections(selections);
}

bool TableHover::eventFilter(QObject* watched, QEvent* event) {
  // While the view is being destroyed the viewport still gets events (the pointer leaving it),
  // and the view is no table view any more: leave it alone then.
  if (watched != viewport_ || picture_ == nullptr ||
      qobject_cast<QPlainTextEdit*>(viewport_->parentWidget()) == nullptr)
    return false;
  if (event->type() == QEvent::MouseMove) {
    // Only the highlight follows the pointer; the evidence is looked up when the tooltip is due.
    const Place place = Locate(static_cast<QMouseEvent*>(event)->position().toPoint());
    Highlight(place.row, place.column, place.column >= 0 ? place.word_start : -1);
  } else if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const Target target = TargetAt(help->pos());
    if (target.text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), target.text, view_);
    return true;
  } else if (event->type() == QEvent::Leave) {
    Highlight(-1, -1, -1);
  } else if (event->type() == QEvent::Resize && column_ >= 0) {
    ShowHighlight();
  }
  return false;
}

}  // namespace tumult
