// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/command_line.h"

#include "core/build_config.h"

#include <QCommandLineParser>
#include <QStringList>

#include <iostream>

namespace tumult {

std::optional<int> HandleInformationOptions(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Tumultor: who is at war with whom, from the battles of a turn report.\n"
                     "The files go to $TUMULT1_HOME; else the executable's folder when it can\n"
                     "be written; else $XDG_DATA_HOME/tumult1/ (~/.local/share/tumult1/)."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // Both are optional, COPY only after REPORT: the usage line shows "[REPORT [COPY]]".
  parser.addPositionalArgument(QStringLiteral("REPORT"),
                               QStringLiteral("A report to process once the window is up."),
                               QStringLiteral("[REPORT"));
  parser.addPositionalArgument(QStringLiteral("COPY"),
                               QStringLiteral("A file that receives a copy of the table."),
                               QStringLiteral("[COPY]]"));
  // Any other argument is a path, whatever it looks like: a report may be named "-x.rep".
  if (!parser.parse(arguments)) return std::nullopt;
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    // Without an application object Qt cannot name the program itself.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("tumult1"));
    std::cout << text.toStdString();
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << "tumult1 " << build_config::kVersionText << '\n';
    return 0;
  }
  return std::nullopt;
}

}  // namespace tumult
