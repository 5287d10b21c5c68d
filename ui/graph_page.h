// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/picture/war_layout.h"
#include "core/picture/war_picture.h"

#include <QImage>
#include <QPixmap>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QLabel;
class QScrollArea;
class QToolButton;

namespace tumult {

// The drawing of one war picture: the layout painted once into cached tiles as they come into
// view (so a picture taller than any pixmap could be is drawn only where it is seen), the race
// under the pointer with its lines drawn over them. Laid out once per table, never per paint.
// A picture of many lines has its tiles drawn on worker threads and shown as they arrive
// ("Загрузка…" where one is still on its way), so even tens of thousands of lines never hold
// the event loop; a small one is drawn in the paint, which is quicker for it.
class GraphCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit GraphCanvas(QWidget* parent = nullptr);
  // Waits for the tiles still being drawn, which stop at once.
  ~GraphCanvas() override;

  // Shows picture as layout places it; an empty picture shows nothing. The tiles of the picture
  // shown before are dropped, and their drawing stopped and waited for: the caller may free it.
  void SetPicture(const WarPicture* picture, const WarLayout* layout);
  // Draws the picture at scale (1: the layout's pixels); the cache is drawn anew at that size,
  // tiles of the old size still on their way dropped.
  void SetScale(double scale);
  double Scale() const { return scale_; }
  // The race whose disc or name is at point (widget pixels), or -1.
  int RaceAt(QPointF point) const;
  // Highlights race's lines (-1: none).
  void HighlightRace(int race);
  int HighlightedRace() const { return highlighted_; }
  // The lines that start or end at the highlighted race.
  int HighlightedLines() const;
  // True once a tile of the current picture is drawn.
  bool Cached() const { return !tiles_.empty(); }
  // True when every tile in view of the current picture has arrived (also with nothing in view
  // or no picture); false while one is on its way or not yet asked for.
  bool Complete() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  using Tile = std::pair<int, int>;  // column, row

  void FitSize();
  // Drops every tile, drawn or on its way, and tells those being drawn to stop.
  void DropTiles();
  // Starts drawing tile on a worker thread; it arrives through Arrive.
  void Ask(Tile tile);
  // Keeps a tile drawn under generation if that is still the current one.
  void Arrive(std::uint64_t generation, Tile tile, QImage image);
  // The tiles that the visible part of the canvas covers.
  std::vector<Tile> TilesInView(const QRect& area) const;

  const WarPicture* picture_ = nullptr;
  const WarLayout* layout_ = nullptr;
  // Square tiles of the picture as drawn at scale_, by their column and row.
  std::map<Tile, QPixmap> tiles_;
  // The tiles being drawn for the current picture and scale.
  std::set<Tile> asked_;
  // Counts the pictures and scales shown: a tile drawn under another generation is stale.
  std::uint64_t generation_ = 0;
  // Set to stop the drawing of the current generation's tiles.
  std::shared_ptr<std::atomic<bool>> stop_;
  double scale_ = 1;
  int highlighted_ = -1;
  // The canvas's own threads, so that a change of picture can wait for the drawing of the old.
  QThreadPool painters_;
};

// The tooltip of race in picture: its name, the races it fires on and those firing on it in the
// table's order, up to 10 of each, then how many more ("и ещё 4"); "—" for none.
QString RaceTip(const WarPicture& picture, int race);

// The page "Граф": the current table's picture with its legend and blocs, scrollable, and the
// buttons (and the picture's context menu) that save it as SVG or PNG and export the table.
class GraphPage : public QWidget {
  Q_OBJECT

 public:
  explicit GraphPage(QWidget* parent = nullptr);

  // Shows picture laid out as layout (both kept by the caller while shown); nullptr: no table.
  void ShowPicture(const WarPicture* picture, const WarLayout* layout);
  // Shows no table, with a caption saying that the table's picture is on its way.
  void ShowWaiting();
  GraphCanvas* Canvas() const { return canvas_; }
  const WarLayout* Layout() const { return layout_; }  // nullptr without a table
  // Whether the picture is fitted whole into the page, shrunk or grown (on at first), or shown at
  // its own size.
  void SetFitted(bool fitted);
  bool Fitted() const;
  // The races and the lines drawn (0 without a table).
  int DrawnRaces() const;
  int DrawnLines() const;

 signals:
  void SaveSvgClicked();
  void SavePngClicked();
  void ExportClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Fits the whole picture into the page when fitted, else shows it at its own size.
  void Fit();

  QLabel* caption_;
  QScrollArea* scroll_;
  GraphCanvas* canvas_;
  QToolButton* save_svg_;
  QToolButton* save_png_;
  QToolButton* export_;
  QToolButton* fit_;
  const WarLayout* layout_ = nullptr;
};

}  // namespace tumult
