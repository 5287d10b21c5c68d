// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hover_texts.h"

#include "lib/cp1251.h"

#include <QStringList>

namespace tumult {

namespace {

QString FromCp1251(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }

// "1 строка", "3 строки", "11 строк".
QString LinesText(std::int64_t count) {
  const std::int64_t tens = count % 100, ones = count % 10;
  const char8_t* word = u8"строк";
  if (tens < 11 || tens > 14) {
    if (ones == 1) word = u8"строка";
    if (ones >= 2 && ones <= 4) word = u8"строки";
  }
  return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(word);
}

QString PeriodsText(const std::vector<WarPeriod>& periods) {
  QStringList parts;
  for (const WarPeriod& period : periods) {
    if (period.ongoing)
      parts << QString::fromUtf8(u8"с %1").arg(period.from);
    else if (period.from == period.to)
      parts << QString::number(period.from);
    else
      parts << QStringLiteral("%1-%2").arg(period.from).arg(period.to);
  }
  return parts.join(QStringLiteral(", "));
}

}  // namespace

QString MarkToolTip(const std::string& shooter, const std::string& target, char mark,
                    const std::optional<std::vector<FireSource>>& sources) {
  QStringList lines;
  lines << FromCp1251(shooter) + QStringLiteral(" -> ") + FromCp1251(target) +
               QStringLiteral(": ") +
               (mark == 'W' ? QStringLiteral("W") : QString::fromUtf8(u8"огня нет"));
  if (!sources || sources->empty()) {
    if (mark == 'W')
      lines << QString::fromUtf8(u8"Только из таблицы: отчёт этого хода здесь не читался.");
    return lines.join(QLatin1Char('\n'));
  }
  for (const FireSource& source : *sources) {
    const QString owner =
        source.owner.empty() ? QString::fromUtf8(u8"полный отчёт")
                             : QString::fromUtf8(u8"отчёт игрока %1").arg(FromCp1251(source.owner));
    QString kind = source.kind == FireKind::kBattle ? QString::fromUtf8(u8"бой")
                                                    : QString::fromUtf8(u8"бомбардировка");
    if (!source.counted) kind += QString::fromUtf8(u8" (не засчитана)");
    lines << QStringLiteral("%1, %2: %3, %4")
                 .arg(FromCp1251(source.report), owner, kind, LinesText(source.lines));
    if (!source.evidence.empty()) {
      const EvidenceLine& first = source.evidence.front();
      lines << QStringLiteral("  %1: %2").arg(first.line).arg(FromCp1251(first.text).trimmed());
    }
  }
  return lines.join(QLatin1Char('\n'));
}

QString RaceHistoryLine(const GameHistory& history, const std::string& race) {
  QStringList fired, fired_on;
  for (const PairHistory& pair : history.pairs) {
    if (pair.shooter == race) {
      fired << (pair.target == race ? QString::fromUtf8(u8"своим") : FromCp1251(pair.target)) +
                   QStringLiteral(" (") + PeriodsText(pair.periods) + QLatin1Char(')');
    } else if (pair.target == race) {
      fired_on << FromCp1251(pair.shooter) + QStringLiteral(" (") + PeriodsText(pair.periods) +
                      QLatin1Char(')');
    }
  }
  const QString name = FromCp1251(race);
  if (fired.isEmpty() && fired_on.isEmpty())
    return name + QString::fromUtf8(u8": в известных ходах войн нет");
  QStringList parts;
  if (!fired.isEmpty())
    parts << QString::fromUtf8(u8"стреляла по ") + fired.join(QStringLiteral(", "));
  if (!fired_on.isEmpty())
    parts << QString::fromUtf8(u8"по ней: ") + fired_on.join(QStringLiteral(", "));
  return name + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

}  // namespace tumult
