// SPDX-License-Identifier: GPL-3.0-or-later

// The table view and the История page under any theme: the marks styled by their state, the
// legend and the filter, the column's race in the bottom line, the contrast of every view's
// text, and the timeline's pairs, tooltips and weights.

#include "core/game/war_history.h"
#include "core/game/war_history_intensity.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "tests/ui/dark_palette.h"
#include "tests/ui/game_fixture.h"
#include "tests/ui/window_fixture.h"
#include "ui/history_page.h"
#include "ui/main_window.h"
#include "ui/table_hover.h"
#include "ui/table_marks.h"
#include "ui/table_pages.h"
#include "ui/view_colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeView>

#include <limits>
#include <string>
#include <vector>

using namespace tumult;

namespace {

constexpr int kBodyLine = 9;  // the first race row of a saved table

// Polaris, turns 3, 5 and 6 of five races. In turn 6 against turn 5: Alpha on Beta goes on,
// Beta on Alpha is new (a mutual war now), Gamma on Delta is new, Delta's fire on Gamma ended;
// Quiet neither fires nor is fired on.
std::vector<SavedTable> Polaris() {
  const auto table = [](int turn, std::vector<std::string> marks) {
    SavedTable saved;
    saved.game = "Polaris";
    saved.turn = turn;
    const char* names[] = {"Alpha", "Beta", "Gamma", "Delta", "Quiet"};
    for (std::size_t r = 0; r < 5; ++r) saved.rows.push_back({names[r], marks[r]});
    return saved;
  };
  return {table(3, {"-----", "-----", "-W---", "-----", "-----"}),
          table(5, {"-W---", "-----", "-----", "--W--", "-----"}),
          table(6, {"-W---", "W----", "---W-", "-----", "-----"})};
}

// The window over Polaris' turn 6, its story shown.
class PolarisWindow {
 public:
  PolarisWindow() {
    std::string last;
    for (const SavedTable& table : Polaris()) last = SaveTable(home_.Folder(), table);
    WriteFileWhole(home_ / "tumult1.txt", ReadFileBytes(last));
    window_ = std::make_unique<Window>();
    if (!QTest::qWaitFor([this] { return Form().Pages().HasTable(); }, 20000))
      qFatal("the table's story did not arrive");
  }
  TForm1& Form() { return window_->Form(); }
  template <typename W>
  W* Get(const char* name) {
    return window_->Get<W>(name);
  }
  QPlainTextEdit* View() { return Get<QPlainTextEdit>("Memo1"); }

 private:
  Home home_;
  std::unique_ptr<Window> window_;
};

// The format the view draws character column of text line line in.
QTextCharFormat FormatAt(QPlainTextEdit* view, int line, int column) {
  const QTextBlock block = view->document()->findBlockByNumber(line);
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (range.start <= column && column < range.start + range.length) return range.format;
  return {};
}

// The character column of race column's mark in a row of Polaris' table.
int MarkColumn(QPlainTextEdit* view, int column) {
  const QString row = view->document()->findBlockByNumber(kBodyLine).text();
  int word = 0;
  for (int i = 0; i < row.size(); ++i)
    if (row[i] != QLatin1Char(' ') && (i == 0 || row[i - 1] == QLatin1Char(' ')))
      if (++word == column + 3) return i;
  return -1;
}

// The application under palette while it lives, then as before.
class Theme {
 public:
  explicit Theme(const QPalette& palette) : before_(QApplication::palette()) {
    QApplication::setPalette(palette);
  }
  ~Theme() { QApplication::setPalette(before_); }

 private:
  QPalette before_;
};

void MovePointer(QWidget* widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

QPoint CharacterAt(QPlainTextEdit* view, int line, int column) {
  const QTextBlock block = view->document()->findBlockByNumber(line);
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + column);
  const QRect rect = view->cursorRect(cursor);
  return {rect.left() + QFontMetrics(view->font()).horizontalAdvance(block.text().at(column)) / 2,
          rect.center().y()};
}

}  // namespace

class TableViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void MarksAreStyledByTheirState() {
    PolarisWindow window;
    QPlainTextEdit* view = window.View();
    const TableMarks* marks = window.Form().Pages().Marks();
    QVERIFY(marks->On());
    const struct {
      const char* what;
      int row, column;
      MarkState state;
      bool mutual;
    } cases[] = {
        {"a war going on, now mutual", 0, 1, MarkState::kOngoing, true},
        {"a new war, mutual", 1, 0, MarkState::kNew, true},
        {"a new war", 2, 3, MarkState::kNew, false},
        {"an ended war", 3, 2, MarkState::kEnded, false},
    };
    const TableColours& colours = marks->Colours();
    // The styles are laid on once the event loop turns.
    QTRY_VERIFY(
        FormatAt(view, kBodyLine, MarkColumn(view, 1)).hasProperty(QTextFormat::ForegroundBrush));
    for (const auto& c : cases) {
      QCOMPARE(marks->StateAt(c.row, c.column), c.state);
      const QTextCharFormat format = FormatAt(view, kBodyLine + c.row, MarkColumn(view, c.column));
      QVERIFY2(format.hasProperty(QTextFormat::ForegroundBrush), c.what);
      const QColor expected = c.state == MarkState::kNew     ? colours.new_mark
                              : c.state == MarkState::kEnded ? colours.ended_mark
                                                             : colours.text;
      QCOMPARE(format.foreground().color(), expected);
      QCOMPARE(format.fontWeight() >= QFont::Bold, c.mutual);
      QCOMPARE(format.fontStrikeOut(), c.state == MarkState::kEnded);
    }
    QVERIFY(colours.new_mark != colours.text);
    QVERIFY(colours.ended_mark != colours.text);
    // A plain "-" and the race names keep the view's own format.
    QVERIFY(!FormatAt(view, kBodyLine + 4, MarkColumn(view, 0))
                 .hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!FormatAt(view, kBodyLine, 6).hasProperty(QTextFormat::ForegroundBrush));
    // The legend under the view names each state in its style.
    auto* legend = window.Get<QLabel>("TableLegend");
    QVERIFY(legend->isVisible());
    for (const QColor& colour : {colours.new_mark, colours.ended_mark})
      QVERIFY2(legend->text().contains(colour.name()), qPrintable(legend->text()));
    QVERIFY(legend->text().contains(QStringLiteral("line-through")));
  }

  void MarksComeBackAfterACommandThatLeavesTheTable() {
    PolarisWindow window;
    const TableMarks* marks = window.Form().Pages().Marks();
    QVERIFY(marks->On());
    QTRY_VERIFY(window.Form().StartupDone());
    // The process button's dialog cancelled: the command ran and left the table as it was.
    window.Get<QToolButton>("SpeedButton1")->click();
    QTRY_VERIFY(marks->On());
    QVERIFY(window.Get<QLabel>("TableLegend")->isVisible());
    QCOMPARE(marks->StateAt(1, 0), MarkState::kNew);
  }

  void AtWarOnlyHidesRowsAndKeepsTheDocument() {
    PolarisWindow window;
    QPlainTextEdit* view = window.View();
    const QString text = view->toPlainText();
    const std::string saved(window.Form().WorkingViews().TableView().Get(kBodyLine + 4));
    auto* at_war = window.Get<QCheckBox>("AtWarOnly");
    QVERIFY(at_war->isVisible());
    at_war->setChecked(true);
    const QTextDocument* document = view->document();
    for (int row = 0; row < 5; ++row)
      QCOMPARE(document->findBlockByNumber(kBodyLine + row).isVisible(), row != 4);
    QVERIFY2(document->findBlockByNumber(kBodyLine - 2).isVisible(), "the heading stays");
    // The rows after the hidden one move up on the screen.
    QVERIFY(view->cursorRect(QTextCursor(document->findBlockByNumber(kBodyLine + 5))).top() ==
            view->cursorRect(QTextCursor(document->findBlockByNumber(kBodyLine + 3))).bottom() + 1);
    // What is copied and saved is the whole document.
    QCOMPARE(view->toPlainText(), text);
    QApplication::clipboard()->clear();
    window.Get<QToolButton>("CopyButton")->click();
    QCOMPARE(QApplication::clipboard()->text(), text);
    QCOMPARE(std::string(window.Form().WorkingViews().TableView().Get(kBodyLine + 4)), saved);
    at_war->setChecked(false);
    QVERIFY(document->findBlockByNumber(kBodyLine + 4).isVisible());
  }

  void BottomLineNamesThePointersColumn() {
    PolarisWindow window;
    QPlainTextEdit* view = window.View();
    auto* caption = window.Get<QLabel>("ColumnRace");
    MovePointer(view->viewport(), CharacterAt(view, kBodyLine + 1, MarkColumn(view, 2)));
    QCOMPARE(window.Form().Pages().Hover()->HighlightedColumn(), 2);
    QCOMPARE(caption->text(), U(u8"столбец 3: Gamma"));
    QVERIFY(caption->isVisible());
    // Over the heading's digit of the fifth column.
    MovePointer(view->viewport(), CharacterAt(view, kBodyLine - 2, MarkColumn(view, 4)));
    QCOMPARE(caption->text(), U(u8"столбец 5: Quiet"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view->viewport(), &leave);
    QVERIFY(!caption->isVisible());
  }

  void EveryViewReadsUnderALightAndADarkTheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void EveryViewReadsUnderALightAndADarkTheme() {
    QFETCH(bool, dark);
    const Theme theme(dark ? DarkPalette() : QApplication::style()->standardPalette());
    PolarisWindow window;
    QPlainTextEdit* view = window.View();
    const auto expect_readable = [](const QColor& text, const QColor& background,
                                    const char* what) {
      const double ratio = ContrastRatio(text, background);
      QVERIFY2(ratio >= kReadableContrast,
               qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                              .arg(QString::fromLatin1(what), text.name(), background.name())
                              .arg(ratio)));
    };
    // The views of text, on their own base.
    for (const char* name : {"Memo1", "fReport", "ListRaces", "ListRep", "EditGame", "SETurn",
                             "Edit1", "Edit2", "Edit3", "Gauge2"}) {
      const QWidget* widget = window.Form().findChild<QWidget*>(QString::fromLatin1(name));
      QVERIFY2(widget != nullptr, name);
      expect_readable(widget->palette().color(QPalette::Text),
                      widget->palette().color(QPalette::Base), name);
    }
    // Under a dark theme the table is dark too, not the design's light grey.
    QCOMPARE(IsDarkPalette(view->palette()), dark);
    // The marks' styles on the base and under the pointer's row; a mark in the pointer's column.
    const TableColours& colours = window.Form().Pages().Marks()->Colours();
    for (const QColor& background : {colours.base, colours.row}) {
      expect_readable(colours.text, background, "text");
      expect_readable(colours.new_mark, background, "new mark");
      expect_readable(colours.ended_mark, background, "ended mark");
    }
    expect_readable(colours.column_text, colours.column, "the pointer's column");
    // The notice and the captions of the bars, on the window's colour.
    for (const char* name : {"Notice", "Label1", "CheckBox1", "CheckBox2"}) {
      const QWidget* widget = window.Form().findChild<QWidget*>(QString::fromLatin1(name));
      QVERIFY2(widget != nullptr, name);
      expect_readable(widget->palette().color(widget->foregroundRole()),
                      widget->palette().color(QPalette::Window), name);
    }
    // The legend line and its samples, on the window's colour under the view.
    const auto* legend = window.Get<QLabel>("TableLegend");
    const QColor under = legend->palette().color(QPalette::Window);
    expect_readable(legend->palette().color(legend->foregroundRole()), under, "legend");
    expect_readable(colours.new_mark, under, "legend's new mark");
    expect_readable(colours.ended_mark, under, "legend's ended mark");
    for (const char* name : {"AtWarOnly", "ColumnRace"}) {
      const QWidget* widget = window.Form().findChild<QWidget*>(QString::fromLatin1(name));
      expect_readable(widget->palette().color(widget->foregroundRole()), under, name);
    }
    // The pointer's highlight on the screen: the row's text reads on it.
    MovePointer(view->viewport(), CharacterAt(view, kBodyLine + 2, MarkColumn(view, 3)));
    QCOMPARE(window.Form().Pages().Hover()->HighlightedRow(), 2);
    for (const QTextEdit::ExtraSelection& selection : view->extraSelections()) {
      const QColor background = selection.format.background().color();
      const QColor text = selection.format.hasProperty(QTextFormat::ForegroundBrush)
                              ? selection.format.foreground().color()
                              : colours.text;
      expect_readable(text, background, "highlight");
    }
  }

  void ReadOnlyFieldsTakeNoTabFocusAndTheMenuShowsAnArrow() {
    Home home;
    Window window;
    for (const char* name : {"EditGame", "Edit1", "Edit2", "Edit3"})
      QVERIFY2(!(window.Get<QLineEdit>(name)->focusPolicy() & Qt::TabFocus), name);
    QVERIFY(!(window.Get<QSpinBox>("SETurn")->focusPolicy() & Qt::TabFocus));
    auto* process = window.Get<QToolButton>("SpeedButton1");
    QCOMPARE(process->popupMode(), QToolButton::MenuButtonPopup);
    QVERIFY(process->menu() != nullptr);
    // The button and its arrow still fit before the merge switch.
    QVERIFY(process->geometry().right() < window.Get<QCheckBox>("CheckBox1")->geometry().left());
  }

  void OpenDialogColumnsAreNotCut() {
    Home home;
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.Form()));
    auto* dialog = window.Get<QFileDialog>("OD1");
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(details != nullptr);
    // The file list is read off the window's thread.
    QTRY_VERIFY(details->model()->rowCount(details->rootIndex()) > 0);
    QTest::qWait(50);
    QHeaderView* header = details->header();
    const QAbstractItemView* view = details;  // its contents' width is public there
    // Every column but the name as wide as its contents, the name in the room left.
    int used = 0;
    for (int column = 0; column < header->count(); ++column) {
      if (header->isSectionHidden(column)) continue;
      used += header->sectionSize(column);
      if (column > 0)
        QVERIFY2(header->sectionSize(column) >= view->sizeHintForColumn(column),
                 qPrintable(QStringLiteral("column %1: %2 for %3")
                                .arg(column)
                                .arg(header->sectionSize(column))
                                .arg(view->sizeHintForColumn(column))));
    }
    QVERIFY2(used <= details->viewport()->width() + 1,
             qPrintable(QStringLiteral("%1 of %2").arg(used).arg(details->viewport()->width())));
    dialog->hide();
  }

  void HistoryPutsAWarsDirectionsTogether() {
    // Sorted by shooter as the history gives them: Alpha's two wars first.
    GameHistory history;
    history.game = "Polaris";
    history.turns = {3, 5, 6};
    history.pairs = {{"Alpha", "Beta", {{5, 6, 2, true}}},
                     {"Alpha", "Gamma", {{3, 3, 1, false}}},
                     {"Beta", "Alpha", {{6, 6, 1, true}}},
                     {"Gamma", "Alpha", {{3, 5, 2, false}}}};
    HistoryTimeline timeline;
    timeline.SetHistory(history);
    QStringList rows;
    for (int row = 0; row < timeline.Rows(); ++row) rows << timeline.RowCaption(row);
    QCOMPARE(rows,
             QStringList({QStringLiteral("Alpha -> Beta"), QStringLiteral("Beta -> Alpha"),
                          QStringLiteral("Alpha -> Gamma"), QStringLiteral("Gamma -> Alpha")}));
    // Each bar in the row of its pair.
    QCOMPARE(timeline.Bars().size(), std::size_t{4});
    QCOMPARE(timeline.Bars()[1].row, 1);
    QCOMPARE(timeline.Bars()[1].from, 6);
    QCOMPARE(timeline.Bars()[3].from, 3);
    QCOMPARE(timeline.Bars()[3].to, 5);
  }

  void HistoryTellsPeriodsTurnsAndWeights() {
    GameHistory history;
    history.game = "Polaris";
    history.turns = {3, 5, 6, 7};
    history.pairs = {{"Alpha", "Beta", {{3, 6, 3, false}}}};
    // Turn 5 of one report line, turn 6 of forty, turn 3 not logged.
    const std::vector<std::vector<TurnIntensity>> weights = {{{3, std::nullopt}, {5, 1}, {6, 40}}};
    HistoryTimeline timeline;
    timeline.SetHistory(history, weights);
    timeline.resize(timeline.sizeHint().expandedTo(timeline.minimumSize()));
    const int y = HistoryTimeline::kHeaderHeight + HistoryTimeline::kRowHeight / 2;
    const auto at_turn = [&](std::int32_t turn, int y_at) {
      return QPoint(int(timeline.TurnLeft(turn) + timeline.TurnWidth() / 2), y_at);
    };
    const struct {
      const char* what;
      QPoint at;
      QString expected;
    } cases[] = {
        {"the caption: the pair and its periods", QPoint(4, y),
         U(u8"Alpha -> Beta\nходы 3-6 (3 сохранённых хода)")},
        {"a turn never saved, in the bar", at_turn(4, y), U(u8"ход 4 не сохранён")},
        {"a turn never saved, in the header", at_turn(4, 10), U(u8"ход 4 не сохранён")},
        {"a logged turn of one line", at_turn(5, y),
         U(u8"Alpha -> Beta\nход 5: 1 строка отчёта\nходы 3-6 (3 сохранённых хода)")},
        {"a logged turn of forty lines", at_turn(6, y),
         U(u8"Alpha -> Beta\nход 6: 40 строк отчёта\nходы 3-6 (3 сохранённых хода)")},
        {"a turn not logged", at_turn(3, y),
         U(u8"Alpha -> Beta\nход 3: отчёт хода не записан в журнал\nходы 3-6 (3 сохранённых "
           u8"хода)")},
        {"a known turn outside the periods", at_turn(7, y), QString()},
    };
    for (const auto& c : cases) QCOMPARE(timeline.ToolTipAt(c.at), c.expected);

    // The heavier turn is drawn nearer the bar's full colour; a turn never saved is hatched.
    const QImage drawn = timeline.grab().toImage();
    const auto red_share = [&](std::int32_t turn) {
      const QColor colour = drawn.pixelColor(at_turn(turn, y));
      return colour.red() - colour.green();
    };
    QVERIFY2(red_share(6) > red_share(5) + 40,
             qPrintable(QStringLiteral("%1 %2").arg(red_share(6)).arg(red_share(5))));
    const int below = HistoryTimeline::kHeaderHeight + 2;  // above the bar
    QSet<QRgb> unknown_column, known_column;
    for (int x = int(timeline.TurnLeft(4)) + 1; x < int(timeline.TurnLeft(5)) - 1; ++x)
      unknown_column.insert(drawn.pixel(x, below));
    for (int x = int(timeline.TurnLeft(7)) + 1; x < int(timeline.TurnLeft(8)) - 1; ++x)
      known_column.insert(drawn.pixel(x, below));
    QCOMPARE(known_column.size(), 1);
    QVERIFY2(unknown_column.size() > 1, "the hatching");
  }

  // Turns far apart (a hostile or corrupt report's number) give columns for the last turns only,
  // and painting them ends, the largest turn included.
  void HistoryTimelineSpansItsLastTurns() {
    const std::int32_t last = std::numeric_limits<std::int32_t>::max();
    GameHistory history;
    history.game = "Polaris";
    history.turns = {1, last};
    history.pairs.push_back({"Alpha", "Beta", {{1, last, 2, true}}});
    HistoryPage page;
    page.ShowHistory(history);
    HistoryTimeline& timeline = *page.Timeline();
    QVERIFY(timeline.minimumWidth() < timeline.TurnWidth() * 2100 + 1000);
    QVERIFY(timeline.TurnLeft(last) < timeline.minimumWidth());
    timeline.resize(timeline.minimumSize());
    QVERIFY(!timeline.grab().isNull());
    const QPoint at(int(timeline.TurnLeft(last) + timeline.TurnWidth() / 2),
                    HistoryTimeline::kHeaderHeight + HistoryTimeline::kRowHeight / 2);
    QVERIFY(timeline.ToolTipAt(at).contains(QString::number(last)));
  }

  void HistoryCountsTakeTheRussianFormOfTheirNumber() {
    // n known turns 1..n, n pairs at war over all of them, n report lines on turn 1.
    const struct {
      int n;
      const char8_t* caption;
      const char8_t* weight;
      const char8_t* period;
    } cases[] = {
        {1, u8"Polaris: 1 война, 1 известный ход (1-1); ▶ — идёт и сейчас",
         u8"ход 1: 1 строка отчёта", u8"ход 1"},
        {2, u8"Polaris: 2 войны, 2 известных хода (1-2); ▶ — идёт и сейчас",
         u8"ход 1: 2 строки отчёта", u8"ходы 1-2 (2 сохранённых хода)"},
        {4, u8"Polaris: 4 войны, 4 известных хода (1-4); ▶ — идёт и сейчас",
         u8"ход 1: 4 строки отчёта", u8"ходы 1-4 (4 сохранённых хода)"},
        {5, u8"Polaris: 5 войн, 5 известных ходов (1-5); ▶ — идёт и сейчас",
         u8"ход 1: 5 строк отчёта", u8"ходы 1-5 (5 сохранённых ходов)"},
        {11, u8"Polaris: 11 войн, 11 известных ходов (1-11); ▶ — идёт и сейчас",
         u8"ход 1: 11 строк отчёта", u8"ходы 1-11 (11 сохранённых ходов)"},
        {14, u8"Polaris: 14 войн, 14 известных ходов (1-14); ▶ — идёт и сейчас",
         u8"ход 1: 14 строк отчёта", u8"ходы 1-14 (14 сохранённых ходов)"},
        {21, u8"Polaris: 21 война, 21 известный ход (1-21); ▶ — идёт и сейчас",
         u8"ход 1: 21 строка отчёта", u8"ходы 1-21 (21 сохранённый ход)"},
        {22, u8"Polaris: 22 войны, 22 известных хода (1-22); ▶ — идёт и сейчас",
         u8"ход 1: 22 строки отчёта", u8"ходы 1-22 (22 сохранённых хода)"},
        {111, u8"Polaris: 111 войн, 111 известных ходов (1-111); ▶ — идёт и сейчас",
         u8"ход 1: 111 строк отчёта", u8"ходы 1-111 (111 сохранённых ходов)"},
    };
    for (const auto& c : cases) {
      GameHistory history;
      history.game = "Polaris";
      for (int turn = 1; turn <= c.n; ++turn) history.turns.push_back(turn);
      for (int pair = 0; pair < c.n; ++pair)
        history.pairs.push_back({"Alpha", "Beta" + std::to_string(pair), {{1, c.n, c.n, true}}});
      std::vector<std::vector<TurnIntensity>> weights(history.pairs.size());
      weights[0] = {{1, c.n}};
      HistoryPage page;
      page.ShowHistory(history, weights);
      HistoryTimeline& timeline = *page.Timeline();
      timeline.resize(timeline.sizeHint().expandedTo(timeline.minimumSize()));
      const QPoint at(int(timeline.TurnLeft(1) + timeline.TurnWidth() / 2),
                      HistoryTimeline::kHeaderHeight + HistoryTimeline::kRowHeight / 2);
      const QString expected =
          QStringList{timeline.RowCaption(0), U(c.weight), U(c.period) + U(u8", идёт и сейчас")}
              .join(QLatin1Char('\n'));
      QCOMPARE(timeline.ToolTipAt(at), expected);
      QCOMPARE(page.findChild<QLabel*>()->text(), U(c.caption));
    }
  }
};

QTEST_MAIN(TableViewTest)
#include "table_view_test.moc"
