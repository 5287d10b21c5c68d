#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# export TABLE OUT.md end to end: two turns of a game in the program folder, its races named at
# length and with characters Markdown reads as markup, so that the summary takes more than one
# part; cmark (what tools/install-packages installs) renders each part and the whole, and the
# HTML it builds must be the summary's structure: headings, lists and a code block, no HTML of
# the names' own, every name as written.
source "$(dirname "$0")/e2e_lib.sh"
export TUMULT1_HOME="$work/app"
tables="$(dirname "$0")"
command -v cmark >/dev/null || { echo "FAIL: no cmark (tools/install-packages installs it)" >&2; exit 1; }
mkdir -p "$work/app/Nova"
python3 - "$tables" "$work/app/Nova" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import war_tables
names = ["%s_*[%02d]<b>%s" % ("Звезда" if r % 2 else "Star", r, "x" * 50) for r in range(40)]
def rows(fire):
    return [(a, ["W" if (a, b) in fire else "-" for b in names]) for a in names]
old = {(names[r], names[(r + 3) % 40]) for r in range(40)}
new = {(names[r], names[(r + 1) % 40]) for r in range(40)} | {(names[0], names[3])}
war_tables.write_table(sys.argv[2] + "/t4(Nova).txt", "Nova", 4, rows(old))
war_tables.write_table(sys.argv[2] + "/t5(Nova).txt", "Nova", 5, rows(new))
PY
cli export "$work/app/Nova/t5(Nova).txt" "$work/nova.md"
expect_rc 0 "export .md"
expect_eq "$(cat "$work/stdout")" "$work/nova.md" "export prints OUT's path"

python3 - "$work/nova.md" <<'PY' || fail "the Markdown's parts as cmark renders them"
import html.parser, subprocess, sys
text = open(sys.argv[1], "rb").read().decode("utf-8")  # UTF-8, or this fails
parts = text.split("\n\n---\n\n")
assert len(parts) > 1, "one part only: %d characters" % len(text)

class Reader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.tags, self.texts, self.open = [], [], []
    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)
        self.open.append(tag)
    def handle_endtag(self, tag):
        self.open.pop()
    def handle_data(self, data):
        self.texts.append((tuple(self.open), data))

def render(markdown):
    out = subprocess.run(["cmark"], input=markdown.encode("utf-8"), capture_output=True, check=True)
    html = out.stdout.decode("utf-8")
    assert "raw HTML omitted" not in html and "<b>" not in html, "HTML of a name's own"
    reader = Reader()
    reader.feed(html)
    return reader

allowed = {"h1", "h2", "p", "ul", "li", "pre", "code", "hr"}
for number, part in enumerate(parts, 1):
    assert len(part) <= 2000, "part %d: %d characters" % (number, len(part))
    reader = render(part)
    assert reader.tags[0] in ("h1", "h2"), "part %d opens with %s" % (number, reader.tags[0])
    assert set(reader.tags) <= allowed, "part %d: %s" % (number, set(reader.tags) - allowed)
    assert "hr" not in reader.tags, "part %d holds a separator" % number

whole = render(text)
assert whole.tags.count("hr") == len(parts) - 1, "separators: %d" % whole.tags.count("hr")
headings = [data for where, data in whole.texts if where and where[-1] in ("h1", "h2")]
assert headings[0] == "War: Nova, turn 5", headings
for heading in ("New wars: 40", "Ended wars: 39", "Most fired on"):
    assert heading in headings, (heading, headings)
assert any(h.endswith("(continued)") for h in headings), headings
items = [data for where, data in whole.texts if where[-1:] == ("li",)]
star = "Star_*[00]<b>" + "x" * 50
assert star + " → Звезда_*[01]<b>" + "x" * 50 in items, items[:3]
code = "".join(data for where, data in whole.texts if where[-2:] == ("pre", "code"))
assert code.startswith("Race "), code
assert "Звезда_*[03]<b>" in code, "the most fired on, a name as written in the code block"
PY

finish
