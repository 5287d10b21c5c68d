// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/strength_page.h"

#include "lib/cp1251.h"
#include "ui/page_bar.h"
#include "ui/strength_painter.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace tumult {

// Shows one figure of the races as a line chart that answers the pointer. A choice in either combo
// box runs Redraw, which hands the data to the canvas; the canvas lays the chart out at its own
// size and paints it from a cached pixmap. Pointer moves go through HoverAt, which stores the hit
// and emits HoverChanged, and the page then rewrites its caption and tooltip. The strength and
// turns objects are held by pointer and read again at each resize, so they must outlive their
// display.
StrengthCanvas::StrengthCanvas(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt sends move events only while a mouse button is held.
  setMouseTracking(true);
  setMinimumSize(320, 200);
  // Qt no longer clears the background, so paintEvent must cover the whole widget, with or without
  // a chart.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void StrengthCanvas::SetChart(const GameStrength* strength, const GameTurns* turns,
                              std::size_t figure, StrengthMeasure measure) {
  strength_ = strength;
  turns_ = turns;
  figure_ = figure;
  measure_ = measure;
  LayOut();
}

// Drops all that was derived from the old layout: the pixmap, and the hit and enemies, whose line
// indexes belong to the old chart. HoverChanged goes out only once the new chart is in place,
// because its receiver reads Chart().
void StrengthCanvas::LayOut() {
  base_ = QPixmap();
  const bool had_hover = hovered_.has_value();
  hovered_.reset();
  enemies_.clear();
  if (strength_ != nullptr)
    chart_ = LayOutStrengthChart(*strength_, figure_, measure_, turns_, width(), height());
  else
    chart_.reset();
  if (had_hover) emit HoverChanged();
  update();
}

void StrengthCanvas::HoverAt(QPointF point) {
  std::optional<ChartHit> hit;
  if (chart_) hit = HitStrengthChart(*chart_, {point.x(), point.y()});
  // Only line and turn are compared, so moving the pointer near the same point causes no repaint
  // and no signal.
  const bool same =
      hit.has_value() == hovered_.has_value() &&
      (!hit || (hit->line == hovered_->line && hit->point.turn == hovered_->point.turn));
  if (same) return;
  hovered_ = hit;
  enemies_ = hit ? ChartEnemies(*chart_, hit->line, hit->point.turn) : std::vector<int>();
  update();
  emit HoverChanged();
}

void StrengthCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!chart_) {
    painter.fillRect(rect(), palette().base());
    return;
  }
  if (base_.isNull()) {
    // Drawn once per chart and size; the pointer's moves only draw over it.
    base_ = QPixmap(size() * devicePixelRatioF());
    // The pixmap holds device pixels while the chart is in widget pixels: at ratio 2 a 400 by 300
    // widget gets 800 by 600, still drawn in 400 by 300 coordinates.
    base_.setDevicePixelRatio(devicePixelRatioF());
    QPainter drawing(&base_);
    PaintStrengthChart(drawing, *chart_);
  }
  painter.drawPixmap(0, 0, base_);
  if (hovered_)
    PaintStrengthHighlight(painter, *chart_, hovered_->line, hovered_->point.turn, enemies_);
}

void StrengthCanvas::mouseMoveEvent(QMouseEvent* event) { HoverAt(event->position()); }

void StrengthCanvas::leaveEvent(QEvent* event) {
  // A point far outside the chart stands for no pointer, so the usual path clears the highlight.
  HoverAt({-1e9, -1e9});
  QWidget::leaveEvent(event);
}

void StrengthCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

