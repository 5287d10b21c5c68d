#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exported page in a real browser: Debian's chromium, headless, renders the HTML export of
# an 8-race and a 254-race table; the DOM it builds must hold the war table's cells and the
# graph's war lines as the tables say (tests/e2e/war_tables.py), and the page must log nothing
# to the console, in English and in Russian (--lang ru: its lang attribute and headings).
# A page that does log shows that the console is really heard.
source "$(dirname "$0")/e2e_lib.sh"
# An empty program folder of the test's own: nothing known of the tables' game beyond them.
export TUMULT1_HOME="$work/app"
tables="$(dirname "$0")/war_tables.py"
browser=$(command -v chromium) || { echo "FAIL: no chromium (tools/install-packages installs it)" >&2; exit 1; }

# render PAGE DOM: the DOM chromium builds of PAGE; its log in DOM.log.
render() {
  local sandbox=()
  [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)  # chromium refuses root without it
  timeout 120 "$browser" --headless "${sandbox[@]}" --disable-gpu --no-first-run \
    --user-data-dir="$work/profile" --enable-logging=stderr --v=0 \
    --dump-dom "file://$1" >"$2" 2>"$2.log" || fail "chromium on $1: status $?"
}

printf '<!DOCTYPE html><html><body><script>console.error("heard")</script></body></html>' \
  >"$work/noisy.html"
render "$work/noisy.html" "$work/noisy.dom"
grep -q ':CONSOLE.*"heard"' "$work/noisy.dom.log" || fail "the console of a page is not heard"

for races in 8 254; do
  folder="$work/game$races"
  mkdir -p "$folder"
  python3 "$tables" make "$folder" Orion 9 "$races" $((races * 3)) "$races"
  for language in en ru; do
    page="$folder/page-$language"
    cli --lang "$language" export "$folder/t9(Orion).txt" "$page.html"
    expect_rc 0 "export of $races races in $language"
    render "$page.html" "$page.dom"
    python3 "$tables" check dom "$folder/t9(Orion).txt" "$folder/t8(Orion).txt" "$page.dom" ||
      fail "the DOM of the $races-race page in $language"
    if grep ':CONSOLE' "$page.dom.log" >&2; then
      fail "the $races-race page in $language logs to the console"
    fi
    grep -qF "<html lang=\"$language\">" "$page.dom" || fail "the $races-race page: no lang=$language"
  done
  grep -qF "<h2>Таблица войн</h2>" "$folder/page-ru.dom" || fail "the Russian page: no Russian heading"
  grep -qF "<h2>War table</h2>" "$folder/page-en.dom" || fail "the English page: no English heading"
done

finish
