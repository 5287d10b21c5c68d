#!/usr/bin/env bash
# tumult1-cli diff end to end: two turns of one game made into tables, the later one compared.
# Needs TUMULT_CLI (the built tumult1-cli). The reports are made here, so the test does not
# depend on the samples.
set -euo pipefail

: "${TUMULT_CLI:?TUMULT_CLI must name the tumult1-cli to test}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app="$work/app"
mkdir -p "$app" "$work/reports"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A report of game Orion at turn $1 (cp1251, CR LF); the rest of the arguments are its battle
# lines. The race \xDF\xF1\xED\xFB\xE9 is "Yasny" in Cyrillic letters.
report() {
  local turn=$1
  shift
  {
    printf 'Vega Report for Astrum PLUS Orion Turn %s Sat Jul 21 15:22:39 2001\r\n' "$turn"
    printf '\tAstrum PLUS version 2.5-b\r\n'
    printf 'Size: 200   Planets: 150   Players: 3\r\n'
    printf '\r\n           Status of Players\r\n\r\n'
    printf ' Name      Tech   Planets\r\n'
    printf ' Vega      2.10   5\r\n'
    printf ' Lyra      1.50   3\r\n'
    printf ' \xDF\xF1\xED\xFB\xE9     1.00   2\r\n'
    printf '\r\n'
    local line
    for line in "$@"; do printf '%b\r\n' "$line"; done
  } >"$work/reports/turn$turn.rep"
}

report 4 'Vega Cruiser FIRES ON Lyra Scout: hit'
report 5 'Vega Cruiser FIRES ON Lyra Scout: hit' '\xDF\xF1\xED\xFB\xE9 Raider FIRES ON Vega Cruiser: hit'

for turn in 4 5; do
  "$TUMULT_CLI" --app-dir "$app" table "$work/reports/turn$turn.rep" >/dev/null ||
    fail "table of turn $turn"
done
later="$app/Orion/t5(Orion).txt"
[ -f "$later" ] || fail "no table $later"

# Success: the document's path on stdout, the document in the game folder.
set +e
out=$("$TUMULT_CLI" --app-dir "$app" diff "$later" 2>"$work/err")
status=$?
set -e
document="$app/Orion/t4_5(Orion).txt"
[ "$status" -eq 0 ] || fail "diff exit $status: $(cat "$work/err")"
[ "$out" = "$document" ] || fail "diff printed '$out', not $document"
[ -f "$document" ] || fail "no difference document"
grep -qaF "GAME : Orion TURN = 5"$'\r' "$document" || fail "no GAME line"
grep -qaF "Different between turns : 5 and 4"$'\r' "$document" || fail "no title line"
grep -qaF "$(printf '003 \xDF\xF1\xED\xFB\xE9   W  \r')" "$document" || fail "no changed-race line"
[ "$(grep -ac '^00' "$document")" -eq 1 ] || fail "only one race changed"

# --print: the document in UTF-8 with LF line ends.
printed=$("$TUMULT_CLI" --app-dir "$app" --print diff "$later") || fail "diff --print"
grep -qF "003 Ясный   W  " <<<"$printed" || fail "--print shows no UTF-8 race line"
if grep -q $'\r' <<<"$printed"; then fail "--print left CR in the output"; fi

# The earlier table has no turn before it: no document, the message on stderr.
set +e
"$TUMULT_CLI" --app-dir "$app" diff "$app/Orion/t4(Orion).txt" >"$work/out" 2>"$work/err"
status=$?
set -e
[ "$status" -eq 1 ] || fail "no previous turn: exit $status"
grep -qF "Error!  Что-то было НЕ очень-то и хорошо  :)" "$work/err" || fail "no message on stderr"
grep -qF "no war table of turn 3 of game Orion in $app/Orion/ (tried" "$work/err" || fail "no reason on stderr"
[ ! -s "$work/out" ] || fail "no previous turn: something on stdout"
[ ! -e "$app/Orion/t3_4(Orion).txt" ] || fail "a document for turn 4 was written"

# A program folder inside a plain file: the document cannot be saved.
: >"$work/plain"
set +e
"$TUMULT_CLI" --app-dir "$work/plain" diff "$later" >/dev/null 2>"$work/err"
status=$?
set -e
[ "$status" -eq 3 ] || fail "unwritable program folder: exit $status, not 3"
[ -s "$work/err" ] || fail "unwritable program folder: no message"

# No TABLE is a usage error; a TABLE that does not exist is a file-system error.
for case in "2 diff" "3 diff $work/none.txt"; do
  expected=${case%% *}
  args=${case#* }
  set +e
  # shellcheck disable=SC2086  # the words of args are meant to split
  "$TUMULT_CLI" --app-dir "$app" $args >/dev/null 2>&1
  status=$?
  set -e
  [ "$status" -eq "$expected" ] || fail "'$args': exit $status, not $expected"
done

echo "diff end to end: ok"
