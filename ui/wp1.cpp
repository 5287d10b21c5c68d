#include "ui/wp1.h"

#include "core/build_config.h"
#include "core/runs.h"
#include "core/turn_difference.h"
#include "lib/app_folder.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "lib/ini_file.h"
#include "lib/stale_temp_files.h"
#include "ui/about.h"
#include "ui/panel.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <new>
#include <system_error>
#include <utility>

namespace {

// A last table larger than this is not shown at start: a roster of thousands of races makes a
// table of gigabytes, which the window would fail to hold at every start.
constexpr std::uintmax_t kLargestLastTableShown = std::uintmax_t{64} << 20;

QString OutOfMemoryMessage() {
  return QStringLiteral(
      "Out of memory: the command was stopped. Nothing it had not saved is kept.");
}

const char8_t kFilterText[] =
    u8"Отчеты Ольмеры|*.REP|Отчеты КВЦ|ASTREP.*|Все файлы|*.*|Таблицы этой программы|t*.txt";
const QColor kSilver(192, 192, 192);
// Rows of the report view laid out per event-loop pass: a few milliseconds' work.
constexpr int kReportLayoutBatch = 50000;

template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

void SetBase(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, color);
  widget->setPalette(palette);
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setReadOnly(true);
  SetBase(edit, kSilver);
  return edit;
}

QToolButton* ToolButton(QWidget* parent, const char* name, const QIcon& icon, const QString& hint) {
  auto* button = Named(new QToolButton(parent), name);
  button->setIcon(icon);
  button->setIconSize(QSize(16, 16));
  button->setAutoRaise(true);
  button->setFixedSize(23, 22);
  button->setToolTip(hint);
  return button;
}

QProgressBar* Gauge(QWidget* parent, const char* name) {
  auto* gauge = Named(new QProgressBar(parent), name);
  gauge->setRange(0, 100);
  gauge->setFixedSize(130, 22);
  gauge->setAlignment(Qt::AlignCenter);
  gauge->hide();
  return gauge;
}

// One control of a bar: its designed left edge and width (0: as wide as its text).
struct Placed {
  QWidget* widget;
  int x;
  int width;
};

// Lays the controls out left to right at their designed x. A caption wider than designed (this
// desktop's font) widens its control, and a control that would then overlap its left neighbour
// moves right.
void LayRow(QHBoxLayout* row, std::initializer_list<Placed> controls) {
  int end = 0;
  for (const Placed& placed : controls) {
    const bool has_caption = qobject_cast<QLabel*>(placed.widget) != nullptr ||
                             qobject_cast<QCheckBox*>(placed.widget) != nullptr;
    const int width =
        has_caption ? std::max(placed.width, placed.widget->sizeHint().width()) : placed.width;
    const int x = std::max(placed.x, end > 0 ? end + 4 : 0);
    row->addSpacing(x - end);
    placed.widget->setFixedWidth(width);
    row->addWidget(placed.widget, 0, Qt::AlignVCenter);
    end = x + width;
  }
}

TPanel* Bar(QWidget* parent, const char* name, int height, QFrame::Shadow bevel) {
  auto* bar = Named(new TPanel(parent), name);
  bar->setFrameShadow(bevel);
  bar->setFixedHeight(height);
  return bar;
}

QHBoxLayout* BarRow(QWidget* bar) {
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 2, 0);
  row->setSpacing(0);
  return row;
}

}  // namespace

