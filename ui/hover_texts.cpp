// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hover_texts.h"

#include "lib/cp1251.h"

#include <QCoreApplication>
#include <QStringList>

namespace tumult {

namespace {

// Turns war data into tooltip text, keeping nothing between calls. Both public functions compare
// and walk the raw cp1251 data and convert a string to Unicode only as it enters the text. One
// makes a block of lines about a single mark; the other makes one sentence about a race, its
// periods written by a shared helper. Fixed words are looked up for translation in the context
// "HoverTexts", where the count of lines also picks the plural form.
QString FromCp1251(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }

// "1 строка", "3 строки", "11 строк".
QString LinesText(std::int64_t count) {
  const int n = static_cast<int>(count);
  return QCoreApplication::translate("HoverTexts", "%n строка", nullptr, n);
}

// Writes the periods in the order given: 3 to 5, 7 to 7 and one going on since 12 give "3-5, 7, с
// 12". The ongoing case is tested first, since such a period may begin and end at the same turn
// and would then read as finished.
QString PeriodsText(const std::vector<WarPeriod>& periods) {
  QStringList parts;
  for (const WarPeriod& period : periods) {
    if (period.ongoing)
      parts << QCoreApplication::translate("HoverTexts", "с %1").arg(period.from);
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
               (mark == 'W' ? QStringLiteral("W")
                            : QCoreApplication::translate("HoverTexts", "огня нет"));
  // No value and an empty list are treated alike. Only a W gets the extra line; any other mark
  // ends with the heading alone.
  if (!sources || sources->empty()) {
    if (mark == 'W')
      lines << QCoreApplication::translate("HoverTexts",
                                           "Только из таблицы: отчёт этого хода здесь не читался.");
    return lines.join(QLatin1Char('\n'));
  }
  for (const FireSource& source : *sources) {
    const QString owner = source.owner.empty()
                              ? QCoreApplication::translate("HoverTexts", "полный отчёт")
                              : QCoreApplication::translate("HoverTexts", "отчёт игрока %1")
                                    .arg(FromCp1251(source.owner));
    // Each kind with its own word for "not counted": the two differ in gender.
    const QString kind =
        source.kind == FireKind::kBattle
            ? (source.counted ? QCoreApplication::translate("HoverTexts", "бой")
                              : QCoreApplication::translate("HoverTexts", "бой (не засчитан)"))
            : (source.counted
                   ? QCoreApplication::translate("HoverTexts", "бомбардировка")
                   : QCoreApplication::translate("HoverTexts", "бомбардировка (не засчитана)"));
    lines << QStringLiteral("%1, %2: %3, %4")
                 .arg(FromCp1251(source.report), owner, kind, LinesText(source.lines));
    if (!source.evidence.empty()) {
      const EvidenceLine& first = source.evidence.front();
      // The report's text is filled in last, so a "%1" inside it stays as written.
      lines << QStringLiteral("  %1: %2").arg(first.line).arg(FromCp1251(first.text).trimmed());
    }
  }
  return lines.join(QLatin1Char('\n'));
}

QString RaceHistoryLine(const GameHistory& history, const std::string& race) {
  QStringList fired, fired_on;
  for (const PairHistory& pair : history.pairs) {
    // A race's fire on itself matches both sides; this test comes first, so the pair is listed
    // once, as "своим".
    if (pair.shooter == race) {
      fired << (pair.target == race ? QCoreApplication::translate("HoverTexts", "своим")
                                    : FromCp1251(pair.target)) +
                   QStringLiteral(" (") + PeriodsText(pair.periods) + QLatin1Char(')');
    } else if (pair.target == race) {
      fired_on << FromCp1251(pair.shooter) + QStringLiteral(" (") + PeriodsText(pair.periods) +
                      QLatin1Char(')');
    }
  }
  const QString name = FromCp1251(race);
  // "раса" carries the gender, so that a name of any form needs no ending.
  if (fired.isEmpty() && fired_on.isEmpty())
    return QCoreApplication::translate("HoverTexts", "раса %1: в известных ходах войн нет")
        .arg(name);
  const QString fired_text = fired.join(QStringLiteral(", "));
  const QString fired_on_text = fired_on.join(QStringLiteral(", "));
  if (fired_on.isEmpty())
    return QCoreApplication::translate("HoverTexts", "раса %1: стреляла по %2")
        .arg(name, fired_text);
  if (fired.isEmpty())
    return QCoreApplication::translate("HoverTexts", "раса %1: по ней стреляли %2")
        .arg(name, fired_on_text);
  // One call fills in all three, so a "%2" within a name is not taken for a place to fill.
  return QCoreApplication::translate("HoverTexts", "раса %1: стреляла по %2; по ней стреляли %3")
      .arg(name, fired_text, fired_on_text);
}

}  // namespace tumult
