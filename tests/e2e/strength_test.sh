#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1-cli strength end to end over the generated game Sirius (samples/generate.py
# --game-history): every turn's report but the gap made into a table, then every race's recorded
# figures checked, as parsed JSON, against what the generator worked out; the text, --race and
# the exit statuses.
source "$(dirname "$0")/e2e_lib.sh"

make_sirius_tables

# The JSON: parsed, every value and type checked against the generator's figures.
strength_check=$(
  cat <<'PY'
expected = json.load(open(args[0]))["strength"]
if len(args) > 1:
    expected["races"] = [r for r in expected["races"] if r["name"] == args[1]]
problems = []
if list(doc) != ["game", "figures", "races"]:
    problems.append(f"keys {list(doc)}")
for key in ("game", "figures"):
    if doc.get(key) != expected[key]:
        problems.append(f"{key}: {doc.get(key)!r}")
got = doc.get("races", [])
if [r["name"] for r in got] != [r["name"] for r in expected["races"]]:
    problems.append(f"races {[r['name'] for r in got]}")
for race, want in zip(got, expected["races"]):
    for turn in race["turns"]:
        if type(turn["turn"]) is not int or type(turn["dead"]) is not bool:
            problems.append(f"{race['name']}: types of {turn}")
    if race["turns"] != want["turns"]:
        problems.append(f"{race['name']}: got {race['turns']}, expected {want['turns']}")
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
)

cli --app-dir "$app" strength Sirius --json
expect_rc 0 "strength Sirius --json"
expect_json "strength --json" "$strength_check" "$facts"
cli --app-dir "$app" strength --race ЯЩЕРЫ --json Sirius
expect_rc 0 "strength --race ЯЩЕРЫ --json"
expect_json "strength --race in another letter case" "$strength_check" "$facts" "Ящеры"
cli --app-dir "$app" strength Sirius --race mira_rip --json
expect_rc 0 "strength --race mira_rip"
expect_json "strength --race with _RIP" "$strength_check" "$facts" "Mira"

# The text: a table a figure, a row a race: the last value and its changes.
cli --app-dir "$app" strength Sirius
expect_rc 0 "strength Sirius"
expect_eq "$(grep -c ':$' "$work/stdout")" 3 "text: a table a figure"
deneb=$(json_value "$facts" '" ".join(str(t["values"]["Planets"]) for t in [r for r in doc["strength"]["races"] if r["name"] == "Deneb"][0]["turns"])')
read -r -a planets <<<"$deneb"
last=${planets[-1]} before=${planets[-2]} first=${planets[0]}
line=$(awk '/^Planets:$/ { on = 1; next } /^$/ { on = 0 } on && $1 == "Deneb"' "$work/stdout")
signed() { if (($1 > 0)); then echo "+$1"; else echo "$1"; fi; }
expect_eq "$(echo "$line" | awk '{ print $2, $3, $4, $5 }')" \
  "14 $last $(signed $((last - before))) $(signed $((last - first)))" \
  "text: Deneb's planets, last and changes"
grep -q '^  Mira (dead) ' "$work/stdout" || fail "text: the dead race marked"
cli --app-dir "$app" strength Sirius --race achernar
expect_rc 0 "strength --race achernar"
expect_eq "$(grep -c '^  Achernar ' "$work/stdout")" 3 "text --race: one row a figure"
expect_eq "$(awk '/turn by turn:$/ { on = 1; next } on' "$work/stdout" | wc -l)" 10 \
  "text --race: a heading and the race's nine recorded turns"

# The news of the last turn says who is winning each war whose sides' figures moved: both
# sides' figures since the turn before the war began (Орки's fire on Deneb resumed in turn 6).
news_line=$(
  python3 - "$facts" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))["strength"]
races = {r["name"]: r["turns"] for r in doc["races"]}
def number(v):
    text = repr(float(v))
    return text[:-2] if text.endswith(".0") else text
def at(name, turn):
    return [t for t in races[name] if t["turn"] == turn][0]["values"]
def before(name, turn):
    return [t for t in races[name] if t["turn"] < turn][-1]["values"]
print("Deneb — Орки, война с хода 6: " + "; ".join(
    f"{f} {number(before('Deneb', 6)[f])} → {number(at('Deneb', 14)[f])} против "
    f"{number(before('Орки', 6)[f])} → {number(at('Орки', 14)[f])}" for f in doc["figures"]))
PY
)
cli --lang ru --app-dir "$app" news Sirius
expect_rc 0 "news Sirius"
grep -qxF "$news_line" "$work/stdout" || fail "news: no line of who is winning [$news_line]"
cli --lang ru --app-dir "$app" news Sirius --turn 4
expect_eq "$(grep -c ', война с хода ' "$work/stdout")" 3 "news of turn 4: a line a war"

# Nothing to show: no report of that game in the log, no such race; usage errors.
cli --app-dir "$app" strength Orion
expect_rc 1 "strength Orion"
expect_message "No report of game Orion in the battle log" "strength of another game"
[ ! -s "$work/stdout" ] || fail "strength Orion: something on stdout"
cli --app-dir "$app" strength sirius
expect_rc 1 "strength sirius"
expect_message "no game sirius; did you mean Sirius?" "strength in another letter case"
cli --app-dir "$app" strength Sirius --race Nobody
expect_rc 1 "strength --race Nobody"
expect_message "No race Nobody" "strength of no such race"
for args in "strength" "strength Sirius Vega" "strength Sirius --race" "strength Sirius --yaml"; do
  # shellcheck disable=SC2086  # the words of args are meant to split
  cli --app-dir "$app" $args
  expect_rc 2 "$args"
done
# A log that cannot be read.
log_query "$app/tumult1.sqlite" "PRAGMA user_version = 9" >/dev/null
cli --app-dir "$app" strength Sirius
expect_rc 3 "strength of a later log"
expect_message "Unable to read $app/tumult1.sqlite: the log was written by a later version" \
  "strength of a later log"

finish
