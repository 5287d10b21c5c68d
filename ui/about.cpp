// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about.h"

#include "core/build_config.h"
#include "ui/panel.h"
#include "ui/pictures.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace tumult {

namespace {

// Places a label at its designed spot, growing it where this desktop's font needs more room.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, QRect frame,
                   const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  // The designed size is a minimum, and the corner stays put. A label designed 138 wide whose text
  // asks for 150 becomes 150, while one asking for 120 keeps 138.
  frame.setWidth(std::max(frame.width(), label->sizeHint().width()));
  frame.setHeight(std::max(frame.height(), label->sizeHint().height()));
  label->setGeometry(frame);
  return label;
}

// The font comes in by value, so the caller's base font stays as it was and can serve for several
// labels.
QFont Sized(QFont font, int points, bool bold) {
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  QFont base = font();
  base.setPointSize(8);
  setFont(base);
  // The fixed size is what lets the children have plain coordinates without a layout: the panel
  // ends at 8 + 225 = 233, and the button takes 236 to 261 of the 266.
  setFixedSize(298, 266);

  Panel1 = new TPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::Box);
  Panel1->setFrameShadow(QFrame::Sunken);
  Panel1->setGeometry(8, 8, 281, 225);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(8, 8, 49, 57);
  ProgramIcon->setPixmap(ProgramPixmap(64));
  // The pixmap is stretched to the label's 49 by 57, whatever its own proportions.
  ProgramIcon->setScaledContents(true);

  ProductName = PlaceLabel(Panel1, "ProductName", QStringLiteral("tumult1.exe"),
                           QRect(104, 32, 93, 20), Sized(base, 12, true));
  Version = PlaceLabel(Panel1, "Version", QString::fromUtf8(u8"Версия 1.02  от  05.07.2001"),
                       QRect(88, 56, 138, 13), base);
  Copyright = PlaceLabel(Panel1, "Copyright", QString::fromUtf8(build_config::kAboutAuthor),
                         QRect(8, 80, 153, 13), base);

  // Label2, one pixel lower and on top, is the link; Label1 behind it shows as its shadow.
  const QString address = QString::fromUtf8(build_config::kAboutEmail);
  Label1 = PlaceLabel(Panel1, "Label1", address, QRect(8, 96, 98, 13), Sized(base, 8, true));
  // Each style sheet names its label, so it does not reach the label's tooltip.
  Label1->setStyleSheet(QStringLiteral("QLabel#Label1 { color: black }"));
  QFont link_font = Sized(base, 8, true);
  link_font.setUnderline(true);
  Label2 = PlaceLabel(Panel1, "Label2", address, QRect(8, 97, 98, 13), link_font);
  Label2->setStyleSheet(QStringLiteral("QLabel#Label2 { color: blue; background: transparent }"));
  Label2->setToolTip(address);
  Label2->raise();
  // The hand pointer over the address, the default pointer everywhere else in the box.
  Label1->setCursor(Qt::PointingHandCursor);
  Label2->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so the box watches the label's events itself and picks out the
  // click in eventFilter.
  Label2->installEventFilter(this);

  const QFont title(QStringLiteral("Arial"), 12, QFont::Bold);
  Label4 =
      PlaceLabel(Panel1, "Label4", QStringLiteral("Astrum PLUS"), QRect(80, 8, 100, 19), title);
  Label4->setStyleSheet(QStringLiteral("QLabel#Label4 { color: white }"));
  // The same text as Label4, one pixel right and down. The transparent background lets the white
  // copy show along the letters' upper left edges.
  Label3 =
      PlaceLabel(Panel1, "Label3", QStringLiteral("Astrum PLUS"), QRect(81, 9, 100, 19), title);
  Label3->setStyleSheet(QStringLiteral("QLabel#Label3 { color: black; background: transparent }"));
  Label3->raise();

  Memo1 = new QTextEdit(Panel1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // Measured up from the panel's bottom: 225 less 2 for the frame less 103 gives a top of 120. The
  // width is the panel's 281 less 2 on each side.
  Memo1->setGeometry(2, 225 - 2 - 103, 277, 103);
  Memo1->setReadOnly(true);
  Memo1->setFocusPolicy(Qt::NoFocus);
  // The box's 8 points; a line wider than the box in this desktop's font wraps.
  Memo1->setFont(base);
  Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
  Memo1->setStyleSheet(QStringLiteral("QTextEdit { background: silver }"));
  Memo1->setPlainText(
      QString::fromUtf8(u8"Программа извлекает из отчетов информацию\n"
                        u8"о Битвах и Бомбингах и определяет воюющие расы.\n"
                        u8"А также, позволяет получить инфу изменений в \n"
                        u8"состояниях относительно предыдущего хода."));
  QTextCursor all(Memo1->document());
  // Each line of the text is a paragraph of its own, so the alignment is merged over the whole
  // document. This has to follow setPlainText, which replaces the paragraphs.
  all.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  all.mergeBlockFormat(centred);
  // Wrapped, the lines may need more than the designed 103 pixels: the text then grows upwards
  // into the free space below the address, as far as it needs, with narrow margins.
  Memo1->ensurePolished();
  Memo1->document()->setDocumentMargin(2);
  const int frame = 2 * Memo1->frameWidth();
  // The height depends on where lines wrap, so the width inside the frame must be set before the
  // size is read.
  Memo1->document()->setTextWidth(277 - frame);
  const int needed = static_cast<int>(std::ceil(Memo1->document()->size().height())) + frame;
  const int highest_top = Label2->geometry().bottom() + 3;
  // With Label2 at its designed 13 pixels, its bottom is 109, highest_top is 112 and the upper
  // bound is 111. A needed height of 90 gives 103, 108 stays 108, and 130 gives 111.
  const int height = std::clamp(needed, 103, 225 - 2 - highest_top);
  // The top is worked out from the height, so the lower edge stays at 223: a height of 108 starts
  // at 115.
  Memo1->setGeometry(2, 225 - 2 - height, 277, height);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(111, 236, 75, 25);
  // Enter presses the default button, so the box closes from the keyboard too.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The label is resized to the new text from the same top left corner, so it may also end up
// narrower than its designed width.
void TAboutBox::SetVersionCaption(const QString& caption) {
  Version->setText(caption);
  Version->adjustSize();
}

// The body's line breaks are already percent-encoded as %0D%0A. The configured values are inserted
// as they are, so they must hold no character that ends a field, such as & or #.
QString TAboutBox::MailLink() {
  return QStringLiteral("mailto:") + QString::fromUtf8(build_config::kAboutEmail) +
         QStringLiteral("?Subject=[") + QString::fromUtf8(build_config::kSubjectTag) +
         QStringLiteral("]tumult1.exe&Body=npuBeT, ") + QString::fromUtf8(build_config::kNickname) +
         QStringLiteral(".%0D%0A%0D%0A%0D%0Anoka%0D%0A");
}

// Only a left button release on Label2 is consumed, by returning true. Other events go on to
// QDialog, so the label still gets its painting and tooltip events.
bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label2Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Tolerant parsing accepts the link's raw space and brackets and leaves its ready-made percent
// codes alone.
void TAboutBox::Label2Click() { QDesktopServices::openUrl(QUrl(MailLink(), QUrl::TolerantMode)); }

}  // namespace tumult
