#!/usr/bin/env bash
# Files and outputs an attacker would choose: odd race names, huge rosters, byte-order marks,
# stray bytes, outputs that are no regular file, kills during a save. Each case says what it
# gives now; a hang is caught by a limit of time far above a correct run's.
source "$(dirname "$0")/e2e_lib.sh"

home="$work/home"

# roster_report FILE COUNT FORMAT: a report of game Hostile, turn 3, whose roster holds COUNT
# races named by printf FORMAT of their number.
roster_report() {
  {
    printf '\r\nVega Report for Astrum PLUS Hostile Turn 3 Sun Aug 05 21:14:07 2001\r\n'
    printf '\tAstrum PLUS version 2.5-b\r\nSize: 150   Planets: 60   Players: %d\r\n\r\n' "$2"
    printf '           Status of Players\r\n \r\n Name          Tech   Planets  Ships\r\n'
    seq 1 "$2" | awk -v format="$3" '{ printf " " format "   1.00   1   1\r\n", $1 }'
    printf ' \r\n'
  } >"$1"
}

# A roster whose names hold "=" builds its rows in time linear in their size.
roster_report "$work/equals.rep" 3000 '=%d'
rc=0
timeout 60 "$TUMULT_CLI" --app-dir "$home" table "$work/equals.rep" >"$work/stdout" 2>"$work/stderr" ||
  rc=$?
expect_rc 0 "3,000 race names with \"=\""

finish
