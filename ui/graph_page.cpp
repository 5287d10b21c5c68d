// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/graph_page.h"

#include "lib/cp1251.h"
#include "ui/page_bar.h"
#include "ui/war_painter.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStringList>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace tumult {

namespace {

constexpr int kTile = 512;              // pixels a side
constexpr std::size_t kMostTiles = 64;  // some 64 MiB
// A picture of at most this many lines draws a tile in a few milliseconds: in the paint itself,
// at once (a worker thread would take longer to start on it); a larger one on worker threads.
constexpr std::size_t kLinesDrawnAtOnce = 1000;
// The most names a race's tooltip gives of those it fires on, and of those firing on it.
constexpr std::size_t kTipNames = 10;
// How far a fitted picture grows in a large window.
constexpr double kLargestFit = 4;

// The tile of layout drawn at scale whose top left corner is at corner (canvas pixels), for a
// screen of ratio device pixels a pixel; stops early (a partial tile) once *stop is true.
QImage DrawTile(const WarLayout& layout, QPoint corner, double scale, qreal ratio,
                const std::atomic<bool>* stop) {
  // Opaque, as a pixmap filled white is.
  QImage image(QSize(kTile, kTile) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.translate(-corner);
  painter.scale(scale, scale);
  PaintWarLayout(painter, layout, QRectF(QPointF(corner) / scale, QSizeF(kTile, kTile) / scale),
                 stop);
  return image;
}

// A name's box holds its text; a point inside it names the race as its disc does.
bool InsideQuad(const Quad& quad, QPointF point) {
  // Casts a ray to the right and flips the answer at each edge it crosses; j trails i, so the
  // closing edge counts too. In a square from 0 to 10, the point (5, 5) crosses only the edge at x
  // = 10 and is inside. The first test also keeps b.y - a.y from being zero in the division.
  bool inside = false;
  for (std::size_t i = 0, j = quad.size() - 1; i < quad.size(); j = i++) {
    const Point a = quad[i], b = quad[j];
    if ((a.y > point.y()) != (b.y > point.y()) &&
        point.x() < (b.x - a.x) * (point.y() - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

// The names of races, the first kTipNames of them, then how many more.
QString NameList(const WarPicture& picture, const std::vector<int>& races) {
  if (races.empty()) return QStringLiteral("—");
  QStringList names;
  for (std::size_t k = 0; k < races.size() && k < kTipNames; ++k)
    names << QString::fromStdString(
        Cp1251ToUtf8(picture.races[static_cast<std::size_t>(races[k])]));
  const QString shown = names.join(QStringLiteral(", "));
  if (races.size() <= kTipNames) return shown;
  return QCoreApplication::translate("RaceTip", "%1 и ещё %2")
      .arg(shown, QString::number(races.size() - kTipNames));
}

}  // namespace

QString RaceTip(const WarPicture& picture, int race) {
  std::vector<int> targets, shooters;
  for (const WarArrow& arrow : picture.arrows) {
    if (arrow.shooter == race) targets.push_back(arrow.target);
    if (arrow.target == race) shooters.push_back(arrow.shooter);
  }
  // The arrows go row by row, each row by column: both lists come in the table's order.
  return QCoreApplication::translate("RaceTip", "раса «%1»\nстреляет по: %2\nпо ней стреляют: %3")
      .arg(QString::fromStdString(Cp1251ToUtf8(picture.races[static_cast<std::size_t>(race)])),
           NameList(picture, targets), NameList(picture, shooters));
}

GraphCanvas::GraphCanvas(QWidget* parent)
    : QWidget(parent), stop_(std::make_shared<std::atomic<bool>>(false)) {
  setMouseTracking(true);
}

GraphCanvas::~GraphCanvas() {
  DropTiles();
  painters_.waitForDone();
}

void GraphCanvas::SetPicture(const WarPicture* picture, const WarLayout* layout) {
  DropTiles();
  // The old layout may go once this returns; its tiles stop between two lines.
  painters_.waitForDone();
  picture_ = picture;
  layout_ = layout;
  highlighted_ = -1;
  FitSize();
}

void GraphCanvas::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  DropTiles();
  FitSize();
}

void GraphCanvas::DropTiles() {
  ++generation_;
  stop_->store(true);
  stop_ = std::make_shared<std::atomic<bool>>(false);
  painters_.clear();  // those not started yet
  tiles_.clear();
  asked_.clear();
}

void GraphCanvas::FitSize() {
  if (layout_ != nullptr)
    setFixedSize(static_cast<int>(std::ceil(layout_->width * scale_)),
                 static_cast<int>(std::ceil(layout_->height * scale_)));
  else
    setFixedSize(0, 0);
  update();
}

std::vector<GraphCanvas::Tile> GraphCanvas::TilesInView(const QRect& area) const {
  std::vector<Tile> tiles;
  if (layout_ == nullptr || area.isEmpty()) return tiles;
  for (int row = area.top() / kTile; row <= area.bottom() / kTile; ++row)
    for (int column = area.left() / kTile; column <= area.right() / kTile; ++column)
      tiles.emplace_back(column, row);
  return tiles;
}

bool GraphCanvas::Complete() const {
  for (const Tile& tile : TilesInView(visibleRegion().boundingRect()))
    if (!tiles_.contains(tile)) return false;
  return true;
}

void GraphCanvas::Ask(Tile tile) {
  asked_.insert(tile);
  const qreal ratio = devicePixelRatioF();
  const QPoint corner(tile.first * kTile, tile.second * kTile);
  // The drawing works on what it is given: the layout outlives it (SetPicture waits for it).
  painters_.start([this, tile, ratio, corner, generation = generation_, stop = stop_,
                   layout = layout_, scale = scale_] {
    QImage image = DrawTile(*layout, corner, scale, ratio, stop.get());
    if (stop->load()) return;
    // Shown on the window's thread; dropped there if the picture or its scale changed since.
    QMetaObject::invokeMethod(
        this,
        [this, generation, tile, image = std::move(image)]() mutable {
          Arrive(generation, tile, std::move(image));
        },
        Qt::QueuedConnection);
  });
}

void GraphCanvas::Arrive(std::uint64_t generation, Tile tile, QImage image) {
  if (generation != generation_) return;
  asked_.erase(tile);
  tiles_[tile] = QPixmap::fromImage(std::move(image));
  // All of the view: "Загрузка…" may lie over tiles drawn before this one.
  update();
}

int GraphCanvas::RaceAt(QPointF at) const {
  if (layout_ == nullptr) return -1;
  // Turns widget pixels into layout units: at scale 0.5 the widget point (100, 60) is (200, 120)
  // in the layout. The first race that matches wins, and a disc reaches two units beyond its
  // radius.
  const QPointF point = at / scale_;
  for (std::size_t i = 0; i < layout_->nodes.size(); ++i) {
    const NodeShape& node = layout_->nodes[i];
    const double dx = point.x() - node.centre.x, dy = point.y() - node.centre.y;
    if (std::hypot(dx, dy) <= node.radius + 2 || InsideQuad(layout_->labels[i].box, point))
      return static_cast<int>(i);
  }
  return -1;
}

void GraphCanvas::HighlightRace(int race) {
  if (race == highlighted_) return;
  highlighted_ = race;
  update();
}

int GraphCanvas::HighlightedLines() const {
  if (picture_ == nullptr || highlighted_ < 0) return 0;
  int lines = 0;
  for (const WarLine& line : picture_->lines)
    if (line.shooter == highlighted_ || line.target == highlighted_) ++lines;
  return lines;
}

void GraphCanvas::paintEvent(QPaintEvent* event) {
  if (layout_ == nullptr) return;
  // Enough tiles for a few screens; a long scroll through a huge picture starts them afresh.
  if (tiles_.size() > kMostTiles) tiles_.clear();
  QPainter painter(this);
  bool waiting = false;
  for (const Tile& tile : TilesInView(event->rect())) {
    const QPoint corner(tile.first * kTile, tile.second * kTile);
    const auto drawn = tiles_.find(tile);
    if (drawn != tiles_.end()) {
      painter.drawPixmap(corner, drawn->second);
      continue;
    }
    if (layout_->edges.size() <= kLinesDrawnAtOnce) {
      // Drawn once; later paints only copy it.
      QPixmap& drawn_now = tiles_[tile];
      drawn_now =
          QPixmap::fromImage(DrawTile(*layout_, corner, scale_, devicePixelRatioF(), nullptr));
      painter.drawPixmap(corner, drawn_now);
      continue;
    }
    if (!asked_.contains(tile)) Ask(tile);
    painter.fillRect(QRect(corner, QSize(kTile, kTile)), Qt::white);
    waiting = true;
  }
  if (waiting) {
    painter.setPen(Qt::gray);
    painter.drawText(visibleRegion().boundingRect(), Qt::AlignCenter, tr("Загрузка…"));
  }
  if (highlighted_ >= 0) {
    painter.scale(scale_, scale_);
    PaintRaceHighlight(painter, *layout_, *picture_, highlighted_);
  }
}

void GraphCanvas::mouseMoveEvent(QMouseEvent* event) {
  const int race = RaceAt(event->position());
  HighlightRace(race);
  if (race < 0) {
    QToolTip::hideText();
    return;
  }
  QToolTip::showText(event->globalPosition().toPoint(), RaceTip(*picture_, race), this);
}

void GraphCanvas::leaveEvent(QEvent* event) {
  HighlightRace(-1);
  QWidget::leaveEvent(event);
}

GraphPage::GraphPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GraphPage"));
  const PageBar page_bar = AddPageBar(this);
  QWidget* bar = page_bar.bar;
  save_svg_ = TextButton(bar, "SaveSvg", QStringLiteral("SVG..."), tr("Сохранить граф как SVG"));
  save_png_ = TextButton(bar, "SavePng", QStringLiteral("PNG..."), tr("Сохранить граф как PNG"));
  export_ = TextButton(bar, "Export", tr("Экспорт..."),
                       tr("Сохранить таблицу как веб-страницу, CSV, JSON или Markdown"));
  fit_ = TextButton(bar, "Fit", tr("Вписать"),
                    tr("Вписать граф в страницу или показать в натуральную величину"));
  fit_->setCheckable(true);
  fit_->setChecked(true);
  fit_->setEnabled(true);
  for (QToolButton* button : {fit_, save_svg_, save_png_, export_}) page_bar.row->addWidget(button);
  caption_ = AddBarCaption(page_bar);
  scroll_ = new QScrollArea(this);
  scroll_->setBackgroundRole(QPalette::Base);
  canvas_ = new GraphCanvas;
  scroll_->setWidget(canvas_);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->viewport()->installEventFilter(this);
  page_bar.column->addWidget(scroll_, 1);
  connect(fit_, &QToolButton::toggled, this, [this] { Fit(); });
  // The same three on the picture's context menu.
  canvas_->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QToolButton* button : {save_svg_, save_png_, export_}) {
    auto* action = new QAction(button->toolTip(), canvas_);
    connect(action, &QAction::triggered, button, &QToolButton::click);
    canvas_->addAction(action);
  }
  connect(save_svg_, &QToolButton::clicked, this, &GraphPage::SaveSvgClicked);
  connect(save_png_, &QToolButton::clicked, this, &GraphPage::SavePngClicked);
  connect(export_, &QToolButton::clicked, this, &GraphPage::ExportClicked);
  ShowPicture(nullptr, nullptr);
}

void GraphPage::ShowPicture(const WarPicture* picture, const WarLayout* layout) {
  layout_ = picture != nullptr ? layout : nullptr;
  canvas_->SetPicture(picture, layout_);
  Fit();
  for (QToolButton* button : {save_svg_, save_png_, export_}) button->setEnabled(layout_);
  if (picture == nullptr) {
    caption_->setText(tr("Нет таблицы"));
    return;
  }
  caption_->setText(tr("Рас: %1, линий: %2; наведите указатель на расу")
                        .arg(picture->races.size())
                        .arg(picture->lines.size()));
}

void GraphPage::ShowWaiting() {
  ShowPicture(nullptr, nullptr);
  caption_->setText(tr("Загрузка…"));
}

void GraphPage::SetFitted(bool fitted) { fit_->setChecked(fitted); }

bool GraphPage::Fitted() const { return fit_->isChecked(); }

void GraphPage::Fit() {
  double scale = 1;
  if (layout_ != nullptr && fit_->isChecked()) {
    // The whole picture, its legend included, in the page: shrunk or grown to fit, so that no
    // scroll bar is needed.
    const QSize room = scroll_->maximumViewportSize();
    scale = std::min({kLargestFit, room.width() / layout_->width, room.height() / layout_->height});
  }
  canvas_->SetScale(std::max(scale, 0.05));
}

bool GraphPage::eventFilter(QObject* watched, QEvent* event) {
  // Only reacts to the resize; the event still goes on to the scroll area.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize) Fit();
  return QWidget::eventFilter(watched, event);
}

int GraphPage::DrawnRaces() const {
  return layout_ != nullptr ? static_cast<int>(layout_->nodes.size()) : 0;
}

int GraphPage::DrawnLines() const {
  return layout_ != nullptr ? static_cast<int>(layout_->edges.size()) : 0;
}

}  // namespace tumult
