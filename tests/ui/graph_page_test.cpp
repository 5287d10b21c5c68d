// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/graph_page.h"

#include "core/game/game_turns.h"
#include "core/picture/war_layout.h"
#include "core/picture/war_picture.h"
#include "tests/core/game_turn_fixture.h"
#include "ui/war_painter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTest>

#include <chrono>
#include <string>
#include <thread>

using namespace tumult;

namespace {

// A turn of races races where every race fires on every other: more lines than the canvas draws
// in its paint, so its tiles are drawn on worker threads.
GameTurn AllAtWar(int races, const std::string& prefix) {
  GameTurn turn;
  turn.turn = 3;
  for (int r = 0; r < races; ++r) {
    turn.columns.push_back(prefix + std::to_string(r + 1));
    turn.names.push_back(turn.columns.back());
    turn.rip.push_back(false);
  }
  for (int a = 0; a < races; ++a)
    for (int b = 0; b < races; ++b)
      if (a != b) turn.fire.emplace_back(a, b);
  return turn;
}

struct Shown {
  Shown(int races, const std::string& prefix)
      : picture(BuildWarPicture("War", AllAtWar(races, prefix), nullptr)),
        layout(LayOutWarPicture(picture)) {}
  WarPicture picture;
  WarLayout layout;
};

// The part area of the canvas as the picture is drawn whole at scale, in one paint.
QImage DrawnWhole(const WarLayout& layout, double scale, const QRect& area) {
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.translate(-area.topLeft());
  painter.scale(scale, scale);
  PaintWarLayout(painter, layout,
                 QRectF(QPointF(area.topLeft()) / scale, QSizeF(area.size()) / scale));
  return image;
}

// What the canvas shows in view, as the screen would.
QImage InView(GraphCanvas* canvas) {
  return canvas->grab(canvas->visibleRegion().boundingRect())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Lets the canvas's worker threads end what they were drawing and send it, without taking it.
void LetTheDrawingEnd() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

}  // namespace

class GraphPageTest : public QObject {
  Q_OBJECT

 private slots:
  // The tooltip names the races a race fires on and those firing on it, in the table's order,
  // ten of each at most and then how many more.
  void TooltipNamesTheRacesOnEitherSide() {
    std::vector<std::string> names;
    for (int r = 0; r < 14; ++r) names.push_back("R" + std::to_string(r + 10));
    names.push_back("\xCE\xF0\xEA\xE8");  // Орки, cp1251
    Fire fire;
    for (int r = 1; r <= 12; ++r) fire.emplace_back(names[0], names[r]);
    fire.emplace_back(names[14], names[0]);
    fire.emplace_back(names[3], names[0]);
    fire.emplace_back(names[0], names[0]);
    const WarPicture picture = BuildWarPicture("War", MakeTurn(3, names, fire), nullptr);
    const struct {
      int race;
      const char8_t* tip;
    } cases[] = {
        {0,
         u8"раса «R10»\nстреляет по: R10, R11, R12, R13, R14, R15, R16, R17, R18, R19 и ещё 3\n"
         u8"по ней стреляют: R10, R13, Орки"},
        {14, u8"раса «Орки»\nстреляет по: R10\nпо ней стреляют: —"},
        {13, u8"раса «R23»\nстреляет по: —\nпо ней стреляют: —"},
    };
    for (const auto& c : cases) QCOMPARE(RaceTip(picture, c.race), QString::fromUtf8(c.tip));
  }

  // A line straight up or straight across is drawn like any other (its box has no width).
  void StraightLinesAreDrawn() {
    WarLayout layout;
    layout.width = 100;
    layout.height = 100;
    const auto line = [](Point from, Point to) {
      EdgeShape edge;
      edge.from = edge.control1 = from;
      edge.control2 = edge.to = to;
      edge.style = {"#000000", 2, false};
      return edge;
    };
    layout.edges = {line({30, 10}, {30, 90}), line({10, 60}, {90, 60})};
    const QImage image = DrawnWhole(layout, 1, QRect(0, 0, 100, 100));
    QCOMPARE(image.pixelColor(30, 30), QColor(Qt::black));
    QCOMPARE(image.pixelColor(70, 60), QColor(Qt::black));
  }

