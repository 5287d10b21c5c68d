#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue of po/LINGUAS keeps in step with the code: each text the code marks with Tr or
# TrN is in it, translated and not fuzzy (msgcmp), the catalogue compiles with its plural forms
# checked (msgfmt --check), and each translation puts in the same places {1}...{9} as the text
# it translates, so that no value is lost or doubled. Usage: catalogue_test.sh SOURCE_ROOT
set -euo pipefail
root=${1:?the source root}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"

find lib core app -type f \( -name '*.cpp' -o -name '*.h' \) ! -path 'app/desktop/*' | LC_ALL=C sort |
  xgettext --files-from=- --language=C++ --from-code=UTF-8 -k -kTr -kTrN:1,2 -kTrLater --no-location \
    --output="$work/template.pot"
[[ -s $work/template.pot ]] || { echo "no marked text found" >&2; exit 1; }

failures=0
while read -r code; do
  [[ -z $code || $code == \#* ]] && continue
  catalogue=po/$code.po
  if [[ ! -f $catalogue ]]; then
    echo "$catalogue: missing, though po/LINGUAS lists $code" >&2
    failures=$((failures + 1))
    continue
  fi
  if ! msgcmp "$catalogue" "$work/template.pot"; then
    echo "$catalogue: not in step with the code (run po/update-catalogues, then translate)" >&2
    failures=$((failures + 1))
  fi
  msgfmt --check -o /dev/null "$catalogue" || failures=$((failures + 1))
  msgcat --no-wrap --no-location "$catalogue" >"$work/$code.po"
  python3 - "$work/$code.po" "$catalogue" <<'PY' || failures=$((failures + 1))
import re, sys
places = lambda text: sorted(set(re.findall(r"\{[1-9]\}", text)))
entries, entry, key = [], {}, None
for line in open(sys.argv[1], encoding="utf-8"):
    line = line.rstrip("\n")
    match = re.match(r'^(msgid|msgid_plural|msgstr(?:\[\d\])?) "(.*)"$', line)
    if match:
        key = match.group(1)
        if key == "msgid" and entry:
            entries.append(entry)
            entry = {}
        entry[key] = match.group(2)
    elif line.startswith('"') and key:
        entry[key] += line[1:-1]
if entry:
    entries.append(entry)
bad = 0
for entry in entries:
    if not entry.get("msgid"):
        continue
    wanted = places(entry["msgid"] + entry.get("msgid_plural", ""))
    for key, text in entry.items():
        if key.startswith("msgstr") and text and places(text) != wanted:
            print(f"{sys.argv[2]}: {entry['msgid']!r}: {key} puts in {places(text)}, not {wanted}",
                  file=sys.stderr)
            bad += 1
sys.exit(1 if bad else 0)
PY
done <po/LINGUAS

# Every counted text is in the table of plural forms, which checks each count class.
while IFS= read -r counted; do
  grep -qF -- "{\"$counted\"," tests/core/plural_forms_test.cpp || {
    echo "tests/core/plural_forms_test.cpp: the counted text \"$counted\" is not in the table" >&2
    failures=$((failures + 1))
  }
done < <(msgcat --no-wrap "$work/template.pot" | grep -B1 '^msgid_plural ' | sed -n 's/^msgid "\(.*\)"$/\1/p')

if ((failures > 0)); then
  echo "$failures catalogue fault(s)" >&2
  exit 1
fi
