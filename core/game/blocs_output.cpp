// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/blocs_output.h"

#include "core/messages.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

// Renders blocs and whole readings as JSON values or as lines of text. Names are held in cp1251,
// and NamesJson and JoinNames convert them to UTF-8 for every bloc written here; the JSON library
// throws when it serialises invalid UTF-8, so no name may skip that step. BlocReadingJson builds
// on BlocJson, and BlocReadingLines joins BlocText with the wording of InferredText.
nlohmann::json NamesJson(const std::vector<std::string>& names) {
  // A default json value is null; starting from array() makes an empty list come out as [].
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& name : names) list.push_back(Cp1251ToUtf8(name));
  return list;
}

std::string JoinNames(const std::vector<std::string>& names, std::string_view last_separator) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last separator stands before the final name only: A, B, C with " and " give "A, B and
    // C", and a single name gets none.
    if (i > 0) text += i + 1 == names.size() ? last_separator : ", ";
    text += Cp1251ToUtf8(names[i]);
  }
  return text;
}

nlohmann::json BlocJson(const Bloc& bloc) {
  return {{"races", NamesJson(bloc.races)}, {"enemies", NamesJson(bloc.enemies)}};
}

nlohmann::json BlocReadingJson(std::string_view game, const BlocReading& reading) {
  nlohmann::json blocs = nlohmann::json::array();
  for (const Bloc& bloc : reading.blocs) blocs.push_back(BlocJson(bloc));
  return {{"game", Cp1251ToUtf8(game)},
          {"turns", reading.turns},
          {"inferred", true},
          {"blocs", std::move(blocs)},
          {"truncated", reading.truncated}};
}

// Relies on ascending turns and shows only the two ends, so turns 3, 5 and 6 read as "turns 3-6".
std::string WindowText(const std::vector<std::int32_t>& turns) {
  if (turns.empty()) return Tr("no turns");
  if (turns.size() == 1) return FillIn(Tr("turn {1}"), {std::to_string(turns.front())});
  return FillIn(Tr("turns {1}-{2}"), {std::to_string(turns.front()), std::to_string(turns.back())});
}

std::string InferredText(const std::vector<std::int32_t>& turns) {
  if (turns.empty()) return Tr("inferred from no turns");
  if (turns.size() == 1)
    return FillIn(Tr("inferred from turn {1}"), {std::to_string(turns.front())});
  return FillIn(Tr("inferred from turns {1}-{2}"),
                {std::to_string(turns.front()), std::to_string(turns.back())});
}

std::string BlocText(const Bloc& bloc) {
  return FillIn(Tr("{1} against {2}"),
                {JoinNames(bloc.races, Tr(" and ")), JoinNames(bloc.enemies, Tr(" and "))});
}

std::vector<std::string> BlocReadingLines(const BlocReading& reading) {
  const std::string inferred = InferredText(reading.turns);
  if (reading.blocs.empty()) return {FillIn(Tr("no blocs ({1})"), {inferred})};
  std::vector<std::string> lines;
  // The message spells out 1,000 as text, so changing kMaxBlocs stops the build here until the
  // wording is brought in line.
  static_assert(kMaxBlocs == 1000, "the line below counts the blocs kept");
  if (reading.truncated) {
    lines.push_back(
        FillIn(Tr("more than 1,000 blocs: the 1,000 largest found are shown ({1})"), {inferred}));
  }
  for (const Bloc& bloc : reading.blocs) {
    // Each line repeats the window, so that it still says it is an inference when quoted alone.
    lines.push_back(FillIn(Tr("{1} ({2})"), {BlocText(bloc), inferred}));
  }
  return lines;
}

}  // namespace tumult
