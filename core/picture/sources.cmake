# SPDX-License-Identifier: GPL-3.0-or-later
# The war picture: who fires on whom in a turn, its layout, and its SVG, DOT and PNG forms;
# the chart of the races' strength over the turns and its SVG.
# It may use: game, table, strength, the shared files.
set(TUMULT_CORE_PART_SOURCES
  markup_text.cpp
  saved_table_picture.cpp
  far_apart_order.cpp
  strength_chart.cpp
  strength_chart_svg.cpp
  war_layout.cpp
  war_picture.cpp
  war_picture_dot.cpp
  war_picture_png_loader.cpp
  war_picture_svg.cpp)
