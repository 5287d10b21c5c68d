#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exported page in a real browser: Debian's chromium, headless, renders the HTML export of
# an 8-race and a 254-race table; the DOM it builds must hold the war table's cells and the
# graph's war lines as the tables say (tests/e2e/war_tables.py), and the page must log nothing
# to the console, in English and in Russian (--lang ru: its lang attribute and headings). A page
# that does log shows that the console is really heard. The page of a game the program folder
# knows opens with its summary and folds its long news.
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

# The page's opening, of a 254-race game the program folder knows, so that it has news: the
# summary, links to sections that are there, the news folded after its first 20 sentences, and
# the page's own legend of the graph in the colours and texts of the picture's.
mkdir -p "$work/app/Orion"
python3 "$tables" make "$work/app/Orion" Orion 9 254 762 254
cli export "$work/app/Orion/t9(Orion).txt" "$work/known.html"
expect_rc 0 "export of a known game"
render "$work/known.html" "$work/known.dom"
python3 - "$work/known.dom" <<'PY' || fail "the summary and the folded news of the 254-race page"
import html.parser, re, sys

class Element:
    def __init__(self, tag, attrs, parents):
        self.tag, self.attrs, self.parents, self.texts = tag, dict(attrs), parents, []
    def text(self):
        return "".join(self.texts).strip()
    def classes(self):
        return self.attrs.get("class", "").split()
    def within(self, tag, **attrs):
        return any(p.tag == tag and all(p.attrs.get(k) == v for k, v in attrs.items())
                   for p in self.parents)

class Reader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.elements, self.stack = [], []
    def handle_starttag(self, tag, attrs):
        element = Element(tag, attrs, list(self.stack))
        self.elements.append(element)
        if tag not in ("meta", "br", "img", "hr", "input", "link", "wbr"):  # HTML's void elements
            self.stack.append(element)
    def handle_endtag(self, tag):
        if any(e.tag == tag for e in self.stack):
            while self.stack.pop().tag != tag:
                pass
    def handle_data(self, data):
        for element in self.stack:
            element.texts.append(data)

reader = Reader()
reader.feed(open(sys.argv[1], encoding="utf-8").read())
elements = reader.elements

ids = [e.attrs["id"] for e in elements if "id" in e.attrs]
assert ids[:2] == ["summary", "news"], ids
summary = [e for e in elements if e.within("section", id="summary")]
h3 = [e.text() for e in summary if e.tag == "h3"]
for heading in ("New wars: ", "Ended wars: ", "Blocs: ", "Most fired on"):
    assert any(h.startswith(heading) for h in h3), (heading, h3)
assert [e for e in summary if e.tag == "ol" and "fired-on" in e.classes()], "most fired on"
links = [e.attrs["href"] for e in elements if e.tag == "a" and e.within("nav", **{"class": "sections"})]
assert links == ["#news", "#blocs", "#graph", "#table", "#history"], links
assert all(link[1:] in ids for link in links), (links, ids)

news = [e for e in elements if e.tag == "li" and e.within("section", id="news")]
shown = [e for e in news if not e.within("details")]
folded = [e for e in news if e.within("details")]
assert len(shown) == 20 and folded, (len(shown), len(folded))
details = [e for e in elements if e.tag == "details" and "more-news" in e.classes()]
assert len(details) == 1 and "open" not in details[0].attrs, "the rest folded"
fold = [e.text() for e in elements if e.tag == "summary" and e.within("details", **{"class": "more-news"})]
assert fold == ["and %d more" % len(folded)], fold

# The picture's legend and the page's, item by item: the colour of each sample and its text.
svg_items, colour = [], None
for e in elements:
    if not e.within("g", **{"class": "legend"}):
        continue
    if e.tag == "path" and e.attrs.get("stroke"):
        colour = e.attrs["stroke"]
    elif e.tag == "circle":
        colour = e.attrs["fill"]
    elif e.tag == "text":
        svg_items.append((colour, e.text()))
        colour = None
page_items = []
for e in elements:
    if not e.within("ul", **{"class": "graph-legend"}):
        continue
    if e.tag == "li":
        page_items.append([None, e.text()])
    elif e.tag == "line":
        page_items[-1][0] = e.attrs["stroke"]
    elif e.tag == "span" and "swatch" in e.classes():
        page_items[-1][0] = re.search(r"background: (#[0-9a-f]{6})", e.attrs["style"]).group(1)
page_items = [tuple(i) for i in page_items]
assert page_items == svg_items, (page_items, svg_items)
assert len(svg_items) > 5, svg_items
PY

finish
