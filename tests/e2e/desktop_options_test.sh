#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1 --help and --version print and end without a window (and without a display).
source "$(dirname "$0")/e2e_lib.sh"
[ -n "${TUMULT_GUI:-}" ] || { echo "no desktop program built"; exit 0; }

for option in --help -h --version; do
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$TUMULT_GUI" "$option" \
    >"$work/stdout" 2>"$work/stderr" || rc=$?
  expect_rc 0 "tumult1 $option"
  [ -s "$work/stdout" ] || fail "tumult1 $option printed nothing"
done
# The help is taken whole first: grep -q would stop reading at its match, and the program's
# next write would then end it by SIGPIPE, failing the pipe at random.
help=$("$TUMULT_GUI" --help)
grep -q "XDG_DATA_HOME" <<<"$help" || fail "--help does not say where the files go"
# Both arguments are optional: the usage line must not make the report look required.
usage=$(grep '^Usage:' <<<"$help")
expect_eq "$usage" "Usage: tumult1 [options] [REPORT [COPY]]" "--help usage line"
# The help speaks the reader's language, as tumult1-cli does; the window stays Russian.
ru_help=$(LC_MESSAGES=ru_RU.UTF-8 "$TUMULT_GUI" --help)
expect_eq "$(head -n 1 <<<"$ru_help")" "Использование: tumult1 [параметры] [REPORT [COPY]]" \
  "--help usage line in Russian"
grep -q "^  COPY           Файл, в который записать копию таблицы.$" <<<"$ru_help" ||
  fail "--help in Russian does not tell COPY in Russian"
expect_eq "$(LANG=ru_RU.UTF-8 LC_MESSAGES= "$TUMULT_GUI" --help)" "$ru_help" "--help by LANG"
expect_eq "$(LC_ALL=C LANG=ru_RU.UTF-8 "$TUMULT_GUI" --help)" "$help" "--help by LC_ALL over LANG"
expect_eq "$("$TUMULT_GUI" --version)" "tumult1 1.03   (23.07.2001)" "--version"
cli_help=$("$TUMULT_CLI" --help)
grep -q "XDG_DATA_HOME" <<<"$cli_help" || fail "tumult1-cli --help does not say where the files go"
finish
