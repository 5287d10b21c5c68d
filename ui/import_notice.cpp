// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/import_notice.h"

#include "lib/cp1251.h"

#include <QCoreApplication>
#include <QFile>

#include <cstddef>

namespace tumult {

namespace {

// Puts the result of an import into words for the window. Each game becomes one phrase, and the
// notice grows in a fixed order: games, the count of sources passed over, then the cancel. Only
// its first entry carries the lead-in, so that the parts read as one sentence once joined. The
// reasons for passing sources over go into a separate text.
QString GamePart(const ImportedGame& game) {
  std::size_t written = 0;
  for (const ImportedTurn& turn : game.turns) written += turn.written ? 1 : 0;
  // Needs at least one turn, in ascending order: the span is read from the two ends.
  const std::int32_t first = game.turns.front().turn, last = game.turns.back().turn;
  const int tables = static_cast<int>(game.turns.size());
  const QString name = QString::fromStdString(Cp1251ToUtf8(game.game));
  const QString unchanged = QString::number(game.turns.size() - written);
  if (first == last)
    return QCoreApplication::translate("ImportNotice",
                                       "%1, ход %2, %n таблица (%3 записано, %4 без изменений)",
                                       nullptr, tables)
        .arg(name, QString::number(first), QString::number(written), unchanged);
  return QCoreApplication::translate("ImportNotice",
                                     "%1, ходы %2-%3, %n таблица (%4 записано, %5 без изменений)",
                                     nullptr, tables)
      .arg(name, QString::number(first), QString::number(last), QString::number(written),
           unchanged);
}

}  // namespace

QStringList ImportNoticeLines(const ImportSummary& summary, bool cancelled) {
  QStringList lines;
  for (const ImportedGame& game : summary.games) lines << GamePart(game);
  // Tested before the other parts are added, so an empty list means that no game was imported,
  // even when sources were passed over.
  if (lines.isEmpty())
    lines << QCoreApplication::translate("ImportNotice", "Отчетов не найдено");
  else
    lines.front() =
        QCoreApplication::translate("ImportNotice", "Импортировано: %1").arg(lines.front());
  if (!summary.passed_over.empty())
    lines << QCoreApplication::translate("ImportNotice", "пропущено %1")
                 .arg(summary.passed_over.size());
  if (cancelled) lines << QCoreApplication::translate("ImportNotice", "импорт прерван (Esc)");
  return lines;
}

QString PassedOverList(const ImportSummary& summary) {
  QStringList lines;
  // The path is in file-system bytes and the reason in UTF-8, so each is decoded in its own way.
  for (const PassedOver& passed : summary.passed_over)
    lines << QFile::decodeName(QByteArray::fromStdString(passed.path)) + QStringLiteral(": ") +
                 QString::fromUtf8(passed.reason);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tumult
