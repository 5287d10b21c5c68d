#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1-cli table: the table file, the last table, the settings, the copy, --print.
source "$(dirname "$0")/e2e_lib.sh"

home="$work/home"
report="$SAMPLES/nebula_t12.rep"
table="$home/Nebula/t12(Nebula).txt"

cli --app-dir "$home" table "$report" "$work/copies/out.txt"
expect_rc 0 "table on the rich sample"
expect_eq "$(cat "$work/stdout")" "$table" "stdout is the table's path"
expect_file "$table" "table file"
cmp -s "$table" "$home/tumult1.txt" || fail "the last table differs from the table"
cmp -s "$table" "$work/copies/out.txt" || fail "OUT differs from the table"
[ -d "$home/JoinRep" ] || fail "the merge folder is not created"

expected_rows="  1 Altair   - - - - W - - -
  2 Deneb    - W - - - - - -
  3 Lyra     - - - W - - - -
  4 Vega     - W W - - - - -
  5 Zeta     W - - - - - - -
  6 Кентавры - - - - - - - -
  7 Орки     - - - - - - - W
  8 Ящеры    - - - - - W - -"
expect_eq "$(table_rows "$table")" "$expected_rows" "rows of the rich sample"
expect_eq "$(utf8_lines "$table" | sed -n 3,4p)" "Races = 8 Planets = 60 Size = 150
Game : Nebula Turn = 12" "figures and game lines"
[ "$(tail -c 4 "$table" | od -An -tx1 | tr -d ' ')" = "0d0a0d0a" ] ||
  fail "the table does not end with CR LF CR LF"

keys=$(utf8_lines "$home/tumult1.ini" | sed -n 's/^\([^=]*\)=.*/\1/p; s/^\(\[.*\]\)$/\1/p' | tr '\n' ' ')
expect_eq "$keys" "[INFO] Game NumTurn Races Planets Size DateIn [COMMON] Version (c) http e-mail " \
  "settings keys in order"
expect_eq "$(grep -a '^DateIn=' "$home/tumult1.ini" | tr -d '\r' | sed 's/^DateIn=//')" \
  "$(head -1 "$table" | tr -d '\r' | sed 's/^Date=//')" "DateIn is the document's date"
expect_eq "$(grep -a '^Version=' "$home/tumult1.ini" | tr -d '\r')" "Version=1.03   (23.07.2001)" \
  "version setting"

# --print: the document in UTF-8 on stdout, and the same document saved.
cli --print --app-dir "$home/" table "$report"
expect_rc 0 "--print"
expect_eq "$(cat "$work/stdout")" "$(utf8_lines "$table")" "--print shows the saved document"

# Without bombings, Vega's WIPED of Deneb and Zeta's of Altair are not counted.
cli --no-bombing --app-dir "$home" table "$report"
expect_rc 0 "--no-bombing"
expect_eq "$(table_rows "$table" | sed -n '4,5p')" "  4 Vega     - - W - - - - -
  5 Zeta     - - - - - - - -" "rows without bombings"

# A report that comes through a pipe, which cannot be mapped, is read: the same rows.
cli --app-dir "$work/pipe-home" table <(cat "$report")
expect_rc 0 "a report through a pipe"
expect_eq "$(table_rows "$work/pipe-home/Nebula/t12(Nebula).txt")" "$expected_rows" \
  "rows of a report through a pipe"

# The program folder from $TUMULT1_HOME when --app-dir is not given.
rc=0
TUMULT1_HOME="$work/env-home" "$TUMULT_CLI" table "$report" >"$work/stdout" 2>"$work/stderr" || rc=$?
expect_rc 0 "table with TUMULT1_HOME"
expect_file "$work/env-home/Nebula/t12(Nebula).txt" "table under TUMULT1_HOME"

# Two turns of one game side by side in the game folder.
cli --app-dir "$home" table "$SAMPLES/turns/draco_t7.rep"
expect_rc 0 "turn 7"
cli --app-dir "$home" table "$SAMPLES/turns/draco_t8.rep"
expect_rc 0 "turn 8"
expect_file "$home/Draco/t7(Draco).txt" "turn 7 table"
expect_file "$home/Draco/t8(Draco).txt" "turn 8 table"
cmp -s "$home/Draco/t8(Draco).txt" "$home/tumult1.txt" || fail "the last table is not turn 8's"

finish
