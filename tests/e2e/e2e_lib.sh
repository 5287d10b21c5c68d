# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every *_test.sh script: a fresh folder removed on exit, ways to run tumult1-cli and
# keep what it printed, checks that name what failed, the turn reports the tests write, and the
# queries of JSON, of the battle log and of digests the scripts share. Needs TUMULT_CLI and
# SAMPLES.
set -euo pipefail
: "${TUMULT_CLI:?the tumult1-cli to test}" "${SAMPLES:?the samples folder}"
unset TUMULT1_HOME
# The messages and text answers in English, the texts' own language, whatever the caller's
# locale: a test of another language names it (language_test.sh).
unset LC_ALL
export LC_MESSAGES=C.UTF-8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# cli ARGS...: runs tumult1-cli; its exit status in $rc, stdout in $work/stdout, stderr in
# $work/stderr.
cli() {
  rc=0
  "$TUMULT_CLI" "$@" >"$work/stdout" 2>"$work/stderr" || rc=$?
}

expect_rc() {
  [ "$rc" -eq "$1" ] || fail "$2: exit status $rc, expected $1 (stderr: $(cat "$work/stderr"))"
}

expect_eq() {
  [ "$1" = "$2" ] || fail "$3: got [$1], expected [$2]"
}

expect_file() {
  [ -f "$1" ] || fail "$2: no file $1"
}

expect_no_file() {
  [ ! -e "$1" ] || fail "$2: $1 should not exist"
}

# expect_message TEXT WHAT: the last cli's stderr holds TEXT.
expect_message() {
  grep -qF -- "$1" "$work/stderr" || fail "$2: stderr lacks [$1]: $(cat "$work/stderr")"
}

# cli_as_nobody ARGS...: as cli, but run as nobody when the tests run as root, who reads and
# lists every file: so a file that may not be read is one to tumult1-cli. The folders nobody
# must pass through are the caller's to open.
cli_as_nobody() {
  if [ "$(id -u)" -ne 0 ]; then
    cli "$@"
    return
  fi
  rc=0
  setpriv --reuid=65534 --regid=65534 --clear-groups "$TUMULT_CLI" "$@" >"$work/stdout" \
    2>"$work/stderr" || rc=$?
}

# expect_json WHAT PYTHON [ARG...]: the Python statements run on the JSON the last cli printed,
# parsed as doc, with the ARGs in args; JSON that does not parse or a failed assertion fails WHAT.
expect_json() {
  local what=$1 code=$2
  shift 2
  python3 - "$work/stdout" "$code" "$@" <<'PY' || fail "$what: $(head -c 2000 "$work/stdout")"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
args = sys.argv[3:]
exec(sys.argv[2])
PY
}

# json_value FILE EXPRESSION: the Python expression on the JSON in FILE (parsed as doc), printed;
# a list printed as its items between blanks.
json_value() {
  python3 - "$1" "$2" <<'PY'
import json, sys
value = eval(sys.argv[2], {"doc": json.load(open(sys.argv[1], encoding="utf-8"))})
print(*value if isinstance(value, list) else [value])
PY
}

# log_query LOG SQL: the battle log's answer (sqlite3), one row a line, columns joined by "|".
log_query() {
  sqlite3 -batch "$1" "$2"
}

# digest FILE: the SHA-256 of FILE's bytes, in hexadecimal.
digest() {
  sha256sum "$1" | cut -d' ' -f1
}

# write_report FILE GAME TURN RACE... [-- LINE...]: a turn report of GAME at TURN in the game's
# layout, as samples/generate.py writes its reports (cp1251, CR LF; Vega's, dated 5 August
# 2001): the header, a "Status of Players" of the races, then the LINEs as its body. Texts in
# UTF-8.
write_report() {
  python3 - "$SAMPLES" "$@" <<'PY'
import sys
from pathlib import Path
sys.path.insert(0, sys.argv[1])
from generate import header, roster, write
path, game, turn, *rest = sys.argv[2:]
races, body = (rest[:rest.index("--")], rest[rest.index("--") + 1:]) if "--" in rest else (rest, [])
lines = header("Vega", game, turn, "Sun Aug 05 21:14:07 2001", 150, 60, len(races))
write(Path(path), lines + roster([(race, "1.00", 3, 10) for race in races]) + body)
PY
}

# A cp1251 CR LF file as UTF-8 lines.
utf8_lines() {
  iconv -f cp1251 -t utf-8 "$1" | tr -d '\r'
}

# The rows of a saved war table: the lines between the rule of "-" and the next rule of "=".
table_rows() {
  utf8_lines "$1" | awk '/^-+$/ { on = 1; next } /^=+$/ { if (on) exit } on'
}

# The generated game Sirius (samples/generate.py --game-history) written into $work/game, and
# every processed turn's report made into a table in the program folder $work/app (the gap's
# reports are never read). Sets game, app and facts (the generator's sirius.json).
make_sirius_tables() {
  game="$work/game"
  app="$work/app"
  python3 "$SAMPLES/generate.py" --game-history "$game"
  facts="$game/sirius.json"
  local turn report
  for turn in $(json_value "$facts" 'doc["processed"]'); do
    report=$(json_value "$facts" "doc[\"reports\"][\"$turn\"]")
    cli --app-dir "$app" table "$game/$report"
    expect_rc 0 "table of turn $turn"
  done
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
