// SPDX-License-Identifier: GPL-3.0-or-later

// The window speaks Russian only: every text it can show, gathered from a window driven through
// its runs, pages, boxes, dialogs, menus and tooltips, holds no English word but names, file
// names, shortcuts and the designed texts.

#include "core/build_config.h"
#include "core/import/import_summary.h"
#include "core/messages.h"
#include "core/run/turn_difference.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "tests/support/report_fixture.h"
#include "tests/ui/window_fixture.h"
#include "ui/about.h"
#include "ui/graph_page.h"
#include "ui/import_notice.h"
#include "ui/qt_translations.h"
#include "ui/table_hover.h"
#include "ui/table_pages.h"
#include "ui/window_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QUrl>

#include <string>
#include <vector>

using namespace tumult;

namespace {

// Texts of the design, shown as designed although they hold Latin letters; taken out whole.
QStringList DesignedTexts() {
  return {U(u8"Учитывать Bombing"),
          QStringLiteral("About"),
          QStringLiteral("OK"),
          QStringLiteral("Astrum PLUS"),
          U(u8"Ход N "),
          QString::fromStdString(Cp1251ToUtf8(ComparisonFailedMessage())),
          QString::fromUtf8(build_config::kAboutAuthor),
          QString::fromUtf8(build_config::kAboutEmail)};
}

// Words that are names everywhere: the table's mark, the formats a file is saved in.
const QSet<QString> kNames = {QStringLiteral("W"),    QStringLiteral("SVG"),
                              QStringLiteral("PNG"),  QStringLiteral("CSV"),
                              QStringLiteral("JSON"), QStringLiteral("Markdown"),
                              QStringLiteral("Esc")};

// The Latin words of text that are neither names nor parts of a file name, a path, a link or a
// shortcut.
QStringList EnglishWords(QString text, const QSet<QString>& names) {
  // A rich text label's markup is no text it shows.
  static const QRegularExpression kMarkup(QStringLiteral("<[^>]*>|&\\w+;"));
  text.remove(kMarkup);
  for (const QString& designed : DesignedTexts()) text.remove(designed);
  static const QRegularExpression kNotWords[] = {
      QRegularExpression(QStringLiteral(R"(\b\w+:\S+)")),                  // a link (mailto:...)
      QRegularExpression(QStringLiteral(R"((?:[\w~.-]*/)+[^\s:;,()]*)")),  // a path
      QRegularExpression(QStringLiteral(R"([\w*()~$-]*\.[\w*]+(?:\.\w+)*)")),   // a file name
      QRegularExpression(QStringLiteral(R"(\b(?:Ctrl|Shift|Alt|Meta)\+\S+)")),  // a shortcut
      QRegularExpression(QStringLiteral(R"(\bF\d{1,2}\b)")),
  };
  for (const QRegularExpression& pattern : kNotWords) text.replace(pattern, QStringLiteral(" "));
  static const QRegularExpression kWord(QStringLiteral(R"([A-Za-z][A-Za-z0-9_]*)"));
  QStringList words;
  for (auto match = kWord.globalMatch(text); match.hasNext();) {
    const QString word = match.next().captured();
    if (!kNames.contains(word) && !names.contains(word)) words << word;
  }
  return words;
}

// The texts a window shows, each with where it was seen, and the English words among them.
class Sweep {
 public:
  // The names of the game on show (its races and its game) are no English words.
  void AddNames(Window& window) {
    const auto add = [this](const QString& text) {
      static const QRegularExpression kWord(QStringLiteral(R"([A-Za-z][A-Za-z0-9_]*)"));
      for (auto match = kWord.globalMatch(text); match.hasNext();)
        names_ << match.next().captured();
    };
    for (int row = 0; row < window.Rows("ListRaces"); ++row) add(window.Row("ListRaces", row));
    add(window.Get<QLineEdit>("EditGame")->text());
    // The strength page's figures are the columns of the reports' list of players.
    auto* figures = window.Get<QComboBox>("Figure");
    for (int i = 0; i < figures->count(); ++i) add(figures->itemText(i));
    // The file dialog's side bar names the user's home folder.
    add(QDir::home().dirName());
  }

  void Add(const QString& where, const QString& text) {
    ++texts_;
    const QStringList words = EnglishWords(text, names_);
    if (!words.isEmpty())
      faults_ << where + QStringLiteral(": \"") + text + QStringLiteral("\" (") +
                     words.join(QLatin1Char(' ')) + QLatin1Char(')');
  }

