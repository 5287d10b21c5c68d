#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A report saved again by a modern editor, in UTF-8, gives the same table as the cp1251 original.
source "$(dirname "$0")/e2e_lib.sh"

for report in "$SAMPLES/nebula_t12.rep" "$SAMPLES/turns/draco_t8.rep"; do
  name=$(basename "$report")
  iconv -f cp1251 -t utf-8 "$report" >"$work/utf8-$name"
  cli --app-dir "$work/cp1251" table "$report"
  expect_rc 0 "$name in cp1251"
  original=$(cat "$work/stdout")
  cli --app-dir "$work/utf8" table "$work/utf8-$name"
  expect_rc 0 "$name in UTF-8"
  converted=$(cat "$work/stdout")
  cmp -s <(tail -n +2 "$original") <(tail -n +2 "$converted") ||
    fail "$name: the UTF-8 copy gives another table"
done

# Saved with a byte-order mark in front of the report's first, blank line: the same table.
report="$SAMPLES/nebula_t12.rep"
{ printf '\xEF\xBB\xBF'; iconv -f cp1251 -t utf-8 "$report"; } >"$work/marked.rep"
cli --app-dir "$work/cp1251" table "$report"
original=$(cat "$work/stdout")
cli --app-dir "$work/marked" table "$work/marked.rep"
expect_rc 0 "a UTF-8 report behind a byte-order mark"
[ "$rc" -ne 0 ] || cmp -s <(tail -n +2 "$original") <(tail -n +2 "$(cat "$work/stdout")") ||
  fail "a UTF-8 report behind a byte-order mark gives another table"

# One stray byte (a cp1251 letter in a message line) in a UTF-8 report: still read as UTF-8.
iconv -f cp1251 -t utf-8 "$report" | LC_ALL=C sed 's/sentries on/sentries \xC0 on/' >"$work/stray.rep"
cli --app-dir "$work/stray" table "$work/stray.rep"
expect_rc 0 "a UTF-8 report with one stray byte"
[ "$rc" -ne 0 ] || cmp -s <(tail -n +2 "$original") <(tail -n +2 "$(cat "$work/stdout")") ||
  fail "a UTF-8 report with one stray byte gives another table"
finish
