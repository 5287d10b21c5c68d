#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# alliances and news end to end: a game of four saved turns (1, 2, 3 and 5) made into tables
# from generated reports, then the inferred blocs and the news read back as JSON and checked
# value by value; --against's statuses; usage and file errors.
source "$(dirname "$0")/e2e_lib.sh"
app="$work/app"
mkdir -p "$app" "$work/reports"

# Reports in the samples' layout (cp1251, CR LF). Turn 3: Ящеры join, Zeta stops firing;
# turn 4 is never saved; turn 5: Zeta is gone, Орки are dead, Lyra turns on Vega.
python3 - "$SAMPLES" "$work/reports" <<'EOF'
import sys
from pathlib import Path
sys.path.insert(0, sys.argv[1])
from generate import battle, header, roster, write

out = Path(sys.argv[2])
turns = {
    1: (["Vega", "Lyra", "Zeta", "Deneb", "Орки"],
        [("Vega", "Deneb"), ("Lyra", "Deneb")]),
    2: (["Vega", "Lyra", "Zeta", "Deneb", "Орки"],
        [("Vega", "Deneb"), ("Lyra", "Deneb"), ("Zeta", "Deneb"), ("Vega", "Орки"),
         ("Lyra", "Орки"), ("Deneb", "Vega")]),
    3: (["Vega", "Lyra", "Zeta", "Deneb", "Орки", "Ящеры"],
        [("Vega", "Deneb"), ("Lyra", "Deneb"), ("Ящеры", "Zeta"), ("Орки", "Орки")]),
    5: (["Vega", "Lyra", "Deneb", "Орки_RIP", "Ящеры"],
        [("Vega", "Deneb"), ("Lyra", "Deneb"), ("Lyra", "Vega"), ("Ящеры", "Vega")]),
}
for turn, (races, fire) in turns.items():
    lines = header("Vega", "Orion", turn, "Sat Jul 21 15:22:39 2001", 200, 150, len(races))
    lines += roster([(race, "1.50", 4, 10) for race in races])
    lines += ["          Battles", " "]
    lines += [battle(a, "Ship-1", t, "Ship-2", "1 shot, damaged") for a, t in fire]
    lines += [" ", "          End of report"]
    write(out / f"orion_t{turn}.rep", lines)
EOF
for turn in 1 2 3 5; do
  cli --app-dir "$app" table "$work/reports/orion_t$turn.rep"
  expect_rc 0 "table of turn $turn"
done

cli --app-dir "$app" alliances Orion --json
expect_rc 0 "alliances --json"
expect_json "alliances: the default window" '
assert doc["game"] == "Orion", doc["game"]
assert doc["turns"] == [1, 2, 3, 5], doc["turns"]
assert doc["truncated"] is False, doc["truncated"]
assert doc["blocs"] == [
    {"races": ["Deneb", "Ящеры"], "enemies": ["Vega"]},
    {"races": ["Lyra", "Ящеры"], "enemies": ["Vega"]},
    {"races": ["Lyra", "Zeta"], "enemies": ["Deneb"]},
    {"races": ["Vega", "Zeta"], "enemies": ["Deneb"]},
], doc["blocs"]'

cli --app-dir "$app" alliances --turns 1 --json Orion
expect_rc 0 "alliances --turns 1"
expect_json "alliances: the last turn alone" '
assert doc["turns"] == [5] and all(type(t) is int for t in doc["turns"]), doc["turns"]
assert doc["blocs"] == [{"races": ["Lyra", "Ящеры"], "enemies": ["Vega"]}], doc["blocs"]'

cli --app-dir "$app" alliances Orion --turns 3
expect_rc 0 "alliances as text"
expect_eq "$(head -n 1 "$work/stdout")" "Deneb and Ящеры against Vega (inferred from turns 2-5)" \
  "alliances: the first line of text"
expect_eq "$(wc -l <"$work/stdout")" 4 "alliances: one line a bloc"

# The sample game Draco's turn 7: two wars without a common enemy.
cli --app-dir "$work/draco" table "$SAMPLES/turns/draco_t7.rep"
cli --app-dir "$work/draco" alliances Draco
expect_rc 0 "alliances without blocs"
expect_eq "$(cat "$work/stdout")" "no blocs (inferred from turn 7)" "alliances: no blocs"

# One turn of a race fired on by all and 15 groups of three firing around their triangle:
# 3^15 blocs, which once took minutes and gigabytes; the 1,000 largest found are shown.
python3 - "$SAMPLES" "$work/reports/tri.rep" <<'EOF'
import sys
from pathlib import Path
sys.path.insert(0, sys.argv[1])
from generate import battle, header, roster, write

groups = [[f"G{g:02d}{c}" for c in "abc"] for g in range(15)]
races = ["Target"] + [race for group in groups for race in group]
fire = [(race, "Target") for race in races[1:]]
fire += [(group[k], group[(k + 1) % 3]) for group in groups for k in range(3)]
lines = header(races[1], "Tri", 1, "Sat Jul 21 15:22:39 2001", 200, 150, len(races))
lines += roster([(race, "1.50", 4, 10) for race in races])
lines += ["          Battles", " "]
lines += [battle(a, "Ship-1", t, "Ship-2", "1 shot, damaged") for a, t in fire]
lines += [" ", "          End of report"]
write(Path(sys.argv[2]), lines)
EOF
cli --app-dir "$work/tri" table "$work/reports/tri.rep"
expect_rc 0 "table of the triangles"
cli --app-dir "$work/tri" alliances Tri --json
expect_rc 0 "alliances --json of 3^15 blocs"
expect_json "alliances: the bound" '
assert doc["truncated"] is True, doc["truncated"]
assert len(doc["blocs"]) == 1000, len(doc["blocs"])
assert all(len(bloc["races"]) == 15 and bloc["enemies"] == ["Target"] for bloc in doc["blocs"])'
cli --app-dir "$work/tri" alliances Tri
expect_rc 0 "alliances of 3^15 blocs"
expect_eq "$(head -n 1 "$work/stdout")" \
  "more than 1,000 blocs: the 1,000 largest found are shown (inferred from turn 1)" \
  "alliances: the bound's line"
