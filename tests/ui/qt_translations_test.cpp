// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace tumult;

// Qt's own dialogs in the Russian window: once the translations are in, they speak Russian.
class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // A skip here skips all the tests of the class, so a machine without the translations reports no
  // failure. The translator installed below stays in the application for the tests that follow.
  void initTestCase() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_ru.qm")))
      QSKIP(qPrintable(QStringLiteral("Qt's Russian translations are not installed: no "
                                      "qtbase_ru.qm in %1 (Debian: qt6-translations-l10n)")
                           .arg(folder)));
    QVERIFY2(InstallQtRussianTranslations(*QCoreApplication::instance()),
             "qtbase_ru.qm is there, yet no translator was installed");
  }

  void FileDialogSpeaksRussian() {
    // Asks the translator directly first, so a failure here points at the translations and not at
    // the dialog's widgets.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QString::fromUtf8(u8"Открыть"));
    QFileDialog dialog;
    // A native dialog would not be built of Qt's widgets, and the label and the button box looked
    // up below would not be found.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* look_in = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(look_in != nullptr);
    QCOMPARE(look_in->text(), QString::fromUtf8(u8"Перейти к:"));
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(u8"Отмена"));
  }

  void MessageBoxButtonsSpeakRussian() {
    // The box is never shown: its constructor already creates the standard buttons, and their
    // texts can be read at once.
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const struct {
      QMessageBox::StandardButton which;
      // The '&' marks the keyboard shortcut and is part of the button's text, so the comparison
      // includes it.
      const char8_t* text;
    } cases[] = {{QMessageBox::Yes, u8"&Да"},
                 {QMessageBox::No, u8"&Нет"},
                 {QMessageBox::Cancel, u8"Отмена"}};
    for (const auto& c : cases) QCOMPARE(box.button(c.which)->text(), QString::fromUtf8(c.text));
  }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
