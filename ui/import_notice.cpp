// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/import_notice.h"

#include "lib/cp1251.h"

#include <QFile>

#include <cstddef>

namespace tumult {

namespace {

// The Russian word for count things: one, two to four, or five and more (11 to 14 too).
QString Counted(std::size_t count, const char8_t* one, const char8_t* few, const char8_t* many) {
  const std::size_t tens = count % 100, units = count % 10;
  const char8_t* word = (tens >= 11 && tens <= 14)   ? many
                        : units == 1                 ? one
                        : (units >= 2 && units <= 4) ? few
                                                     : many;
  return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(word);
}

QString GamePart(const ImportedGame& game) {
  std::size_t written = 0;
  for (const ImportedTurn& turn : game.turns) written += turn.written ? 1 : 0;
  const std::int32_t first = game.turns.front().turn, last = game.turns.back().turn;
  QString part = QString::fromStdString(Cp1251ToUtf8(game.game)) + QStringLiteral(", ");
  part += first == last ? QString::fromUtf8(u8"ход %1").arg(first)
                        : QString::fromUtf8(u8"ходы %1-%2").arg(first).arg(last);
  part += QStringLiteral(", ") + Counted(game.turns.size(), u8"таблица", u8"таблицы", u8"таблиц") +
          QString::fromUtf8(u8" (%1 записано, %2 без изменений)")
              .arg(written)
              .arg(game.turns.size() - written);
  return part;
}

}  // namespace

QStringList ImportNoticeLines(const ImportSummary& summary, bool cancelled) {
  QStringList lines;
  for (const ImportedGame& game : summary.games) lines << GamePart(game);
  if (lines.isEmpty())
    lines << QString::fromUtf8(u8"Отчетов не найдено");
  else
    lines.front().prepend(QString::fromUtf8(u8"Импортировано: "));
  if (!summary.passed_over.empty())
    lines << QString::fromUtf8(u8"пропущено %1").arg(summary.passed_over.size());
  if (cancelled) lines << QString::fromUtf8(u8"импорт прерван (Esc)");
  return lines;
}

QString PassedOverList(const ImportSummary& summary) {
  QStringList lines;
  for (const PassedOver& passed : summary.passed_over)
    lines << QFile::decodeName(QByteArray::fromStdString(passed.path)) + QStringLiteral(": ") +
                 QString::fromUtf8(passed.reason);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tumult
