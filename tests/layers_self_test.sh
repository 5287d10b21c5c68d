#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# layers_test.sh itself: it passes a tree that keeps the layers and fails each kind of breach.
set -euo pipefail
check=$(dirname "$0")/layers_test.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree() {
  rm -rf "$work/src"
  mkdir -p "$work/src"/{lib,core/log,core/picture,core/export,ui,app/cli}
  printf '#include "lib/a.h"\n' >"$work/src/core/b.cpp"
  printf '#include "core/b.h"\n#include "core/log/f.h"\n' >"$work/src/core/log/f.cpp"
  printf '#include "core/log/f.h"\n#include "core/picture/g.h"\n' >"$work/src/core/export/h.cpp"
  printf '#include "core/b.h"\n#include <QWidget>\n' >"$work/src/ui/c.cpp"
  printf '#include "ui/c.h"\n' >"$work/src/app/cli/d.cpp"
}

tree
bash "$check" "$work/src" 2>/dev/null || { echo "FAIL: a tree that keeps the layers fails" >&2; exit 1; }

breaches=(
  'lib/a.cpp|#include "core/b.h"'
  'core/b.h|  #  include "ui/c.h"'
  'ui/c.h|#include "app/cli/d.h"'
  'core/e.cpp|#include <QString>'
  'core/log/f.cpp|#include "core/picture/g.h"'
  'core/b.cpp|#include "core/log/f.h"'
  'core/picture/g.cpp|#include "core/export/h.h"'
  'core/nowhere/i.cpp|#include "core/log/f.h"'
)
for breach in "${breaches[@]}"; do
  tree
  mkdir -p "$(dirname "$work/src/${breach%%|*}")"
  printf '%s\n' "${breach#*|}" >>"$work/src/${breach%%|*}"
  if bash "$check" "$work/src" 2>/dev/null; then
    echo "FAIL: not caught: ${breach}" >&2
    exit 1
  fi
done
