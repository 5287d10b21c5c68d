#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole story of the generated game Sirius, told by explain, news, export and graph.

    game_story.py CLI APP GAME_DIR SAMPLES WORK

APP holds the tables of the processed turns (and their battle log); GAME_DIR what
samples/generate.py --game-history wrote. Every expectation is worked out here from the
generator's rosters, events and report files, never from the program's output. Prints each
problem and exits 1 when there is any.
"""

import hashlib
import html.parser
import itertools
import json
import math
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

cli, app, game_dir, samples, work = sys.argv[1:6]
sys.path.insert(0, samples)
import generate  # noqa: E402  (found in SAMPLES)

facts = json.load(open(Path(game_dir) / "sirius.json", encoding="utf-8"))
processed = facts["processed"]
problems = []


def check(condition, what):
    if not condition:
        problems.append(what)
    return condition


def run(*args):
    """tumult1-cli --app-dir APP ARGS: (exit status, stdout)."""
    done = subprocess.run([cli, "--app-dir", app, *args], capture_output=True)
    return done.returncode, done.stdout.decode("utf-8")


def column(name):
    return name.replace("_RIP", "")


def table_path(turn):
    return f"{app}/Sirius/t{turn}(Sirius).txt"


# The facts of each turn: the roster as the report (and so the table) writes it, the fire by
# table names, and the report's lines.
roster = {turn: generate.sirius_roster(turn) for turn in processed}
written = {turn: {column(name): name for name in roster[turn]} for turn in processed}
fire = {turn: {(written[turn][column(e["shooter"])], written[turn][column(e["target"])])
               for e in facts["events"][str(turn)]} for turn in processed}
report_bytes = {turn: (Path(game_dir) / facts["reports"][str(turn)]).read_bytes()
                for turn in processed}
report_lines = {turn: report_bytes[turn].decode("cp1251").split("\r\n") for turn in processed}


def expected_sources(turn, shooter, target):
    """What the log must say of shooter's fire on target: battles before bombings."""
    sources = []
    for kind in ("battle", "bombing"):
        lines = [e["line"] for e in facts["events"][str(turn)]
                 if column(e["shooter"]).lower() == column(shooter).lower()
                 and column(e["target"]).lower() == column(target).lower() and e["kind"] == kind]
        if lines:
            sources.append({
                "report": facts["reports"][str(turn)],
                "sha256": hashlib.sha256(report_bytes[turn]).hexdigest(),
                "owner": "Vega", "kind": kind, "counted": True, "lines": len(lines),
                "evidence": [{"line": n, "text": report_lines[turn][n - 1]} for n in lines[:3]],
            })
    return sources


def previous_of(turn):
    index = processed.index(turn)
    return processed[index - 1] if index > 0 else None


def columns_fire(turn):
    return {(column(a), column(b)) for a, b in fire[turn]}


def expected_blocs(turn):
    """The blocs of the window of five known turns ending at turn, found by trying every group."""
    window = [t for t in processed if t <= turn][-5:]
    fired = set().union(*(columns_fire(t) for t in window))
    fired = {(a, b) for a, b in fired if a != b}
    races = sorted({column(name) for t in window for name in roster[t]})
    targets = {race: {b for a, b in fired if a == race} for race in races}

    def side_by_side(x, y):
        return (x, y) not in fired and (y, x) not in fired and targets[x] & targets[y]

    groups = [set(group) for size in range(2, len(races) + 1)
              for group in itertools.combinations(races, size)
              if all(side_by_side(x, y) for x, y in itertools.combinations(group, 2))]
    maximal = [g for g in groups if not any(g < other for other in groups)]
    blocs = set()
    for group in maximal:
        enemies = {e for e in races if sum(e in targets[m] for m in group) >= 2}
        blocs.add((frozenset(group), frozenset(enemies)))
    return window, blocs


def blocs_of(listed):
    return {(frozenset(b["races"]), frozenset(b["enemies"])) for b in listed}


# explain: every pair with fire in every processed turn, the names asked in other letter case
# now and then; the answer's sources against the events and the report's own lines.
for turn in processed:
    for number, (shooter, target) in enumerate(sorted(fire[turn])):
        asked = (shooter.upper(), target.lower()) if number % 2 else (shooter, target)
        rc, out = run("explain", "Sirius", str(turn), *asked, "--json")
        what = f"explain {turn} {asked}"
        if not check(rc == 0, f"{what}: exit status {rc}"):
            continue
        doc = json.loads(out)
        check(doc["game"] == "Sirius" and doc["turn"] == turn, f"{what}: game and turn {doc}")
        check((doc["shooter"], doc["target"]) == (shooter, target),
              f"{what}: names {doc['shooter']}, {doc['target']}")
        check(doc["mark"] == "W", f"{what}: mark {doc['mark']}")
        check(doc["sources"] == expected_sources(turn, shooter, target),
              f"{what}: sources {doc['sources']}")

