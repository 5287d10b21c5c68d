#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Files and outputs an attacker would choose: odd race names, huge rosters, byte-order marks,
# stray bytes, outputs that are no regular file, kills during a save. Each case says what it
# gives now; a hang is caught by a limit of time far above a correct run's.
source "$(dirname "$0")/e2e_lib.sh"

home="$work/home"

# roster_report FILE COUNT FORMAT: a report of game Hostile, turn 3, whose roster holds COUNT
# races named by printf FORMAT of their number.
roster_report() {
  local races
  mapfile -t races < <(seq 1 "$2" | awk -v format="$3" '{ printf format "\n", $1 }')
  write_report "$1" Hostile 3 "${races[@]}"
}

# A roster whose names hold "=" builds its rows in time linear in their size.
roster_report "$work/equals.rep" 3000 '=%d'
rc=0
timeout 60 "$TUMULT_CLI" --app-dir "$home" table "$work/equals.rep" >"$work/stdout" 2>"$work/stderr" ||
  rc=$?
expect_rc 0 "3,000 race names with \"=\""

# saved_table FILE TURN COUNT: a saved table of game Big with COUNT rows; a row whose number is a
# multiple of TURN holds a "W".
saved_table() {
  awk -v turn="$2" -v count="$3" 'BEGIN {
    rule = sprintf("%255s", ""); dashes = rule; gsub(/ /, "=", rule); gsub(/ /, "-", dashes)
    printf "Date=05.08.2001 21:14:07\r\n\r\nRaces = %d Planets = 60 Size = 150\r\n", count
    printf "Game : Big Turn = %d\r\n\r\nWAR between Races\r\n%s\r\n N  Race   1 2 3\r\n%s\r\n",
      turn, rule, dashes
    for (i = 1; i <= count; ++i) printf "%3d R%-6d - %s -\r\n", i, i, i % turn ? "-" : "W"
    printf "%s\r\n(author line)\r\n(home-page line)\r\n\r\n", rule
  }' >"$1"
}

# Two tables of 40,000 rows compare in time linear in their size.
mkdir -p "$work/big"
saved_table "$work/big/t4(Big).txt" 4 40000
saved_table "$work/big/t5(Big).txt" 5 40000
rc=0
timeout 20 "$TUMULT_CLI" --app-dir "$home" diff "$work/big/t5(Big).txt" >"$work/stdout" \
  2>"$work/stderr" || rc=$?
expect_rc 0 "a comparison of two 40,000-row tables"
expect_eq "$(grep -ac '^[0-9]' "$home/Big/t4_5(Big).txt" || true)" 14000 \
  "the changed rows of two 40,000-row tables"

report="$SAMPLES/nebula_t12.rep"

# The path or the document on a stdout that takes nothing: exit 3 and the reason.
for print in "" --print; do
  rc=0
  "$TUMULT_CLI" ${print:+"$print"} --app-dir "$home" table "$report" >/dev/full 2>"$work/stderr" || rc=$?
  expect_rc 3 "stdout on /dev/full ($print)"
  expect_message "Unable to write to standard output: No space left on device" "/dev/full ($print)"
done
rc=0
"$TUMULT_CLI" --app-dir "$home" table "$report" >&- 2>"$work/stderr" || rc=$?
expect_rc 3 "a closed stdout"
expect_message "Unable to write to standard output: Bad file descriptor" "a closed stdout"

# OUT a FIFO or stdout's pipe: the copy is written into it, the node stays. A folder is an error.
mkfifo "$work/out.fifo"
timeout 20 cat "$work/out.fifo" >"$work/fifo.copy" &
reader=$!
rc=0
timeout 20 "$TUMULT_CLI" --app-dir "$home" table "$report" "$work/out.fifo" >"$work/stdout" \
  2>"$work/stderr" || rc=$?
expect_rc 0 "OUT a FIFO"
wait "$reader" || fail "OUT a FIFO: its reader got no end"
[ -p "$work/out.fifo" ] || fail "OUT a FIFO: the FIFO was replaced"
cmp -s "$work/fifo.copy" "$home/Nebula/t12(Nebula).txt" || fail "OUT a FIFO: another copy"
# A link of our own stands for /dev/stdout, so that a failing run replaces only the link.
ln -s /proc/self/fd/1 "$work/stdout.link"
rc=0
timeout 20 "$TUMULT_CLI" --app-dir "$home" table "$report" "$work/stdout.link" 2>"$work/stderr" |
  cat >"$work/stdout" || rc=$?
