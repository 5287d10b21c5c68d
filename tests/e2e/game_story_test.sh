#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole story of the generated game Sirius (samples/generate.py --game-history): its reports
# made into tables, then explain, news, export (JSON and HTML) and graph checked by
# tests/e2e/game_story.py against what the generator's rosters, events and report files say.
source "$(dirname "$0")/e2e_lib.sh"

make_sirius_tables

python3 "$(dirname "$0")/game_story.py" "$TUMULT_CLI" "$app" "$game" "$SAMPLES" "$work" ||
  fail "the story of Sirius"

# A battle log that cannot be read (a folder in its place): the exports that tell the evidence
# are written without it and the run says why (a file error); the matrix and the drawings need
# no log.
broken="$work/broken"
mkdir -p "$broken/tumult1.sqlite"
cp -r "$app/Sirius" "$broken/"
for format in json html; do
  cli --app-dir "$broken" export "$broken/Sirius/t8(Sirius).txt" "$work/broken.$format"
  expect_rc 3 "export .$format with an unreadable log"
  expect_message "Unable to read $broken/tumult1.sqlite: the log is a folder" "the log's message"
  expect_file "$work/broken.$format" "export .$format with an unreadable log"
done
[ "$(json_value "$work/broken.json" 'len(doc["wars"])')" -gt 0 ] || fail "the export's wars"
expect_eq "$(json_value "$work/broken.json" 'sum(len(w["sources"]) for w in doc["wars"])')" 0 \
  "no evidence without the log"
cli --app-dir "$broken" export "$broken/Sirius/t8(Sirius).txt" "$work/broken.csv"
expect_rc 0 "export .csv with an unreadable log"
cli --app-dir "$broken" graph "$broken/Sirius/t8(Sirius).txt" "$work/broken.svg"
expect_rc 0 "graph with an unreadable log"
grep -q 'data-blocs=' "$work/broken.svg" || fail "graph with an unreadable log: no blocs"

finish