# Nothing to explain: a pair without fire, the decoy on a dead race named without "_RIP", and a
# turn never saved whose report holds fire.
for turn, shooter, target in ((14, "Vega", "Lyra"), (8, "Vega", "Mira"), (9, "Lyra", "Deneb")):
    rc, _ = run("explain", "Sirius", str(turn), shooter, target, "--json")
    check(rc == 1, f"explain {turn} {shooter} {target}: exit status {rc}, expected 1")

# news: each processed turn against the one before it, worked out from rosters and fire.
told = set()  # what the game made news tell at least once
for turn in processed:
    previous = previous_of(turn)
    rc, out = run("news", "Sirius", "--turn", str(turn), "--json")
    what = f"news --turn {turn}"
    if previous is None:
        check(rc == 1, f"{what}: exit status {rc} with no known turn before it")
        continue
    if not check(rc == 0, f"{what}: exit status {rc}"):
        continue
    doc = json.loads(out)
    check(doc["turn"] == turn and doc["previous"] == previous, f"{what}: turns {doc}")
    now, before = columns_fire(turn), columns_fire(previous)
    wars = {key: sorted((w["shooter"], w["target"]) for w in doc[key])
            for key in ("began", "ended")}
    check(wars["began"] == sorted(now - before), f"{what}: began {wars['began']}")
    check(wars["ended"] == sorted(before - now), f"{what}: ended {wars['ended']}")
    columns_now = {column(n) for n in roster[turn]}
    columns_before = {column(n) for n in roster[previous]}
    check(sorted(doc["joined"]) == sorted(columns_now - columns_before),
          f"{what}: joined {doc['joined']}")
    gone = {column(n) for n in roster[previous]
            if column(n) not in columns_now or (written[turn][column(n)].endswith("_RIP")
                                                 and not n.endswith("_RIP"))}
    check(sorted(doc["gone"]) == sorted(gone), f"{what}: gone {doc['gone']}")
    told |= {key for key in ("began", "ended", "joined", "gone") if doc[key]}
    # --against: 0 exactly when a war on the race began, letter case aside.
    for race in sorted(columns_now | columns_before) + ["Nobody"]:
        on_race = [w for w in now - before if w[1] == race]
        asked = race.lower() if len(race) % 2 else race
        rc, out = run("news", "Sirius", "--turn", str(turn), "--against", asked)
        check(rc == (0 if on_race else 1), f"{what} --against {asked}: exit status {rc}")
        told.add(f"--against {rc}")
        check(len(out.splitlines()) == len(on_race), f"{what} --against {asked}: {out!r}")
check(told == {"began", "ended", "joined", "gone", "--against 0", "--against 1"},
      f"the game made news tell only {sorted(told)}")
check(run("news", "Sirius", "--turn", "9")[0] == 1, "news of a turn never saved")

# export .json of every processed turn, and once of a table alone in another folder.
exports = {}
rc, out = run("strength", "Sirius", "--json")
strength_json = json.loads(out) if check(rc == 0, f"strength --json: exit status {rc}") else None
for turn in processed:
    out_path = f"{work}/t{turn}.json"
    rc, _ = run("export", table_path(turn), out_path)
    if not check(rc == 0, f"export {turn}: exit status {rc}"):
        continue
    doc = exports[turn] = json.load(open(out_path, encoding="utf-8"))
    what = f"export {turn}"
    check(doc.get("strength") == strength_json, f"{what}: strength is not strength --json's")
    # The newest saved table before it, also over turns not saved, as the comparison takes it.
    previous = previous_of(turn)
    got = {(w["shooter"], w["target"]): w for w in doc["wars"]}
    check(len(got) == len(doc["wars"]) and set(got) == fire[turn], f"{what}: wars {sorted(got)}")
    for (shooter, target), war in got.items():
        pair = (column(shooter), column(target))
        ongoing = previous is not None and pair in columns_fire(previous)
        check(war["state"] == ("ongoing" if ongoing else "new"),
              f"{what}: state of {shooter, target}")
        check(war["mutual"] is (shooter != target and (target, shooter) in fire[turn]),
              f"{what}: mutual of {shooter, target}")
        check(war["sources"] == expected_sources(turn, shooter, target),
              f"{what}: sources of {shooter, target}: {war['sources']}")
    ended = set()
    if previous is not None:
        ended = {(written[turn][a], written[turn][b])
                 for a, b in columns_fire(previous) - columns_fire(turn)
                 if a in written[turn] and b in written[turn]}
    check({(e["shooter"], e["target"]) for e in doc["ended"]} == ended,
          f"{what}: ended {doc['ended']}")
    # The history up to this turn, of the pairs of its wars and ended arrows, in history's names.
    known = [t for t in processed if t <= turn]
    history = generate.sirius_history(known, {t: facts["events"][str(t)] for t in known})
    shown = {(column(a), column(b)) for a, b in got} | {(column(a), column(b)) for a, b in ended}
    check(doc["history"] == [p for p in history["pairs"] if (p["shooter"], p["target"]) in shown],
          f"{what}: history {doc['history']}")
    window, blocs = expected_blocs(turn)
    check("blocs" in doc and blocs_of(doc["blocs"]) == blocs,
          f"{what}: blocs {doc.get('blocs')}, expected {blocs}")
