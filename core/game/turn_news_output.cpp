// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/turn_news_output.h"

#include <algorithm>

#include "core/game/blocs_output.h"
#include "core/messages.h"
#include "core/strength/strength_output.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

nlohmann::json WarsJson(const std::vector<WarChange>& wars) {
  nlohmann::json list = nlohmann::json::array();
  for (const WarChange& war : wars) {
    list.push_back({{"shooter", Cp1251ToUtf8(war.shooter)}, {"target", Cp1251ToUtf8(war.target)}});
  }
  return list;
}

nlohmann::json BlocsJson(const std::vector<Bloc>& blocs) {
  nlohmann::json list = nlohmann::json::array();
  for (const Bloc& bloc : blocs) list.push_back(BlocJson(bloc));
  return list;
}

// A race's name as a sentence of the news holds it. Russian cannot decline a name, so its
// sentences say "раса <name>", and a name in Cyrillic, which may read as a common word ("Ящеры"),
// stands in quotes, as Russian writes such names.
std::string NameInSentence(const std::string& name) {
  const std::string text = Cp1251ToUtf8(name);
  const bool cyrillic = std::any_of(name.begin(), name.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0xC0; });
  return MessageLanguage() == kRussian && cyrillic ? "\u00AB" + text + "\u00BB" : text;
}

// pattern for a war between two races, self_pattern for a race firing on itself.
std::string WarSentence(const WarChange& war, const char* pattern, const char* self_pattern) {
  if (war.target == war.shooter) return FillIn(self_pattern, {NameInSentence(war.shooter)});
  return FillIn(pattern, {NameInSentence(war.shooter), NameInSentence(war.target)});
}

// The blocs are read from the battles, so the sentence says so.
std::string BlocSentence(const Bloc& bloc, const char* pattern) {
  return FillIn(pattern,
                {JoinNames(bloc.races, Tr(" and ")), JoinNames(bloc.enemies, Tr(" and "))});
}

}  // namespace

nlohmann::json TurnNewsJson(const TurnNews& news) {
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

std::string WarBeganSentence(const WarChange& war) {
  return WarSentence(war, Tr("{1} opened fire on {2}"), Tr("{1} opened fire on its own"));
}

std::string WarStandingSentence(const WarStanding& standing) {
  std::string shifts;
  for (const FigureShift& shift : standing.figures) {
    if (!shifts.empty()) shifts += "; ";
    shifts += FillIn(Tr("{1} {2} \u2192 {3} against {4} \u2192 {5}"),
                     {Cp1251ToUtf8(shift.figure), FigureNumberText(shift.first_then),
                      FigureNumberText(shift.first_now), FigureNumberText(shift.second_then),
                      FigureNumberText(shift.second_now)});
  }
  return FillIn(Tr("{1} \u2014 {2}, at war since turn {3}: {4}"),
                {Cp1251ToUtf8(standing.first), Cp1251ToUtf8(standing.second),
                 std::to_string(standing.began), shifts});
}

std::vector<std::string> TurnNewsLines(const TurnNews& news,
                                       const std::vector<WarStanding>& standings) {
  std::vector<std::string> lines = {
      FillIn(Tr("{1}: turn {2} after turn {3}"),
             {Cp1251ToUtf8(news.game), std::to_string(news.turn), std::to_string(news.previous)})};
  for (const WarChange& war : news.began) lines.push_back(WarBeganSentence(war));
  for (const WarChange& war : news.ended) {
    lines.push_back(
        WarSentence(war, Tr("{1} ceased fire on {2}"), Tr("{1} ceased fire on its own")));
  }
  for (const std::string& race : news.joined) {
    lines.push_back(FillIn(Tr("a new race in the game: {1}"), {NameInSentence(race)}));
  }
  for (const std::string& race : news.gone) {
    lines.push_back(FillIn(Tr("{1} left the game"), {NameInSentence(race)}));
  }
  for (const Bloc& bloc : news.blocs_formed) {
    lines.push_back(
        BlocSentence(bloc, Tr("Judging by the battles, a bloc formed: {1} against {2}")));
  }
  for (const Bloc& bloc : news.blocs_broken) {
    lines.push_back(
        BlocSentence(bloc, Tr("Judging by the battles, a bloc broke up: {1} against {2}")));
  }
  for (const WarStanding& standing : standings) {
    if (standing.changed_this_turn && !standing.figures.empty()) {
      lines.push_back(WarStandingSentence(standing));
    }
  }
  if (lines.size() == 1) lines.push_back(Tr("No changes"));
  return lines;
}

}  // namespace tumult