StrengthPage::StrengthPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StrengthPage"));
  const PageBar page_bar = AddPageBar(this);
  QWidget* bar = page_bar.bar;
  figure_ = new QComboBox(bar);
  figure_->setObjectName(QStringLiteral("Figure"));
  figure_->setToolTip(tr("Показатель расы из списка игроков"));
  figure_->setAccessibleName(figure_->toolTip());
  measure_ = new QComboBox(bar);
  measure_->setObjectName(QStringLiteral("Measure"));
  measure_->addItem(tr("Как записано"), static_cast<int>(StrengthMeasure::kAbsolute));
  measure_->addItem(tr("Изменение за ход"), static_cast<int>(StrengthMeasure::kChange));
  measure_->addItem(tr("Доля от суммы"), static_cast<int>(StrengthMeasure::kShare));
  measure_->setToolTip(tr("Что показать по показателю"));
  measure_->setAccessibleName(measure_->toolTip());
  save_svg_ =
      TextButton(bar, "SaveSvg", QStringLiteral("SVG..."), tr("Сохранить диаграмму как SVG"));
  page_bar.row->addWidget(figure_);
  page_bar.row->addWidget(measure_);
  page_bar.row->addWidget(save_svg_);
  caption_ = AddBarCaption(page_bar);
  canvas_ = new StrengthCanvas(this);
  canvas_->setObjectName(QStringLiteral("StrengthChart"));
  canvas_->setAccessibleName(tr("Диаграмма показателей рас по ходам"));
  page_bar.column->addWidget(canvas_, 1);
  // Connected after the measures were added and the caption and canvas made: the first addItem
  // changes the current index, and Redraw would use pointers not yet set.
  connect(figure_, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
  connect(measure_, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
  connect(save_svg_, &QToolButton::clicked, this, &StrengthPage::SaveSvgClicked);
  connect(canvas_, &StrengthCanvas::HoverChanged, this, [this] { ShowHover(); });
  ShowStrength(nullptr, nullptr);
}

void StrengthPage::ShowStrength(const GameStrength* strength, const GameTurns* turns) {
  // The figure chosen before, by name, if this game records it too.
  const QString chosen = figure_->currentText();
  strength_ = strength;
  turns_ = turns;
  figures_ = strength != nullptr ? NumericFigures(*strength) : std::vector<std::size_t>();
  {
    // Clearing and refilling the box changes its index; unblocked, each change would run Redraw on
    // a half-filled list. The single Redraw below covers them all.
    const QSignalBlocker quiet(figure_);
    figure_->clear();
    for (const std::size_t f : figures_)
      figure_->addItem(QString::fromStdString(Cp1251ToUtf8(strength->figures[f])));
    const int again = figure_->findText(chosen);
    figure_->setCurrentIndex(again >= 0 ? again : 0);
  }
  Redraw();
}

void StrengthPage::ShowWaiting() {
  ShowStrength(nullptr, nullptr);
  // Must follow ShowStrength, whose Redraw writes the caption for a missing record.
  caption_->setText(tr("Загрузка…"));
}

void StrengthPage::ChooseFigure(std::size_t choice) {
  figure_->setCurrentIndex(static_cast<int>(choice));
}

void StrengthPage::ChooseMeasure(StrengthMeasure measure) {
  measure_->setCurrentIndex(measure_->findData(static_cast<int>(measure)));
}

QString StrengthPage::Caption() const { return caption_->text(); }

void StrengthPage::Redraw() {
  const bool shown = strength_ != nullptr && !figures_.empty() && figure_->currentIndex() >= 0;
  figure_->setEnabled(shown);
  measure_->setEnabled(shown);
  save_svg_->setEnabled(shown);
  if (!shown) {
    // Clearing the canvas may emit HoverChanged, but ShowHover returns at once without a chart, so
    // the caption set next stands.
    canvas_->SetChart(nullptr, nullptr, 0, StrengthMeasure::kAbsolute);
    caption_->setText(strength_ == nullptr ? tr("Нет записанных показателей рас этой игры")
                                           : tr("В записанных списках игроков нет чисел"));
    return;
  }
  // The box's row is a position in figures_, not a figure: with figures_ 0, 2, 5, row 1 shows
  // figure 2.
  canvas_->SetChart(strength_, turns_, figures_[static_cast<std::size_t>(figure_->currentIndex())],
                    static_cast<StrengthMeasure>(measure_->currentData().toInt()));
  // SetChart signals only when it drops a hover, so the caption is refreshed here in every case.
  ShowHover();
}

void StrengthPage::ShowHover() {
  const StrengthChart* chart = canvas_->Chart();
  if (chart == nullptr) return;
  const std::optional<ChartHit>& hit = canvas_->Hovered();
  if (!hit) {
    caption_->setText(tr("Рас: %1, ходы %2–%3; наведите указатель на линию")
                          .arg(QString::number(chart->lines.size()),
                               QString::number(chart->first_turn),
                               QString::number(chart->last_turn)));
    QToolTip::hideText();
    return;
  }
  const ChartLine& line = chart->lines[static_cast<std::size_t>(hit->line)];
  const StrengthMeasure measure = static_cast<StrengthMeasure>(measure_->currentData().toInt());
  const std::vector<int> enemies = ChartEnemies(*chart, hit->line, hit->point.turn);
  const QString text = tr("раса «%1», ход %2: %3; врагов в этом ходу: %4")
                           .arg(QString::fromStdString(line.name), QString::number(hit->point.turn),
                                QString::fromStdString(ChartValueText(hit->point.value, measure)),
                                QString::number(enemies.size()));
  caption_->setText(text);
  // The tooltip sits at the data point, not at the pointer; chart coordinates are the canvas's own
  // pixels, so mapToGlobal takes them directly.
  const QPoint at(static_cast<int>(hit->point.at.x), static_cast<int>(hit->point.at.y));
  QToolTip::showText(canvas_->mapToGlobal(at), text, canvas_);
}

}  // namespace tumult
