// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/turn_news_output.h"

#include "core/game/blocs_output.h"
#include "core/strength/strength_output.h"
#include "lib/cp1251.h"

namespace tumult {

namespace {

nlohmann::json WarsJson(const std::vector<WarChange>& wars) {
  // Starting from an explicit array makes an empty list come out as [] rather than null.
  nlohmann::json list = nlohmann::json::array();
  for (const WarChange& war : wars) {
    // Each inner brace pair starts with a string, so the JSON library builds an object from them,
    // not a nested array.
    list.push_back({{"shooter", Cp1251ToUtf8(war.shooter)}, {"target", Cp1251ToUtf8(war.target)}});
  }
  return list;
}

nlohmann::json BlocsJson(const std::vector<Bloc>& blocs) {
  nlohmann::json list = nlohmann::json::array();
  for (const Bloc& bloc : blocs) list.push_back(BlocJson(bloc));
  return list;
}

// "<shooter> <verb> огонь по <target>"; a race is "она" (раса), hence the feminine verbs.
std::string WarSentence(const WarChange& war, const std::string& verb) {
  // The names are compared as raw cp1251 bytes, before conversion; only an exact match counts as a
  // race firing on itself.
  const std::string target = war.target == war.shooter ? "своим" : Cp1251ToUtf8(war.target);
  return Cp1251ToUtf8(war.shooter) + " " + verb + " огонь по " + target;
}

// The blocs are read from the battles, so the sentence says so.
std::string BlocSentence(const Bloc& bloc, const std::string& what) {
  // The verb comes in as what, so one sentence pattern serves both formed and broken blocs. Races
  // and enemies are each joined with " и ".
  return "Судя по боям, " + what + " блок: " + JoinNames(bloc.races, " и ") + " против " +
         JoinNames(bloc.enemies, " и ");
}

}  // namespace

nlohmann::json TurnNewsJson(const TurnNews& news) {
  // The keys are part of what scripts read, and empty lists stay present as [], so a reader
  // needn't test for a missing key.
  return {{"game", Cp1251ToUtf8(news.game)},
          {"turn", news.turn},
          {"previous", news.previous},
          {"began", WarsJson(news.began)},
          {"ended", WarsJson(news.ended)},
          {"joined", NamesJson(news.joined)},
          {"gone", NamesJson(news.gone)},
          {"blocs_formed", BlocsJson(news.blocs_formed)},
          {"blocs_broken", BlocsJson(news.blocs_broken)}};
}

std::string WarBeganSentence(const WarChange& war) { return WarSentence(war, "открыла"); }

// The figures are joined into one string first, then put after the heading with both names and the
// first turn of the war. Two figures read "Planets 6 → 4 против 5 → 7; ..." with "; " only between
// them. With no figures the text would end at the colon, which is why TurnNewsLines passes over
// such standings.
std::string WarStandingSentence(const WarStanding& standing) {
  std::string shifts;
  for (const FigureShift& shift : standing.figures) {
    if (!shifts.empty()) shifts += "; ";
    shifts += Cp1251ToUtf8(shift.figure) + " " + FigureNumberText(shift.first_then) + " → " +
              FigureNumberText(shift.first_now) + " против " + FigureNumberText(shift.second_then) +
              " → " + FigureNumberText(shift.second_now);
  }
  return Cp1251ToUtf8(standing.first) + " — " + Cp1251ToUtf8(standing.second) + ", война с хода " +
         std::to_string(standing.began) + ": " + shifts;
}

std::vector<std::string> TurnNewsLines(const TurnNews& news,
                                       const std::vector<WarStanding>& standings) {
  // The heading is always the first element, and the check for an empty turn at the end counts on
  // it.
  std::vector<std::string> lines = {Cp1251ToUtf8(news.game) + ": ход " + std::to_string(news.turn) +
                                    " после хода " + std::to_string(news.previous)};
  for (const WarChange& war : news.began) lines.push_back(WarBeganSentence(war));
  for (const WarChange& war : news.ended) lines.push_back(WarSentence(war, "прекратила"));
  for (const std::string& race : news.joined)
    lines.push_back(Cp1251ToUtf8(race) + " появилась в игре");
  for (const std::string& race : news.gone) lines.push_back(Cp1251ToUtf8(race) + " выбыла из игры");
  for (const Bloc& bloc : news.blocs_formed) lines.push_back(BlocSentence(bloc, "сложился"));
  for (const Bloc& bloc : news.blocs_broken) lines.push_back(BlocSentence(bloc, "распался"));
  for (const WarStanding& standing : standings) {
    // A standing needs both a change this turn and at least one figure to show; a long war whose
    // figures stood still adds no line.
    if (standing.changed_this_turn && !standing.figures.empty()) {
      lines.push_back(WarStandingSentence(standing));
    }
  }
  // A size of 1 means that only the heading was written. Standings are added before this test, so
  // a turn with nothing but shifted figures isn't reported as unchanged.
  if (lines.size() == 1) lines.push_back("Перемен нет");
  return lines;
}

}  // namespace tumult
