#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tumult1-cli in its reader's language: under LANG=ru_RU.UTF-8 (installed or not) every command's
# messages and text answers are Russian, under LANG=C English, and --lang ru|en overrides both;
# JSON is the same in both; the graph's SVG and PNG and the HTML page come in either language.
source "$(dirname "$0")/e2e_lib.sh"
make_sirius_tables

# in_language LANG ARGS...: as cli, the language named by LANG alone (e2e_lib sets LC_MESSAGES,
# which an empty value leaves unset for the program).
in_language() {
  local lang=$1
  shift
  LC_MESSAGES= LANG=$lang cli "$@"
}

# The race names of the game, which stand as written in every language.
races=$(json_value "$facts" '[p["shooter"] for p in doc["history"]["pairs"]] + [p["target"] for p in doc["history"]["pairs"]]')

# check_words LANGUAGE FILE WHAT: FILE's text is in LANGUAGE but for the names, paths, file
# names, command and option names and the report lines an explanation quotes.
check_words() {
  python3 - "$1" "$2" "$races" <<'PY' || fail "$3: not all in $1: $(head -c 1500 "$2")"
import re, sys
language, path, races = sys.argv[1], sys.argv[2], set(sys.argv[3].split())
kept = races | {"Sirius", "Nowhere", "Nobody", "RIP", "tumult", "cli", "OPTIONS", "GAME", "TURN", "SHOOTER", "TARGET", "REPORT",
                "OUT", "TABLE", "FOLDER", "PATH", "RACE", "LANG", "table", "merge", "import", "diff",
                "history", "strength", "alliances", "news", "explain", "graph", "export", "help",
                "version",
                "json", "svg", "png", "dot", "csv", "html", "txt", "rep", "en", "ru",
                # names of things, in the help: variables, formats, tools, the game
                "LC", "ALL", "MESSAGES", "TUMULT", "HOME", "DIR", "MASK", "JSON", "SQLite", "UTF",
                "Maildir", "mbox", "stdout", "stderr", "grep", "app", "Astrum", "PLUS", "Markdown", "md",
                # the rosters' own column names, as the reports write them
                "Tech", "Planets", "Ships", "Status", "of", "Players"}
bad = []
for line in open(path, encoding="utf-8"):
    if re.match(r"^\s+\d+: ", line):  # a report's own line, quoted as evidence
        continue
    for token in line.split():
        token = token.strip("[]()")
        if "/" in token or token.startswith("-") or re.search(r"\w\.\w", token):
            continue  # a path, an option, a file name
        for word in re.findall(r"[A-Za-z]{2,}|[А-Яа-яЁё]+", token):
            if word in kept:
                continue
            latin = re.match(r"[A-Za-z]", word) is not None
            if (language == "ru") == latin:
                bad.append(word)
if bad:
    print(f"{language}: foreign words {sorted(set(bad))}", file=sys.stderr)
    sys.exit(1)
PY
}

# check_command STATUS ARGS...: the command's status and its output (stdout, then stderr) in
# each language; --lang gives what the environment would; both languages differ.
check_command() {
  local status=$1 language lang other
  shift
  for language in ru en; do
    lang=ru_RU.UTF-8 other=C
    [[ $language == en ]] && lang=C other=ru_RU.UTF-8
    in_language "$lang" "$@"
    expect_rc "$status" "$* under LANG=$lang"
    cat "$work/stdout" "$work/stderr" >"$work/$language.out"
    check_words "$language" "$work/$language.out" "$* under LANG=$lang"
    in_language "$other" --lang "$language" "$@"
    expect_rc "$status" "$* with --lang $language under LANG=$other"
    cat "$work/stdout" "$work/stderr" >"$work/$language.over"
    cmp -s "$work/$language.out" "$work/$language.over" ||
      fail "$* with --lang $language under LANG=$other: not what LANG=$lang gives"
  done
  ! cmp -s "$work/ru.out" "$work/en.out" || fail "$*: the same text in both languages"
}

# check_json ARGS...: the JSON document is the same whatever the language.
check_json() {
  in_language ru_RU.UTF-8 "$@"
  expect_rc 0 "$* under a Russian locale"
  cp "$work/stdout" "$work/ru.json"
  in_language C "$@"
  expect_rc 0 "$* under LANG=C"
  cmp -s "$work/ru.json" "$work/stdout" || fail "$*: the JSON differs between the languages"
}

pair=$(json_value "$facts" '[doc["history"]["pairs"][0][k] for k in ("shooter", "target")]')
read -r shooter target <<<"$pair"
turn=$(json_value "$facts" 'doc["history"]["pairs"][0]["periods"][0]["from"]')
mkdir -p "$work/empty"
printf 'no report here\n' >"$work/note.txt"

check_command 0 --app-dir "$app" history Sirius
check_command 1 --app-dir "$app" history Nowhere
check_command 0 --app-dir "$app" alliances Sirius
check_command 0 --app-dir "$app" strength Sirius
check_command 0 --app-dir "$app" strength Sirius --race Vega
check_command 1 --app-dir "$app" strength Sirius --race Nobody
check_command 0 --app-dir "$app" news Sirius
check_command 1 --app-dir "$app" news Sirius --turn 1
check_command 0 --app-dir "$app" explain Sirius "$turn" "$shooter" "$target"
check_command 1 --app-dir "$app" explain Sirius "$turn" Nobody Nobody
check_command 1 --app-dir "$work/other" table "$work/note.txt"
check_command 1 --app-dir "$work/other" merge "$work/empty"
check_command 2 --app-dir "$app" history
check_command 2 --bogus
check_command 0 --help
check_command 0 explain --help
check_command 0 strength --help

