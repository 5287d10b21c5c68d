#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a DESTDIR and checks what lands there: the programs, the menu entry
# (valid for desktop-file-validate), the icons and manuals that man can render, the software
# centre's entry (valid for appstreamcli); then makes the Debian package with cpack and lets
# lintian check it: no error allowed.
set -euo pipefail
build=$1
source=$(cd "$(dirname "$0")/.." && pwd)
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
expect share/man/man1/tumult1.1.gz
expect share/man/man1/tumult1-cli.1.gz
expect share/man/ru/man1/tumult1.1.gz
expect share/man/ru/man1/tumult1-cli.1.gz
expect share/locale/ru/LC_MESSAGES/tumult1.mo
expect share/doc/tumult1/copyright
expect share/doc/tumult1/changelog.gz
metainfo=share/metainfo/invalid.tumultor.tumult1.metainfo.xml
expect "$metainfo"
expect share/bash-completion/completions/tumult1-cli

desktop-file-validate "$root/usr/share/applications/tumult1.desktop" || fail=1
grep -q '^Name\[ru\]=' "$root/usr/share/applications/tumult1.desktop" || { echo "no Russian name"; fail=1; }
for page in tumult1 tumult1-cli; do
  out=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>&1)
  for section in NAME SYNOPSIS FILES "EXIT STATUS"; do
    grep -q "^$section" <<<"$out" || { echo "$page.1: no $section section"; fail=1; }
  done
  out=$(MANWIDTH=80 man -l "$root/usr/share/man/ru/man1/$page.1.gz" 2>&1)
  for section in ИМЯ СИНТАКСИС ФАЙЛЫ "КОД ВОЗВРАТА"; do
    grep -q "^$section" <<<"$out" || { echo "ru/$page.1: no $section section"; fail=1; }
  done
done
# The installed program finds its Russian texts beside it, with no Russian locale installed.
out=$(LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8 "$root/usr/bin/tumult1-cli" --bogus 2>&1 || true)
grep -qF "неизвестный параметр --bogus" <<<"$out" || { echo "installed tumult1-cli is not Russian"; fail=1; }
"$root/usr/bin/tumult1-cli" --version >/dev/null || { echo "installed tumult1-cli does not run"; fail=1; }
# The installed program loads its PNG writer from the package's own folder, not the build tree.
png="$root/war.png"
table=$("$root/usr/bin/tumult1-cli" --app-dir "$root/app" table "$source/samples/nebula_t12.rep") &&
  "$root/usr/bin/tumult1-cli" graph "$table" "$png" &&
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  { echo "installed tumult1-cli writes no PNG"; fail=1; }

# The metainfo's links lead to the build's home page, which need not exist (the default is a
# reserved .invalid name): everything but the links is checked, the menu entry it names too.
appstreamcli validate-tree --no-net "$root" || { echo "metainfo: not valid"; fail=1; }
for element in '<p xml:lang="ru">' '<caption xml:lang="ru">' '<image>https://'; do
  grep -qF "$element" "$root/usr/$metainfo" || { echo "metainfo: no $element"; fail=1; }
done

command -v lintian >/dev/null || "$source/tools/install-packages"
cpack --config "$build/CPackConfig.cmake" -B "$root/package" >/dev/null
deb=("$root"/package/tumult1_*.deb)
# Warnings are shown, errors fail; lintian's note about running as root goes to stderr.
status=0
findings=$(lintian --fail-on error "${deb[0]}" 2>/dev/null) || status=$?
[ -z "$findings" ] || echo "$findings"
grep -q '^E:' <<<"$findings" && fail=1
[ "$status" = 0 ] || { echo "lintian: status $status on ${deb[0]##*/}"; fail=1; }
[ "$fail" = 0 ] && echo "install: all files in place"
exit "$fail"
