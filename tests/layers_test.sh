#!/usr/bin/env bash
# The layers stay as drawn: lib < core < ui < app. A source file under one of those folders may
# include a project header of its own layer or a lower one only, and nothing below ui/ includes
# Qt. tests/, bench/ and fuzz/ may include anything. Usage: layers_test.sh SOURCE_ROOT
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

project_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z]+)/'
qt_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q'
failures=0
while IFS= read -r -d '' file; do
  layer=${file%%/*}
  own=$(rank "$layer")
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ $project_include ]]; then
      target=${BASH_REMATCH[1]}
      theirs=$(rank "$target")
      if ((theirs > own)); then
        echo "$file:$number: $layer/ includes a header of $target/, a higher layer" >&2
        failures=$((failures + 1))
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
