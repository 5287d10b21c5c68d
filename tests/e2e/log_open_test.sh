#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How the commands open the battle log: a read-only program folder, a log that cannot be read
# (the exports still written, without evidence), a log that is a link or another program's
# database (never written), and runs beside a player's sqlite3 left in a read transaction.
source "$(dirname "$0")/e2e_lib.sh"

report="$SAMPLES/nebula_t12.rep"
table_of() { echo "$1/Nebula/t12(Nebula).txt"; }
# new_app FOLDER: a program folder with the table and the log of the Nebula sample.
new_app() {
  cli --app-dir "$1" table "$report"
  expect_rc 0 "the table of $1"
}
chmod 755 "$work"
mkdir -m 777 "$work/out"

# A read-only program folder, its log without -wal and -shm (a player's sqlite3 took them away
# on closing): explain and the exports read the evidence and leave every file as it was.
app="$work/read-only"
new_app "$app"
log_query "$app/tumult1.sqlite" "PRAGMA wal_checkpoint(TRUNCATE)" >/dev/null
expect_no_file "$app/tumult1.sqlite-wal" "the write-ahead file gone"
before=$(digest "$app/tumult1.sqlite")
chmod -R a-w "$app"
cli_as_nobody --app-dir "$app" explain Nebula 12 Altair Zeta
expect_rc 0 "explain in a read-only folder"
grep -q "^  36: " "$work/stdout" || fail "explain in a read-only folder: no evidence: $(cat "$work/stdout")"
for format in json html; do
  cli_as_nobody --app-dir "$app" export "$(table_of "$app")" "$work/out/read-only.$format"
  expect_rc 0 "export .$format in a read-only folder"
done
grep -q "nebula_t12.rep" "$work/out/read-only.html" || fail "the page's evidence in a read-only folder"
[ "$(json_value "$work/out/read-only.json" 'sum(len(w["sources"]) for w in doc["wars"])')" -gt 0 ] ||
  fail "the JSON's evidence in a read-only folder"
expect_no_file "$app/tumult1.sqlite-wal" "no -wal made in a read-only folder"
expect_no_file "$app/tumult1.sqlite-shm" "no -shm made in a read-only folder"
expect_eq "$(digest "$app/tumult1.sqlite")" "$before" "the log in a read-only folder"
chmod -R u+w "$app"

# A log that cannot be read: explain says why; the exports write the page without evidence and
# say why; each message names the log and the reason.
cases=(
  "folder|the log is a folder"
  "no-database|file is not a database"
  "later|the log was written by a later version of the program (schema version 9, this one knows 4)"
  "foreign|the file is not a battle log: it holds another program's tables"
)
for entry in "${cases[@]}"; do
  kind=${entry%%|*}
  reason=${entry#*|}
  app="$work/$kind"
  new_app "$app"
  log="$app/tumult1.sqlite"
  case $kind in
    folder) rm "$log"* && mkdir "$log" ;;
    no-database) rm "$log"* && head -c 8192 /dev/urandom >"$log" ;;
    later) log_query "$log" "PRAGMA user_version = 9" ;;
    foreign) rm "$log"* && log_query "$log" "CREATE TABLE addresses (name TEXT)" ;;
  esac
  cli --app-dir "$app" explain Nebula 12 Altair Zeta
  expect_rc 3 "explain beside a log: $kind"
  expect_message "Unable to read $log: $reason" "explain beside a log: $kind"
  for format in json html; do
    cli --app-dir "$app" export "$(table_of "$app")" "$work/out/$kind.$format"
    expect_rc 3 "export .$format beside a log: $kind"
    expect_message "Unable to read $log: $reason" "export .$format beside a log: $kind"
    expect_file "$work/out/$kind.$format" "export .$format beside a log: $kind"
  done
  expect_eq "$(json_value "$work/out/$kind.json" 'sum(len(w["sources"]) for w in doc["wars"])')" 0 \
    "no evidence beside a log: $kind"
