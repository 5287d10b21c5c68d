#!/usr/bin/env bash
# The whole story of the generated game Sirius (samples/generate.py --game-history): its reports
# made into tables, then explain, news, export (JSON and HTML) and graph checked by
# tests/e2e/game_story.py against what the generator's rosters, events and report files say.
source "$(dirname "$0")/e2e_lib.sh"

game="$work/game"
app="$work/app"
python3 "$SAMPLES/generate.py" --game-history "$game"
facts="$game/sirius.json"
for turn in $(python3 -c 'import json,sys; print(*json.load(open(sys.argv[1]))["processed"])' "$facts"); do
  report=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["reports"][sys.argv[2]])' \
    "$facts" "$turn")
  cli --app-dir "$app" table "$game/$report"
  expect_rc 0 "table of turn $turn"
done

python3 "$(dirname "$0")/game_story.py" "$TUMULT_CLI" "$app" "$game" "$SAMPLES" "$work" ||
  fail "the story of Sirius"

finish
