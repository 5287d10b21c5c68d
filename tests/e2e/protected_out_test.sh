#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# OUT of table, graph and export never replaces what the run reads or what the program folder
# keeps (the battle log and its companions, the settings, the last table): whatever the path
# names it by (another spelling, a hard link, a symbolic link), and before it exists, OUT is a
# usage error (exit 2) and every file stays as it was.
source "$(dirname "$0")/e2e_lib.sh"

app="$work/app"
report="$work/nebula.rep"
cp "$SAMPLES/nebula_t12.rep" "$report"
cli --app-dir "$app" table "$report"
expect_rc 0 "the run before"
table="$app/Nebula/t12(Nebula).txt"
ln "$app/tumult1.sqlite" "$work/log_link.csv"
ln -s "$table" "$work/table_link.svg"
ln -s "$report" "$work/report_link.txt"

# The digests of the program folder's files and of the report, to compare after each refused
# run.
snapshot() {
  find "$app" "$report" -type f -print0 | sort -z | xargs -0 sha256sum
}
snapshot >"$work/snapshot"

cases=(
  "the report itself|table $report $report"
  "the report by a symbolic link|table $report $work/report_link.txt"
  "the battle log|table $report $app/tumult1.sqlite"
  "the battle log by another spelling|table $report $app/../app/./tumult1.sqlite"
  "the battle log's write-ahead file|table $report $app/tumult1.sqlite-wal"
  "the battle log's shared memory|table $report $app/tumult1.sqlite-shm"
  "the battle log's journal, not there yet|table $report $app/tumult1.sqlite-journal"
  "the settings|table $report $app/tumult1.ini"
  "the last table|table $report $app/tumult1.txt"
  "the table read, by a symbolic link|graph $table $work/table_link.svg"
  "the battle log by a hard link|export $table $work/log_link.csv"
)
for entry in "${cases[@]}"; do
  what=${entry%%|*}
  # shellcheck disable=SC2086
  cli --app-dir "$app" ${entry#*|}
  expect_rc 2 "$what"
  expect_message "not replaced" "$what"
  [ ! -s "$work/stdout" ] || fail "$what: stdout holds $(cat "$work/stdout")"
  snapshot | cmp -s - "$work/snapshot" || fail "$what: a file changed"
done

# A program folder not made yet: its log's name is refused as well, and nothing is made.
cli --app-dir "$work/new" table "$report" "$work/new/tumult1.sqlite"
expect_rc 2 "the log of a program folder not made yet"
expect_no_file "$work/new" "the log of a program folder not made yet"

# Beside them, an OUT of its own is written.
cli --app-dir "$app" table "$report" "$work/copy.txt"
expect_rc 0 "an OUT of its own"
cmp -s "$work/copy.txt" "$table" || fail "an OUT of its own: not the table"

finish
