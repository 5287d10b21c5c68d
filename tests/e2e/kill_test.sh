#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1-cli killed at random moments while it works and saves, and two runs on one folder at
# once: every table, last table, settings file and battle log is always the old one or the new
# one, whole.
source "$(dirname "$0")/e2e_lib.sh"

home="$work/home"
table="$home/Nebula/t12(Nebula).txt"
# A report long enough that a run takes a while: the rich sample and many lines of no interest.
report="$work/long.rep"
{
  cat "$SAMPLES/nebula_t12.rep"
  awk 'BEGIN { for (i = 0; i < 400000; i++) printf " Transport %d of Vega on orbit : P0042\r\n", i }'
} >"$report"

# The two versions of each file, without the lines that hold the time of the run. With the
# bombings counted and without, the same report gives two different tables of one name.
strip_dates() { grep -av -e '^Date=' -e '^DateIn=' "$1" || true; }
# The battle log's reports and their fire, without the time they were read. The bombings of the
# two versions differ in whether they were counted.
log_content() {
  log_query "$home/tumult1.sqlite" "SELECT r.file_name, r.sha256, e.shooter, e.target, e.kind,
    e.counted, e.lines FROM reports r JOIN fire_events e ON e.report_id = r.id
    ORDER BY r.id, e.id" 2>&1
}
versions="$work/versions"
mkdir -p "$versions"
for variant in old new; do
  flags=()
  [ "$variant" = new ] && flags=(--no-bombing)
  cli --app-dir "$home" "${flags[@]}" table "$report"
  expect_rc 0 "the $variant run"
  strip_dates "$table" >"$versions/table.$variant"
  strip_dates "$home/tumult1.ini" >"$versions/ini.$variant"
  log_content >"$versions/log.$variant"
done
cmp -s "$versions/table.old" "$versions/table.new" && fail "the two runs give the same table"
cmp -s "$versions/log.old" "$versions/log.new" && fail "the two runs give the same battle log"
grep -q '^long\.rep|' "$versions/log.old" || fail "the battle log lacks the report: $(cat "$versions/log.old")"

whole() {  # whole FILE KIND: FILE is one of the two versions of KIND
  local stripped="$work/stripped"
  strip_dates "$1" >"$stripped"
  cmp -s "$stripped" "$versions/$2.old" || cmp -s "$stripped" "$versions/$2.new"
}
check_files() {
  whole "$table" table || fail "$1: the table is torn"
  whole "$home/tumult1.txt" table || fail "$1: the last table is torn"
  whole "$home/tumult1.ini" ini || fail "$1: the settings file is torn"
  cmp -s "$table" "$home/tumult1.txt" || [ "$2" = may-differ ] ||
    fail "$1: the table and the last table differ"
  local integrity
  integrity=$(log_query "$home/tumult1.sqlite" "PRAGMA integrity_check" 2>&1)
  [ "$integrity" = ok ] || fail "$1: the battle log is damaged: $integrity"
  local content
  content=$(log_content)
  [ "$content" = "$(cat "$versions/log.old")" ] || [ "$content" = "$(cat "$versions/log.new")" ] ||
    fail "$1: the battle log is neither the old nor the new one: $content"
}

# How long one run takes, in microseconds, so the kills fall over the whole of it.
start=$(date +%s%N)
"$TUMULT_CLI" --app-dir "$home" table "$report" >/dev/null
duration=$((($(date +%s%N) - start) / 1000))

kills=100
for ((round = 1; round <= kills; round++)); do
  flags=()
  ((round % 2)) && flags=(--no-bombing)
  "$TUMULT_CLI" --app-dir "$home" "${flags[@]}" table "$report" >/dev/null 2>&1 &
  pid=$!
  delay=$((RANDOM * 32768 + RANDOM))
  delay=$((delay % (duration * 12 / 10 + 1)))
  sleep "$(printf '0.%06d' "$delay")"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # A kill between the two saves leaves the table new and the last table old: both whole.
  check_files "kill $round after ${delay} us" may-differ
done

for ((round = 1; round <= 20; round++)); do
  "$TUMULT_CLI" --app-dir "$home" table "$report" >/dev/null 2>&1 &
  first=$!
  "$TUMULT_CLI" --app-dir "$home" --no-bombing table "$report" >/dev/null 2>&1 &
  second=$!
  wait "$first" "$second" || fail "concurrent round $round: a run failed"
  check_files "concurrent round $round" may-differ
done

echo "$kills kills over runs of ${duration} us, 20 concurrent pairs;" \
  "temporary files left by killed runs: $(find "$home" -name '.*.tmp' | wc -l)"
finish
