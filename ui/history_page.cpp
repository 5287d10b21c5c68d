// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/history_page.h"

#include "lib/cp1251.h"
#include "ui/view_colours.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <unordered_map>

namespace tumult {

namespace {

const QColor kBar(200, 40, 40);
// The most turns the timeline has columns for: the last ones. A column a turn, so turns 1 and
// 1,000,000 in one game must not make a million of them.
constexpr std::int64_t kTimelineTurns = 2000;
// A turn's fire of this many report lines or more is drawn in the bar's full colour.
constexpr double kHeaviestLines = 32;

QString FromCp1251(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }

QString PeriodText(const WarPeriod& period) {
  const int turns = static_cast<int>(period.turns);
  QString text = period.from == period.to
                     ? QCoreApplication::translate("HistoryPage", "ход %1").arg(period.from)
                     : QCoreApplication::translate("HistoryPage", "ходы %1-%2 (%n сохранённый ход)",
                                                   nullptr, turns)
                           .arg(period.from)
                           .arg(period.to);
  if (period.ongoing)
    text = QCoreApplication::translate("HistoryPage", "%1, идёт и сейчас").arg(text);
  return text;
}

// How much of the bar's colour a turn's fire of lines report lines takes: a third for one line,
// all of it from kHeaviestLines on, on a logarithmic scale between.
double FireShare(std::int64_t lines) {
  if (lines <= 0) return 0.15;
  const double scale = std::log2(1 + static_cast<double>(lines)) / std::log2(1 + kHeaviestLines);
  return 0.33 + 0.67 * std::min(1.0, scale);
}

}  // namespace

HistoryTimeline::HistoryTimeline(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void HistoryTimeline::SetHistory(const GameHistory& history,
                                 const std::vector<std::vector<TurnIntensity>>& intensities) {
  rows_.clear();
  bars_.clear();
  first_bar_.clear();
  periods_.clear();
  intensities_.clear();
  known_ = history.turns;
  const QFontMetricsF metrics(font());
  // A game of every pair at war has some 64,000 rows of a few hundred names: each name is
  // converted and measured once, and a caption's width is first taken as the sum of its parts.
  struct Name {
    QString text;
    double width = 0;
  };
  std::unordered_map<std::string, Name> names;
  const auto name_of = [&](const std::string& name) -> const Name& {
    auto [at, added] = names.try_emplace(name);
    if (added) {
      at->second.text = FromCp1251(name);
      at->second.width = metrics.horizontalAdvance(at->second.text);
    }
    return at->second;
  };
  const QString arrow = QStringLiteral(" -> ");
  const double arrow_width = metrics.horizontalAdvance(arrow);
  std::vector<double> estimates;
  for (const std::size_t index : PairsBesideReverses(history)) {
    const PairHistory& pair = history.pairs[index];
    first_bar_.push_back(bars_.size());
    const int row = static_cast<int>(rows_.size());
    periods_.push_back(pair.periods);
    intensities_.push_back(index < intensities.size() ? intensities[index]
                                                      : std::vector<TurnIntensity>());
    const Name& shooter = name_of(pair.shooter);
    const Name& target = name_of(pair.target);
    rows_.push_back(shooter.text + arrow + target.text);
    estimates.push_back(shooter.width + arrow_width + target.width);
    for (const WarPeriod& period : pair.periods)
      bars_.push_back({row, period.from, period.to, period.ongoing});
  }
  first_bar_.push_back(bars_.size());
  // Kerning across the parts moves a caption's width by a pixel or so: the widest estimates are
  // measured whole (a few dozen; more tie only when the names are as wide), and the widest of
  // them is the captions' width.
  std::vector<std::size_t> widest(rows_.size());
  std::iota(widest.begin(), widest.end(), std::size_t{0});
  const std::size_t measured = std::min<std::size_t>(widest.size(), 64);
  std::partial_sort(
      widest.begin(), widest.begin() + static_cast<std::ptrdiff_t>(measured), widest.end(),
      [&estimates](std::size_t a, std::size_t b) { return estimates[a] > estimates[b]; });
  caption_width_ = 0;
  for (std::size_t i = 0; i < measured; ++i)
    caption_width_ = std::max(caption_width_, metrics.horizontalAdvance(rows_[widest[i]]));
  caption_width_ += 12;
  first_turn_ = known_.empty() ? 0
                               : static_cast<std::int32_t>(std::max<std::int64_t>(
                                     known_.front(), known_.back() - kTimelineTurns + 1));
  last_turn_ = known_.empty() ? 0 : known_.back();
  // Wide enough for a turn's number; an ongoing bar runs one column past the last turn.
  turn_width_ = std::max(20.0, metrics.horizontalAdvance(QString::number(last_turn_)) + 8);
  const double turns = static_cast<double>(last_turn_ - first_turn_ + 2);
  setFixedSize(static_cast<int>(std::ceil(caption_width_ + turns * turn_width_ + 8)),
               kHeaderHeight + Rows() * kRowHeight + 4);
  update();
}

double HistoryTimeline::TurnLeft(std::int64_t turn) const {
  return caption_width_ + static_cast<double>(turn - first_turn_) * turn_width_;
}

void HistoryTimeline::SetHeaderTop(int top) {
  if (top == header_top_) return;
  header_top_ = top;
  // Scrolling can move pixels already drawn and repaint just the strip that appears, so the whole
  // widget is repainted to clear the header from its old place.
  update();
}

void HistoryTimeline::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const double body_top = kHeaderHeight;
  const double bottom = body_top + Rows() * kRowHeight;
  const QFontMetricsF metrics(font());
  const QColor base = palette().color(QPalette::Base);
  const QColor text = palette().color(QPalette::Text);
  const QColor grid = Mix(base, text, 0.25);
  // The known turns: tinted columns; the turns never saved: hatched ones.
  painter.setPen(Qt::NoPen);
  const QColor known_tint = Mix(base, palette().color(QPalette::Highlight), 0.1);
  const QBrush unknown_hatch(Mix(base, text, 0.2), Qt::BDiagPattern);
  for (std::int64_t turn = first_turn_; turn <= last_turn_ && !known_.empty(); ++turn) {
    const QRectF column(TurnLeft(turn), body_top, turn_width_, bottom - body_top);
    if (Known(static_cast<std::int32_t>(turn)))
      painter.fillRect(column, known_tint);
    else
      painter.fillRect(column, unknown_hatch);
  }
  // Only the rows in view.
  const int first = std::max(0, static_cast<int>((area.top() - body_top) / kRowHeight));
  const int last = std::min(Rows() - 1, static_cast<int>((area.bottom() - body_top) / kRowHeight));
  const double end = TurnLeft(std::int64_t{last_turn_} + 1) + turn_width_ * 0.9;
  painter.setRenderHint(QPainter::Antialiasing);
  for (int row = first; row <= last; ++row) {
    const double top = body_top + row * kRowHeight;
    painter.setPen(text);
    painter.drawText(QRectF(4, top, caption_width_ - 8, kRowHeight), Qt::AlignVCenter,
                     metrics.elidedText(rows_[static_cast<std::size_t>(row)], Qt::ElideRight,
                                        caption_width_ - 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBar);
    for (std::size_t b = first_bar_[static_cast<std::size_t>(row)];
         b < first_bar_[static_cast<std::size_t>(row) + 1]; ++b) {
      const TimelineBar& bar = bars_[b];
      const double left = TurnLeft(bar.from) + 1;
      const double y = top + 4, h = kRowHeight - 8;
      if (!bar.ongoing) {
        painter.drawRect(QRectF(left, y, TurnLeft(bar.to) + turn_width_ - 1 - left, h));
        continue;
      }
      // Open-ended: the bar runs past the last known turn into an arrow point.
      const double tip = end;
      const double shaft = std::max(left + 1, tip - h);
      painter.drawPolygon(QPolygonF({QPointF(left, y), QPointF(shaft, y), QPointF(tip, y + h / 2),
                                     QPointF(shaft, y + h), QPointF(left, y + h)}));
    }
    // Each logged turn of the bars shaded by the weight of its fire; a turn known only from its
    // table keeps the full colour; a turn never saved, which a period spans, narrows to a thin
    // line: the period goes on across it, but nothing of its fire is known.
    for (const TurnIntensity& turn : intensities_[static_cast<std::size_t>(row)]) {
      if (!turn.lines) continue;
      const double left = TurnLeft(turn.turn) + 1;
      painter.fillRect(QRectF(left, top + 4, turn_width_ - 1, kRowHeight - 8),
                       Mix(base, kBar, FireShare(*turn.lines)));
    }
    for (std::size_t b = first_bar_[static_cast<std::size_t>(row)];
         b < first_bar_[static_cast<std::size_t>(row) + 1]; ++b)
      for (std::int64_t turn = std::max<std::int64_t>(std::int64_t{bars_[b].from} + 1, first_turn_);
           turn < bars_[b].to; ++turn) {
        if (Known(static_cast<std::int32_t>(turn))) continue;
        const double left = TurnLeft(turn);
        const QRectF gap(left, top + 4, turn_width_, kRowHeight - 8);
        painter.fillRect(gap, base);
        painter.fillRect(gap, unknown_hatch);
        painter.fillRect(QRectF(left, top + kRowHeight / 2 - 1.5, turn_width_, 3), kBar);
      }
  }
  // The header last, at the top of the view: the turns stay named however far one scrolls.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.translate(0, header_top_);
  painter.fillRect(QRectF(0, 0, width(), body_top), palette().color(QPalette::Base));
  double labels_end = 0;  // where the last number drawn ends: numbers never overlap
  const QColor unknown_number = ReadableOn(Mix(text, base, 0.4), {base});
  for (std::int64_t turn = first_turn_; turn <= last_turn_ && !known_.empty(); ++turn) {
    const double left = TurnLeft(turn);
    const bool known = Known(static_cast<std::int32_t>(turn));
    painter.setPen(grid);
    painter.drawLine(QPointF(left, body_top - (known ? 8 : 3)), QPointF(left, body_top));
    const QString number = QString::number(turn);
    const double number_width = metrics.horizontalAdvance(number);
    const double number_left = left + (turn_width_ - number_width) / 2;
    if (number_left > labels_end + 4) {
      painter.setPen(known ? text : unknown_number);
      painter.drawText(QPointF(number_left, body_top - 14), number);
      labels_end = number_left + number_width;
    }
  }
  painter.setPen(text);
  painter.drawText(QPointF(4, body_top - 8), tr("ход"));
  painter.setPen(grid);
  painter.drawLine(QPointF(0, body_top), QPointF(width(), body_top));
}

bool HistoryTimeline::Known(std::int32_t turn) const {
  return std::binary_search(known_.begin(), known_.end(), turn);
}

QString HistoryTimeline::ToolTipAt(QPoint point) const {
  if (known_.empty()) return {};
  const int row = point.y() < kHeaderHeight + header_top_
                      ? -1
                      : static_cast<int>((point.y() - kHeaderHeight) / kRowHeight);
  if (row >= Rows()) return {};
  if (point.x() < caption_width_) {
    if (row < 0) return {};
    // The whole caption, which the row may cut, and every period of the pair.
    QStringList lines{rows_[static_cast<std::size_t>(row)]};
    for (const WarPeriod& period : periods_[static_cast<std::size_t>(row)])
      lines << PeriodText(period);
    return lines.join(QLatin1Char('\n'));
  }
  const auto turn = first_turn_ + static_cast<std::int32_t>(
                                      std::floor((point.x() - caption_width_) / turn_width_));
  if (turn > last_turn_) return {};
  if (!Known(turn))
    return QCoreApplication::translate("HistoryPage", "ход %1 не сохранён").arg(turn);
  if (row < 0) return {};
  for (const WarPeriod& period : periods_[static_cast<std::size_t>(row)]) {
    if (turn < period.from || turn > period.to) continue;
    QString weight =
        QCoreApplication::translate("HistoryPage", "ход %1: отчёт хода не записан в журнал")
            .arg(turn);
    for (const TurnIntensity& logged : intensities_[static_cast<std::size_t>(row)])
      if (logged.turn == turn && logged.lines) {
        const int lines = static_cast<int>(*logged.lines);
        weight =
            QCoreApplication::translate("HistoryPage", "ход %1: %n строка отчёта", nullptr, lines)
                .arg(turn);
      }
    return QStringList{rows_[static_cast<std::size_t>(row)], weight, PeriodText(period)}.join(
        QLatin1Char('\n'));
  }
  return {};
}

bool HistoryTimeline::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(help->pos());
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), text, this);
    return true;
  }
  return QWidget::event(event);
}

