// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/strength/game_strength.h"

#include <algorithm>
#include <unordered_map>

#include "core/log/log_database.h"
#include "core/log/log_schema.h"
#include "core/log/roster_figures.h"
#include "core/messages.h"
#include "core/program_folder.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/fill_in.h"
#include "lib/race_name.h"

namespace tumult {

namespace {

// The reports that give each turn's figures: of each turn of the game, the one of the highest
// figures_rank (recorded last, the first of its run), turns ascending.
constexpr char kChosenReports[] =
    "SELECT r.id, r.turn FROM reports r WHERE r.game = ?1 AND r.figures_rank = "
    "(SELECT MAX(o.figures_rank) FROM reports o WHERE o.game = r.game AND o.turn = r.turn) "
    "ORDER BY r.turn";

class StrengthReader {
 public:
  explicit StrengthReader(LogDatabase& db) : db_(db) {}

  GameStrength Read(const std::string& game) {
    GameStrength read;
    read.game = game;
    std::vector<std::pair<std::int64_t, std::int32_t>> chosen;  // report id, turn
    {
      LogStatement reports(db_, kChosenReports);
      reports.Bind(1, Cp1251ToUtf8(game));
      while (reports.Step()) {
        chosen.emplace_back(reports.Integer(0), static_cast<std::int32_t>(reports.Integer(1)));
      }
    }
    LogStatement races(db_,
                       "SELECT place, name FROM roster_races WHERE report_id = ?1 "
                       "ORDER BY place");
    // In the order of the primary key, so that nothing is sorted: a race's figures are words 2
    // to k of its line, so within a report a figure new to the turn always comes after those
    // met before it, in column order.
    LogStatement figures(db_,
                         "SELECT race, word, figure, number, text FROM roster_figures "
                         "WHERE report_id = ?1 ORDER BY race, word");
    std::vector<std::size_t> last_rows;  // the race of each row of the last turn read
    // The race and name (UTF-8) of each place in the last roster read, and the figure and name
    // of each word: most turns repeat them, and so are spared a conversion and a lookup.
    std::vector<std::pair<std::size_t, std::string>> at_place;
    std::vector<std::pair<std::size_t, std::string>> at_word;
    // The race of each of a turn's rows, and where its entry for the turn is.
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    for (const auto& [report_id, turn] : chosen) {
      rows.clear();
      races.Bind(1, report_id);
      while (races.Step()) {
        const auto place = static_cast<std::size_t>(races.Integer(0));
        const std::string_view utf8 = races.TextView(1);
        if (at_place.size() <= place) at_place.resize(place + 1, {kNoRow, {}});
        auto& [race, known_name] = at_place[place];
        if (race == kNoRow || known_name != utf8) {
          const std::string name = Utf8ToCp1251(utf8);
          race = RaceOf(name);
          known_name = utf8;
        }
        RaceStrength& strength = gathered_[race];
        // As its latest turn writes it: turns come ascending.
        if (strength.turns.empty() || last_name_[race] != utf8) {
          strength.name = WithoutRip(Utf8ToCp1251(utf8));
          last_name_[race] = utf8;
        }
        RaceTurnFigures& figures_of_turn = strength.turns.emplace_back();
        figures_of_turn.turn = turn;
        figures_of_turn.dead = IsOutName(utf8);
        if (rows.size() <= place) rows.resize(place + 1, {kNoRow, 0});
        rows[place] = {race, strength.turns.size() - 1};
      }
      races.Reset();
      figures.Bind(1, report_id);
      while (figures.Step()) {
        const auto place = static_cast<std::size_t>(figures.Integer(0));
        if (place >= rows.size() || rows[place].first == kNoRow) continue;
        const auto word = static_cast<std::size_t>(figures.Integer(1));
        const std::string_view utf8 = figures.TextView(2);
        if (at_word.size() <= word) at_word.resize(word + 1, {kNoRow, {}});
        auto& [figure, known_name] = at_word[word];
        if (figure == kNoRow || known_name != utf8) {
          figure = FigureOf(Utf8ToCp1251(utf8), read.figures);
          known_name = utf8;
        }
        RaceTurnFigures& turn_figures = gathered_[rows[place].first].turns[rows[place].second];
        if (turn_figures.values.size() <= figure) turn_figures.values.resize(figure + 1);
        std::optional<FigureValue>& value = turn_figures.values[figure];
        if (value) continue;  // a heading named twice: its first column counts
        value.emplace();
        if (figures.Null(3)) {
          value->text = Utf8ToCp1251(figures.TextView(4));
        } else {
          value->number = figures.Real(3);
        }
      }
      figures.Reset();
      last_rows.clear();
      for (const auto& row : rows) {
        if (row.first != kNoRow) last_rows.push_back(row.first);
      }
    }
    for (RaceStrength& race : gathered_) {
      for (RaceTurnFigures& turn : race.turns) turn.values.resize(read.figures.size());
    }
    read.races = InOrder(last_rows);
    return read;
  }