check(any(exports.get(t, {}).get("blocs") for t in processed),
      "no turn with a bloc: the game proves nothing")

# The last turn's blocs as alliances gives them.
rc, out = run("alliances", "Sirius", "--json")
check(rc == 0 and json.loads(out)["blocs"] == exports.get(processed[-1], {}).get("blocs"),
      "export and alliances differ")

# A table in any folder: the previous turn is looked up beside it (none here), the rest comes
# from its game's folder under the program folder.
alone = Path(work) / "alone"
alone.mkdir()
shutil.copy(table_path(12), alone)
rc, _ = run("export", str(alone / "t12(Sirius).txt"), f"{work}/alone.json")
if check(rc == 0, f"export of a table alone: exit status {rc}"):
    doc = json.load(open(f"{work}/alone.json", encoding="utf-8"))
    check(all(w["state"] == "new" for w in doc["wars"]), "a table alone: a war not new")
    check([w["sources"] for w in doc["wars"]] == [w["sources"] for w in exports[12]["wars"]],
          "a table alone: other sources")
    check(doc["history"] == exports[12]["history"] and doc.get("blocs") == exports[12].get("blocs"),
          "a table alone: other history or blocs")


# export .html: the sections, each war's evidence in a <details>, the news as news tells it.
class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.headings, self.details, self.open, self.text = [], [], [], None

    def handle_starttag(self, tag, attrs):
        if tag in ("h2", "details", "li"):
            self.open.append((tag, []))

    def handle_data(self, data):
        for _, text in self.open:
            text.append(data)

    def handle_endtag(self, tag):
        if self.open and self.open[-1][0] == tag:
            _, text = self.open.pop()
            if tag == "h2":
                self.headings.append("".join(text))
            elif tag == "details":
                self.details.append("".join(text))


told_standings = set()
for turn in (8, 11, 14):
    out_path = f"{work}/t{turn}.html"
    rc, _ = run("export", table_path(turn), out_path)
    if not check(rc == 0, f"export {turn} .html: exit status {rc}"):
        continue
    text = open(out_path, encoding="utf-8").read()
    page = Page()
    page.feed(text)
    what = f"export {turn} .html"
    for heading in ("News", "Blocs", "Graph", "War table", "Evidence", "History"):
        check(heading in page.headings, f"{what}: no section {heading} in {page.headings}")
    check(len(page.details) == len(fire[turn]), f"{what}: {len(page.details)} <details>")
    for (shooter, target) in fire[turn]:
        inside = [d for d in page.details if d.startswith(f"{shooter} → {target} (")]
        check(len(inside) == 1, f"{what}: the <details> of {shooter} → {target}")
        for source in expected_sources(turn, shooter, target):
            for line in source["evidence"]:
                check(inside and f"{line['line']}: {line['text']}" in inside[0],
                      f"{what}: evidence line {line['line']} of {shooter} → {target}")
    window, _ = expected_blocs(turn)
    check(f"(inferred from turns {window[0]}-{window[-1]})" in text,
          f"{what}: blocs not called inferred")
    rc, news = run("news", "Sirius", "--turn", str(turn))
    for line in news.splitlines():
        check(line in text, f"{what}: the news line {line!r} missing")
        # A war whose sides' figures moved this turn: its standing in the wars section too.
        standing = re.fullmatch(r"(.+) — (.+), at war since turn (\d+): (.+)", line)
        if standing:
            first, second, began, shifts = standing.groups()
            item = f'<li class="changed">{first} — {second}, at war since turn {began}: {shifts}</li>'
            check(item in text, f"{what}: who is winning {first} — {second} missing")
            told_standings.add(turn)

check(told_standings, "the game made no page tell who is winning")

