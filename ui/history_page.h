// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/game/war_history.h"
#include "core/game/war_history_intensity.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QScrollArea;

namespace tumult {

// One bar of the timeline: a war period of the pair of row, over turns from..to; an ongoing one
// is drawn open at its right end.
struct TimelineBar {
  int row = 0;
  std::int32_t from = 0, to = 0;
  bool ongoing = false;
};

// The war periods of a game as a timeline: one row a pair (shooter -> target), a war's two
// directions one above the other, the turns from the first known to the last across, each
// period a bar whose logged turns are shaded by the weight of their fire; the known turns are
// tinted, the turns never saved hatched, all numbered. Tooltips tell a row's periods, a turn's
// weight and the turns not saved. Paints only the rows in view, so a game of thousands of pairs
// scrolls freely.
class HistoryTimeline : public QWidget {
  Q_OBJECT

 public:
  explicit HistoryTimeline(QWidget* parent = nullptr);

  // Shows history; intensities, by pair of history.pairs (HistoryIntensities), may be
  // empty.
  void SetHistory(const GameHistory& history,
                  const std::vector<std::vector<TurnIntensity>>& intensities = {});
  int Rows() const { return static_cast<int>(rows_.size()); }
  const std::vector<TimelineBar>& Bars() const { return bars_; }
  const std::vector<std::int32_t>& KnownTurns() const { return known_; }
  // The row's caption ("Vega -> Deneb").
  QString RowCaption(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  // The horizontal span of turn's column, in widget pixels.
  double TurnLeft(std::int64_t turn) const;
  double TurnWidth() const { return turn_width_; }
  // The tooltip at point (widget pixels); empty where there is none.
  QString ToolTipAt(QPoint point) const;
  // Draws the header (the turns) top pixels down, at the top of the view as it scrolls.
  void SetHeaderTop(int top);
  static constexpr int kRowHeight = 18;
  static constexpr int kHeaderHeight = 34;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool Known(std::int32_t turn) const;

  std::vector<QString> rows_;
  std::vector<std::vector<WarPeriod>> periods_;          // by row
  std::vector<std::vector<TurnIntensity>> intensities_;  // by row
  std::vector<TimelineBar> bars_;
  std::vector<std::size_t> first_bar_;  // per row, its first bar in bars_; then bars_.size()
  std::vector<std::int32_t> known_;
  // The columns' turns: at most the last kTimelineTurns of the known ones.
  std::int32_t first_turn_ = 0, last_turn_ = 0;
  double caption_width_ = 0, turn_width_ = 0;
  int header_top_ = 0;
};

// The page "История": the current game's timeline, scrollable, under a line that names the game.
class HistoryPage : public QWidget {
  Q_OBJECT

 public:
  explicit HistoryPage(QWidget* parent = nullptr);

  void ShowHistory(const GameHistory& history,
                   const std::vector<std::vector<TurnIntensity>>& intensities = {});
  // Shows no history, with a caption saying that it is on its way.
  void ShowWaiting();
  HistoryTimeline* Timeline() const { return timeline_; }

 private:
  QLabel* caption_;
  QScrollArea* scroll_;
  HistoryTimeline* timeline_;
};

}  // namespace tumult
