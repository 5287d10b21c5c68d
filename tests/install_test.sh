#!/usr/bin/env bash
# Installs the build into a DESTDIR and checks what lands there: the programs, the menu entry
# (valid for desktop-file-validate), the icons and manuals that man can render.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
fail=0
expect() { [ -e "$root/usr/$1" ] || { echo "missing: /usr/$1"; fail=1; }; }
expect bin/tumult1-cli
if grep -q '^TUMULT_BUILD_UI:BOOL=ON' "$build/CMakeCache.txt"; then expect bin/tumult1; fi
expect share/applications/tumult1.desktop
expect share/icons/hicolor/scalable/apps/tumult1.svg
expect share/icons/hicolor/48x48/apps/tumult1.png
expect share/man/man1/tumult1.1
expect share/man/man1/tumult1-cli.1
expect share/bash-completion/completions/tumult1-cli

desktop-file-validate "$root/usr/share/applications/tumult1.desktop" || fail=1
grep -q '^Name\[ru\]=' "$root/usr/share/applications/tumult1.desktop" || { echo "no Russian name"; fail=1; }
for page in tumult1 tumult1-cli; do
  out=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1" 2>&1)
  for section in NAME SYNOPSIS FILES "EXIT STATUS"; do
    grep -q "^$section" <<<"$out" || { echo "$page.1: no $section section"; fail=1; }
  done
done
"$root/usr/bin/tumult1-cli" --version >/dev/null || { echo "installed tumult1-cli does not run"; fail=1; }
[ "$fail" = 0 ] && echo "install: all files in place"
exit "$fail"