QStringList OpenDialogFilters(const QString& filter_text) {
  const QStringList parts = filter_text.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList masks = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // "*.*" takes every file, also one without a dot, as the program's own masks do.
    for (QString& mask : masks)
      if (mask == QLatin1String("*.*")) mask = QStringLiteral("*");
    filters << parts[i] + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

TForm1::TForm1(std::vector<std::string> args, QWidget* parent)
    : QMainWindow(parent), args_(std::move(args)) {
  BuildControls();
  views_ = std::make_unique<QtViews>(
      ViewWidgets{this, Memo1, fReport, ListRaces, ListRep, EditGame, Edit1, Edit2, Edit3, SETurn,
                  CheckBox1, CheckBox2, Gauge1, Gauge2, SpeedButton1, SpeedButton3, OD1, TN1},
      [this] { CheckBox1Click(); });

  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { Guarded([this] { CheckBox1Click(); }); });
  connect(TN1, &QTabWidget::currentChanged, this, [this] { views_->Refresh(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  // While a command runs the merge switch must not change: the run walks the list it shows.
  CheckBox1->installEventFilter(this);

  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(u8"Воюющие расы (по результатам битв)"));
  setWindowIcon(ProgramPicture());
  QFont base = font();
  base.setPointSize(8);
  // Marked as set, so controls inside the bold caption panel keep the plain font.
  base.setBold(false);
  setFont(base);

  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setCentralWidget(client);

  // Top bar: the process button, the merge switch, turn and game, the comparison button.
  Panel1 = Bar(client, "Panel1", 26, QFrame::Sunken);
  SpeedButton1 =
      ToolButton(Panel1, "SpeedButton1", ProcessPicture(), QString::fromUtf8(u8"Обработать"));
  CheckBox1 = Named(new QCheckBox(QString::fromUtf8(u8"Объединить отчеты"), Panel1), "CheckBox1");
  Label1 = Named(new QLabel(QString::fromUtf8(u8"Ход N "), Panel1), "Label1");
  SETurn = Named(new QSpinBox(Panel1), "SETurn");
  SETurn->setRange(INT_MIN, INT_MAX);
  SETurn->setValue(-1);
  SETurn->setReadOnly(true);
  SetBase(SETurn, kSilver);
  EditGame = ReadOnlyEdit(Panel1, "EditGame");
  SpeedButton3 = ToolButton(Panel1, "SpeedButton3", ComparePicture(),
                            QString::fromUtf8(u8"Изменения относительно прошлого хода"));
  QHBoxLayout* top = BarRow(Panel1);
  LayRow(top, {{SpeedButton1, 8, 23},
               {CheckBox1, 40, 129},
               {Label1, 184, 0},
               {SETurn, 224, 49},
               {EditGame, 288, 161},
               {SpeedButton3, 464, 23}});
  top->addStretch();
  column->addWidget(Panel1);

  TN1 = Named(new QTabWidget(client), "TN1");
  column->addWidget(TN1, 1);

  // Page "Таблица": the table view, with the merge folder list at its right while merging.
  auto* table_page = new QWidget;
  auto* table_layout = new QVBoxLayout(table_page);
  table_layout->setContentsMargins(0, 0, 0, 0);
  Panel4 = Named(new TPanel(table_page, QString::fromUtf8(u8"Подождите ...")), "Panel4");
  QFont wait_font = base;
  wait_font.setPointSize(14);
  wait_font.setBold(true);
  Panel4->setFont(wait_font);
  table_layout->addWidget(Panel4);
  auto* panel4_layout = new QHBoxLayout(Panel4);
  panel4_layout->setContentsMargins(0, 0, 0, 0);
  TableSplitter = Named(new QSplitter(Qt::Horizontal, Panel4), "TableSplitter");
  TableSplitter->setHandleWidth(3);
  TableSplitter->setChildrenCollapsible(false);
  panel4_layout->addWidget(TableSplitter);
  Panel5 = Named(new TPanel(nullptr, QString::fromUtf8(u8"Подождите ...")), "Panel5");
  Panel5->setFont(base);
  Panel5->setAutoFillBackground(true);
  auto* panel5_layout = new QVBoxLayout(Panel5);
  panel5_layout->setContentsMargins(0, 0, 0, 0);
  Memo1 = Named(new QPlainTextEdit(Panel5), "Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont fixed(QStringLiteral("DejaVu Sans Mono"), 8);
  fixed.setStyleHint(QFont::Monospace);
  Memo1->setFont(fixed);
  SetBase(Memo1, kSilver);
  panel5_layout->addWidget(Memo1);
  ListRep = Named(new QListWidget, "ListRep");
  ListRep->setFont(base);
  SetBase(ListRep, kSilver);
  TableSplitter->addWidget(Panel5);
  TableSplitter->addWidget(ListRep);
  TableSplitter->setStretchFactor(0, 1);
  TableSplitter->setStretchFactor(1, 0);
  Splitter1 = Named(TableSplitter->handle(1), "Splitter1");
  TableSplitter->setStyleSheet(QStringLiteral("QSplitter::handle { background: navy }"));
  ListRep->hide();
  Splitter1->hide();
  TN1->addTab(table_page, QString::fromUtf8(u8"Таблица"));

  // Page "Отчет": the report's figures above the report itself.
  auto* report_page = new QWidget;
  auto* report_layout = new QVBoxLayout(report_page);
  report_layout->setContentsMargins(0, 0, 0, 0);
  report_layout->setSpacing(0);
  Panel3 = Bar(report_page, "Panel3", 25, QFrame::Raised);
  Label2 = Named(new QLabel(QString::fromUtf8(u8"Кол-во рас = "), Panel3), "Label2");
  Edit1 = ReadOnlyEdit(Panel3, "Edit1");
  Label3 = Named(new QLabel(QString::fromUtf8(u8"Кол-во планет = "), Panel3), "Label3");
  Edit2 = ReadOnlyEdit(Panel3, "Edit2");
  Label4 = Named(new QLabel(QString::fromUtf8(u8"РазмерКарты = "), Panel3), "Label4");
  Edit3 = ReadOnlyEdit(Panel3, "Edit3");
  for (QLineEdit* edit : {Edit1, Edit2, Edit3}) edit->setFocusPolicy(Qt::ClickFocus);
  QHBoxLayout* figures = BarRow(Panel3);
  LayRow(figures, {{Label2, 8, 0},
                   {Edit1, 80, 57},
                   {Label3, 152, 0},
                   {Edit2, 240, 57},
                   {Label4, 312, 0},
                   {Edit3, 400, 57}});
  figures->addStretch();
  report_layout->addWidget(Panel3);
  fReport = Named(new QListView(report_page), "fReport");
  fReport->setUniformItemSizes(true);
  // A report of millions of lines is laid out a slice per event-loop pass, so showing it never
  // holds the window up; the first rows show at once.
  fReport->setLayoutMode(QListView::Batched);
  fReport->setBatchSize(kReportLayoutBatch);
  fReport->setTextElideMode(Qt::ElideNone);
  fReport->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  fReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  fReport->setFont(fixed);
  SetBase(fReport, kSilver);
  report_layout->addWidget(fReport);
  TN1->addTab(report_page, QString::fromUtf8(u8"Отчет"));

  // Page "Расы": the roster.
  ListRaces = Named(new QListView, "ListRaces");
  ListRaces->setUniformItemSizes(true);
  ListRaces->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SetBase(ListRaces, kSilver);
  TN1->addTab(ListRaces, QString::fromUtf8(u8"Расы"));

  // Bottom bar: the About button, the bombing switch and the two gauges at the right edge.
  Panel2 = Bar(client, "Panel2", 26, QFrame::Raised);
  SpeedButton2 = ToolButton(Panel2, "SpeedButton2", AboutPicture(), QString());
  CheckBox2 = Named(new QCheckBox(QString::fromUtf8(u8"Учитывать Bombing"), Panel2), "CheckBox2");
  CheckBox2->setChecked(true);
  Gauge2 = Gauge(Panel2, "Gauge2");
  SetBase(Gauge2, Qt::yellow);
  Gauge1 = Gauge(Panel2, "Gauge1");
  QHBoxLayout* bottom = BarRow(Panel2);
  LayRow(bottom, {{SpeedButton2, 8, 23}, {CheckBox2, 56, 145}});
  bottom->addStretch();
  bottom->addWidget(Gauge2, 0, Qt::AlignVCenter);
  bottom->addWidget(Gauge1, 0, Qt::AlignVCenter);
  column->addWidget(Panel2);

  OD1 = Named(new QFileDialog(this, QString::fromUtf8(u8"Открыть отчет")), "OD1");
  // Qt's own dialog: a desktop's native one may match masks with regard to case.
  OD1->setOption(QFileDialog::DontUseNativeDialog);
  OD1->setOption(QFileDialog::HideNameFilterDetails);
  OD1->setFileMode(QFileDialog::ExistingFile);
  OD1->setAcceptMode(QFileDialog::AcceptOpen);
  OD1->setFilter(OD1->filter() & ~QDir::CaseSensitive);
  OD1->setNameFilters(OpenDialogFilters(QString::fromUtf8(kFilterText)));

  Timer1 = Named(new QTimer(this), "Timer1");
  Timer1->setInterval(200);

  resize(522, 416);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TForm1::FormCreate() {
  app_folder_ = DefaultAppFolder();
  SweepStaleTempFiles(app_folder_);
  ForceFolders(app_folder_ + "JoinRep/");
  first_tick_ = true;
  try {
    views_->SetMergeFolder(app_folder_ + "JoinRep/");
    views_->SetMergeMask("*.*");
    // Listing fails when the merge folder could be neither found nor made.
    views_->RereadMergeList();
    views_->ShowTablePage();
    views_->SelectFilter(1);
    views_->SetDialogFolder(app_folder_);
    const std::string last_table = app_folder_ + "tumult1.txt";
    std::error_code unknown;
    if (!FileExists(last_table)) {
      // Nothing to show.
    } else if (const std::uintmax_t size = std::filesystem::file_size(last_table, unknown);
               !unknown && size > kLargestLastTableShown) {
      const QString notice = QStringLiteral(
                                 "The last table, %1 (%2 MB), is too large to show at "
                                 "start: it was not loaded.")
                                 .arg(QFile::decodeName(QByteArray::fromStdString(last_table)))
                                 .arg(size >> 20);
      QTimer::singleShot(0, this, [this, notice] { views_->ShowMessageText(notice, false); });
    } else {
      views_->TableView().LoadFromFile(last_table);
    }
    const std::string ini = app_folder_ + "tumult1.ini";
    views_->SetFieldText(Views::Field::kGame, IniReadString(ini, "INFO", "Game", ""));
    views_->SetTurn(IniReadInteger(ini, "INFO", "NumTurn", -1));
    views_->SetFieldText(Views::Field::kRaces, IniReadString(ini, "INFO", "Races", ""));
    views_->SetFieldText(Views::Field::kPlanets, IniReadString(ini, "INFO", "Planets", ""));
    views_->SetFieldText(Views::Field::kSize, IniReadString(ini, "INFO", "Size", ""));
  } catch (const FileError& error) {
    // Shown once the window is up; the window opens as far as it got.
    const QString message = QString::fromUtf8(error.what());
    QTimer::singleShot(0, this, [this, message] { views_->ShowMessageText(message, true); });
  } catch (const std::bad_alloc&) {
    QTimer::singleShot(0, this, [this] { views_->ShowMessageText(OutOfMemoryMessage(), true); });
  }
  // Whatever failed above, the command line's batch run still goes on.
  Timer1->start();
}

bool TForm1::FormCloseQuery() const {
  // Nothing to save: the last run's state was saved with its table.
  return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery())
    event->accept();
  else
    event->ignore();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  views_->Refresh();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CheckBox1 && command_running_) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return true;
      default:
        break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::Timer1Timer() {
  Timer1->stop();
  // A command already running (a dialog open at start) holds the batch back to a later tick.
  if (first_tick_ && !command_running_) {
    first_tick_ = false;
    Timer1->setInterval(1000);
    if (!args_.empty()) RunCommand([this] { BatchRun(*views_, app_folder_, args_); });
  }
  Timer1->start();
}

void TForm1::CheckBox1Click() {
  const bool on = CheckBox1->isChecked();
  ListRep->setVisible(on);
  Splitter1->setVisible(on);
  if (on) {
    const int total = TableSplitter->width();
    TableSplitter->setSizes({std::max(0, total - 168 - TableSplitter->handleWidth()), 168});
  }
  views_->RereadMergeList();
}

void TForm1::SpeedButton1Click() {
  RunCommand([this] { ::SpeedButton1Click(*views_, app_folder_); });
}

void TForm1::SpeedButton2Click() {
  if (about_box_ == nullptr) return;
  about_box_->SetVersionCaption(QString::fromUtf8(u8"Версия  ") +
                                QString::fromUtf8(build_config::kVersionText));
  about_box_->exec();
}

void TForm1::SpeedButton3Click() {
  RunCommand([this] { ::SpeedButton3Click(*views_, app_folder_); });
}

void TForm1::RunCommand(const std::function<void()>& command) {
  if (command_running_) return;
  command_running_ = true;
  Guarded(command);
  command_running_ = false;
  views_->Refresh();
}

void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const FileError& error) {
    views_->ShowMessageText(QString::fromUtf8(error.what()), true);
  } catch (const std::bad_alloc&) {
    views_->ShowMessageText(OutOfMemoryMessage(), true);
  }
}
