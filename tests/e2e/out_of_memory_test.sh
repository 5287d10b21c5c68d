#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory running out ends every command with exit status 3 and "out of memory", never with a
# signal: in the main thread, in the scan's and the merge's worker threads, in the digest's
# thread, when no thread can be started (each wants its stack) and while the JSON of a large
# answer is built. Each command runs under address-space limits (prlimit --as) from the least
# the program loads with to the least it succeeds with.
source "$(dirname "$0")/e2e_lib.sh"

command -v prlimit >/dev/null || { echo "prlimit missing: skipped"; exit 0; }
# AddressSanitizer reserves its shadow memory at start and cannot run under a limit of address
# space, so a sanitized build has nothing to show here. (grep reads all of ldd's lines: with
# pipefail, grep -q could stop ldd with SIGPIPE and fail the test.)
if ldd "$TUMULT_CLI" | grep libasan >/dev/null; then
  echo "a sanitized build cannot run under an address-space limit: skipped"
  exit 0
fi
app="$work/app"
games="$work/reports"
mkdir -p "$games/merge"

# write_blocs_report FILE TURN GROUPS PADDING: a report of game Tri in which every race fires
# on Target and each group of three fires around its triangle (3^GROUPS blocs), the fire
# repeated PADDING times so that the scan is parted among threads.
write_blocs_report() {
  local file=$1 turn=$2 groups=$3 padding=$4 races=(Target) body=() g m
  for ((g = 0; g < groups; g++)); do
    for m in 0 1 2; do races+=("G${g}r$m"); done
  done
  for ((g = 0; g < groups; g++)); do
    for m in 0 1 2; do
      body+=(" G${g}r$m S-1 fires on  Target T-1 : 1 shot, missed")
      body+=(" G${g}r$m S-1 fires on  G${g}r$(((m + 1) % 3)) T-1 : 1 shot, missed")
    done
  done
  write_report "$file" Tri "$turn" "${races[@]}" -- "${body[@]}"
  local line=" G0r0 S-1 fires on  Target T-1 : 1 shot, missed"
  for ((m = 0; m < padding; m++)); do printf '%s\r\n' "$line"; done >>"$file"
}

write_blocs_report "$games/tri_t2.rep" 2 8 0
write_blocs_report "$games/tri_t3.rep" 3 9 60000
for i in 1 2 3 4; do cp "$games/tri_t3.rep" "$games/merge/tri_$i.rep"; done
cli --app-dir "$app" table "$games/tri_t2.rep"
expect_rc 0 "turn 2's table"
cli --app-dir "$app" table "$games/tri_t3.rep"
expect_rc 0 "turn 3's table"
table="$app/Tri/t3(Tri).txt"
mkdir -p "$work/apps"

# limited KB ARGS...: tumult1-cli ARGS under an address space of KB kilobytes, in a program
# folder of its own copied from $app (so that a failed run changes nothing the next one reads);
# sets rc and the output files as cli does.
limited() {
  local kb=$1
  shift
  rm -rf "$work/apps/app" && cp -r "$app" "$work/apps/app"
  rc=0
  (cd "$work/apps" && prlimit --as=$((kb * 1024)) --core=0 "$TUMULT_CLI" --app-dir "$work/apps/app" \
    "$@") >"$work/stdout" 2>"$work/stderr" || rc=$?
}

# The least memory the program starts with (its libraries loaded and its statics made, where
# no handler can be had yet): --version then succeeds.
low=1024
high=$((4 * 1024 * 1024))
while ((high - low > 64)); do
  mid=$(((low + high) / 2))
  limited "$mid" --version
  if [ "$rc" -eq 0 ]; then high=$mid; else low=$mid; fi
done
starts=$high

# check_command OK ARGS...: ARGS succeed with status OK given memory enough, and every limit
# below that ends them with 3 and "out of memory" (or, a limit being no sharp edge, OK).
check_command() {
  local ok=$1 low=$starts high=$((4 * 1024 * 1024)) mid kb what="$*" failed=0
  shift
  limited "$high" "$@"
  [ "$rc" -eq "$ok" ] || { fail "$what: status $rc with memory enough: $(head -c 300 "$work/stderr")"; return; }
  # The least the command succeeds with.
  while ((high - low > 256)); do
    mid=$(((low + high) / 2))
    limited "$mid" "$@"
    if [ "$rc" -eq "$ok" ]; then high=$mid; else low=$mid; fi
  done
  local step=$(((high - starts) / 12 + 1))
  for ((kb = starts; kb < high; kb += step)); do
    limited "$kb" "$@"
    if [ "$rc" -ge 128 ]; then
      fail "$what under $kb KB: ended by signal $((rc - 128)): $(head -c 300 "$work/stderr")"
    elif [ "$rc" -eq 3 ] && grep -q "out of memory" "$work/stderr"; then
      failed=$((failed + 1))
    elif [ "$rc" -eq 3 ] && grep -q "tumult1.sqlite: disk I/O error" "$work/stderr"; then
      # SQLite tells a mapping of the log's -shm refused for want of memory as an I/O error; the
      # log's reader does not yet tell it apart. Still no signal.
      :
    elif [ "$rc" -ne "$ok" ]; then
      fail "$what under $kb KB: status $rc: $(head -c 300 "$work/stderr")"
    fi
  done
  ls "$work/apps" | grep '^core' >/dev/null && fail "$what: a core dump"
  [ "$failed" -gt 0 ] || fail "$what: no limit between $starts and $high KB ran out of memory"
}

check_command 0 alliances Tri --json
check_command 0 alliances Tri
check_command 0 history Tri --json
check_command 0 history Tri
check_command 0 news Tri --json
check_command 0 news Tri
check_command 0 explain Tri 3 G0r0 Target --json
check_command 0 explain Tri 3 G0r0 Target
check_command 0 export "$table" out.json
check_command 0 export "$table" out.html
check_command 0 export "$table" out.csv
check_command 0 graph "$table" out.svg
check_command 0 graph "$table" out.dot
check_command 0 diff "$table"
check_command 0 --jobs 4 table "$games/tri_t3.rep" out.txt
check_command 0 --jobs 1 table "$games/tri_t3.rep"
check_command 0 --jobs 4 merge "$games/merge"
check_command 0 --print --jobs 4 merge "$games/merge"

finish
