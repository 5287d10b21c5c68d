// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_marks.h"

#include "ui/view_colours.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <string>
#include <string_view>

namespace tumult {

namespace {

// The pointer's highlight: a yellow of the design's pale row, mixed into the view's own base so
// that it reads under any theme.
const QColor kPointerYellow(255, 215, 0);
const QColor kNewRed(200, 0, 0);

// Eleven in a row is the least that counts as a rule, so a lone "-" or a shorter run in a table
// row is not taken for one; longer runs match too.
bool HasRun(std::string_view line, char c) {
  return line.find(std::string(11, c)) != std::string::npos;
}

// text in format, as rich text; in the label's own colour where format has the view's text colour.
QString Sample(const QString& text, const QTextCharFormat& format, const QColor& plain) {
  QString style;
  // A colour equal to plain is left out of the style, so that text follows the label that shows
  // it.
  if (format.foreground().color() != plain)
    style = QStringLiteral("color:%1;").arg(format.foreground().color().name());
  if (format.fontWeight() >= QFont::Bold) style += QStringLiteral("font-weight:bold;");
  if (format.fontStrikeOut()) style += QStringLiteral("text-decoration:line-through;");
  return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text.toHtmlEscaped());
}

}  // namespace

// The backgrounds are mixed first because the mark colours below them are fitted to those very
// backgrounds.
TableColours TableColoursOf(const QPalette& palette) {
  TableColours colours;
  colours.base = palette.color(QPalette::Base);
  colours.text = palette.color(QPalette::Text);
  const bool dark = IsDarkPalette(palette);
  colours.row = Mix(colours.base, kPointerYellow, dark ? 0.22 : 0.35);
  colours.column = Mix(colours.base, kPointerYellow, dark ? 0.38 : 0.6);
  colours.column_text = ReadableOn(colours.text, {colours.column});
  colours.new_mark = ReadableOn(dark ? QColor(255, 90, 90) : kNewRed, {colours.base, colours.row});
  colours.ended_mark =
      ReadableOn(Mix(colours.text, colours.base, 0.45), {colours.base, colours.row});
  return colours;
}

int TableBodyFirst(const LineList& document, std::size_t rows) {
  std::size_t first = 0;
  while (first < document.Count() && !HasRun(document.Get(first), '-')) ++first;
  std::size_t end = first + 1;
  while (end < document.Count() && !HasRun(document.Get(end), '=')) ++end;
  if (end >= document.Count() || end - first - 1 != rows) return -1;
  return static_cast<int>(first + 1);
}

// A QPlainTextEdit is no QTextEdit, so the base class takes view only as its parent and attaches
// to no document; SetTable does that once there are marks to style.
TableMarks::TableMarks(QPlainTextEdit* view)
    : QSyntaxHighlighter(view), view_(view), colours_(TableColoursOf(view->palette())) {}

// Everything of the former table is dropped before the new one is checked, so a null picture or a
// body of another size leaves the marks off. Shooters and targets index the vectors directly and
// must be below the number of races.
void TableMarks::SetTable(const LineList& table, const WarPicture* picture) {
  const bool was_on = picture_ != nullptr;
  colours_ = TableColoursOf(view_->palette());
  picture_ = nullptr;
  marks_.clear();
  at_war_.clear();
  body_first_ = picture == nullptr ? -1 : TableBodyFirst(table, picture->races.size());
  if (body_first_ >= 0) {
    picture_ = picture;
    const std::size_t races = picture->races.size();
    marks_.resize(races);
    at_war_.assign(races, false);
    for (const WarArrow& arrow : picture->arrows) {
      marks_[static_cast<std::size_t>(arrow.shooter)].push_back(
          {arrow.target, arrow.state == WarState::kNew ? MarkState::kNew : MarkState::kOngoing,
           arrow.mutual});
      at_war_[static_cast<std::size_t>(arrow.shooter)] = true;
      at_war_[static_cast<std::size_t>(arrow.target)] = true;
    }
    // Ended fire gets a mark but does not set at_war_, so a race with nothing else is hidden when
    // only races at war are shown.
    for (const auto& [shooter, target] : picture->ended)
      marks_[static_cast<std::size_t>(shooter)].push_back({target, MarkState::kEnded, false});
    // highlightBlock walks a row's marks once from left to right and needs them in column order.
    for (std::vector<Mark>& row : marks_)
      std::sort(row.begin(), row.end(),
                [](const Mark& a, const Mark& b) { return a.column < b.column; });
  }
  // Attached only while a table is shown: a document that is no table costs no pass over it.
  if (picture_ != nullptr) {
    // Attaching to a document schedules a highlighting pass by itself; when already attached, the
    // new marks need an explicit one.
    if (document() != view_->document())
      setDocument(view_->document());
    else
      rehighlight();
  } else if (document() != nullptr) {
    // Detaching also clears the formats this highlighter had laid on the text.
    setDocument(nullptr);
  }
  ShowRows();
  // Going from off to off is silent, while replacing one table by another emits true again.
  if (was_on || picture_ != nullptr) emit Switched(picture_ != nullptr);
}

