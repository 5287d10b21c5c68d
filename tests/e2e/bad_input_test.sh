#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Any file a player throws at tumult1-cli ends in a clear word and loses nothing saved before:
# each case states the input, the exit status and message expected, and what must stay on disk.
source "$(dirname "$0")/e2e_lib.sh"

home="$work/home"
report="$SAMPLES/nebula_t12.rep"
table="$home/Nebula/t12(Nebula).txt"

# A good run first: every later failure must leave these files as they are.
cli --app-dir "$home" table "$report"
expect_rc 0 "the good run before the bad inputs"
cp "$table" "$work/table.before"
cp "$home/tumult1.txt" "$work/last.before"
cp "$home/tumult1.ini" "$work/ini.before"

expect_unchanged() {
  cmp -s "$table" "$work/table.before" || fail "$1: the earlier table changed"
  cmp -s "$home/tumult1.txt" "$work/last.before" || fail "$1: the last table changed"
  cmp -s "$home/tumult1.ini" "$work/ini.before" || fail "$1: the settings changed"
}

# No report in it: exit 1, nothing written.
: >"$work/empty.rep"
printf 'MZ\0\0\0\x01\x02\xff\xfe\0\r\n\0\0' >"$work/nul.rep"
head -c 200000 /dev/urandom >"$work/random.rep"
for input in empty nul random; do
  cli --app-dir "$home" table "$work/$input.rep"
  expect_rc 1 "$input file"
  expect_unchanged "$input file"
done

# One line of 200 MB, no line end at all.
head -c 200000000 /dev/zero | tr '\0' 'x' >"$work/long.rep"
cli --app-dir "$home" table "$work/long.rep"
expect_rc 1 "a single 200 MB line"
expect_unchanged "a single 200 MB line"
rm -f "$work/long.rep"

# A report in UTF-8 is still read, byte by byte if need be: no crash, a clear status.
iconv -f cp1251 -t utf-8 "$report" >"$work/utf8.rep"
cli --app-dir "$work/utf8-home" table "$work/utf8.rep"
[ "$rc" -eq 0 ] || [ "$rc" -eq 1 ] || fail "UTF-8 report: exit $rc"

# The game name decides a folder and a file name: 300 characters are too long for the disk.
long_name=$(head -c 300 /dev/zero | tr '\0' 'G')
write_report "$work/longgame.rep" "$long_name" 12 Vega Lyra -- \
  " Vega Hawk-3 fires on Lyra Drone-7 : hit"
cli --app-dir "$home" table "$work/longgame.rep"
expect_rc 3 "a 300-character game name"
expect_message "Unable to write to" "a 300-character game name"
expect_unchanged "a 300-character game name"

# Files that cannot be read, and folders where files are expected.
cli --app-dir "$home" table "$work/missing.rep"
expect_rc 3 "a missing report"
expect_message "missing.rep" "a missing report"
cli --app-dir "$home" table "$work"
expect_rc 3 "REPORT naming a folder"
expect_unchanged "REPORT naming a folder"
mkdir -p "$work/outdir"
cli --app-dir "$home" table "$report" "$work/outdir"
expect_rc 3 "OUT naming a folder"
[ -d "$work/outdir" ] || fail "OUT naming a folder: the folder is gone"

cp "$report" "$work/locked.rep"
chmod 000 "$work/locked.rep"
# Run as nobody when root, in a program folder nobody may write.
mkdir -p "$work/nobody-home"
chmod 777 "$work" "$work/nobody-home"
cli_as_nobody --app-dir "$work/nobody-home" table "$work/locked.rep"
expect_rc 3 "an unreadable report"
expect_message "locked.rep" "an unreadable report"

# A settings file that cannot be replaced: the error names it, the tables are saved before it.
ini_home="$work/ini-home"
mkdir -p "$ini_home/tumult1.ini"
cli --app-dir "$ini_home" table "$report"
expect_rc 3 "an unwritable settings file"
expect_message "Unable to write to $ini_home/tumult1.ini" "an unwritable settings file"

# A full disk while saving (no byte may be written): the earlier files stay whole. The message
# goes through a pipe, which the file size limit does not touch.
cp "$table" "$work/table.before"
cp "$home/tumult1.txt" "$work/last.before"
cp "$home/tumult1.ini" "$work/ini.before"
set +e
(
  trap '' XFSZ
  ulimit -f 0
  exec "$TUMULT_CLI" --app-dir "$home" table "$report"
) 2>&1 >/dev/null | cat >"$work/stderr"
rc=${PIPESTATUS[0]}
set -e
expect_rc 3 "a disk that fills while saving"
expect_message "Unable to write to" "a disk that fills while saving"
expect_unchanged "a disk that fills while saving"
leftovers=$(find "$home" -name '.*.tmp' | wc -l)
expect_eq "$leftovers" 0 "temporary files left after a failed save"

finish
