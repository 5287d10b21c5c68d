#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1-cli history end to end over the generated game Sirius (samples/generate.py
# --game-history): every turn's report but the gap made into a table, then the war history
# checked against what the generator worked out from the game's events; also the comparison of
# the turn in which a race joins and sorts first.
source "$(dirname "$0")/e2e_lib.sh"

make_sirius_tables

# The JSON: parsed, every value and type checked against the generator's history, each period's
# report lines too.
history_check=$(
  cat <<'PY'
expected = json.load(open(args[0]))["history"]
got = doc
problems = []
if set(got) != {"game", "turns", "pairs"}:
    problems.append(f"keys {sorted(got)}")
if got.get("game") != expected["game"]:
    problems.append(f"game {got.get('game')!r}")
if got.get("turns") != expected["turns"] or not all(type(t) is int for t in got.get("turns", [])):
    problems.append(f"turns {got.get('turns')}")
pairs = {}
for pair in got.get("pairs", []):
    key = (pair["shooter"], pair["target"])
    if key in pairs:
        problems.append(f"pair {key} twice")
    pairs[key] = pair["periods"]
    for period in pair["periods"]:
        if set(period) != {"from", "to", "turns", "ongoing", "lines"} \
                or type(period["ongoing"]) is not bool \
                or not all(type(period[k]) is int for k in ("from", "to", "turns", "lines")):
            problems.append(f"period {period} of {key}")
want = {(p["shooter"], p["target"]): p["periods"] for p in expected["pairs"]}
for key in sorted(set(want) | set(pairs)):
    if want.get(key) != pairs.get(key):
        problems.append(f"{key}: got {pairs.get(key)}, expected {want.get(key)}")
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
)

cli --app-dir "$app" history Sirius --json
expect_rc 0 "history Sirius --json"
expect_json "history --json (option after GAME)" "$history_check" "$facts"
cli --app-dir "$app" history --json Sirius
expect_rc 0 "history --json Sirius"
expect_json "history --json (option before GAME)" "$history_check" "$facts"

cli --app-dir "$app" history --json -- Sirius
expect_rc 0 "history --json -- Sirius"
expect_json "history --json (GAME after --)" "$history_check" "$facts"

# A period of which no turn's report is in the log has null lines; one with some turns logged
# sums those it has.
mv "$app/tumult1.sqlite" "$work/logged.sqlite"
cli --app-dir "$app" history Sirius --json
expect_rc 0 "history --json without a log"
expect_json "history --json without a log: lines null" \
  'sys.exit(any(p["lines"] is not None for pair in doc["pairs"] for p in pair["periods"]))'
mv "$work/logged.sqlite" "$app/tumult1.sqlite"
log_query "$app/tumult1.sqlite" "DELETE FROM reports WHERE turn >= 12" >/dev/null
cli --app-dir "$app" history Sirius --json
expect_rc 0 "history --json with turns 12-14 not logged"
expect_json "history --json: the logged turns' lines only" '
periods = {(p["shooter"], p["target"]): p["periods"] for p in doc["pairs"]}
# Ящеры fire on Achernar once a turn in turns 11-14; only 11 is logged. Achernar bombs Ящеры in
# turn 14 alone.
sys.exit(periods[("Ящеры", "Achernar")][0]["lines"] != 1
         or periods[("Achernar", "Ящеры")][0]["lines"] is not None)'

# The text: one line a pair, a pair's reverse right below it.
cli --app-dir "$app" history Sirius
expect_rc 0 "history Sirius"
pairs=$(json_value "$facts" 'len(doc["history"]["pairs"])')
expect_eq "$(wc -l <"$work/stdout")" "$pairs" "text: one line a pair"
expect_eq "$(grep -c '^Орки -> Deneb: turns 1-3 (3 seen), 6-14 (7 seen) ongoing$' "$work/stdout")" 1 \
  "text: a war paused, resumed and going on across the gap"
expect_eq "$(grep -c '^Achernar -> Орки: turns 4-5 (2 seen), 7-8 (2 seen), 12-13 (2 seen)$' "$work/stdout")" 1 \
  "text: a war of three periods, ended"
expect_eq "$(grep -A1 '^Lyra -> Vega: ' "$work/stdout" | tail -1)" "Vega -> Lyra: turns 1-5 (5 seen)" \
  "text: a mutual war listed together"
expect_eq "$(grep -A1 '^Achernar -> Ящеры: ' "$work/stdout" | tail -1)" \
  "Ящеры -> Achernar: turns 11-14 (4 seen) ongoing" "text: a newcomer's mutual war listed together"
if grep -q 'Lyra -> Deneb' "$work/stdout"; then fail "text: fire of the unsaved turns counted"; fi

# Nothing to show: no table of that game; a game name that differs in case is another game,
# named as the one most likely meant.
for name in Nebula sirius; do
  cli --app-dir "$app" history "$name"
  expect_rc 1 "history $name"
  [ ! -s "$work/stdout" ] || fail "history $name: something on stdout"
  message="no saved table of game $name"
  [ "$name" = Nebula ] || message="no game sirius; did you mean Sirius?"
  grep -qF "$message" "$work/stderr" || fail "history $name: no message"
done

# Usage errors.
for args in "history" "history Sirius Vega" "history Sirius --yaml" "--json history Sirius"; do
  # shellcheck disable=SC2086  # the words of args are meant to split
  cli --app-dir "$app" $args
  expect_rc 2 "'$args'"
done

# A game folder that cannot be listed: a file error.
cp -r "$app" "$work/locked"
chmod 000 "$work/locked/Sirius"
chmod 755 "$work"
cli_as_nobody --app-dir "$work/locked" history Sirius
chmod 755 "$work/locked/Sirius"
expect_rc 3 "an unreadable game folder"
grep -qF "Unable to list $work/locked/Sirius/" "$work/stderr" || fail "unreadable folder: no message"

# Turn 4, in which Achernar joins and sorts first: only Орки's fire changed (on Deneb, stopped),
# though every column after Achernar's moved.
cli --app-dir "$app" --print diff "$app/Sirius/t4(Sirius).txt"
expect_rc 0 "diff of turn 4"
expect_eq "$(grep -E '^[0-9]{3} ' "$work/stdout" | sed 's/ *$//')" "006 Орки       -" \
  "diff of turn 4: the one changed race"

finish