# export .html's Strength section: a chart of each figure (every one the roster gives is a
# number) and the last processed turn's table, its values those of that report's roster lines.
def report_roster(turn):
    """The roster's headings and each race's words, as the report file writes them."""
    lines = report_bytes[turn].decode("cp1251").splitlines()
    at = next(i for i, line in enumerate(lines) if line.strip() == "Status of Players")
    headings = lines[at + 2].split()
    rows = []
    for line in lines[at + 3:]:
        if not line.strip():
            break
        rows.append(line.split())
    return headings, rows


last = processed[-1]
headings, rows = report_roster(last)
text = open(f"{work}/t{last}.html", encoding="utf-8").read()
section = text[text.find("<h2>Strength</h2>"):]
section = section[:section.find("<h2>", 1)]
what = f"export {last} .html, Strength"
check(section.count("<svg") == len(headings) - 1, f"{what}: {section.count('<svg')} charts")
check(f"<h3>Turn {last}</h3>" in section, f"{what}: not of turn {last}")
check("<script" not in section, f"{what}: a script")
for words in rows:
    name = column(words[0])
    dead = name != words[0]
    row = re.search(r"<tr[^>]*><th scope=\"row\">" + re.escape(name) + r"( \(dead\))?</th>(.*?)</tr>",
                    section)
    if not check(row is not None, f"{what}: no row of {name}"):
        continue
    check(bool(row.group(1)) == dead, f"{what}: {name} dead or not")
    cells = re.findall(r"<td>(.*?)</td>", row.group(2))
    shown = [float(cells[2 * k]) for k in range(len(headings) - 1)]
    check(shown == [float(w.replace(",", ".")) for w in words[1:len(headings)]],
          f"{what}: {name} shows {shown}, the report {words[1:]}")

# The graph: each bloc's races marked and side by side, with the legend line.
for turn in processed:
    out_path = f"{work}/t{turn}.svg"
    rc, _ = run("graph", table_path(turn), out_path)
    if not check(rc == 0, f"graph {turn}: exit status {rc}"):
        continue
    svg = ET.parse(out_path).getroot()
    ns = {"s": "http://www.w3.org/2000/svg"}
    races = svg.findall(".//s:g[@class='race']", ns)
    window, blocs = expected_blocs(turn)
    listed = sorted(blocs, key=lambda b: sorted(b[0]))
    marked = {}
    for race in races:
        for number in race.get("data-blocs", "").split():
            marked.setdefault(int(number), set()).add(column(race.get("data-race")))
    check(sorted(map(frozenset, marked.values()), key=sorted) == [b[0] for b in listed],
          f"graph {turn}: blocs marked {marked}, expected {listed}")
    legend = [t.text for t in svg.findall(".//s:g[@class='legend']/s:text", ns)]
    heading = f"blocs inferred from turns {window[0]}-{window[-1]}"
    check((heading in legend) == bool(blocs), f"graph {turn}: legend {legend}")
    # Side by side: around the circle's centre, a bloc of two holds neighbouring places.
    centres = {}
    for race in races:
        circle = race.find("s:circle", ns)
        centres[race.get("data-race")] = (float(circle.get("cx")), float(circle.get("cy")))
    mid = [sum(c[i] for c in centres.values()) / len(centres) for i in (0, 1)]
    order = sorted(centres,
                   key=lambda r: math.atan2(centres[r][1] - mid[1], centres[r][0] - mid[0]))
    for members, _ in blocs:
        places = sorted(order.index(written[turn][m]) for m in members)
        gaps = [b - a for a, b in zip(places, places[1:])] + [len(order) - places[-1] + places[0]]
        check(sum(gap > 1 for gap in gaps) <= 1,
              f"graph {turn}: bloc {sorted(members)} at places {places} of {order}")

    # The DOT file marks the same blocs, by class, and names their turns in its label.
    out_path = f"{work}/t{turn}.dot"
    rc, _ = run("graph", table_path(turn), out_path)
    if not check(rc == 0, f"graph {turn} .dot: exit status {rc}"):
        continue
    dot = open(out_path, encoding="utf-8").read()
    in_dot = {}
    for name, classes in re.findall(r'^  "([^"]*)" \[class="race([^"]*)"', dot, re.M):
        for bloc in classes.split():
            in_dot.setdefault(bloc, set()).add(column(name))
    check(sorted(map(frozenset, in_dot.values()), key=sorted) == [b[0] for b in listed],
          f"graph {turn} .dot: blocs {in_dot}")
    check((f"\\n{heading}\"" in dot) == bool(blocs), f"graph {turn} .dot: label")

for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
