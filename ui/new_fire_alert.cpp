// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/new_fire_alert.h"

#include <QCoreApplication>
#include <QStringList>
#include "lib/cp1251.h"

namespace tumult {

namespace {

// Builds the Russian texts that announce new fire on the player's race: a full line, a short
// summary, and a body with game and turn. The line and the body share Names, which turns cp1251
// bytes into Unicode and stops at this limit.
constexpr int kNamedRaces = 10;

QString Names(const std::vector<std::string>& races) {
  QStringList names;
  for (std::size_t i = 0; i < races.size() && i < kNamedRaces; ++i)
    names << QString::fromStdString(Cp1251ToUtf8(races[i]));
  QString text = names.join(QStringLiteral(", "));
  // With 12 races, 10 are named and the tail counts 12 - 10 = 2; with exactly 10 there is no tail.
  if (races.size() > kNamedRaces)
    text = QCoreApplication::translate("NewFireAlert", "%1 и ещё %2")
               .arg(text)
               .arg(races.size() - kNamedRaces);
  return text;
}

QString Owner(const std::string& owner) { return QString::fromStdString(Cp1251ToUtf8(owner)); }

}  // namespace

QString NewFireNotice(const std::string& owner, const std::vector<std::string>& races) {
  // Both values go into one arg call, so a percent sign in a race name is not taken for a place
  // marker.
  return QCoreApplication::translate("NewFireAlert", "Новый огонь по вашей расе «%1»: %2")
      .arg(Owner(owner), Names(races));
}

QString NewFireSummary(const std::string& owner) {
  return QCoreApplication::translate("NewFireAlert", "Новый огонь по вашей расе «%1»")
      .arg(Owner(owner));
}

QString NewFireBody(const std::string& game, int turn, const std::vector<std::string>& races) {
  return QCoreApplication::translate("NewFireAlert", "%1, ход %2: %3")
      .arg(QString::fromStdString(Cp1251ToUtf8(game)))
      .arg(turn)
      .arg(Names(races));
}

}  // namespace tumult
