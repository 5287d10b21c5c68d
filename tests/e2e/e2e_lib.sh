# Sourced by the *_test.sh scripts: a fresh folder removed on exit, a way to run tumult1-cli and
# keep what it printed, and checks that name what failed. Needs TUMULT_CLI and SAMPLES.
set -euo pipefail
: "${TUMULT_CLI:?the tumult1-cli to test}" "${SAMPLES:?the samples folder}"
unset TUMULT1_HOME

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
  for turn in $(python3 -c 'import json,sys; print(*json.load(open(sys.argv[1]))["processed"])' \
    "$facts"); do
    report=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["reports"][sys.argv[2]])' \
      "$facts" "$turn")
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
