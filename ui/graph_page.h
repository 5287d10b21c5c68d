#pragma once

#include "core/picture/war_layout.h"
#include "core/picture/war_picture.h"

#include <QPixmap>
#include <QWidget>

#include <map>
#include <utility>

class QLabel;
class QScrollArea;
class QToolButton;

namespace tumult {

// The drawing of one war picture: the layout painted once into cached tiles as they come into
// view (so a picture taller than any pixmap could be is drawn only where it is seen), the race
// under the pointer with its lines drawn over them. Laid out once per table, never per paint.
class GraphCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit GraphCanvas(QWidget* parent = nullptr);

  // Shows picture as layout places it; an empty picture shows nothing.
  void SetPicture(const WarPicture* picture, const WarLayout* layout);
  // Draws the picture at scale (1: the layout's pixels); the cache is drawn anew at that size.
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  const WarPicture* picture_ = nullptr;
  const WarLayout* layout_ = nullptr;
  void FitSize();

  // Square tiles of the picture as drawn at scale_, by their column and row.
  std::map<std::pair<int, int>, QPixmap> tiles_;
  double scale_ = 1;
  int highlighted_ = -1;
};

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
  // Whether the picture is shrunk to the page's width (on at first) or shown at its own size.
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
  // Shrinks the picture to the page's width when fitted, else shows it at its own size.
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
