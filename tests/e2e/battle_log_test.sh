#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The battle log: a merge of three reports of one turn recorded with their fire and its lines,
# a report read again replacing its record, a log that cannot be written, and explain.
source "$(dirname "$0")/e2e_lib.sh"

home="$work/home"
log="$home/tumult1.sqlite"
mkdir -p "$home/JoinRep"
cp "$SAMPLES"/merge/*.rep "$home/JoinRep/"
# Borea fires on Aquila four times more, after the report's end: five lines, the first three
# kept as evidence.
borea="$home/JoinRep/borea.rep"
borea_lines=$(wc -l <"$borea")
for i in 1 2 3 4; do printf ' Borea  Raft-%d  fires on  aquila  Kite-1 : hit\r\n' "$i" >>"$borea"; done

cli --app-dir "$home" merge
expect_rc 0 "merge of three reports of turn 5 (and one of turn 4)"
table="$home/Cygnus/t5(Cygnus).txt"
expect_file "$table" "merge"
expected_reports="Cygnus|5|Aquila|aquila.rep|$(digest "$home/JoinRep/aquila.rep")
Cygnus|5|Borea|borea.rep|$(digest "$borea")
Cygnus|5|Dorado|dorado.rep|$(digest "$home/JoinRep/dorado.rep")"
expect_eq "$(log_query "$log" "SELECT game, turn, owner, file_name, sha256 FROM reports
  ORDER BY file_name")" \
  "$expected_reports" "the reports of the merge"
events="SELECT r.file_name, e.shooter, e.target, e.kind, e.counted, e.lines,
  (SELECT group_concat(line) FROM (SELECT line FROM evidence_lines WHERE event_id = e.id ORDER BY line))
  FROM fire_events e JOIN reports r ON r.id = e.report_id ORDER BY r.file_name, e.shooter, e.target, e.kind"
expected_events="aquila.rep|Aquila|Borea|battle|1|1|17
aquila.rep|Corvus|Aquila|battle|1|1|18
borea.rep|Borea|Aquila|battle|1|5|17,$((borea_lines + 1)),$((borea_lines + 2))
borea.rep|Эридан|Borea|bombing|1|1|18
dorado.rep|Dorado|Corvus|battle|1|1|17
dorado.rep|Эридан|Dorado|battle|1|1|18"
expect_eq "$(log_query "$log" "$events")" "$expected_events" "the fire events and their lines"
# Each evidence line is the report's line of that number, in UTF-8, without its line end.
while IFS='|' read -r file line text; do
  expect_eq "$text" "$(utf8_lines "$home/JoinRep/$file" | sed -n "${line}p")" "$file line $line"
done < <(log_query "$log" "SELECT r.file_name, l.line, l.text FROM evidence_lines l
  JOIN fire_events e ON e.id = l.event_id JOIN reports r ON r.id = e.report_id")
expect_eq "$(log_query "$log" "PRAGMA user_version")" "4" "the schema version"

# One of them read again, bombings off: its record replaced, nothing doubled.
cli --app-dir "$home" --no-bombing table "$borea"
expect_rc 0 "borea.rep again"
expect_eq "$(log_query "$log" "SELECT COUNT(*), COUNT(DISTINCT sha256) FROM reports")" "3|3" \
  "no double report"
expect_eq "$(log_query "$log" "$events" | grep '^borea')" \
  "borea.rep|Borea|Aquila|battle|1|5|17,$((borea_lines + 1)),$((borea_lines + 2))
borea.rep|Эридан|Borea|bombing|0|1|18" "borea's events, the bombing not counted"
expect_eq "$(log_query "$log" "SELECT COUNT(*) FROM fire_events")" "6" "no double events"

# explain, parsed: Borea's fire on Aquila in turn 5, names in any letter case.
cli --app-dir "$home" explain Cygnus 5 BOREA aquila --json
expect_rc 0 "explain Borea on Aquila"
expect_json "explain JSON" "
assert doc['game'] == 'Cygnus' and doc['turn'] == 5, doc
assert doc['shooter'] == 'Borea' and doc['target'] == 'Aquila' and doc['mark'] == 'W', doc
assert len(doc['sources']) == 1, doc
s = doc['sources'][0]
assert s['report'] == 'borea.rep' and s['sha256'] == '$(digest "$borea")', s
assert s['owner'] == 'Borea', s
assert s['kind'] == 'battle' and s['counted'] is True and s['lines'] == 5, s
assert [e['line'] for e in s['evidence']] == [17, $((borea_lines + 1)), $((borea_lines + 2))], s
assert s['evidence'][1]['text'] == ' Borea  Raft-1  fires on  aquila  Kite-1 : hit', s
assert set(doc) == {'game', 'turn', 'shooter', 'target', 'mark', 'sources'}, doc
assert set(s) == {'report', 'sha256', 'owner', 'kind', 'counted', 'lines', 'evidence'}, s"
# A Cyrillic name, asked in small letters; the bombing the last run did not count.
cli --app-dir "$home" explain --json Cygnus 5 эридан borea
expect_rc 0 "explain Эридан on Borea"
expect_json "explain JSON" "
assert doc['shooter'] == 'Эридан' and doc['mark'] == '-', doc
kinds = [(s['kind'], s['counted'], s['evidence'][0]['line']) for s in doc['sources']]
assert kinds == [('bombing', False, 18)], doc"
cli --app-dir "$home" explain Cygnus 5 Эридан Borea
expect_rc 0 "explain in text"
grep -q "not counted" "$work/stdout" || fail "the text says the bombing was not counted"
# No fire and no mark "W": nothing to show.
cli --app-dir "$home" explain Cygnus 5 Aquila Dorado --json
expect_rc 1 "explain a pair without fire"
expect_eq "$(cat "$work/stdout")" "" "nothing on stdout"
# A table of a turn no report of which was read here: the mark from the table alone.
other="$work/other"
mkdir -p "$other/Cygnus"
cp "$table" "$other/Cygnus/"
cli --app-dir "$other" explain Cygnus 5 Borea Aquila --json
expect_rc 0 "explain from a table alone"
expect_json "explain JSON" "assert doc['mark'] == 'W' and doc['sources'] == [], doc"
cli --app-dir "$other" explain Cygnus 5 Borea Aquila
grep -q "table alone" "$work/stdout" || fail "the text says the mark comes from the table alone"
# The log without the table: mark null.
rm "$table"
cli --app-dir "$home" explain Cygnus 5 Dorado Corvus --json
expect_rc 0 "explain without the table"
expect_json "explain JSON" "
assert doc['mark'] is None and doc['sources'][0]['report'] == 'dorado.rep', doc"
cli --app-dir "$home" explain Cygnus 5 Dorado
expect_rc 2 "explain without TARGET"
cli --app-dir "$home" explain Cygnus five Dorado Corvus
expect_rc 2 "explain with a TURN that is no number"
cli --app-dir "$home" explain Cygnus 5 Dorado Corvus --yaml
expect_rc 2 "explain with an unknown option"

# A report saved again as UTF-8: the SHA-256 of its bytes as on disk, its lines as they read.
utf8_home="$work/utf8"
iconv -f cp1251 -t utf-8 "$SAMPLES/nebula_t12.rep" >"$work/nebula_utf8.rep"
cli --app-dir "$utf8_home" table "$work/nebula_utf8.rep"
expect_rc 0 "a UTF-8 report"
log="$utf8_home/tumult1.sqlite"
expect_eq "$(log_query "$log" "SELECT sha256 FROM reports")" "$(digest "$work/nebula_utf8.rep")" \
  "the SHA-256 of the UTF-8 file"
expect_eq "$(log_query "$log" "SELECT l.line, l.text FROM evidence_lines l JOIN fire_events e
  ON e.id = l.event_id WHERE e.shooter = 'Орки'")" \
  "$(grep -n 'Орки .*fires on' "$work/nebula_utf8.rep" | tr -d '\r' | sed 's/:/|/')" \
  "a Cyrillic line of the UTF-8 report"
log="$home/tumult1.sqlite"

# A log that cannot be written (a folder in its place): the table saved all the same, exit 3.
broken="$work/broken"
mkdir -p "$broken/tumult1.sqlite"
cli --app-dir "$broken" table "$SAMPLES/nebula_t12.rep"
expect_rc 3 "table with an unwritable log"
expect_file "$broken/Nebula/t12(Nebula).txt" "the table of a run whose log failed"
expect_eq "$(cat "$work/stdout")" "$broken/Nebula/t12(Nebula).txt" "the table's path on stdout"
grep -q "^tumult1-cli: Unable to write to $broken/tumult1.sqlite: ." "$work/stderr" ||
  fail "the log's failure message: $(cat "$work/stderr")"
mkdir -p "$broken/JoinRep"
cp "$SAMPLES"/merge/*.rep "$broken/JoinRep/"
cli --app-dir "$broken" merge
expect_rc 3 "merge with an unwritable log"
expect_file "$broken/Cygnus/t5(Cygnus).txt" "the table of a merge whose log failed"
cli --app-dir "$broken" explain Cygnus 5 Borea Aquila
expect_rc 3 "explain with an unreadable log"

# A run that writes no table writes no log.
empty="$work/empty"
printf 'no report\r\n' >"$work/notes.txt"
cli --app-dir "$empty" table "$work/notes.txt"
expect_rc 1 "a file that is no report"
expect_no_file "$empty/tumult1.sqlite" "a run without a table"
finish
