#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1-cli diff end to end: two turns of one game made into tables, the later one compared.
# The reports are made here, so the test does not depend on the sample reports.
source "$(dirname "$0")/e2e_lib.sh"
app="$work/app"

# A report of game Orion at turn $1; the rest of the arguments are its battle lines.
report() {
  local turn=$1
  shift
  write_report "$work/reports/turn$turn.rep" Orion "$turn" Vega Lyra Ясный -- "$@"
}

report 4 'Vega Cruiser FIRES ON Lyra Scout: hit'
report 5 'Vega Cruiser FIRES ON Lyra Scout: hit' 'Ясный Raider FIRES ON Vega Cruiser: hit'

for turn in 4 5; do
  cli --app-dir "$app" table "$work/reports/turn$turn.rep"
  expect_rc 0 "table of turn $turn"
done
later="$app/Orion/t5(Orion).txt"
expect_file "$later" "the later table"

# Success: the document's path on stdout, the document in the game folder.
cli --app-dir "$app" diff "$later"
document="$app/Orion/t4_5(Orion).txt"
expect_rc 0 "diff"
expect_eq "$(cat "$work/stdout")" "$document" "diff's output"
expect_file "$document" "the difference document"
grep -qaF "GAME : Orion TURN = 5"$'\r' "$document" || fail "no GAME line"
grep -qaF "Different between turns : 5 and 4"$'\r' "$document" || fail "no title line"
grep -qaF "$(printf '003 \xDF\xF1\xED\xFB\xE9   W  \r')" "$document" || fail "no changed-race line"
[ "$(grep -ac '^00' "$document")" -eq 1 ] || fail "only one race changed"

# --print: the document in UTF-8 with LF line ends.
cli --app-dir "$app" --print diff "$later"
expect_rc 0 "diff --print"
grep -qF "003 Ясный   W  " "$work/stdout" || fail "--print shows no UTF-8 race line"
if grep -q $'\r' "$work/stdout"; then fail "--print left CR in the output"; fi

# Turn 6 was never saved: turn 7 is compared with turn 5, the turn not saved named on stderr.
report 7 'Lyra Scout FIRES ON Vega Cruiser: hit'
cli --app-dir "$app" table "$work/reports/turn7.rep"
expect_rc 0 "table of turn 7"
cli --app-dir "$app" diff "$app/Orion/t7(Orion).txt"
gap="$app/Orion/t5_7(Orion).txt"
expect_rc 0 "diff over a gap"
expect_eq "$(cat "$work/stdout")" "$gap" "diff over a gap: stdout the path alone"
expect_message "turn 6 not saved: compared with turn 5" "diff over a gap: the turn not saved"
expect_file "$gap" "the document over the gap"
grep -qaF "Different between turns : 7 and 5"$'\r' "$gap" || fail "over a gap: no title line"
grep -qaF "GAME : Orion TURN = 7"$'\r' "$gap" || fail "over a gap: no GAME line"
expect_no_file "$app/Orion/t6_7(Orion).txt" "a document named for turn 6"
# The turn before saved: nothing on stderr.
cli --app-dir "$app" diff "$later"
[ ! -s "$work/stderr" ] || fail "no gap: stderr holds $(cat "$work/stderr")"

# The earlier table has no turn before it: no document, the message on stderr.
cli --app-dir "$app" diff "$app/Orion/t4(Orion).txt"
expect_rc 1 "no previous turn"
expect_message "Error!  Что-то было НЕ очень-то и хорошо  :)" "no previous turn: the message"
expect_message "no war table of turn 3 of game Orion in $app/Orion/ (tried" \
  "no previous turn: the reason"
[ ! -s "$work/stdout" ] || fail "no previous turn: something on stdout"
expect_no_file "$app/Orion/t3_4(Orion).txt" "a document for turn 4"

# A program folder inside a plain file: the document cannot be saved.
: >"$work/plain"
cli --app-dir "$work/plain" diff "$later"
expect_rc 3 "unwritable program folder"
[ -s "$work/stderr" ] || fail "unwritable program folder: no message"

# No TABLE is a usage error; a TABLE that does not exist is a file-system error.
for case in "2 diff" "3 diff $work/none.txt"; do
  expected=${case%% *}
  args=${case#* }
  # shellcheck disable=SC2086  # the words of args are meant to split
  cli --app-dir "$app" $args
  expect_rc "$expected" "'$args'"
done

finish
