#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1-cli's exit status: 0 written, 1 no document, 2 usage, 3 file system.
source "$(dirname "$0")/e2e_lib.sh"

home="$work/home"
report="$SAMPLES/nebula_t12.rep"

cli --help
expect_rc 0 "--help"
grep -q "tumult1-cli \[OPTIONS\] table REPORT \[OUT\]" "$work/stdout" || fail "--help shows no usage"
cli -h
expect_rc 0 "-h"
cli --version
expect_rc 0 "--version"
expect_eq "$(cat "$work/stdout")" "tumult1-cli 1.03   (23.07.2001)" "--version"

usage_errors=(
  ""
  "frobnicate"
  "--frobnicate table $report"
  "table"
  "table $report out.txt extra"
  "table $report --print"
  "--app-dir"
  "--mask"
  "merge a b"
)
for args in "${usage_errors[@]}"; do
  # shellcheck disable=SC2086
  cli --app-dir "$home" $args
  expect_rc 2 "usage error: '$args'"
  [ -s "$work/stderr" ] || fail "usage error '$args' says nothing on stderr"
  [ ! -s "$work/stdout" ] || fail "usage error '$args' prints on stdout"
done

# A report that is no report: exit 1, OUT written empty, nothing else.
printf 'Just some notes\r\n' >"$work/notes.txt"
cli --app-dir "$home" table "$work/notes.txt" "$work/new/out.txt"
expect_rc 1 "no report"
[ -f "$work/new/out.txt" ] && [ ! -s "$work/new/out.txt" ] || fail "OUT is not an empty file"
[ ! -s "$work/stdout" ] || fail "no report, yet stdout holds something"
expect_no_file "$home/tumult1.txt" "no report"
expect_no_file "$home/tumult1.ini" "no report"

# A report that does not exist: a file-system error, its message on stderr.
cli --app-dir "$home" table "$work/missing.rep" "$work/out2.txt"
expect_rc 3 "missing report"
grep -q "missing.rep" "$work/stderr" || fail "the missing report's message does not name it"
expect_no_file "$work/out2.txt" "OUT after a file error"

# A doubled "/" ends the folder walk: the folder above is made, the save fails.
cli --app-dir "$home" table "$report" "$work/a//b/out.txt"
expect_rc 3 "OUT behind a doubled slash"
[ -d "$work/a" ] || fail "the folder above the doubled slash is not made"
expect_no_file "$work/a/b" "the folder below the doubled slash"

# A program folder that cannot be written: the table cannot be saved.
printf 'a file' >"$work/blocker"
cli --app-dir "$work/blocker/home" table "$report"
expect_rc 3 "unwritable program folder"
[ -s "$work/stderr" ] || fail "unwritable program folder says nothing"

finish
