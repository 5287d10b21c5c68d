#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers stay as drawn: lib < core < ui < app. A source file under one of those folders may
# include a project header of its own layer or a lower one only, and nothing below ui/ includes
# Qt. Within core/, each part (a folder of its own) may include its own headers, those of the
# parts it uses (below) and what all parts share (the files directly in core/); those shared
# files use no part. tests/, bench/ and fuzz/ may include anything. Usage: layers_test.sh SOURCE_ROOT
set -euo pipefail
root=${1:?the source root}
cd "$root"

rank() {
  case $1 in
    lib) echo 0 ;;
    core) echo 1 ;;
    ui) echo 2 ;;
    app) echo 3 ;;
    *) echo -1 ;;
  esac
}

# The parts of core/ and the parts each may use.
declare -A part_uses=(
  [workspace]=""
  [table]="workspace"
  [log]="workspace"
  [scan]="log workspace"
  [run]="table scan log workspace"
  [strength]="log"
  [game]="table log strength"
  [picture]="game table strength"
  [export]="picture game log table strength"
  [import]="run table scan log workspace"
)

# The part of core/ that a path below core/ (file or include) belongs to; "shared" for core/ itself.
part_of() {
  local rest=${1#core/}
  if [[ $rest == */* ]]; then echo "${rest%%/*}"; else echo shared; fi
}

# Whether part $1 may include a header of part $2.
part_may_use() {
  [[ $1 == "$2" || $2 == shared ]] && return 0
  [[ $1 == shared ]] && return 1
  [[ -v part_uses[$1] ]] || return 1
  [[ " ${part_uses[$1]} " == *" $2 "* ]]
}

project_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"(([a-z]+)/[^"]*)"'
qt_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q'
failures=0
while IFS= read -r -d '' file; do
  layer=${file%%/*}
  own=$(rank "$layer")
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ $project_include ]]; then
      header=${BASH_REMATCH[1]}
      target=${BASH_REMATCH[2]}
      theirs=$(rank "$target")
      if ((theirs > own)); then
        echo "$file:$number: $layer/ includes a header of $target/, a higher layer" >&2
        failures=$((failures + 1))
      elif [[ $layer == core && $target == core ]]; then
        mine=$(part_of "$file")
        used=$(part_of "$header")
        if [[ $mine != shared && ! -v part_uses[$mine] ]]; then
          echo "$file:$number: core/$mine/ is no part the layers know" >&2
          failures=$((failures + 1))
        elif ! part_may_use "$mine" "$used"; then
          echo "$file:$number: core part $mine includes $header, of part $used, which it may not use" >&2
          failures=$((failures + 1))
        fi
      fi
    elif ((own < 2)) && [[ $text =~ $qt_include ]]; then
      echo "$file:$number: $layer/ includes Qt" >&2
      failures=$((failures + 1))
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find lib core ui app -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -print0)

if ((failures > 0)); then
  echo "$failures include(s) against the layers" >&2
  exit 1
fi
