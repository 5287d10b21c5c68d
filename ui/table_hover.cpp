// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_hover.h"

#include "ui/hover_texts.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>
#include <optional>
#include <string_view>

namespace tumult {

namespace {

const QColor kRowColour(255, 240, 170);
const QColor kColumnColour(255, 215, 120);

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

bool HasRun(std::string_view line, char c) {
  return line.find(std::string(11, c)) != std::string::npos;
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
  // The body runs from below the first rule of dashes to the closing rule of "=", as the table
  // reader reads it; a table whose body is not its picture's rows is left without hover.
  std::size_t first = 0;
  while (first < document.Count() && !HasRun(document.Get(first), '-')) ++first;
  std::size_t end = first + 1;
  while (end < document.Count() && !HasRun(document.Get(end), '=')) ++end;
  if (end >= document.Count() || end - first - 1 != picture->races.size()) return;
  picture_ = picture;
  body_first_ = static_cast<int>(first + 1);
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
  row_ = row;
  column_ = column;
  text_column_ = text_column;
  ShowHighlight();
}

void TableHover::ShowHighlight() {
  QList<QTextEdit::ExtraSelection> selections;
  QTextDocument* document = view_->document();
  if (row_ >= 0) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(document->findBlockByNumber(body_first_ + row_));
    selection.format.setBackground(kRowColour);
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
      selection.format.setBackground(kColumnColour);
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
