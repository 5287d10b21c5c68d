// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/strength/game_strength.h"

#include <algorithm>
#include <unordered_map>

#include "core/log/log_database.h"
#include "core/log/log_schema.h"
#include "core/log/roster_figures.h"
#include "core/program_folder.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"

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
    LogStatement figures(db_,
                         "SELECT race, figure, number, text FROM roster_figures "
                         "WHERE report_id = ?1 ORDER BY word, race");
    std::vector<std::size_t> last_rows;  // the race of each row of the last turn read
    for (const auto& [report_id, turn] : chosen) {
      // The race of each of the turn's rows, and where its entry for the turn is.
      std::vector<std::pair<std::size_t, std::size_t>> rows;
      races.Bind(1, report_id);
      while (races.Step()) {
        const std::string name = Utf8ToCp1251(races.Text(1));
        const std::size_t race = RaceOf(name);
        RaceStrength& strength = gathered_[race];
        strength.name = WithoutRip(name);
        RaceTurnFigures& figures_of_turn = strength.turns.emplace_back();
        figures_of_turn.turn = turn;
        figures_of_turn.dead = name.size() != strength.name.size();
        const auto place = static_cast<std::size_t>(races.Integer(0));
        if (rows.size() <= place) rows.resize(place + 1, {kNoRow, 0});
        rows[place] = {race, strength.turns.size() - 1};
      }
      races.Reset();
      figures.Bind(1, report_id);
      while (figures.Step()) {
        const auto place = static_cast<std::size_t>(figures.Integer(0));
        if (place >= rows.size() || rows[place].first == kNoRow) continue;
        const std::size_t figure = FigureOf(Utf8ToCp1251(figures.Text(1)), read.figures);
        RaceTurnFigures& turn_figures = gathered_[rows[place].first].turns[rows[place].second];
        if (turn_figures.values.size() <= figure) turn_figures.values.resize(figure + 1);
        std::optional<FigureValue>& value = turn_figures.values[figure];
        if (value) continue;  // a heading named twice: its first column counts
        value.emplace();
        if (figures.Null(2)) {
          value->text = Utf8ToCp1251(figures.Text(3));
        } else {
          value->number = figures.Real(2);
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
    if (added) gathered_.emplace_back();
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
    throw FileError("Unable to read " + path + ": " + failure.reason);
  }
}

}  // namespace tumult