  // Fitted, the whole picture with its legend stands in the page, shrunk in a small window and
  // grown in a large one; no scroll bar is needed.
  void FittedPictureFitsThePageAndGrowsWithIt() {
    const Shown war(120, "Race");
    GraphPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.ShowPicture(&war.picture, &war.layout);
    auto* scroll = page.findChild<QScrollArea*>();
    double previous = 0;
    for (const QSize size : {QSize(500, 400), QSize(900, 500), QSize(1800, 1400)}) {
      page.resize(size);
      QTRY_COMPARE(page.size(), size);
      QApplication::processEvents();
      const GraphCanvas* canvas = page.Canvas();
      const QSize room = scroll->maximumViewportSize();
      QVERIFY2(canvas->width() <= room.width() && canvas->height() <= room.height(),
               qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
      QVERIFY(canvas->width() >= room.width() - 2 || canvas->height() >= room.height() - 2);
      QVERIFY(canvas->Scale() > previous);
      previous = canvas->Scale();
    }
    QVERIFY2(previous > 1, "grown past its own size in a large window");
    page.SetFitted(false);
    QCOMPARE(page.Canvas()->Scale(), 1.0);
  }

  void ShowsThePictureOnceItsTilesArrive() {
    const Shown war(50, "Race");
    QVERIFY(war.layout.edges.size() > 1000);
    GraphPage page;
    page.resize(900, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.ShowPicture(&war.picture, &war.layout);
    GraphCanvas* canvas = page.Canvas();
    canvas->repaint();
    // The tiles come through the event loop: none is here before it runs again.
    QVERIFY(!canvas->Complete());
    QVERIFY(!canvas->Cached());
    const NodeShape& node = war.layout.nodes[7];
    const QPoint centre = (QPointF(node.centre.x, node.centre.y) * canvas->Scale()).toPoint();
    QCOMPARE(canvas->grab().toImage().pixelColor(centre), QColor(Qt::white));
    // The pointer names races by the layout meanwhile.
    QMouseEvent move(QEvent::MouseMove, QPointF(centre), QPointF(canvas->mapToGlobal(centre)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QCOMPARE(canvas->HighlightedRace(), 7);
    canvas->HighlightRace(-1);
    QTRY_VERIFY_WITH_TIMEOUT(canvas->Complete(), 20000);
    const QRect view = canvas->visibleRegion().boundingRect();
    QVERIFY(!view.isEmpty());
    QCOMPARE(InView(canvas), DrawnWhole(war.layout, canvas->Scale(), view));
  }

  // A tile drawn for what the canvas showed before is dropped when it arrives: the canvas
  // shows only the picture it shows now, at its scale now.
  void DropsTilesDrawnBeforeAChange() {
    struct Case {
      const char* what;
      bool new_picture;  // else a new scale
    } cases[] = {{"a new layout", true}, {"a new scale", false}};
    for (const Case& c : cases) {
      const Shown first(50, "Race"), second(46, "Other");
      GraphPage page;
      page.resize(900, 700);
      page.show();
      QVERIFY(QTest::qWaitForWindowExposed(&page));
      page.ShowPicture(&first.picture, &first.layout);
      GraphCanvas* canvas = page.Canvas();
      canvas->repaint();
      LetTheDrawingEnd();
      const Shown& now = c.new_picture ? second : first;
      if (c.new_picture)
        page.ShowPicture(&second.picture, &second.layout);
      else
        canvas->SetScale(canvas->Scale() * 0.75);
      QVERIFY2(!canvas->Cached(), c.what);
      QTRY_VERIFY_WITH_TIMEOUT(canvas->Complete(), 20000);
      const QRect view = canvas->visibleRegion().boundingRect();
      QVERIFY2(InView(canvas) == DrawnWhole(now.layout, canvas->Scale(), view), c.what);
    }
  }
};

QTEST_MAIN(GraphPageTest)
#include "graph_page_test.moc"