expect_eq "$(wc -l <"$work/stdout")" 1001 "alliances: the line and 1,000 blocs"

cli --app-dir "$app" news Orion --json
expect_rc 0 "news --json"
expect_json "news of the last turn" '
assert doc["game"] == "Orion"
assert doc["turn"] == 5 and doc["previous"] == 3, (doc["turn"], doc["previous"])
assert doc["began"] == [{"shooter": "Lyra", "target": "Vega"},
                        {"shooter": "Ящеры", "target": "Vega"}], doc["began"]
assert doc["ended"] == [{"shooter": "Орки", "target": "Орки"},
                        {"shooter": "Ящеры", "target": "Zeta"}], doc["ended"]
assert doc["joined"] == [], doc["joined"]
assert doc["gone"] == ["Zeta", "Орки"], doc["gone"]
assert [b["races"] for b in doc["blocs_formed"]] == [
    ["Deneb", "Ящеры"], ["Lyra", "Ящеры"], ["Lyra", "Zeta"], ["Vega", "Zeta"]], doc["blocs_formed"]
assert doc["blocs_broken"] == [{"races": ["Lyra", "Vega", "Zeta"], "enemies": ["Deneb", "Орки"]}]'

cli --app-dir "$app" news --turn 3 Orion --json
expect_rc 0 "news --turn 3"
expect_json "news of turn 3" '
assert doc["turn"] == 3 and doc["previous"] == 2
wars = lambda key: [(w["shooter"], w["target"]) for w in doc[key]]
assert wars("began") == [("Орки", "Орки"), ("Ящеры", "Zeta")], wars("began")
assert wars("ended") == [("Deneb", "Vega"), ("Lyra", "Орки"), ("Vega", "Орки"),
                         ("Zeta", "Deneb")], wars("ended")
assert doc["joined"] == ["Ящеры"] and doc["gone"] == []
assert doc["blocs_formed"] == [] and doc["blocs_broken"] == []'

cli --lang ru --app-dir "$app" news Orion --turn 2
expect_rc 0 "news as text"
grep -qxF "раса Deneb открыла огонь по расе Vega" "$work/stdout" ||
  fail "news: no sentence of a war begun"
grep -qxF "Судя по боям, сложился блок: Lyra, Vega и Zeta против Deneb и Орки" "$work/stdout" ||
  fail "news: no sentence of the bloc formed"

# --against as grep: 0 when a war on the race began (letter case aside), 1 otherwise.
for case in "0 vega" "0 VEGA --turn 5" "1 Deneb" "0 орки --turn 3" "1 Орки" "1 Nobody"; do
  read -r expected race rest <<<"$case"
  # shellcheck disable=SC2086  # rest holds more options
  cli --app-dir "$app" news Orion --against "$race" $rest
  expect_rc "$expected" "news --against $race $rest"
done
cli --lang ru --app-dir "$app" news Orion --against vega
expect_eq "$(cat "$work/stdout")" \
  "$(printf 'раса Lyra открыла огонь по расе Vega\nраса «Ящеры» открыла огонь по расе Vega')" \
  "news --against: the wars on the race"
cli --app-dir "$app" news Orion --against deneb
expect_eq "$(cat "$work/stdout")" "" "news --against without a war: nothing printed"

# Nothing to show: 1.
for case in "alliances Nowhere" "news Nowhere" "news Orion --turn 4" "news Orion --turn 1"; do
  # shellcheck disable=SC2086
  cli --app-dir "$app" $case
  expect_rc 1 "$case"
  [ -s "$work/stderr" ] || fail "$case: no message"
done

# Usage errors: 2.
for case in "alliances" "alliances Orion --turns 0" "alliances Orion --turns -1" \
  "alliances Orion --turns x" "alliances Orion --turns" "alliances Orion Lyra" \
  "alliances Orion --verbose" "news" "news Orion --turn" "news Orion --turn 5x" \
  "news Orion --against"; do
  # shellcheck disable=SC2086
  cli --app-dir "$app" $case
  expect_rc 2 "$case"
done
# An option given twice is a usage error, nothing printed on stdout.
for case in "news Orion --json --json" "news Orion --turn 3 --turn 3" "alliances Orion --turns 2 --turns 3"; do
  # shellcheck disable=SC2086
  cli --app-dir "$app" $case
  expect_rc 2 "$case"
  expect_message "given twice" "$case"
  [ ! -s "$work/stdout" ] || fail "$case: stdout holds $(cat "$work/stdout")"
done
cli --app-dir "$app" table "$work/reports/orion_t1.rep" --json
expect_rc 2 "table still takes no options after the command"

# A table that cannot be read: 3 (as nobody when root, who reads any file).
cp -r "$app" "$work/locked"
chmod -R o+rx "$work"
chmod 000 "$work/locked/Orion/t2(Orion).txt"
cli_as_nobody --app-dir "$work/locked" news Orion
expect_rc 3 "an unreadable table"
grep -qF "t2(Orion).txt" "$work/stderr" || fail "an unreadable table: not named"

finish
