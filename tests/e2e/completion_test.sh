#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of tumult1-cli, as the program prints it for the build to install:
# sourced with bash-completion, asked as bash asks it (COMP_WORDS, COMP_CWORD, COMP_LINE,
# COMP_POINT, then the function), its answers checked.
source "$(dirname "$0")/e2e_lib.sh"
completion="$work/tumult1-cli.completion"
"$TUMULT_CLI" --bash-completion >"$completion" || fail "--bash-completion: status $?"
bash -n "$completion" || fail "the completion is no bash script"
# The completion functions run as in an interactive shell: unset names and failing commands are
# theirs to handle.
set +eu +o pipefail
source /usr/share/bash-completion/bash_completion
source "$completion"
unset TUMULT1_HOME XDG_DATA_HOME

# A program folder with three games (one named to tempt an expansion), the merge folder and a
# folder without tables; a working folder with files of several kinds.
app="$work/app"
mkdir -p "$app/Orion" "$app/Ящеры" "$app/JoinRep" "$app/Empty" "$app/\$(touch pwned)"
touch "$app/Orion/t1(Orion).txt" "$app/Orion/t3(Orion).txt" "$app/Orion/t1_3(Orion).txt" \
  "$app/Ящеры/t7(Ящеры).txt" "$app/\$(touch pwned)/t2(\$(touch pwned)).txt" \
  "$app/JoinRep/t1(JoinRep).rep" "$app/Empty/notes.txt"
files="$work/files"
mkdir -p "$files/sub"
touch "$files/report.rep" "$files/table.txt" "$files/out.svg" "$files/out.png" "$files/out.csv" \
  "$files/out.html" "$files/out.md"
tests=$(cd "$(dirname "$0")" && pwd)  # war_tables.py writes tables below
cd "$files" || exit 1
sort=$(type -P sort)  # the cases below that change PATH still sort

# completions LINE: the completions of the line's last word (empty when LINE ends in a blank),
# one a line, sorted.
completions() {
  local line=$1
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _tumult1_cli tumult1-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C "$sort"
}

# completions_in_order LINE: as completions, in the order offered.
completions_in_order() {
  local sort=cat
  completions "$1"
}

