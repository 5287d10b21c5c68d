// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "ui/file_dialog_columns.h"
#include "ui/panel.h"
#include "ui/pictures.h"
#include "ui/report_view.h"
#include "ui/view_colours.h"

#include <QApplication>
#include <QCheckBox>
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
#include <initializer_list>

namespace tumult {

// The window's controls as designed: their names, captions, colours, sizes and places.

namespace {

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

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setReadOnly(true);
  // Tab passes over what cannot be changed; a click still selects its text to copy.
  edit->setFocusPolicy(Qt::ClickFocus);
  SetDesignedBase(edit, kSilver);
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
  SETurn->setFocusPolicy(Qt::ClickFocus);
  SetDesignedBase(SETurn, kSilver);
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
  SetDesignedBase(Memo1, kSilver);
  // Shown while the view holds no table: what a first start does next, in one line, in the
  // table's own text colour (the theme's pale placeholder grey is hard to read on silver).
  QPalette hint_palette = Memo1->palette();
  hint_palette.setColor(QPalette::PlaceholderText, hint_palette.color(QPalette::Text));
  Memo1->setPalette(hint_palette);
  Memo1->setPlaceholderText(tr("Обработайте отчет (Ctrl+O) или перетащите файлы в окно"));
  panel5_layout->addWidget(Memo1);
  ListRep = Named(new QListWidget, "ListRep");
  ListRep->setFont(base);
  SetDesignedBase(ListRep, kSilver);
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
  QHBoxLayout* figures = BarRow(Panel3);
  LayRow(figures, {{Label2, 8, 0},
                   {Edit1, 80, 57},
                   {Label3, 152, 0},
                   {Edit2, 240, 57},
                   {Label4, 312, 0},
                   {Edit3, 400, 57}});
  figures->addStretch();
  report_layout->addWidget(Panel3);
  fReport = Named(new ReportView(report_page), "fReport");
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
  SetDesignedBase(fReport, kSilver);
  report_layout->addWidget(fReport);
  TN1->addTab(report_page, QString::fromUtf8(u8"Отчет"));

  // Page "Расы": the roster.
  ListRaces = Named(new QListView, "ListRaces");
  ListRaces->setUniformItemSizes(true);
  ListRaces->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListRaces->setFont(fixed);  // the roster's columns line up
  SetDesignedBase(ListRaces, kSilver);
  TN1->addTab(ListRaces, QString::fromUtf8(u8"Расы"));

  // Bottom bar: the About button, the bombing switch and the two gauges at the right edge.
  Panel2 = Bar(client, "Panel2", 26, QFrame::Raised);
  SpeedButton2 = ToolButton(Panel2, "SpeedButton2", AboutPicture(), QString());
  CheckBox2 = Named(new QCheckBox(QString::fromUtf8(u8"Учитывать Bombing"), Panel2), "CheckBox2");
  CheckBox2->setChecked(true);
  Gauge2 = Gauge(Panel2, "Gauge2");
  SetPairedBase(Gauge2, Qt::yellow);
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
  OD1->setFileMode(QFileDialog::ExistingFile);
  OD1->setAcceptMode(QFileDialog::AcceptOpen);
  OD1->setFilter(OD1->filter() & ~QDir::CaseSensitive);
  OD1->setNameFilters(OpenDialogFilters(QString::fromUtf8(kFilterText)));
  FitFileColumns(OD1);

  Timer1 = Named(new QTimer(this), "Timer1");
  Timer1->setInterval(200);

  resize(522, 416);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

}  // namespace tumult
