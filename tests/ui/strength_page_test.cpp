// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/strength_page.h"

#include "core/picture/strength_chart.h"
#include "tests/core/game_turn_fixture.h"
#include "tests/core/strength_values_fixture.h"
#include "ui/war_painter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <map>
#include <string>

using namespace tumult;

namespace {

// The value each race's line shows at each turn, read from the chart.
std::map<std::pair<std::string, std::int32_t>, double> Drawn(const StrengthChart& chart) {
  // Keyed by race and turn, so the result can be compared with an expected map whatever the order
  // of the lines.
  std::map<std::pair<std::string, std::int32_t>, double> drawn;
  for (const ChartLine& line : chart.lines)
    for (const auto& run : line.runs)
      for (const ChartPoint& point : run) drawn[{line.name, point.turn}] = point.value;
  return drawn;
}

// Whether some pixel of image within box is close to colour.
bool HasColourIn(const QImage& image, const QRect& box, const QColor& colour) {
  // Both edges of the box are included. Close means that the differences in red, green and blue
  // add up to less than 40, which leaves room for the blending of smoothed edges.
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <
          40)
        return true;
    }
  return false;
}

}  // namespace

// The tests build GameStrength records, give them to the page and check the chart its canvas
// holds; the second also grabs the canvas and looks at pixels. The page receives pointers, so the
// records are kept as locals that outlive its use of them.
class StrengthPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Every recorded number of every race is a point of its line at its turn, and nothing else
  // is: turns left out, turns after a race died and texts are gaps.
  void DrawsTheRecordsAndLeavesGaps() {
    const GameStrength game = GeneratedStrength(50, 40, 3, 6, true);
    StrengthPage page;
    page.resize(1000, 700);
    page.show();
    // The chart is laid out to the canvas's width, compared below, so the window is waited for
    // before anything is drawn.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.ShowStrength(&game, nullptr);
    // The loop below relies on exactly these two figures, since choice also indexes the values of
    // each recorded turn.
    QCOMPARE(page.Figures().size(), 2u);
    for (const StrengthMeasure measure : {StrengthMeasure::kAbsolute, StrengthMeasure::kChange}) {
      page.ChooseMeasure(measure);
      for (std::size_t choice = 0; choice < 2; ++choice) {
        page.ChooseFigure(choice);
        const StrengthChart* chart = page.Canvas()->Chart();
        QVERIFY(chart != nullptr);
        QCOMPARE(chart->width, static_cast<double>(page.Canvas()->width()));
        std::map<std::pair<std::string, std::int32_t>, double> expected;
        for (const RaceStrength& race : game.races) {
          // The last recorded turn of this race, null until there is one. A change needs a record
          // of the turn just before: after turns 3 and 5 there is none at 5, since 5 - 1 is not 3,
          // but a record at 6 gets one again.
          const RaceTurnFigures* before = nullptr;
          for (const RaceTurnFigures& turn : race.turns) {
            // Read without a check, so each generated record must hold a number for both figures.
            const double value = *turn.values[choice]->number;
            if (measure == StrengthMeasure::kAbsolute)
              expected[{race.name, turn.turn}] = value;
            else if (before != nullptr && before->turn == turn.turn - 1)
              expected[{race.name, turn.turn}] = value - *before->values[choice]->number;
            before = &turn;
          }
        }
        // An exact comparison of doubles: the chart has to carry the values unrounded. A missing
        // point and a surplus one both fail, because the maps must have the same keys.
        QCOMPARE(Drawn(*chart), expected);
        // A run never spans a turn left out.
        for (const ChartLine& line : chart->lines)
          for (const auto& run : line.runs)
            for (std::size_t k = 1; k < run.size(); ++k) QCOMPARE(run[k].turn, run[k - 1].turn + 1);
      }
    }
  }

  // The gap of Vega's turn 4 shows no Vega between its turns 3 and 5; the pointer on Vega at
  // turn 3 names race, turn and value, and rings the enemy of that turn.
  void ShowsThePointedLineAndItsEnemies() {
    GameStrength game;
    game.game = "Sirius";
    game.figures = {"Planets"};
    // Vega has 4, 6, 5 and 8 at turns 1, 2, 3 and 5. Deneb below has a record for turn 4 too, so
    // that turn exists in the game and is a gap for Vega alone.
    game.races.push_back({"Vega",
                          {RosterAt(1, {Number(4)}), RosterAt(2, {Number(6)}),
                           RosterAt(3, {Number(5)}), RosterAt(5, {Number(8)})}});
    game.races.push_back(
        {"Deneb",
         {RosterAt(1, {Number(1)}), RosterAt(2, {Number(2)}), RosterAt(3, {Number(1)}),
          RosterAt(4, {Number(1)}), RosterAt(5, {Number(1)})}});
    GameTurns turns;
    // The names differ in case from those of the races above, so the enemy count checked below
    // also needs them matched without regard to case.
    turns.turns.push_back(MakeTurn(3, {"DENEB", "vega"}, {{"DENEB", "vega"}}));
    StrengthPage page;
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.ShowStrength(&game, &turns);
    StrengthCanvas* canvas = page.Canvas();
    const StrengthChart& chart = *canvas->Chart();
    const ChartLine& vega = chart.lines[0];
    // The missing turn splits the line: turns 1 to 3 form the first run and turn 5 the second.
    QCOMPARE(vega.runs.size(), 2u);
    // Taken before the pointer arrives, so the same picture later serves to show that the ring was
    // not there yet.
    const QImage drawn = canvas->grab().toImage();
    const Point at3 = vega.runs[0].back().at, at5 = vega.runs[1].front().at;
    const QColor vega_colour = LayoutColour(vega.colour);
    QVERIFY(HasColourIn(drawn, QRect(int(at3.x) - 2, int(at3.y) - 2, 5, 5), vega_colour));
    // Half-way between turns 3 and 5, where turn 4 would be. The box covers the whole height
    // between the two points with 3 pixels to spare, so a flat line at 5 and a slanting one
    // towards 8 would both cross it.
    const int gap_x = static_cast<int>((at3.x + at5.x) / 2);
    QVERIFY2(!HasColourIn(drawn,
                          QRect(gap_x - 3, int(std::min(at3.y, at5.y)) - 3, 7,
                                int(std::abs(at5.y - at3.y)) + 7),
                          vega_colour),
             "a turn without a record is left out, not drawn at the last value");

    // Two pixels below the point, so the hover has to accept a pointer near the line. sendEvent
    // delivers the event before it returns, so the result can be read at once.
    const QPointF pointer(at3.x, at3.y + 2);
    QMouseEvent move(QEvent::MouseMove, pointer, canvas->mapToGlobal(pointer), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QVERIFY(canvas->Hovered());
    QCOMPARE(canvas->Hovered()->line, 0);
    QCOMPARE(canvas->Hovered()->point.turn, 3);
    QCOMPARE(page.Caption(), QString::fromUtf8(u8"раса «Vega», ход 3: 5; врагов в этом ходу: 1"));
    const QImage hovered = canvas->grab().toImage();
    // The top of the ring around the enemy's point of that turn, clear of its own line.
    const Point deneb3 = chart.lines[1].runs[0][2].at;
    // Three rows of pixels, 7 to 5 above the point's centre: far enough out to miss the point
    // itself and meet the ring.
    const QRect ring_top(int(deneb3.x) - 1, int(deneb3.y) - 7, 3, 3);
    QVERIFY2(HasColourIn(hovered, ring_top, QColor(kChartEnemy)),
             "the enemy's point of that turn is ringed");
    QVERIFY2(!HasColourIn(drawn, ring_top, QColor(kChartEnemy)),
             "and only while the pointer is on Vega");

    page.ChooseMeasure(StrengthMeasure::kShare);
    QVERIFY2(!canvas->Hovered(), "a new chart forgets the pointer's line");
    // The share is in percent of all races at that turn: at turn 1 Vega has 4 and Deneb 1, so 4 /
    // 5 gives 80.
    QCOMPARE(canvas->Chart()->lines[0].runs[0].front().value, 80.0);
  }

  void SaysWhenThereIsNothingToDraw() {
    StrengthPage page;
    page.ShowStrength(nullptr, nullptr);
    QVERIFY(page.Canvas()->Chart() == nullptr);
    QCOMPARE(page.Caption(), QString::fromUtf8(u8"Нет записанных показателей рас этой игры"));
    // Records exist here, but their one value is a word, so the chart is missing for another
    // reason and the caption has to say so.
    GameStrength words;
    words.figures = {"Status"};
    words.races.push_back({"Vega", {RosterAt(1, {Word("-")})}});
    page.ShowStrength(&words, nullptr);
    QVERIFY(page.Canvas()->Chart() == nullptr);
    QCOMPARE(page.Caption(), QString::fromUtf8(u8"В записанных списках игроков нет чисел"));
  }
};

QTEST_MAIN(StrengthPageTest)
#include "strength_page_test.moc"
