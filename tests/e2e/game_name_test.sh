#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game name that would lead out of the program folder, or holds control characters, is mended:
# everything lands inside --app-dir.
source "$(dirname "$0")/e2e_lib.sh"

# The names in a folder, hidden ones too, in byte order on one line.
listing() {
  ls -A "$1" | LC_ALL=C sort | tr '\n' ' '
}

check_inside() {
  local game=$1 folder=$2 label=$3
  local top="$work/case" home="$work/case/app/home"
  rm -rf "$top"
  mkdir -p "$top/app"
  write_report "$top/report.rep" "$game" 3 Lyra Vega -- " Vega Hawk-3 fires on Lyra Drone-7 : hit"
  cli --app-dir "$home" table "$top/report.rep"
  expect_rc 0 "$label"
  expect_eq "$(cat "$work/stdout")" "$home/$folder/t3($folder).txt" "$label: table path"
  expect_file "$home/$folder/t3($folder).txt" "$label"
  expect_eq "$(listing "$top/app")" "home " "$label: nothing beside the program folder"
  expect_eq "$(listing "$top")" "app report.rep " "$label: nothing above it"
  expect_eq "$(listing "$home")" "$(printf '%s\n' "$folder" JoinRep tumult1.ini tumult1.sqlite \
    tumult1.sqlite-shm tumult1.sqlite-wal tumult1.txt |
    LC_ALL=C sort | tr '\n' ' ')" "$label: the program folder"
}

check_inside ".." "__" "game .."
check_inside "." "_" "game ."
check_inside "$(printf 'War\001\033Zone')" "War__Zone" "control characters"
check_inside "a/../../x" "a_.._.._x" "slashes"
check_inside "tumult1.ini" "_tumult1.ini" "the settings file's name"
check_inside "tumult1.txt" "_tumult1.txt" "the last table's name"
check_inside "JoinRep" "_JoinRep" "the merge folder's name"
check_inside "tumult1.sqlite" "_tumult1.sqlite" "the battle log's name"

finish