# expect LINE WORD...: the completions are exactly the words.
expect() {
  local line=$1
  shift
  local wanted
  wanted=$( ((${#@})) && printf '%s\n' "$@" | LC_ALL=C "$sort")
  expect_eq "$(completions "$line")" "$wanted" "completing '$line'"
}

games=(Orion Ящеры "\$(touch pwned)")
expect "tumult1-cli " table merge import diff explain history graph export alliances news strength
expect "tumult1-cli i" import
expect "tumult1-cli e" explain export
expect "tumult1-cli s" strength
expect "tumult1-cli --" --app-dir --no-bombing --mask --print --jobs --lang --help --version
expect "tumult1-cli -" --app-dir --no-bombing --mask --print --jobs --lang -h --help --version
expect "tumult1-cli --app-dir $files/s" "$files/sub"
expect "tumult1-cli --mask "
expect "tumult1-cli --jobs "
expect "tumult1-cli --no-bombing --jobs 4 m" merge
expect "tumult1-cli --lang " en ru
expect "tumult1-cli --lang r" ru
expect "tumult1-cli --lang ru m" merge
expect "tumult1-cli table r" report.rep
expect "tumult1-cli table report.rep out." out.csv out.html out.md out.png out.svg
expect "tumult1-cli table report.rep out.svg "
expect "tumult1-cli merge " sub
expect "tumult1-cli --mask *.rep merge s" sub
expect "tumult1-cli import r" report.rep
expect "tumult1-cli import report.rep s" sub
expect "tumult1-cli import report.rep sub table.txt r" report.rep
expect "tumult1-cli import report.rep -" --json
expect "tumult1-cli diff t" table.txt
expect "tumult1-cli graph t" table.txt
expect "tumult1-cli graph table.txt out." out.png out.svg
expect "tumult1-cli export table.txt out." out.csv out.html out.md
expect "tumult1-cli --app-dir $app news " "${games[@]}"
expect "tumult1-cli --app-dir $app history O" Orion
expect "tumult1-cli --app-dir $app history Orion -" --json
expect "tumult1-cli --app-dir $app strength O" Orion
expect "tumult1-cli --app-dir $app strength Orion --" --race --json
expect "tumult1-cli --app-dir $app explain " "${games[@]}"
expect "tumult1-cli --app-dir $app explain Orion " 1 3
expect "tumult1-cli --app-dir $app explain Orion 3 Vega Lyra -" --json
expect "tumult1-cli --app-dir $app alliances --" --turns --json
expect "tumult1-cli --app-dir $app alliances --turns "
expect "tumult1-cli --app-dir $app alliances --turns 3 Я" Ящеры
expect "tumult1-cli --app-dir $app alliances Orion "
expect "tumult1-cli --app-dir $app news Orion --" --turn --against --json
expect "tumult1-cli --app-dir $app news Orion --turn " 1 3
expect "tumult1-cli --app-dir $app news --turn 3 --against Vega O" Orion
expect "tumult1-cli --app-dir $app news Orion --against "
expect "tumult1-cli --app-dir $files news "
[ ! -e "$files/pwned" ] && [ ! -e "$app/pwned" ] || fail "a folder name was run as a command"

# Turns in numeric order, as offered (not sorted here); races of the table of the turn the line
# names, else of the last one, as the table writes them for explain and without "_RIP" for
# --against.
mkdir -p "$app/Nova"
touch "$app/Nova/t2(Nova).txt" "$app/Nova/t9(Nova).txt"
python3 - "$tests" "$app/Nova/t10(Nova).txt" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import war_tables
war_tables.write_table(sys.argv[2], "Nova", 10, [("Vega", "-W-"), ("Ящеры", "W--"), ("Mira_RIP", "---")])
PY
games+=(Nova)
expect_eq "$(COMPREPLY=() completions_in_order "tumult1-cli --app-dir $app explain Nova ")" \
  "$(printf '2\n9\n10')" "turns in numeric order"
expect_eq "$(COMPREPLY=() completions_in_order "tumult1-cli --app-dir $app news Nova --turn ")" \
  "$(printf '2\n9\n10')" "--turn's turns in numeric order"
expect "tumult1-cli --app-dir $app explain Nova 10 " Mira_RIP Vega Ящеры
expect "tumult1-cli --app-dir $app explain Nova 10 Я" Ящеры
expect "tumult1-cli --app-dir $app explain Nova 10 Vega " Mira_RIP Vega Ящеры
expect "tumult1-cli --app-dir $app explain Nova 9 "
expect "tumult1-cli --app-dir $app news Nova --against " Mira Vega Ящеры
expect "tumult1-cli --app-dir $app strength Nova --race " Mira Vega Ящеры
expect "tumult1-cli --app-dir $app news --against V Nova" Nova
expect "tumult1-cli --app-dir $app news Nova --turn 2 --against "
expect "tumult1-cli --app-dir $app news Nova --turn 10 --against M" Mira

# Without --app-dir: $TUMULT1_HOME; else the executable's folder when it can be written; else
# $XDG_DATA_HOME/tumult1.
TUMULT1_HOME=$app expect "tumult1-cli alliances O" Orion
mkdir -p "$work/xdg/tumult1/Lyra"
touch "$work/xdg/tumult1/Lyra/t5(Lyra).txt"
PATH="/nowhere" XDG_DATA_HOME="$work/xdg" expect "tumult1-cli news " Lyra
mkdir -p "$work/bin/Deneb"
touch "$work/bin/Deneb/t2(Deneb).txt"
printf '#!/bin/sh\n' >"$work/bin/tumult1-cli"
chmod +x "$work/bin/tumult1-cli"
PATH="$work/bin:$PATH" XDG_DATA_HOME="$work/xdg" expect "tumult1-cli history " Deneb

# The function is what bash calls for the command.
[[ $(complete -p tumult1-cli) == *"-F _tumult1_cli tumult1-cli" ]] || fail "not registered"

finish
