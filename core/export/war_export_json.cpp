// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/war_export_json.h"

#include <set>
#include <utility>

#include "core/export/json_writer.h"
#include "core/game/blocs_output.h"
#include "core/game/war_history_output.h"
#include "core/log/fire_source_json.h"
#include "core/strength/strength_output.h"
#include "lib/cp1251.h"

namespace tumult {

namespace {

// The document is written as it is made: a table of every pair at war makes some 50 MB, whose
// tree of values took more time to build and free than the writing.

void Names(JsonWriter& json, const std::vector<std::string>& names) {
  json.BeginArray();
  // The writer passes on the bytes it gets, so cp1251 names must be converted before they reach
  // it.
  for (const std::string& name : names) json.String(Cp1251ToUtf8(name));
  json.EndArray();
}

// Writes one object for each arrow. "sources" is written in each of them, as an empty array if
// there is no callback or it finds nothing, so a reader can count on the key.
void Wars(JsonWriter& json, const WarPicture& picture, const WarExportExtras& extras) {
  json.BeginArray();
  for (const WarArrow& arrow : picture.arrows) {
    json.BeginObject();
    json.Key("shooter");
    json.String(Cp1251ToUtf8(picture.races[arrow.shooter]));
    json.Key("target");
    json.String(Cp1251ToUtf8(picture.races[arrow.target]));
    json.Key("state");
    json.String(WarStateName(arrow.state));
    json.Key("mutual");
    json.Bool(arrow.mutual);
    json.Key("sources");
    json.BeginArray();
    if (extras.sources) {
      for (const FireSource& source :
           extras.sources(picture.races[arrow.shooter], picture.races[arrow.target])) {
        // dump(2) lays a source out as if it stood outermost, and Dumped shifts it to its depth
        // here. Only one source's tree is held at a time.
        json.Dumped(FireSourceJson(source).dump(2));
      }
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
}

// Ended wars carry no state of their own, as standing in this list tells it; the pairs are indices
// into picture.races.
void Ended(JsonWriter& json, const WarPicture& picture) {
  json.BeginArray();
  for (const auto& [shooter, target] : picture.ended) {
    json.BeginObject();
    json.Key("shooter");
    json.String(Cp1251ToUtf8(picture.races[shooter]));
    json.Key("target");
    json.String(Cp1251ToUtf8(picture.races[target]));
    json.EndObject();
  }
  json.EndArray();
}

// A null history still gives an empty array, so the key before it has its value. The pairs are
// matched by the names in picture.columns, and the set only filters: the order is that of
// history->pairs.
void History(JsonWriter& json, const WarPicture& picture, const GameHistory* history,
             const GameFireLines* fire_lines) {
  json.BeginArray();
  if (history != nullptr) {
    // Each period's report lines, as `history --json` gives them, when the log was read.
    const PeriodLines lines =
        fire_lines != nullptr ? FireLinesOfPeriods(*history, *fire_lines) : PeriodLines();
    std::set<std::pair<std::string, std::string>> pairs;
    for (const WarArrow& arrow : picture.arrows) {
      pairs.emplace(picture.columns[arrow.shooter], picture.columns[arrow.target]);
    }
    for (const auto& [shooter, target] : picture.ended) {
      pairs.emplace(picture.columns[shooter], picture.columns[target]);
    }
    // Goes by index because lines runs parallel to history->pairs, so i must count the skipped
    // pairs too.
    for (std::size_t i = 0; i < history->pairs.size(); ++i) {
      const PairHistory& pair = history->pairs[i];
      if (!pairs.count({pair.shooter, pair.target})) continue;
      // lines is empty without fire lines, and indexing it then would read out of bounds.
      json.Dumped(PairHistoryJson(pair, lines.empty() ? nullptr : &lines[i]).dump(2));
    }
  }
  json.EndArray();
}

}  // namespace

// "blocs", "truncated" and "strength" appear only when given, while "history" is there in any
// case. text must be declared before json, which appends to it by reference.
std::string WarExportJson(const WarPicture& picture, const WarExportExtras& extras) {
  std::string text;
  JsonWriter json(text);
  json.BeginObject();
  json.Key("schema");
  json.Integer(1);
  json.Key("game");
  json.String(Cp1251ToUtf8(picture.game));
  json.Key("turn");
  json.Integer(picture.turn);
  json.Key("races");
  Names(json, picture.races);
  json.Key("wars");
  Wars(json, picture, extras);
  json.Key("ended");
  Ended(json, picture);
  json.Key("history");
  History(json, picture, extras.history, extras.fire_lines);
  if (extras.blocs != nullptr) {
    json.Key("blocs");
    json.BeginArray();
    for (const Bloc& bloc : extras.blocs->blocs) json.Dumped(BlocJson(bloc).dump(2));
    json.EndArray();
    json.Key("truncated");
    json.Bool(extras.blocs->truncated);
  }
  if (extras.strength != nullptr) {
    // Written by the very writer of `strength --json`, so the two never part.
    std::vector<const RaceStrength*> races;
    races.reserve(extras.strength->races.size());
    for (const RaceStrength& race : extras.strength->races) races.push_back(&race);
    json.Key("strength");
    // GameStrengthJson gives finished text, so it needs no dump(2) of its own.
    json.Dumped(GameStrengthJson(*extras.strength, races));
  }
  json.EndObject();
  // Appended past the writer, once the outermost object is closed.
  text += '\n';
  return text;
}

}  // namespace tumult
