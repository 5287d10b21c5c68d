// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/history_page.h"

#include "lib/cp1251.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <unordered_map>

namespace tumult {

namespace {

const QColor kBar(200, 40, 40);
const QColor kKnownTurn(232, 238, 248);
const QColor kGrid(200, 200, 200);

QString FromCp1251(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }

}  // namespace

HistoryTimeline::HistoryTimeline(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void HistoryTimeline::SetHistory(const GameHistory& history) {
  rows_.clear();
  bars_.clear();
  first_bar_.clear();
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
  for (const PairHistory& pair : history.pairs) {
    first_bar_.push_back(bars_.size());
    const int row = static_cast<int>(rows_.size());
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
  first_turn_ = known_.empty() ? 0 : known_.front();
  last_turn_ = known_.empty() ? 0 : known_.back();
  // Wide enough for a turn's number; an ongoing bar runs one column past the last turn.
  turn_width_ = std::max(20.0, metrics.horizontalAdvance(QString::number(last_turn_)) + 8);
  const double turns = static_cast<double>(last_turn_ - first_turn_ + 2);
  setFixedSize(static_cast<int>(std::ceil(caption_width_ + turns * turn_width_ + 8)),
               kHeaderHeight + Rows() * kRowHeight + 4);
  update();
}

double HistoryTimeline::TurnLeft(std::int32_t turn) const {
  return caption_width_ + static_cast<double>(turn - first_turn_) * turn_width_;
}

void HistoryTimeline::SetHeaderTop(int top) {
  if (top == header_top_) return;
  header_top_ = top;
  update();
}

void HistoryTimeline::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const double body_top = kHeaderHeight;
  const double bottom = body_top + Rows() * kRowHeight;
  const QFontMetricsF metrics(font());
  // The known turns: shaded columns; the header marks them with their numbers.
  painter.setPen(Qt::NoPen);
  for (const std::int32_t turn : known_)
    painter.fillRect(QRectF(TurnLeft(turn), body_top, turn_width_, bottom - body_top), kKnownTurn);
  // Only the rows in view.
  const int first = std::max(0, static_cast<int>((area.top() - body_top) / kRowHeight));
  const int last = std::min(Rows() - 1, static_cast<int>((area.bottom() - body_top) / kRowHeight));
  const double end = TurnLeft(last_turn_ + 1) + turn_width_ * 0.9;
  painter.setRenderHint(QPainter::Antialiasing);
  for (int row = first; row <= last; ++row) {
    const double top = body_top + row * kRowHeight;
    painter.setPen(palette().color(QPalette::Text));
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
  }
  // The header last, at the top of the view: the turns stay named however far one scrolls.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.translate(0, header_top_);
  painter.fillRect(QRectF(0, 0, width(), body_top), palette().color(QPalette::Base));
  double labels_end = 0;  // where the last number drawn ends: numbers never overlap
  for (std::int32_t turn = first_turn_; turn <= last_turn_ && !known_.empty(); ++turn) {
    const double left = TurnLeft(turn);
    const bool known = std::binary_search(known_.begin(), known_.end(), turn);
    painter.setPen(kGrid);
    painter.drawLine(QPointF(left, body_top - (known ? 8 : 3)), QPointF(left, body_top));
    const QString number = QString::number(turn);
    const double number_width = metrics.horizontalAdvance(number);
    const double number_left = left + (turn_width_ - number_width) / 2;
    if (known && number_left > labels_end + 4) {
      painter.setPen(palette().color(QPalette::Text));
      painter.drawText(QPointF(number_left, body_top - 14), number);
      labels_end = number_left + number_width;
    }
  }
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(QPointF(4, body_top - 8), tr("ход"));
  painter.setPen(kGrid);
  painter.drawLine(QPointF(0, body_top), QPointF(width(), body_top));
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
  timeline_ = new HistoryTimeline;
  scroll_->setWidget(timeline_);
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, timeline_,
          &HistoryTimeline::SetHeaderTop);
  column->addWidget(scroll_, 1);
  ShowHistory({});
}

void HistoryPage::ShowHistory(const GameHistory& history) {
  timeline_->SetHistory(history);
  if (history.turns.empty()) {
    caption_->setText(tr("Нет сохранённых ходов этой игры"));
    return;
  }
  caption_->setText(tr("%1: войн %2, известных ходов %3 (%4-%5); ▶ — идёт и сейчас")
                        .arg(FromCp1251(history.game), QString::number(history.pairs.size()),
                             QString::number(history.turns.size()),
                             QString::number(history.turns.front()),
                             QString::number(history.turns.back())));
}

void HistoryPage::ShowWaiting() {
  ShowHistory({});
  caption_->setText(tr("Загрузка…"));
}

}  // namespace tumult
