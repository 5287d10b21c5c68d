# SPDX-License-Identifier: GPL-3.0-or-later
# The game's story over its saved tables: turns, war history, blocs, news, the explanation
# of a mark, and what the program folder knows of a turn.
# It may use: table, log, the shared files.
set(TUMULT_CORE_PART_SOURCES
  blocs.cpp
  blocs_output.cpp
  game_context.cpp
  game_turns.cpp
  mark_explanation.cpp
  mark_explanation_output.cpp
  maximal_cliques.cpp
  new_fire.cpp
  turn_news.cpp
  turn_news_output.cpp
  war_standing.cpp
  war_history.cpp
  war_history_intensity.cpp
  war_history_output.cpp)
