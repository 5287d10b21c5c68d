#include "core/game/mark_explanation.h"

#include "core/game_folder.h"
#include "core/log/battle_log.h"
#include "core/log/fire_source_json.h"
#include "core/table/table_reader.h"
#include "lib/char_set.h"
#include "lib/cp1251.h"
#include "lib/files.h"
#include "lib/line_list.h"
#include "lib/str.h"

namespace tumult {

namespace {

// The body row (0-based) whose word 2 is the first to equal name without regard to letter
// case, by the report lookup's comparison; -1 when none.
std::int64_t FindBodyRow(const LineList& body, std::string_view name) {
  LineList names;
  for (std::size_t i = 0; i < body.Count(); ++i) {
    names.Append(std::string(WordView(kSpaceOnly, body[i], 2)) + "=");
  }
  return names.IndexOfName(name);
}

void ReadMark(const std::string& path, std::string_view shooter, std::string_view target,
              MarkExplanation& explanation) {
  LineList body;
  body.LoadFromFile(path);
  std::string rule, heading;
  ExtractTableBody(body, rule, heading);
  const std::int64_t row = FindBodyRow(body, shooter);
  const std::int64_t column = FindBodyRow(body, target);
  if (row >= 0) explanation.shooter = WordView(kSpaceOnly, body[row], 2);
  if (column >= 0) explanation.target = WordView(kSpaceOnly, body[column], 2);
  if (row < 0 || column < 0) return;
  const std::string_view mark =
      WordView(kSpaceOnly, body[row], static_cast<std::int32_t>(column) + 3);
  if (mark == "W" || mark == "-") explanation.mark = mark;
}

}  // namespace

MarkExplanation ExplainMark(const std::string& app_folder, std::string_view game, std::int32_t turn,
                            std::string_view shooter, std::string_view target) {
  MarkExplanation explanation;
  explanation.game = game;
  explanation.turn = turn;
  const std::string folder = GameFolderName(game);
  explanation.table_file = "t" + std::to_string(turn) + "(" + folder + ").txt";
  const std::string path = app_folder + folder + "/" + explanation.table_file;
  explanation.table_saved = FileExists(path);
  if (explanation.table_saved) ReadMark(path, shooter, target, explanation);

  LoggedFireOfPair logged = FindLoggedFire(app_folder, game, turn, shooter, target);
  explanation.turn_logged = logged.turn_logged;
  explanation.sources = std::move(logged.sources);
  if (explanation.shooter.empty()) explanation.shooter = logged.shooter;
  if (explanation.target.empty()) explanation.target = logged.target;
  if (explanation.shooter.empty()) explanation.shooter = shooter;
  if (explanation.target.empty()) explanation.target = target;
  return explanation;
}

nlohmann::json ExplanationJson(const MarkExplanation& explanation) {
  nlohmann::json sources = nlohmann::json::array();
  for (const FireSource& source : explanation.sources) sources.push_back(FireSourceJson(source));
  return {{"game", Cp1251ToUtf8(explanation.game)},
          {"turn", explanation.turn},
          {"shooter", Cp1251ToUtf8(explanation.shooter)},
          {"target", Cp1251ToUtf8(explanation.target)},
          {"mark",
           explanation.mark.empty() ? nlohmann::json(nullptr) : nlohmann::json(explanation.mark)},
          {"sources", std::move(sources)}};
}

std::vector<std::string> ExplanationText(const MarkExplanation& explanation) {
  const std::string shooter = Cp1251ToUtf8(explanation.shooter);
  const std::string target = Cp1251ToUtf8(explanation.target);
  const std::string turn = std::to_string(explanation.turn);
  std::vector<std::string> text;
  std::string mark_line =
      Cp1251ToUtf8(explanation.game) + ", turn " + turn + ": " + shooter + " -> " + target + ": ";
  if (!explanation.table_saved) {
    mark_line += "no saved table " + explanation.table_file;
  } else if (explanation.mark.empty()) {
    mark_line += "no mark in " + explanation.table_file;
  } else {
    mark_line += "\"" + explanation.mark + "\" in " + explanation.table_file;
  }
  text.push_back(mark_line);
  if (!explanation.turn_logged) {
    text.push_back("No report of this turn was read here: the mark comes from the table alone.");
  } else if (explanation.sources.empty()) {
    text.push_back("No report of this turn read here has fire of " + shooter + " on " + target +
                   ".");
  }
  for (const FireSource& source : explanation.sources) {
    text.push_back(FireSourceText(source));
    for (const EvidenceLine& evidence : source.evidence) {
      text.push_back("  " + std::to_string(evidence.line) + ": " + Cp1251ToUtf8(evidence.text));
    }
  }
  return text;
}

std::string FireSourceText(const FireSource& source) {
  std::string text = Cp1251ToUtf8(source.report);
  text += source.owner.empty() ? " (full report)" : " (owner " + Cp1251ToUtf8(source.owner) + ")";
  text += std::string(", ") + FireKindName(source.kind) + ", " + std::to_string(source.lines) +
          (source.lines == 1 ? " line" : " lines") +
          (source.counted ? ", counted" : ", not counted (bombings were off)");
  return text;
}

}  // namespace tumult