  // Every text of top and the widgets in it, but the documents' views.
  void AddWidgets(const QString& where, QWidget* top) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
      const QString at = where + QLatin1Char('/') + widget->objectName() + QLatin1Char('(') +
                         widget->metaObject()->className() + QLatin1Char(')');
      // The table and the report are the documents; the header fields hold their numbers.
      const QString name = widget->objectName();
      if (name == QLatin1String("Memo1") || name == QLatin1String("fReport")) continue;
      Add(at + QStringLiteral(" title"), widget->windowTitle());
      Add(at + QStringLiteral(" tooltip"), widget->toolTip());
      Add(at + QStringLiteral(" status tip"), widget->statusTip());
      Add(at + QStringLiteral(" what's this"), widget->whatsThis());
      Add(at + QStringLiteral(" accessible name"), widget->accessibleName());
      Add(at + QStringLiteral(" accessible description"), widget->accessibleDescription());
      if (auto* label = qobject_cast<QLabel*>(widget)) Add(at, label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) Add(at, button->text());
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        Add(at, edit->text());
        Add(at + QStringLiteral(" placeholder"), edit->placeholderText());
      }
      if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
          Add(at + QStringLiteral(" tab"), tabs->tabText(i));
          Add(at + QStringLiteral(" tab tooltip"), tabs->tabToolTip(i));
        }
      }
      if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i) {
          Add(at + QStringLiteral(" item"), list->item(i)->text());
          Add(at + QStringLiteral(" item tooltip"), list->item(i)->toolTip());
        }
      } else if (auto* view = qobject_cast<QListView*>(widget); view && view->model()) {
        for (int i = 0; i < view->model()->rowCount(); ++i) {
          Add(at + QStringLiteral(" row"), view->model()->index(i, 0).data().toString());
          Add(at + QStringLiteral(" row tooltip"),
              view->model()->index(i, 0).data(Qt::ToolTipRole).toString());
        }
      }
      if (auto* dialog = qobject_cast<QFileDialog*>(widget))
        for (const QString& filter : dialog->nameFilters())
          Add(at + QStringLiteral(" filter"), filter);
      for (QAction* action : widget->actions()) AddAction(at, action);
      if (auto* button = qobject_cast<QToolButton*>(widget); button && button->menu())
        AddMenu(at, button->menu());
    }
  }

  // A menu's entries as it shows them when opened.
  void AddMenu(const QString& where, QMenu* menu) {
    emit menu->aboutToShow();
    Add(where + QStringLiteral(" menu"), menu->title());
    for (QAction* action : menu->actions()) AddAction(where + QStringLiteral(" menu"), action);
  }

  void AddAction(const QString& where, QAction* action) {
    const QString at = where + QStringLiteral(" action ") + action->objectName();
    Add(at, action->text());
    Add(at + QStringLiteral(" tooltip"), action->toolTip());
    Add(at + QStringLiteral(" status tip"), action->statusTip());
  }

  // The tooltips of every character of the table view, and of the graph's races.
  void AddHovers(Window& window) {
    auto* view = window.Get<QPlainTextEdit>("Memo1");
    TablePages& pages = window.Form().Pages();
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
      for (int column = 0; column < block.length() - 1; ++column) {
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + column);
        const QPoint at = view->cursorRect(cursor).center() + QPoint(2, 0);
        // A mark's tooltip quotes its report's line ("  16: ..."): the document's text.
        static const QRegularExpression kQuoted(QStringLiteral(R"(\n  \d+: [^\n]*)"));
        Add(QStringLiteral("table tooltip"), pages.Hover()->TargetAt(at).text.remove(kQuoted));
      }
    }
    // The graph's title and legend, which it paints (UTF-8, as the layout holds them).
    const WarLayout* layout = pages.Graph()->Layout();
    QVERIFY(layout != nullptr);
    Add(QStringLiteral("graph title"), QString::fromStdString(layout->title));
    Add(QStringLiteral("graph list title"), QString::fromStdString(layout->list_title));
    for (const LegendItem& item : layout->legend)
      Add(QStringLiteral("graph legend"), QString::fromStdString(item.text));
    // The graph says a race's count of fire in a tooltip where the pointer is on it.
    auto* tabs = window.Get<QTabWidget>("TN1");
    tabs->setCurrentWidget(pages.Graph());
    GraphCanvas* canvas = pages.Graph()->Canvas();
    int races_seen = 0;
    QSet<int> seen;
    for (int y = 0; y < canvas->height(); y += 3) {
      for (int x = 0; x < canvas->width(); x += 3) {
        const int race = canvas->RaceAt(QPointF(x, y));
        if (race < 0 || seen.contains(race)) continue;
        seen.insert(race);
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), canvas->mapToGlobal(QPointF(x, y)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        Add(QStringLiteral("graph tooltip"), QToolTip::text());
        ++races_seen;
      }
    }
    graph_tooltips_ += races_seen;
  }

  // The whole window on each of its pages.
  void AddWindow(const QString& where, Window& window) {
    auto* tabs = window.Get<QTabWidget>("TN1");
    QTRY_VERIFY(!window.Form().CommandRunning());
    // The roster fills in when its page shows.
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      AddNames(window);
    }
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      QCoreApplication::processEvents();
      // The pages' story comes on a worker; what they show once it is there.
      QTest::qWait(50);
      AddWidgets(where + QStringLiteral(" page ") + tabs->tabText(page), &window.Form());
    }
    tabs->setCurrentIndex(0);
  }

  void AddMessages(const QString& where, const Window& window) {
    for (const QString& message : window.Messages()) Add(where + QStringLiteral(" box"), message);
    for (const QString& detail : window.Details())
      Add(where + QStringLiteral(" box detail"), detail);
  }

  const QStringList& Faults() const { return faults_; }
  int Texts() const { return texts_; }
  int GraphTooltips() const { return graph_tooltips_; }

 private:
  QSet<QString> names_;
  QStringList faults_;
  int texts_ = 0;
  int graph_tooltips_ = 0;
};