expect_rc 0 "OUT /dev/stdout into a pipe"
head -c 5 "$work/stdout" | grep -q '^Date=' || fail "OUT /dev/stdout: no table on stdout"
mkdir "$work/out.folder"
rc=0
"$TUMULT_CLI" --app-dir "$home" table "$report" "$work/out.folder" >"$work/stdout" \
  2>"$work/stderr" || rc=$?
expect_rc 3 "OUT a folder"

# A roster past the limit of 10,000 races is refused before its table is built.
roster_report "$work/huge.rep" 10001 'R%d'
rc=0
timeout 60 "$TUMULT_CLI" --app-dir "$work/huge" table "$work/huge.rep" >"$work/stdout" 2>"$work/stderr" ||
  rc=$?
expect_rc 1 "a roster of 10,001 races"
expect_message "The report lists 10001 races; a war table holds at most 10000" "10,001 races"
expect_no_file "$work/huge/Hostile" "10,001 races"

# Runs ended by SIGTERM, SIGINT or SIGHUP while they save leave no temporary file behind.
roster_report "$work/wide.rep" 5000 'W%d'
kill_home="$work/kill"
start=$(date +%s%N)
"$TUMULT_CLI" --app-dir "$kill_home" table "$work/wide.rep" >/dev/null
duration=$((($(date +%s%N) - start) / 1000))
signals=(TERM INT HUP)
for ((round = 0; round < 12; round++)); do
  # A background job of a script ignores SIGINT unless told otherwise.
  env --default-signal=INT "$TUMULT_CLI" --app-dir "$kill_home" table "$work/wide.rep" \
    >/dev/null 2>&1 &
  pid=$!
  # The later half of the run, where its files are saved.
  sleep "$(printf '0.%06d' $((duration / 2 + RANDOM * duration / 2 / 32768)))"
  kill -"${signals[round % 3]}" "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
left=$(find "$kill_home" -name '.tumult1-*.tmp' | wc -l)
expect_eq "$left" 0 "temporary files left by 12 killed runs"

# At start, this program's temporary files older than an hour are swept; others stay.
mkdir -p "$kill_home/Game"
touch -d '2 hours ago' "$kill_home/.tumult1-11.tmp" "$kill_home/Game/.tumult1-12.tmp" \
  "$kill_home/Game/.tumult1-x.tmp" "$kill_home/Game/other.tmp"
touch "$kill_home/Game/.tumult1-13.tmp"
cli --app-dir "$kill_home" table "$report"
expect_no_file "$kill_home/.tumult1-11.tmp" "an old temporary file of the program folder"
expect_no_file "$kill_home/Game/.tumult1-12.tmp" "an old temporary file of a game folder"
for kept in .tumult1-13.tmp .tumult1-x.tmp other.tmp; do
  expect_file "$kill_home/Game/$kept" "a file the sweep leaves alone"
done

# A failed save says why, and leaves behind no folder that it made itself.
long_name=$(head -c 250 /dev/zero | tr '\0' 'G')
write_report "$work/longgame.rep" "$long_name" 12 Vega Lyra -- \
  " Vega Hawk-3 fires on Lyra Drone-7 : hit"
cli --app-dir "$work/long" table "$work/longgame.rep"
expect_rc 3 "a game name too long for the disk"
expect_message ": File name too long" "a game name too long for the disk"
expect_no_file "$work/long/$long_name" "a game name too long for the disk"

# diff of something that is no plain file says what it is.
mkfifo "$work/table.fifo"
for input in /dev/zero "$work/table.fifo" "$work/missing.txt" "$work"; do
  cli --app-dir "$home" diff "$input"
  expect_rc 3 "diff $input"
done
cli --app-dir "$home" diff /dev/zero
expect_message "Unable to read /dev/zero: not a regular file" "diff /dev/zero"
cli --app-dir "$home" diff "$work/table.fifo"
expect_message "Unable to read $work/table.fifo: not a regular file" "diff of a FIFO"
cli --app-dir "$home" diff "$work/missing.txt"
expect_message "Unable to read $work/missing.txt: no such file" "diff of a missing file"
cli --app-dir "$home" diff "$work"
expect_message "Unable to read $work: a folder, not a file" "diff of a folder"

# Out of memory: exit 3 and a message of its own. (AddressSanitizer cannot run under a limit of
# address space, so a sanitized build skips this case.)
if ! ldd "$TUMULT_CLI" | grep libasan >/dev/null; then
  set +e
  (
    ulimit -v 150000
    exec "$TUMULT_CLI" --app-dir "$work/memory" table "$work/wide.rep"
  ) >"$work/stdout" 2>"$work/stderr"
  rc=$?
  set -e
  expect_rc 3 "a table larger than the memory allowed"
  expect_message "tumult1-cli: out of memory" "a table larger than the memory allowed"
fi

finish
