#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1-cli graph and export end to end: two turns of a game written as saved tables (a race
# joining, one dying, wars beginning and ending), every format written and read back against
# the tables by tests/e2e/war_tables.py, and the exit statuses.
source "$(dirname "$0")/e2e_lib.sh"
# An empty program folder of the test's own: nothing known of the tables' game beyond them.
export TUMULT1_HOME="$work/app"
tables="$(dirname "$0")/war_tables.py"

check_all() {  # FOLDER TABLE PREVIOUS: every format of TABLE, checked against both tables
  local folder=$1 table=$2 previous=$3 format command
  for format in svg png dot csv json html; do
    command=graph
    case $format in csv | json | html) command=export ;; esac
    cli "$command" "$table" "$folder/out.$format"
    expect_rc 0 "$command .$format of $(basename "$table")"
    expect_eq "$(cat "$work/stdout")" "$folder/out.$format" "$command prints OUT's path"
  done
  for format in svg dot csv json; do
    python3 "$tables" check "$format" "$table" "$previous" "$folder/out.$format" ||
      fail "$format of $(basename "$table") against the tables"
  done
  python3 - "$folder/out.png" <<'PY' || fail "PNG of $(basename "$table")"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG signature"
width, height = struct.unpack(">II", data[16:24])
assert width >= 400 and height >= 400, (width, height)
chunks, at = b"", 8
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    if kind == b"IDAT":
        chunks += data[at + 8:at + 8 + length]
    at += 12 + length
assert len(zlib.decompress(chunks)) > width * height, "pixels missing"
PY
}

for races in 2 8 254; do
  folder="$work/game$races"
  mkdir -p "$folder"
  python3 "$tables" make "$folder" Orion 9 "$races" $((races * 3)) "$races"
  check_all "$folder" "$folder/t9(Orion).txt" "$folder/t8(Orion).txt"
done

# Without the previous turn beside it every war is new and none ended; a table of turn 8 of
# another game, or of turn 7, is passed over.
alone="$work/alone"
mkdir -p "$alone"
cp "$work/game8/t9(Orion).txt" "$alone/"
python3 "$tables" make "$alone" Other 9 8 20 5
python3 "$tables" make "$alone" Orion 8 8 20 6
rm "$alone/t8(Orion).txt"
check_all "$alone" "$alone/t9(Orion).txt" -

# Names that markup, CSV and DOT must escape come back as the table writes them.
odd="$work/odd"
mkdir -p "$odd"
python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); import war_tables as w
w.write_table(sys.argv[2] + "/t5(Odd).txt", "Odd", 5, [("A<b&c", "WW-"), ("q\"u,o\x27te", "W-W"), ("Орки\\", "--W")])' \
  "$(dirname "$tables")" "$odd"
check_all "$odd" "$odd/t5(Odd).txt" -

# A table where all 254 races fire on each other (64,262 wars) is drawn and exported in time far
# under the limit (each takes well under a second; one path of all lines took Cairo 12-30 s).
war="$work/war"
mkdir -p "$war"
python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); import war_tables as w
names = ["R%03d" % i for i in range(254)]
w.write_table(sys.argv[2] + "/t9(War).txt", "War", 9, [(a, ["-" if a == b else "W" for b in names]) for a in names])' \
  "$(dirname "$tables")" "$war"
for format in png svg dot json html; do
  command=graph
  case $format in json | html) command=export ;; esac
  rc=0
  timeout 10 "$TUMULT_CLI" "$command" "$war/t9(War).txt" "$war/out.$format" >"$work/stdout" \
    2>"$work/stderr" || rc=$?
  expect_rc 0 "$command .$format of 254 races all at war, within 10 s"
done
expect_eq "$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["wars"]))' \
  "$war/out.json")" 64262 "the wars of 254 races all at war"

# Exit statuses.
table="$work/game8/t9(Orion).txt"
printf 'no table here\r\n' >"$work/plain.txt"
cli graph "$work/plain.txt" "$work/plain.svg"
expect_rc 1 "graph of no war table"
expect_no_file "$work/plain.svg" "nothing written for no war table"
cli export "$work/plain.txt" "$work/plain.json"
expect_rc 1 "export of no war table"
for args in "graph $table $work/x.csv" "export $table $work/x.svg" "graph $table $work/x.txt" \
  "graph $table" "export $table $work/x.json extra" "graph --json $table $work/x.svg"; do
  # shellcheck disable=SC2086
  cli $args
  expect_rc 2 "usage: $args"
done
cli graph "$work/missing.txt" "$work/x.svg"
expect_rc 3 "graph of a missing TABLE"
cli export "$table" "$work/no/such/folder/x.html"
expect_rc 3 "export into a missing folder"
grep -q "Unable to write" "$work/stderr" || fail "the write error names itself: $(cat "$work/stderr")"
cli graph "$table" "$work/UPPER.SVG"
expect_rc 0 "an extension in capitals"

finish
