// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/command_line.h"

#include "core/build_config.h"
#include "core/messages.h"
#include "ui/qt_translations.h"
#include "ui/window_texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <iostream>

namespace tumult {

namespace {

// The help in the reader's language (the first of LC_ALL, LC_MESSAGES and LANG that is set, as
// for tumult1-cli): the program's texts from the window's catalogues, Qt's from its own. The
// application object exists only for the catalogues; it needs no display.
QString HelpText(int argc, char* argv[], QCommandLineParser& parser) {
  QCoreApplication app(argc, argv);
  const QString language = QString::fromStdString(LanguageFromEnvironment());
  if (language == kWindowLanguage) InstallQtRussianTranslations(app);
  InstallWindowTexts(app, language);
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine",
      "Tumultor: кто с кем воюет, по битвам отчёта хода.\n"
      "Файлы пишутся в $TUMULT1_HOME; иначе в папку программы, если в неё можно\n"
      "писать; иначе в $XDG_DATA_HOME/tumult1/ (~/.local/share/tumult1/)."));
  parser.addHelpOption();
  parser.addVersionOption();
  // Both are optional, COPY only after REPORT: the usage line shows "[REPORT [COPY]]".
  parser.addPositionalArgument(
      QStringLiteral("REPORT"),
      QCoreApplication::translate("CommandLine",
                                  "Отчёт, который обработать, когда окно откроется."),
      QStringLiteral("[REPORT"));
  parser.addPositionalArgument(
      QStringLiteral("COPY"),
      QCoreApplication::translate("CommandLine", "Файл, в который записать копию таблицы."),
      QStringLiteral("[COPY]]"));
  QString text = parser.helpText();
  // The usage line names the program as it was started (a path perhaps): by its name instead.
  const QString started_as = QCoreApplication::arguments().constFirst();
  if (const qsizetype at = text.indexOf(started_as); at >= 0)
    text.replace(at, started_as.size(), QStringLiteral("tumult1"));
  return text;
}

}  // namespace

std::optional<int> HandleInformationOptions(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // Any other argument is a path, whatever it looks like: a report may be named "-x.rep".
  if (!parser.parse(arguments)) return std::nullopt;
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    QCommandLineParser described;
    std::cout << HelpText(argc, argv, described).toStdString();
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << "tumult1 " << build_config::kVersionText << '\n';
    return 0;
  }
  return std::nullopt;
}

}  // namespace tumult