// The merge samples in the program folder's merge folder: three reports of Cygnus turn 5 and one
// of turn 4, which a merge passes over.
void PutMergeFolder(const Home& home) {
  QVERIFY(QDir().mkpath(QString::fromStdString(home / "JoinRep")));
  for (const char* name : {"aquila.rep", "borea.rep", "corvus_t4.rep", "dorado.rep"})
    CopySample(kSamples + "merge/" + name, home / "JoinRep/" + name);
}

// Runs action while the modal box or dialog it opens is recorded into sweep and closed.
void WithModal(Sweep& sweep, const QString& where, const std::function<void()>& action) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    seen = true;
    sweep.AddWidgets(where, modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  action();
  QVERIFY2(seen, qPrintable(where));
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // As the program starts: Qt's texts and the core's in Russian, beside the window's own.
    InstallQtRussianTranslations(*QCoreApplication::instance());
    SetMessageLanguage(kRussian);
  }

  void EveryTextTheWindowShowsIsRussian() {
    Sweep sweep;
    {
      // At rest in a fresh folder, with the About box and the open dialog.
      Home home;
      Window window;
      QTRY_VERIFY(window.Form().StartupDone());
      sweep.AddWindow(QStringLiteral("fresh"), window);
      TAboutBox about;
      window.Form().SetAboutBox(&about);
      WithModal(sweep, QStringLiteral("about"),
                [&] { window.Get<QToolButton>("SpeedButton2")->click(); });
      sweep.AddWidgets(QStringLiteral("open dialog"), window.Get<QFileDialog>("OD1"));

      // A report run: the table's and the graph's tooltips, the pages with a story.
      window.Answer(kSamples + "turns/draco_t7.rep");
      window.Get<QToolButton>("SpeedButton1")->click();
      window.Answer(kSamples + "turns/draco_t8.rep");
      window.Get<QToolButton>("SpeedButton1")->click();
      QTRY_VERIFY(window.Form().Pages().HasTable());
      sweep.AddWindow(QStringLiteral("report run"), window);
      sweep.AddHovers(window);

      // The save of a kind of file the window does not write is refused in a box.
      window.Form().Pages().SetSaveDialogHook(
          [&](const QString&) { return QString::fromStdString(home / "table.doc"); });
      WithModal(sweep, QStringLiteral("refused save"), [&] {
        window.Form().Pages().Graph()->findChild<QToolButton*>(QStringLiteral("Export"))->click();
      });

      // The comparison with the turn before, and without it (a box and its reason).
      window.Answer(home / "Draco/t8(Draco).txt");
      window.Get<QToolButton>("SpeedButton3")->click();
      sweep.AddWindow(QStringLiteral("comparison"), window);
      window.Answer(kSamples + "nebula_t12.rep");
      window.Get<QToolButton>("SpeedButton1")->click();
      window.Answer(home / "Nebula/t12(Nebula).txt");
      window.Get<QToolButton>("SpeedButton3")->click();
      QVERIFY(!window.Messages().isEmpty());
      sweep.AddWindow(QStringLiteral("comparison without the turn before"), window);
      sweep.AddMessages(QStringLiteral("comparison without the turn before"), window);

      // The comparison of a file that is no war table.
      WriteFileWhole(home / "Nebula/t13(Nebula).txt", "nothing of a table\r\n");
      window.Answer(home / "Nebula/t13(Nebula).txt");
      const qsizetype boxes = window.Messages().size();
      window.Get<QToolButton>("SpeedButton3")->click();
      QCOMPARE(window.Messages().size(), boxes + 1);
      sweep.AddMessages(QStringLiteral("comparison of no table"), window);

      // A file that is no report; a file that is not there.
      WriteFileWhole(home / "notes.txt", "nothing of a report\r\n");
      window.Answer(home / "notes.txt");
      window.Get<QToolButton>("SpeedButton1")->click();
      sweep.AddWindow(QStringLiteral("no report"), window);
      window.Answer(home / "missing.rep");
      window.Get<QToolButton>("SpeedButton1")->click();
      sweep.AddMessages(QStringLiteral("missing report"), window);
    }
    {
      // Merges: of an empty folder, of a folder whose first file is no report, and of the
      // samples with a report of another turn passed over.
      Home home;
      QVERIFY(QDir().mkpath(QString::fromStdString(home / "JoinRep")));
      Window window;
      QTRY_VERIFY(window.Form().StartupDone());
      window.Get<QCheckBox>("CheckBox1")->click();
      window.Get<QToolButton>("SpeedButton1")->click();
      sweep.AddWindow(QStringLiteral("empty merge"), window);
      WriteFileWhole(home / "JoinRep/a.rep", "nothing of a report\r\n");
      window.Get<QToolButton>("SpeedButton1")->click();
      sweep.AddWindow(QStringLiteral("merge of no report"), window);
      QFile::remove(QString::fromStdString(home / "JoinRep/a.rep"));
      PutMergeFolder(home);
      window.Get<QToolButton>("SpeedButton1")->click();
      QVERIFY(window.Get<QListWidget>("ListRep")->isVisible());
      sweep.AddWindow(QStringLiteral("merge with a file passed over"), window);
      sweep.AddMessages(QStringLiteral("merges"), window);
    }
    {
      // A battle log that cannot be written: the table is saved, the box says why.
      Home home;
      QVERIFY(QDir().mkpath(QString::fromStdString(home / "tumult1.sqlite")));
      Window window;
      QTRY_VERIFY(window.Form().StartupDone());
      window.Answer(kNebula);
      window.Get<QToolButton>("SpeedButton1")->click();
      QVERIFY(!window.Messages().isEmpty());
      sweep.AddMessages(QStringLiteral("unwritable log"), window);
    }
    {
      // A roster past the table's limit, given on the command line.
      Home home;
      WriteFileWhole(home / "huge.rep", RosterPastTheLimit());
      Window window({home / "huge.rep"});
      QTRY_VERIFY_WITH_TIMEOUT(window.Form().StartupDone(), 20000);
      QVERIFY(!window.Messages().isEmpty());
      sweep.AddMessages(QStringLiteral("too many races"), window);
      sweep.AddWindow(QStringLiteral("too many races"), window);
    }
    {
      // Imports: a folder with a file that is no report, its details, and a folder without any.
      Home home;
      const std::string backlog = home / "backlog";
      QVERIFY(QDir().mkpath(QString::fromStdString(backlog)));
      CopySample(kSamples + "turns/draco_t7.rep", backlog + "/draco_t7.rep");
      CopySample(kSamples + "turns/draco_t8.rep", backlog + "/draco_t8.rep");
      WriteFileWhole(backlog + "/notes.txt", "nothing of a report\r\n");
      Window window;
      QTRY_VERIFY(window.Form().StartupDone());
      Drop(window.Form(), {backlog});
      QVERIFY(window.Get<QToolButton>("DetailsButton")->isVisible());
      sweep.AddWindow(QStringLiteral("import"), window);
      window.Get<QToolButton>("DetailsButton")->click();
      sweep.AddMessages(QStringLiteral("import details"), window);
      const std::string empty = home / "empty";
      QVERIFY(QDir().mkpath(QString::fromStdString(empty)));
      WriteFileWhole(empty + "/notes.txt", "nothing of a report\r\n");
      Drop(window.Form(), {empty});
      sweep.AddWindow(QStringLiteral("import of no report"), window);
    }
    // The sweep saw the window's texts, and the graph's tooltips among them.
    QVERIFY2(sweep.Texts() > 1000, qPrintable(QString::number(sweep.Texts())));
    QVERIFY(sweep.GraphTooltips() > 0);
    for (const QString& fault : sweep.Faults()) qWarning().noquote() << fault;
    QVERIFY2(sweep.Faults().isEmpty(),
             qPrintable(QStringLiteral("%1 texts with English words").arg(sweep.Faults().size())));
  }

  void EnglishWordsAreFoundAndNamesLeft() {
    const struct {
      const char* what;
      const char8_t* text;
      QStringList english;
    } cases[] = {
        {"a Russian notice", u8"файл corvus_t4.rep пропущен", {}},
        {"an English notice",
         u8"corvus_t4.rep passed over: game Cygnus turn 4",
         {"passed", "over", "game", "turn"}},
        {"a name of the game", u8"раса Vega: стреляла по Deneb (с 2)", {}},
        {"a path and a mask", u8"/tmp/x/JoinRep/  (*.rep)", {}},
        {"a shortcut", u8"Копировать таблицу  (Ctrl+C)", {}},
        {"a designed text", u8"Учитывать Bombing", {}},
        {"a word beside a designed one", u8"Bombing", {"Bombing"}},
        {"a sentence's last word", u8"no war table written.", {"no", "war", "table", "written"}},
    };
    const QSet<QString> names = {QStringLiteral("Vega"), QStringLiteral("Deneb"),
                                 QStringLiteral("Cygnus")};
    for (const auto& c : cases) QCOMPARE(EnglishWords(U(c.text), names), c.english);
  }

  void CountedTextsTakeTheRussianFormOfTheirNumber() {
    const struct {
      int tables;
      const char8_t* line;
    } cases[] = {
        {1, u8"Импортировано: Orion, ход 1, 1 таблица (1 записано, 0 без изменений)"},
        {2, u8"Импортировано: Orion, ходы 1-2, 2 таблицы (2 записано, 0 без изменений)"},
        {4, u8"Импортировано: Orion, ходы 1-4, 4 таблицы (4 записано, 0 без изменений)"},
        {5, u8"Импортировано: Orion, ходы 1-5, 5 таблиц (5 записано, 0 без изменений)"},
        {11, u8"Импортировано: Orion, ходы 1-11, 11 таблиц (11 записано, 0 без изменений)"},
        {12, u8"Импортировано: Orion, ходы 1-12, 12 таблиц (12 записано, 0 без изменений)"},
        {21, u8"Импортировано: Orion, ходы 1-21, 21 таблица (21 записано, 0 без изменений)"},
        {22, u8"Импортировано: Orion, ходы 1-22, 22 таблицы (22 записано, 0 без изменений)"},
        {25, u8"Импортировано: Orion, ходы 1-25, 25 таблиц (25 записано, 0 без изменений)"},
        {111, u8"Импортировано: Orion, ходы 1-111, 111 таблиц (111 записано, 0 без изменений)"},
    };
    for (const auto& c : cases) {
      ImportSummary summary;
      ImportedGame& game = summary.games.emplace_back();
      game.game = "Orion";
      for (int turn = 1; turn <= c.tables; ++turn) {
        ImportedTurn& imported = game.turns.emplace_back();
        imported.turn = turn;
        imported.written = true;
      }
      QCOMPARE(ImportNoticeLines(summary, false).value(0), U(c.line));
    }
  }

  void EnglishCatalogueGivesTheWindowInEnglish() {
    // The catalogue a translator starts from: installed, it turns the window's own texts.
    auto* app = QCoreApplication::instance();
    QVERIFY(InstallWindowTexts(*app, QStringLiteral("en")));
    QVERIFY(!InstallWindowTexts(*app, QStringLiteral("xx")));
    {
      Home home;
      Window window;
      QCOMPARE(window.Get<QToolButton>("CopyButton")->accessibleName(),
               QStringLiteral("Copy the table"));
      ImportSummary summary;
      QCOMPARE(ImportNoticeLines(summary, true),
               (QStringList{QStringLiteral("No reports found"),
                            QStringLiteral("import stopped (Esc)")}));
      // The designed texts are the design's in every language.
      QCOMPARE(window.Get<QCheckBox>("CheckBox2")->text(), U(u8"Учитывать Bombing"));
    }
    // The window's own language again for the tests after this one.
    for (QTranslator* translator : app->findChildren<QTranslator*>())
      if (translator->language() == QLatin1String("en"))
        QCoreApplication::removeTranslator(translator);
  }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