HistoryPage::HistoryPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HistoryPage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  caption_ = new QLabel(this);
  // A long caption is cut, not let to widen the window past its designed size.
  caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  caption_->setContentsMargins(4, 2, 4, 2);
  column->addWidget(caption_);
  scroll_ = new QScrollArea(this);
  // Created without a parent, because setWidget hands it to the scroll area.
  timeline_ = new HistoryTimeline;
  scroll_->setWidget(timeline_);
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, timeline_,
          &HistoryTimeline::SetHeaderTop);
  column->addWidget(scroll_, 1);
  ShowHistory({});
}

void HistoryPage::ShowHistory(const GameHistory& history,
                              const std::vector<std::vector<TurnIntensity>>& intensities) {
  timeline_->SetHistory(history, intensities);
  if (history.turns.empty()) {
    caption_->setText(tr("Нет сохранённых ходов этой игры"));
    return;
  }
  // A text counts one number by its forms, so the wars and the turns are each counted apart.
  const int war_count = static_cast<int>(history.pairs.size());
  const int turn_count = static_cast<int>(history.turns.size());
  const QString wars = tr("%n война", nullptr, war_count);
  const QString turns = tr("%n известный ход", nullptr, turn_count);
  caption_->setText(tr("%1: %2, %3 (%4-%5); ▶ — идёт и сейчас")
                        .arg(FromCp1251(history.game), wars, turns,
                             QString::number(history.turns.front()),
                             QString::number(history.turns.back())));
}

void HistoryPage::ShowWaiting() {
  ShowHistory({});
  caption_->setText(tr("Загрузка…"));
}

}  // namespace tumult
