// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/build_config.h"
#include "ui/about.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

using namespace tumult;

// Holds the About box to its fixed look and behaviour: texts, sizes, colours, cursors, the mail
// link and the Enter key. Qt Test runs the private slots one by one, and those that need a box
// build their own, so no state passes between them. Child widgets are looked up by object name,
// which makes those names part of what is tested. Where layout or tooltips matter the box is shown
// first.
class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheFourLinesExactly() {
    TAboutBox box;
    const auto* memo = box.findChild<QTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo != nullptr);
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    // The third line ends with a space, and the comparison is exact, so trimming the text would
    // fail here.
    const QStringList expected = {
        QString::fromUtf8(u8"Программа извлекает из отчетов информацию"),
        QString::fromUtf8(u8"о Битвах и Бомбингах и определяет воюющие расы."),
        QString::fromUtf8(u8"А также, позволяет получить инфу изменений в "),
        QString::fromUtf8(u8"состояниях относительно предыдущего хода.")};
    QCOMPARE(lines, expected);
    QVERIFY2(memo->isReadOnly(), "the text is not to be edited");
    QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
  }

  void FourLinesAtEightPointsWrapRatherThanShrink() {
    TAboutBox box;
    // Shown before measuring, so that the layout has given the memo and its viewport their real
    // sizes.
    box.show();
    const auto* memo = box.findChild<QTextEdit*>(QStringLiteral("Memo1"));
    QCOMPARE(memo->font().pointSize(), 8);
    QVERIFY2(memo->document()->idealWidth() <= memo->viewport()->width(),
             "no line runs past the box");
    QVERIFY2(memo->document()->size().height() <= memo->viewport()->height(),
             "every line shows without scrolling");
    const auto* link = box.findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY2(memo->geometry().top() > link->geometry().bottom(), "below the address");
  }

  void MailLinkTooltipKeepsTheTooltipColours() {
    TAboutBox box;
    box.show();
    auto* link = box.findChild<QLabel*>(QStringLiteral("Label2"));
    // The link is passed as the tooltip's widget, and Qt lets a style sheet on that widget reach
    // the tip; this is how the link's blue could leak into it.
    QToolTip::showText(link->mapToGlobal(QPoint(2, 2)), link->toolTip(), link);
    QWidget* tip = nullptr;
    // QToolTip gives no access to its window, so the tip is found among the top-level widgets by
    // the name of Qt's internal class.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
    QVERIFY(tip != nullptr);
    // Styles may set the palette only on polishing, so this comes before the colours are read.
    tip->ensurePolished();
    QVERIFY(tip->palette().color(QPalette::WindowText) != QColor(Qt::blue));
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QToolTip::hideText();
  }

  void HasItsDesignedCaptions() {
    TAboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(box.size(), QSize(298, 266));
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    const struct {
      const char* name;
      QString text;
    } labels[] = {
        {"ProductName", QStringLiteral("tumult1.exe")},
        {"Version", QString::fromUtf8(u8"Версия 1.02  от  05.07.2001")},
        {"Copyright", QString::fromUtf8(build_config::kAboutAuthor)},
        {"Label1", QString::fromUtf8(build_config::kAboutEmail)},
        {"Label2", QString::fromUtf8(build_config::kAboutEmail)},
        {"Label3", QStringLiteral("Astrum PLUS")},
        {"Label4", QStringLiteral("Astrum PLUS")},
    };
    for (const auto& label : labels) {
      const auto* widget = box.findChild<QLabel*>(QString::fromLatin1(label.name));
      QVERIFY2(widget != nullptr, label.name);
      QCOMPARE(widget->text(), label.text);
    }
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("Label2"))->toolTip(),
             QString::fromUtf8(build_config::kAboutEmail));
  }

  void MailLinkIsBuiltFromTheBuildValues() {
    // In the body %0D%0A is an encoded CR LF: the greeting ends with a full stop, three line
    // breaks follow, then the closing word and one more break.
    const QString expected =
        QStringLiteral("mailto:") + QString::fromUtf8(build_config::kAboutEmail) +
        QStringLiteral("?Subject=[") + QString::fromUtf8(build_config::kSubjectTag) +
        QStringLiteral("]tumult1.exe&Body=npuBeT, ") + QString::fromUtf8(build_config::kNickname) +
        QStringLiteral(".%0D%0A%0D%0A%0D%0Anoka%0D%0A");
    QCOMPARE(TAboutBox::MailLink(), expected);
  }

  // A widget without a cursor of its own reports its parent's, so the arrow cases also catch a
  // hand set on a container instead of on the two address labels.
  void HandPointerOnlyOverTheAddress() {
    TAboutBox box;
    const struct {
      const char* name;
      Qt::CursorShape shape;
    } cases[] = {{"Label1", Qt::PointingHandCursor},
                 {"Label2", Qt::PointingHandCursor},
                 {"Panel1", Qt::ArrowCursor},
                 {"Version", Qt::ArrowCursor},
                 {"Copyright", Qt::ArrowCursor}};
    for (const auto& c : cases) {
      const auto* widget = box.findChild<QWidget*>(QString::fromLatin1(c.name));
      QVERIFY2(widget != nullptr, c.name);
      QVERIFY2(widget->cursor().shape() == c.shape, c.name);
    }
    QCOMPARE(box.cursor().shape(), Qt::ArrowCursor);
  }

  void EnterClosesTheBoxWithOk() {
    TAboutBox box;
    QVERIFY(box.findChild<QPushButton*>(QStringLiteral("OKButton"))->isDefault());
    // Queued before exec, which blocks in its own event loop; the zero timer fires once that loop
    // runs, and Return then presses the default button.
    QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Return); });
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QVERIFY(!box.isVisible());
  }
};

// Supplies main with a QApplication; the moc file is included below because the Q_OBJECT class is
// defined in a source file, not a header.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
