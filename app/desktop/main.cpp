// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/command_line.h"
#include "app/desktop/single_instance.h"
#include "core/messages.h"
#include "ui/about.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/qt_translations.h"
#include "ui/window_texts.h"

#include <QApplication>
#include <QFile>

#include <optional>
#include <string>
#include <vector>

using namespace tumult;

int main(int argc, char* argv[]) {
  // --help and --version answer without a display.
  if (const std::optional<int> status = HandleInformationOptions(argc, argv)) return *status;
  // The application object comes first, since the guard's messages are message boxes; no
  // window of the program exists while they show.
  QApplication app(argc, argv);
  // The window is Russian, so are the core's texts in it (notices, reasons) and the files its
  // Экспорт... and SVG.../PNG... write: the bytes of `tumult1-cli --lang ru`. After the
  // application object, which sets the locale that gettext reads.
  SetMessageLanguage(kRussian);
  // The window speaks Russian, so Qt's own dialogs and buttons do too (English when missing).
  InstallQtRussianTranslations(app);
  InstallWindowTexts(app);
  if (!CheckSingleInstance(true)) return 0;
  // No display name: the window system would append it to every caption. The desktop shows the
  // program as "Tumultor" by its desktop entry.
  QApplication::setDesktopFileName(QStringLiteral("tumult1"));
  QApplication::setWindowIcon(ProgramPicture());

  std::vector<std::string> args;
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i)
    args.push_back(QFile::encodeName(arguments[i]).toStdString());

  TForm1 form(args);
  // TUMULT1_OPEN_FOLDER=<folder>: where the open dialog starts in place of the program folder
  // (./run points it at the sample reports). It only steers the dialog; nothing is written there.
  if (const QString folder = qEnvironmentVariable("TUMULT1_OPEN_FOLDER"); !folder.isEmpty())
    form.WorkingViews().SetDialogFolder(QFile::encodeName(folder).toStdString());
  TAboutBox about_box;
  form.SetAboutBox(&about_box);
  form.show();

  return QApplication::exec();
}