void TableMarks::SetAtWarOnly(bool on) {
  if (on == at_war_only_) return;
  // The choice is kept without a table too, and the next SetTable applies it through ShowRows.
  at_war_only_ = on;
  ShowRows();
}

void TableMarks::ShowRows() {
  QTextDocument* text = view_->document();
  bool changed = false;
  for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
    const int row = block.blockNumber() - body_first_;
    // The range tests come before the lookup in at_war_, and they keep the lines above and below
    // the body visible.
    const bool shown = picture_ == nullptr || !at_war_only_ || row < 0 ||
                       row >= static_cast<int>(at_war_.size()) ||
                       at_war_[static_cast<std::size_t>(row)];
    if (block.isVisible() != shown) {
      block.setVisible(shown);
      changed = true;
    }
  }
  if (!changed) return;
  // Changing a block's visibility does not lay the text out again, so the whole document is marked
  // dirty; the return above spares that cost when no row changed.
  text->markContentsDirty(0, text->characterCount());
  view_->viewport()->update();
}

MarkState TableMarks::StateAt(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(marks_.size())) return MarkState::kNone;
  for (const Mark& mark : marks_[static_cast<std::size_t>(row)])
    if (mark.column == column) return mark.state;
  return MarkState::kNone;
}

// An ended mark gives false here, since SetTable stores it as not mutual.
bool TableMarks::MutualAt(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(marks_.size())) return false;
  for (const Mark& mark : marks_[static_cast<std::size_t>(row)])
    if (mark.column == column) return mark.mutual;
  return false;
}

QTextCharFormat TableMarks::FormatOf(MarkState state, bool mutual) const {
  const TableColours& colours = colours_;
  QTextCharFormat format;
  switch (state) {
    case MarkState::kNew:
      format.setForeground(colours.new_mark);
      break;
    case MarkState::kOngoing:
      format.setForeground(colours.text);
      break;
    case MarkState::kEnded:
      format.setForeground(colours.ended_mark);
      format.setFontStrikeOut(true);
      break;
    case MarkState::kNone:
      return format;
  }
  if (mutual) format.setFontWeight(QFont::Bold);
  return format;
}

// The samples use FormatOf and the colours taken at the last SetTable, so the legend matches the
// marks in the view.
QString TableMarks::LegendText() const {
  const QColor plain = colours_.text;
  const QString text =
      QCoreApplication::translate("TableMarks", "%1 новая  %2 идёт  %3 взаимная  %4 окончена")
          .arg(Sample(QStringLiteral("W"), FormatOf(MarkState::kNew, false), plain),
               Sample(QStringLiteral("W"), FormatOf(MarkState::kOngoing, false), plain),
               Sample(QStringLiteral("W"), FormatOf(MarkState::kOngoing, true), plain),
               Sample(QStringLiteral("-"), FormatOf(MarkState::kEnded, false), plain));
  // Rich text would otherwise fold the double blanks between the samples into one.
  return QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(text);
}

// Word and mark advance together: with marks in columns 0 and 2, word 3 (column 0) takes the
// first, word 4 (column 1) is passed over and word 5 (column 2) takes the second. This relies on
// distinct columns and on a race's name being one word.
void TableMarks::highlightBlock(const QString& text) {
  if (picture_ == nullptr) return;
  const int row = currentBlock().blockNumber() - body_first_;
  if (row < 0 || row >= static_cast<int>(marks_.size())) return;
  const std::vector<Mark>& marks = marks_[static_cast<std::size_t>(row)];
  if (marks.empty()) return;
  // The marks are the row's words from the third on, one a column.
  std::size_t next = 0;
  int word = 0;
  for (int i = 0; i < text.size() && next < marks.size(); ++i) {
    // Only a word's first character gets past this: one at the line's start or after a blank.
    if (text[i] == QLatin1Char(' ') || (i > 0 && text[i - 1] != QLatin1Char(' '))) continue;
    const int column = ++word - 3;
    // The first two words give columns -2 and -1, below any mark's column, so they are never
    // styled.
    if (column < marks[next].column) continue;
    setFormat(i, 1, FormatOf(marks[next].state, marks[next].mutual));
    ++next;
  }
}

}  // namespace tumult
