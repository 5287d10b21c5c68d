#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Games whose names make one folder name (Sky:1 and Sky_1 both give Sky_1) each keep their own
# tables: the first keeps the folder, the others take numbered ones ("Sky_1 (2)"), and every
# reading command finds each game's own tables by the game lines in them.
source "$(dirname "$0")/e2e_lib.sh"

# check_group FOLDER GAME...: each GAME's reports of turns 2 (at peace) and 3 (Vega<k> fires on
# Lyra<k>, k its place in the list) made into tables in that order, in a fresh program folder.
check_group() {
  local folder=$1
  shift
  local games=("$@") app="$work/app" k game want turn
  rm -rf "$app" "$work/reports"
  mkdir -p "$work/reports"
  for turn in 2 3; do
    for k in "${!games[@]}"; do
      game=${games[$k]}
      if [ "$turn" = 3 ]; then
        write_report "$work/reports/r.rep" "$game" 3 "Vega$k" "Lyra$k" -- \
          " Vega$k Hawk-3 fires on Lyra$k Drone-7 : hit"
      else
        write_report "$work/reports/r.rep" "$game" 2 "Vega$k" "Lyra$k"
      fi
      cli --app-dir "$app" table "$work/reports/r.rep"
      expect_rc 0 "$folder: table of game $k, turn $turn"
      want="$app/$folder/t$turn($folder).txt"
      [ "$k" = 0 ] || want="$app/$folder ($((k + 1)))/t$turn($folder).txt"
      expect_eq "$(cat "$work/stdout")" "$want" "$folder: game $k, turn $turn saved in its folder"
    done
  done

  for k in "${!games[@]}"; do
    game=${games[$k]}
    cli --app-dir "$app" history "$game"
    expect_rc 0 "$folder: history of game $k"
    expect_eq "$(cat "$work/stdout")" "Vega$k -> Lyra$k: turn 3 ongoing" "$folder: history of game $k"
    cli --app-dir "$app" explain "$game" 3 "Vega$k" "Lyra$k" --json
    expect_rc 0 "$folder: explain of game $k"
    expect_json "$folder: explain of game $k" '
assert doc["mark"] == "W" and doc["shooter"] == args[0], doc
assert [s["report"] for s in doc["sources"]] == ["r.rep"], doc' "Vega$k"
    cli --app-dir "$app" news "$game"
    expect_rc 0 "$folder: news of game $k"
    grep -q "Vega$k" "$work/stdout" || fail "$folder: news of game $k: $(cat "$work/stdout")"
    cli --app-dir "$app" alliances "$game" --json
    expect_rc 0 "$folder: alliances of game $k"
    expect_json "$folder: alliances of game $k" '
assert doc["turns"] == [2, 3], doc'
    want="$app/$folder/t3($folder).txt"
    [ "$k" = 0 ] || want="$app/$folder ($((k + 1)))/t3($folder).txt"
    cli --app-dir "$app" export "$want" "$work/game$k.json"
    expect_rc 0 "$folder: export of game $k"
    expect_eq "$(json_value "$work/game$k.json" '[p["shooter"] for p in doc["history"]]')" \
      "Vega$k" "$folder: export of game $k: its history"
  done
}

check_group Sky_1 "Sky:1" "Sky_1"
# A game of that folder name never saved has no table, not another game's.
for k in 0 1; do
  cli --app-dir "$work/app" explain "Sky?1" 3 "Vega$k" "Lyra$k"
  expect_rc 1 "explain of a game never saved, races of game $k"
  expect_eq "$(cat "$work/stdout")" "" "explain of a game never saved, races of game $k"
done
check_group Sky_1 "Sky_1" "Sky:1"
check_group a_b "a/b" "a_b" 'a\b' "a*b" "a?b"
check_group __ ".." "$(printf '\001\002')"

# A game folder copied by hand from another program folder, under a number of its own, is found.
app="$work/app"
cp -r "$app/__ (2)" "$work/copied"
rm -rf "$app"
mkdir -p "$app"
write_report "$work/reports/r.rep" ".." 3 Vega7 Lyra7
cli --app-dir "$app" table "$work/reports/r.rep"
expect_eq "$(cat "$work/stdout")" "$app/__/t3(__).txt" "another game in the fresh folder"
cp -r "$work/copied" "$app/__ (5)"
cli --app-dir "$app" history "$(printf '\001\002')"
expect_rc 0 "history of the copied game"
expect_eq "$(cat "$work/stdout")" "Vega1 -> Lyra1: turn 3 ongoing" "history of the copied game"
write_report "$work/reports/r.rep" "$(printf '\001\002')" 4 Vega1 Lyra1
cli --app-dir "$app" table "$work/reports/r.rep"
expect_eq "$(cat "$work/stdout")" "$app/__ (5)/t4(__).txt" "the copied game's next table"

finish