done
# A run does not add the log's tables to another program's database.
cli --app-dir "$work/foreign" table "$report"
expect_rc 3 "a run beside another program's database"
expect_message "Unable to write to $work/foreign/tumult1.sqlite: the file is not a battle log" \
  "a run beside another program's database"
expect_eq "$(log_query "$work/foreign/tumult1.sqlite" ".tables")" "addresses" \
  "another program's database left alone"

# A log that is a link, to another program's database or to nowhere: nothing is written where
# it points, the table is saved all the same.
mkdir "$work/elsewhere"
log_query "$work/elsewhere/other.sqlite" "CREATE TABLE addresses (name TEXT)"
before=$(digest "$work/elsewhere/other.sqlite")
for target in "$work/elsewhere/other.sqlite" "$work/elsewhere/none.sqlite"; do
  app="$work/linked"
  rm -rf "$app"
  mkdir "$app"
  ln -s "$target" "$app/tumult1.sqlite"
  cli --app-dir "$app" table "$report"
  expect_rc 3 "a run beside a link to $target"
  expect_message "Unable to write to $app/tumult1.sqlite: the log is a symbolic link" \
    "a run beside a link to $target"
  expect_file "$(table_of "$app")" "the table beside a link to $target"
  cli --app-dir "$app" explain Nebula 12 Altair Zeta
  expect_rc 3 "explain beside a link to $target"
  expect_message "Unable to read $app/tumult1.sqlite: the log is a symbolic link" \
    "explain beside a link to $target"
done
expect_eq "$(ls "$work/elsewhere")" "other.sqlite" "nothing made beside the link's target"
expect_eq "$(digest "$work/elsewhere/other.sqlite")" "$before" "the link's target left alone"

# Runs beside a player's sqlite3 held in a read transaction, each recording some 30 pages: none
# waits for it (each took the whole 30 s busy timeout once past 64 pages), and the run after it
# has gone leaves the write-ahead file short again.
app="$work/beside-a-reader"
races=()
for i in $(seq -w 1 30); do races+=("R$i"); done
fire=()
for shooter in "${races[@]}"; do
  for target in "${races[@]}"; do
    [ "$shooter" = "$target" ] || fire+=(" $shooter  Ship-1  fires on  $target  Ship-2 : hit")
  done
done
mkdir -p "$app" "$work/reports"
for turn in 1 2 3 4 5 6 7; do
  write_report "$work/reports/t$turn.rep" Crowd "$turn" "${races[@]}" -- "${fire[@]}"
done
cli --app-dir "$app" table "$work/reports/t1.rep"
expect_rc 0 "the first run of Crowd"
mkfifo "$work/reader-input"
sqlite3 -batch "$app/tumult1.sqlite" <"$work/reader-input" >"$work/reader-output" &
reader=$!
exec 3>"$work/reader-input"
echo "BEGIN; SELECT COUNT(*) FROM reports;" >&3
for _ in $(seq 50); do
  [ -s "$work/reader-output" ] && break
  sleep 0.1
done
expect_eq "$(cat "$work/reader-output")" "1" "the reader's transaction"
start=$(date +%s)
for turn in 2 3 4 5 6; do
  cli --app-dir "$app" table "$work/reports/t$turn.rep"
  expect_rc 0 "turn $turn beside the reader"
done
took=$(($(date +%s) - start))
[ "$took" -le 20 ] || fail "five runs beside a reader took $took s"
echo "COMMIT;" >&3
exec 3>&-
wait "$reader"
cli --app-dir "$app" table "$work/reports/t7.rep"
expect_rc 0 "the run after the reader"
[ "$(stat -c %s "$app/tumult1.sqlite-wal")" -le $((512 << 10)) ] ||
  fail "the write-ahead file after the reader: $(stat -c %s "$app/tumult1.sqlite-wal") bytes"
expect_eq "$(log_query "$app/tumult1.sqlite" "SELECT COUNT(*) FROM reports")" "7" "every run recorded"

finish
