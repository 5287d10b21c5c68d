#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1-cli merge: three players' reports of one turn in one table, another turn left out.
source "$(dirname "$0")/e2e_lib.sh"

home="$work/home"
mkdir -p "$home/JoinRep"
cp "$SAMPLES"/merge/*.rep "$home/JoinRep/"

cli --app-dir "$home" merge
expect_rc 0 "merge of the merge folder"
table="$home/Cygnus/t5(Cygnus).txt"
expect_eq "$(cat "$work/stdout")" "$table" "stdout is the table's path"
cmp -s "$table" "$home/tumult1.txt" || fail "the last table differs from the table"
# Corvus' own report is of turn 4: its Corvus -> Dorado is not in the table.
expected_rows="  1 Aquila - W - - -
  2 Borea  W - - - -
  3 Corvus W - - - -
  4 Dorado - - W - -
  5 Эридан - W - W -"
expect_eq "$(table_rows "$table")" "$expected_rows" "merged rows"

# The same from another folder, named on the command line, and a mask.
other="$work/reports"
mkdir -p "$other"
cp "$SAMPLES"/merge/*.rep "$other/"
cli --app-dir "$home" merge "$other"
expect_rc 0 "merge of a named folder"
expect_eq "$(table_rows "$table")" "$expected_rows" "merged rows from a named folder"
cli --app-dir "$home" --mask "b*.REP" merge "$other/"
expect_rc 0 "merge with a mask"
expect_eq "$(table_rows "$table" | sed -n 2p)" "  2 Borea  W - - - -" "Borea's own report"
expect_eq "$(table_rows "$table" | sed -n 1p)" "  1 Aquila - - - - -" "Aquila's report left out"

# No files, a first file that is no report, a folder that is not there.
mkdir -p "$work/empty"
cli --app-dir "$home" merge "$work/empty"
expect_rc 1 "empty merge folder"
printf 'notes\r\n' >"$other/0notes.txt"
cli --app-dir "$home" merge "$other"
expect_rc 1 "first file no report"
cli --app-dir "$home" merge "$work/missing"
expect_rc 3 "missing merge folder"

finish
