// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/game/game_turns.h"
#include "core/picture/strength_chart.h"
#include "core/strength/game_strength.h"

#include <QPixmap>
#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QToolButton;

namespace tumult {

// The chart of one figure of the races over the turns, laid out at the widget's size: drawn once
// into a cached pixmap, the line under the pointer and its enemies drawn over it.
class StrengthCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit StrengthCanvas(QWidget* parent = nullptr);

  // Shows figure of strength under measure, turns giving each turn's wars (both kept by the
  // caller while shown; turns may be nullptr); strength nullptr: nothing.
  void SetChart(const GameStrength* strength, const GameTurns* turns, std::size_t figure,
                StrengthMeasure measure);
  // The chart drawn; nullptr with nothing shown.
  const StrengthChart* Chart() const { return chart_ ? &*chart_ : nullptr; }
  // What lies under the pointer, if anything: its line is drawn forward.
  const std::optional<ChartHit>& Hovered() const { return hovered_; }
  // The pointer at point (widget pixels): the line there is brought forward, or none.
  void HoverAt(QPointF point);
  // True while the cached drawing of the chart is current.
  bool Cached() const { return !base_.isNull(); }

 signals:
  // The line under the pointer changed: hovered is its turn and value, or none.
  void HoverChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOut();

  const GameStrength* strength_ = nullptr;
  const GameTurns* turns_ = nullptr;
  std::size_t figure_ = 0;
  StrengthMeasure measure_ = StrengthMeasure::kAbsolute;
  std::optional<StrengthChart> chart_;
  std::optional<ChartHit> hovered_;
  std::vector<int> enemies_;  // of the hovered line in its turn
  QPixmap base_;
};

// The page "Силы": the races' figures over the game's recorded turns as a line chart, the
// figure (of those holding numbers) and the measure (as recorded, change since the turn before,
// share of the total) chosen above it, the pointer telling a line's race, turn and value, and a
// button that saves the chart shown as SVG.
class StrengthPage : public QWidget {
  Q_OBJECT

 public:
  explicit StrengthPage(QWidget* parent = nullptr);

  // Shows strength (kept by the caller while shown), its wars from turns (may be nullptr);
  // nullptr: no record of the game. The figure chosen before is kept when the game has it.
  void ShowStrength(const GameStrength* strength, const GameTurns* turns);
  // Shows nothing, with a caption saying that the figures are on their way.
  void ShowWaiting();
  StrengthCanvas* Canvas() const { return canvas_; }
  // The figures offered (indexes into the game's figures) and the one chosen.
  const std::vector<std::size_t>& Figures() const { return figures_; }
  void ChooseFigure(std::size_t choice);  // an index into Figures()
  void ChooseMeasure(StrengthMeasure measure);
  QString Caption() const;

 signals:
  void SaveSvgClicked();

 private:
  void Redraw();
  void ShowHover();

  QComboBox* figure_;
  QComboBox* measure_;
  QToolButton* save_svg_;
  QLabel* caption_;
  StrengthCanvas* canvas_;
  const GameStrength* strength_ = nullptr;
  const GameTurns* turns_ = nullptr;
  std::vector<std::size_t> figures_;
};

}  // namespace tumult
