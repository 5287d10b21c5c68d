#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1-cli --jobs: tables and merges scanned on several threads give the documents, the battle
# log and the messages of the one-thread run; bad values are usage errors.
source "$(dirname "$0")/e2e_lib.sh"

# make_report FILE TURN SEED LINES: a Cygnus report (cp1251, CR LF) of as many body lines, its
# fire spread over all of them, names in any letter case, Cyrillic among them.
make_report() {
  python3 - "$SAMPLES" "$@" <<'PY'
import random, sys
from pathlib import Path
sys.path.insert(0, sys.argv[1])
from generate import header, roster, write
path, turn, seed, count = sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
rng = random.Random(seed)
races = ["Aquila", "Borea", "Corvus", "Dorado", "Эридан", "Орки"]
def name():
    r = rng.choice(races + ["Nobody"])
    return rng.choice([r, r.upper(), r.lower()])
lines = header("Borea", "Cygnus", turn, "Mon Mar 04 08:30:00 2002", 120, 48, len(races))
lines += roster([(r, "1.50", 6, 20) for r in races])
for i in range(count):
    k = rng.randrange(12)
    if k == 0:
        lines.append(f" {name()}    Kite-1     fires on  {name()}    Raft-2    : 2 shots, damaged")
    elif k == 1:
        lines.append(f" {name()} {name()} planet Tarsis WIPED")
    else:
        lines.append(f"  Planet {i} industry 12.5")
write(Path(path), lines)
PY
}

make_report "$work/big.rep" 5 1 300000
mkdir -p "$work/merge"
for seed in 2 3 4 5 6 7; do make_report "$work/merge/p$seed.rep" 5 "$seed" 30000; done
make_report "$work/merge/p4b.rep" 4 9 3000 # another turn: passed over
printf 'notes\r\n' >"$work/merge/p5b.txt"

# run NAME JOBS COMMAND...: the command in a program folder of its own, what it printed kept with
# that folder's name in it made plain, the tables' dated first line dropped, and the battle log's
# rows but the time of reading.
run() {
  local name=$1 jobs=$2 home="$work/$1"
  shift 2
  mkdir -p "$home"
  cli --app-dir "$home" --jobs "$jobs" "$@"
  expect_rc 0 "$name"
  sed "s|$home|HOME|g" "$work/stdout" >"$home.out"
  sed "s|$home|HOME|g" "$work/stderr" >"$home.err"
  sed 1d "$home/tumult1.txt" >"$home.table"
  log_query "$home/tumult1.sqlite" "SELECT id, game, turn, owner, file_name, sha256 FROM reports
    ORDER BY id; SELECT * FROM fire_events ORDER BY id;
    SELECT * FROM evidence_lines ORDER BY event_id, line" >"$home.log"
}

for command in "table $work/big.rep" "merge $work/merge" "--no-bombing table $work/big.rep"; do
  run one 1 $command
  for jobs in 2 7 64; do
    run "many$jobs" "$jobs" $command
    for part in out err table log; do
      cmp -s "$work/one.$part" "$work/many$jobs.$part" ||
        fail "$command: --jobs $jobs and --jobs 1 differ in $part"
    done
    rm -rf "$work/many$jobs"
  done
  [ -s "$work/one.log" ] || fail "$command: the battle log holds nothing"
  if [ -s "$work/one.err" ]; then fail "$command: a message on stderr, which is no terminal"; fi
  rm -rf "$work/one"
done

# Bad values: a usage error, nothing written.
for value in 0 -1 abc 1025 "" 4x; do
  cli --app-dir "$work/bad" --jobs "$value" table "$work/big.rep"
  expect_rc 2 "--jobs '$value'"
done
cli --app-dir "$work/bad" --jobs
expect_rc 2 "--jobs without a value"
expect_no_file "$work/bad/tumult1.txt" "a table after a usage error"

finish
