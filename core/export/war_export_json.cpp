#include "core/export/war_export_json.h"

#include <nlohmann/json.hpp>

#include <set>
#include <utility>

#include "core/game/blocs_output.h"
#include "core/game/war_history_output.h"
#include "core/log/fire_source_json.h"
#include "lib/cp1251.h"

namespace tumult {

namespace {

using Json = nlohmann::ordered_json;

Json Names(const std::vector<std::string>& names) {
  Json list = Json::array();
  for (const std::string& name : names) list.push_back(Cp1251ToUtf8(name));
  return list;
}

Json HistoryJson(const WarPicture& picture, const GameHistory& history) {
  std::set<std::pair<std::string, std::string>> pairs;
  for (const WarArrow& arrow : picture.arrows) {
    pairs.emplace(picture.columns[arrow.shooter], picture.columns[arrow.target]);
  }
  for (const auto& [shooter, target] : picture.ended) {
    pairs.emplace(picture.columns[shooter], picture.columns[target]);
  }
  Json list = Json::array();
  for (const PairHistory& pair : history.pairs) {
    if (pairs.count({pair.shooter, pair.target})) list.push_back(PairHistoryJson(pair));
  }
  return list;
}

}  // namespace

std::string WarExportJson(const WarPicture& picture, const WarExportExtras& extras) {
  Json wars = Json::array();
  for (const WarArrow& arrow : picture.arrows) {
    Json sources = Json::array();
    if (extras.sources) {
      for (const FireSource& source :
           extras.sources(picture.races[arrow.shooter], picture.races[arrow.target])) {
        sources.push_back(Json(FireSourceJson(source)));
      }
    }
    wars.push_back({{"shooter", Cp1251ToUtf8(picture.races[arrow.shooter])},
                    {"target", Cp1251ToUtf8(picture.races[arrow.target])},
                    {"state", WarStateName(arrow.state)},
                    {"mutual", arrow.mutual},
                    {"sources", std::move(sources)}});
  }
  Json ended = Json::array();
  for (const auto& [shooter, target] : picture.ended) {
    ended.push_back({{"shooter", Cp1251ToUtf8(picture.races[shooter])},
                     {"target", Cp1251ToUtf8(picture.races[target])}});
  }
  Json document = {
      {"schema", 1},
      {"game", Cp1251ToUtf8(picture.game)},
      {"turn", picture.turn},
      {"races", Names(picture.races)},
      {"wars", std::move(wars)},
      {"ended", std::move(ended)},
      {"history", extras.history ? HistoryJson(picture, *extras.history) : Json::array()}};
  if (extras.blocs != nullptr) {
    Json blocs = Json::array();
    for (const Bloc& bloc : extras.blocs->blocs) blocs.push_back(Json(BlocJson(bloc)));
    document["blocs"] = std::move(blocs);
    document["truncated"] = extras.blocs->truncated;
  }
  return document.dump(2) + "\n";
}

}  // namespace tumult