 private:
  static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

  std::size_t RaceOf(const std::string& name) {
    const auto [at, added] = by_key_.try_emplace(RaceKey(name), gathered_.size());
    if (added) {
      gathered_.emplace_back();
      last_name_.emplace_back();
    }
    return at->second;
  }

  std::size_t FigureOf(const std::string& name, std::vector<std::string>& names) {
    const auto [at, added] = figure_of_.try_emplace(name, names.size());
    if (added) names.push_back(name);
    return at->second;
  }

  // The last turn's rows in order, then the races it does not list, newest last turn first.
  std::vector<RaceStrength> InOrder(const std::vector<std::size_t>& last_rows) {
    std::vector<bool> listed(gathered_.size());
    std::vector<RaceStrength> ordered;
    ordered.reserve(gathered_.size());
    for (const std::size_t race : last_rows) {
      if (listed[race]) continue;
      listed[race] = true;
      ordered.push_back(std::move(gathered_[race]));
    }
    std::vector<std::size_t> rest;
    for (std::size_t race = 0; race < gathered_.size(); ++race) {
      if (!listed[race]) rest.push_back(race);
    }
    std::stable_sort(rest.begin(), rest.end(), [this](std::size_t a, std::size_t b) {
      return gathered_[a].turns.back().turn > gathered_[b].turns.back().turn;
    });
    for (const std::size_t race : rest) ordered.push_back(std::move(gathered_[race]));
    return ordered;
  }

  LogDatabase& db_;
  std::vector<RaceStrength> gathered_;  // in the order first met
  std::vector<std::string> last_name_;  // of each, as its latest turn read writes it (UTF-8)
  std::unordered_map<std::string, std::size_t> by_key_;
  std::unordered_map<std::string, std::size_t> figure_of_;
};

}  // namespace

std::optional<GameStrength> ReadGameStrength(const std::string& app_folder,
                                             const std::string& game) {
  const std::string path = BattleLogPath(app_folder);
  try {
    std::optional<LogDatabase> opened = OpenLogToRead(path);
    if (!opened) return std::nullopt;
    const int version = ReadableVersion(*opened);
    if (version == 0) return std::nullopt;  // no run has written it yet
    LogStatement any(*opened, "SELECT 1 FROM reports WHERE game = ?1 LIMIT 1");
    if (!any.Bind(1, Cp1251ToUtf8(game)).Step()) return std::nullopt;
    if (version < 4) {  // a log before figures were kept, until a run brings it up to date
      GameStrength none;
      none.game = game;
      return none;
    }
    return StrengthReader(*opened).Read(game);
  } catch (const LogFailure& failure) {
    throw FileError(FillIn(Tr("Unable to read {1}: {2}"), {path, failure.reason}));
  }
}

}  // namespace tumult