# The import writes its tables the first time only, so each run imports into a folder of its own.
for language in ru en; do
  for over in env option; do
    home="$work/import-$language-$over"
    if [[ $over == env ]]; then
      in_language "$([[ $language == ru ]] && echo ru_RU.UTF-8 || echo C)" --app-dir "$home" import "$game"
    else
      in_language "$([[ $language == ru ]] && echo C || echo ru_RU.UTF-8)" --lang "$language" \
        --app-dir "$home" import "$game"
    fi
    expect_rc 0 "import under $language ($over)"
    cat "$work/stdout" "$work/stderr" >"$work/import-$language-$over.out"
  done
  check_words "$language" "$work/import-$language-env.out" "import in $language"
  cmp -s "$work/import-$language-env.out" "$work/import-$language-option.out" ||
    fail "import: --lang $language is not what the environment's $language gives"
done
grep -qF "таблиц" "$work/import-ru-env.out" || fail "import: no count of tables in Russian"

check_json --app-dir "$app" history Sirius --json
check_json --app-dir "$app" alliances Sirius --json
check_json --app-dir "$app" strength Sirius --json
check_json --app-dir "$app" news Sirius --json
check_json --app-dir "$app" explain Sirius "$turn" "$shooter" "$target" --json
in_language ru_RU.UTF-8 --app-dir "$work/json-ru" import "$game" --json
cp "$work/stdout" "$work/import-ru.json"
in_language C --app-dir "$work/json-en" import "$game" --json
python3 - "$work/import-ru.json" "$work/stdout" "$work/json-ru" "$work/json-en" <<'PY' ||
import json, sys
ru, en = (json.load(open(p, encoding="utf-8")) for p in sys.argv[1:3])
assert json.dumps(ru).replace(sys.argv[3], "APP") == json.dumps(en).replace(sys.argv[4], "APP")
PY
  fail "import --json: the JSON differs between the languages"

# The rule: LC_ALL, then LC_MESSAGES, then LANG, the first that is set.
LC_ALL=C LC_MESSAGES=ru_RU.UTF-8 LANG=ru_RU.UTF-8 cli --app-dir "$app" news Sirius
grep -qF "turn" "$work/stdout" || fail "LC_ALL=C: not English"
LC_MESSAGES=ru_RU.UTF-8 LANG=C cli --app-dir "$app" news Sirius
grep -qF "ход" "$work/stdout" || fail "LC_MESSAGES=ru_RU.UTF-8: not Russian"
LC_MESSAGES= LANG=ru_UA.KOI8-U cli --app-dir "$app" news Sirius
grep -qF "ход" "$work/stdout" || fail "LANG=ru_UA.KOI8-U: not Russian"
LC_MESSAGES= LANG=de_DE.UTF-8 cli --app-dir "$app" news Sirius
grep -qF "turn" "$work/stdout" || fail "LANG=de_DE.UTF-8: not English"
cli --lang de --app-dir "$app" news Sirius
expect_rc 2 "--lang de"
expect_message "--lang needs one of en, ru, not de" "--lang de"

# The pictures and the page: title, legend and headings in the language, the page's lang too.
table="$app/Sirius/t14(Sirius).txt"
for language in ru en; do
  for format in svg png; do
    cli --lang "$language" --app-dir "$app" graph "$table" "$work/$language.$format"
    expect_rc 0 "graph .$format in $language"
  done
  cli --lang "$language" --app-dir "$app" export "$table" "$work/$language.html"
  expect_rc 0 "export .html in $language"
  LC_MESSAGES= LANG=$([[ $language == ru ]] && echo ru_RU.UTF-8 || echo C) \
    cli --app-dir "$app" graph "$table" "$work/$language-env.png"
  cmp -s "$work/$language.png" "$work/$language-env.png" ||
    fail "graph .png: --lang $language is not what the environment's $language gives"
done
grep -qF ">Sirius, ход 14<" "$work/ru.svg" || fail "SVG: no Russian title"
grep -qF ">огонь: новый (в ходе 13 его не было)<" "$work/ru.svg" || fail "SVG: no Russian legend"
grep -qF ">Sirius, turn 14<" "$work/en.svg" || fail "SVG: no English title"
grep -qF ">fires on: new since turn 13<" "$work/en.svg" || fail "SVG: no English legend"
python3 - "$work/en.svg" "$races" <<'PY' || fail "SVG: Cyrillic in the English one beside the names"
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
for race in sys.argv[2].split():
    text = text.replace(race, "")
sys.exit(1 if re.search("[А-Яа-яЁё]", text) else 0)
PY
! cmp -s "$work/ru.png" "$work/en.png" || fail "PNG: the same picture in both languages"
grep -qF '<html lang="ru">' "$work/ru.html" || fail "HTML: no lang=ru"
grep -qF '<h2>Изменения относительно прошлого хода</h2>' "$work/ru.html" || fail "HTML: no Russian heading"
grep -qF '<html lang="en">' "$work/en.html" || fail "HTML: no lang=en"
grep -qF '<h2>Changes since the previous turn</h2>' "$work/en.html" || fail "HTML: no English heading"
for language in ru en; do
  python3 - "$work/$language.html" >"$work/$language.page" <<'PY'
import html, re, sys
text = open(sys.argv[1], encoding="utf-8").read()
text = re.sub(r"<style>.*?</style>|<pre>.*?</pre>|<svg.*?</svg>", " ", text, flags=re.S)
print(html.unescape(re.sub(r"<[^>]+>", "\n", text)))
PY
  check_words "$language" "$work/$language.page" "the HTML page's text in $language"
done
finish
