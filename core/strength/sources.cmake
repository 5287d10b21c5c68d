# SPDX-License-Identifier: GPL-3.0-or-later
# The races' strength over the turns: the roster figures the battle log recorded, game by game.
# It may use: log, the shared files.
set(TUMULT_CORE_PART_SOURCES
  game_strength.cpp
  strength_output.cpp)
