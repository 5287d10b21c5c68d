#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Saved war tables for the picture's end-to-end tests, and checks of what the program wrote.

  war_tables.py make FOLDER GAME TURN RACES WARS SEED
      writes t<TURN-1>(GAME).txt and t<TURN>(GAME).txt in FOLDER (cp1251, CR LF): between the two
      turns a race joins, one dies (_RIP) and wars begin and end.
  war_tables.py check FORMAT TABLE PREVIOUS OUT
      checks OUT (svg, dot, csv, json, or dom: the DOM a browser rendered of the HTML export)
      against the tables TABLE and PREVIOUS ("-" for none), read here on their own.
"""
import csv
import html.parser
import json
import random
import re
import sys
import xml.etree.ElementTree as ET


def write_table(path, game, turn, rows):
    """rows: (name, marks) with marks one character per column."""
    width = max([4] + [len(name) for name, _ in rows])
    length = 4 + width + 2 * len(rows)
    rule = "=" * min(length, 255)
    heading = " N  " + "Race".ljust(width) + "".join(" " + str(k % 10) for k in range(1, len(rows) + 1))
    lines = ["Date=05.08.2001 21:14:07", "", "Races = %d Planets = 60 Size = 150" % len(rows),
             "Game : %s Turn = %d" % (game, turn), "", "WAR between Races", rule, heading,
             "-" * min(length, 255)]
    for r, (name, marks) in enumerate(rows, 1):
        lines.append("%3d %s%s" % (r, name.ljust(width), "".join(" " + m for m in marks)))
    lines += [rule, "(author line)", "(home-page line)", ""]
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1251"))


def make(folder, game, turn, races, wars, seed):
    rng = random.Random(seed)
    syllables = ["ка", "ро", "ли", "за", "ве", "ga", "lo", "ri", "ta", "ne", "us", "or"]
    names = []
    while len(names) < races:
        name = "".join(rng.choice(syllables) for _ in range(rng.randint(1, 5))).capitalize()
        if name not in names:
            names.append(name)
    newcomer = names.pop()
    previous = sorted(names, key=str.casefold)
    current = sorted(names + [newcomer], key=str.casefold)

    def fire(roster, count):
        pairs = set()
        while len(pairs) < min(count, len(roster) ** 2):
            a = rng.randrange(len(roster))
            b = (a + rng.randint(-5, 5)) % len(roster) if rng.random() < 0.8 else rng.randrange(len(roster))
            pairs.add((roster[a], roster[b]))
        return pairs

    old = fire(previous, wars)
    new = set(rng.sample(sorted(old), len(old) * 2 // 3)) | fire(current, wars // 3)
    for a, b in list(new)[:3]:
        new.add((b, a))  # a few mutual wars
    dead = current[len(current) // 2]

    def rows(roster, pairs, rip):
        return [(name + ("_RIP" if name == rip else ""),
                 ["W" if (name, target) in pairs else "-" for target in roster]) for name in roster]

    write_table("%s/t%d(%s).txt" % (folder, turn - 1, game), game, turn - 1, rows(previous, old, None))
    write_table("%s/t%d(%s).txt" % (folder, turn, game), game, turn, rows(current, new, dead))


def read_table(path):
    """game, turn, names as written, and the W pairs by column name (first row and column)."""
    lines = open(path, "rb").read().decode("cp1251").split("\r\n")
    game = turn = None
    for line in lines:
        if "Game" in line:
            words = [w for w in re.split("[ :=]+", line.strip()) if w]
            game, turn = words[1], int(words[3])
    # Rules shorter than the 11-character markers (one race of a short name) leave no body.
    start = next((i + 1 for i, line in enumerate(lines) if "-" * 11 in line), len(lines))
    end = next((i for i in range(start, len(lines)) if "=" * 11 in lines[i]), len(lines))
    rows = [line.split() for line in lines[start:end]]
    names = [row[1] for row in rows]
    columns = [name.replace("_RIP", "") for name in names]
    fire = set()
    for a, row in enumerate(rows):
        if columns.index(columns[a]) != a:
            continue
        for c, column in enumerate(columns):
            if columns.index(column) == c and c + 2 < len(row) and row[c + 2] == "W":
                fire.add((columns[a], column))
    return game, turn, names, columns, fire


class Expected:
    def __init__(self, table, previous):
        self.game, self.turn, self.names, self.columns, self.fire = read_table(table)
        self.written = {column: self.names[self.columns.index(column)] for column in self.columns}
        self.old = read_table(previous)[4] if previous != "-" else set()
        self.arrows = []  # (shooter, target, state, mutual) in row, column order, names as written
        for a in self.columns:
            for c in self.columns:
                if (a, c) in self.fire and (self.written[a], self.written[c]) not in [x[:2] for x in self.arrows]:
                    state = "ongoing" if (a, c) in self.old else "new"
                    self.arrows.append((self.written[a], self.written[c], state, a != c and (c, a) in self.fire))
        self.ended = {(self.written[a], self.written[c]) for a, c in self.old
                      if (a, c) not in self.fire and a in self.written and c in self.written}
        self.lines = []
        for a, c in sorted(self.fire):
            if a != c and (c, a) in self.fire:
                if a < c:
                    both_new = (a, c) not in self.old and (c, a) not in self.old
                    self.lines.append((frozenset([self.written[a], self.written[c]]),
                                       "new" if both_new else "ongoing", "true"))
            else:
                self.lines.append(((self.written[a], self.written[c]),
                                   "ongoing" if (a, c) in self.old else "new", "false"))
        self.lines += [(pair, "ended", "false") for pair in self.ended]

    def line_key(self, shooter, target, state, mutual):
        pair = frozenset([shooter, target]) if mutual == "true" else (shooter, target)
        return (pair, state, mutual)


def same(what, got, expected):
    if got != expected:
        sys.exit("%s: got %r, expected %r" % (what, got, expected))


def check_svg(expected, path):
    root = ET.parse(path).getroot()
    ns = "{http://www.w3.org/2000/svg}"
    same("svg root", root.tag, ns + "svg")
    races = [e.get("data-race") for e in root.iter() if e.get("class") == "race"]
    same("races", sorted(races), sorted(expected.names))
    wars = [expected.line_key(e.get("data-shooter"), e.get("data-target"), e.get("data-state"),
                              e.get("data-mutual")) for e in root.iter() if e.get("class") == "war"]
    same("war lines", sorted(map(repr, wars)), sorted(map(repr, expected.lines)))
    same("legend", len([e for e in root.iter() if e.get("class") == "legend"]), 1)


def check_dot(expected, path):
    text = open(path, encoding="utf-8").read()
    same("digraph", text.startswith("digraph "), True)
    quoted = r'"((?:[^"\\]|\\.)*)"'
    def unquoted(name):  # the writer escapes quotes and backslashes, as labels read them
        return re.sub(r"\\(.)", r"\1", name)

    nodes = [unquoted(n) for n in re.findall(r"^\s*" + quoted + r"(?: \[[^]]*\])?;$", text, re.M)]
    same("races", sorted(nodes), sorted(expected.names))
    edges = []
    for shooter, target, attributes in re.findall(r"^\s*%s -> %s \[(.*)\];$" % (quoted, quoted), text, re.M):
        classes = re.search(r'class="([^"]*)"', attributes).group(1).split()
        mutual = "true" if "mutual" in classes else "false"
        same("dir=both on mutual lines", "dir=both" in attributes, mutual == "true")
        edges.append(expected.line_key(unquoted(shooter), unquoted(target), classes[1], mutual))
    same("edges", sorted(map(repr, edges)), sorted(map(repr, expected.lines)))


def check_csv(expected, path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, strict=True))
    same("header", rows[0], [""] + expected.names)
    marks = {(a, c) for a, c, _, _ in expected.arrows}
    for row, name in zip(rows[1:], expected.names):
        same("row name", row[0], name)
        same("row of " + name, row[1:], ["W" if (name, c) in marks else "" for c in expected.names])
    same("rows", len(rows), len(expected.names) + 1)


def check_json(expected, path):
    doc = json.load(open(path, encoding="utf-8"))
    same("schema", doc["schema"], 1)
    same("game", doc["game"], expected.game)
    same("turn", doc["turn"], expected.turn)
    same("races", doc["races"], expected.names)
    same("wars", [(w["shooter"], w["target"], w["state"], w["mutual"]) for w in doc["wars"]],
         expected.arrows)
    same("sources are lists", all(isinstance(w["sources"], list) for w in doc["wars"]), True)
    same("ended", {(e["shooter"], e["target"]) for e in doc["ended"]}, expected.ended)
    same("history", doc["history"], [])


class DomReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.cells, self.wars, self.headings, self.stack = [], [], [], []
        self.external = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        for key in ("src", "href"):
            if key in a and not a[key].startswith(("data:", "#")):
                self.external.append(a[key])
        if "war" in a.get("class", "").split() and tag == "g":
            self.wars.append(a)
        self.stack.append((tag, a, []))

    def handle_data(self, data):
        if self.stack:
            self.stack[-1][2].append(data)

    def handle_endtag(self, tag):
        while self.stack:
            t, a, text = self.stack.pop()
            if t == "td":
                self.cells.append((a.get("class", ""), "".join(text)))
            if t == "th" and a.get("scope") == "col":
                self.headings.append("".join(text))
            if self.stack and t not in ("td", "th"):
                self.stack[-1][2].extend(text)
            if t == tag:
                break


def check_dom(expected, path):
    reader = DomReader()
    reader.feed(open(path, encoding="utf-8").read())
    same("things loaded from outside", reader.external, [])
    same("column headings", reader.headings, expected.names)
    same("cells", len(reader.cells), len(expected.names) ** 2)
    marked = [(cls.split(), text) for cls, text in reader.cells if text]
    same("W cells", sorted((c[0], "mutual" in c) for c, _ in marked),
         sorted((state, mutual) for _, _, state, mutual in expected.arrows))
    same("W text", {text for _, text in marked} if marked else {"W"}, {"W"})
    wars = [expected.line_key(a["data-shooter"], a["data-target"], a["data-state"], a["data-mutual"])
            for a in reader.wars]
    same("war lines", sorted(map(repr, wars)), sorted(map(repr, expected.lines)))


if __name__ == "__main__":
    if sys.argv[1] == "make":
        folder, game, turn, races, wars, seed = sys.argv[2:8]
        make(folder, game, int(turn), int(races), int(wars), int(seed))
    else:
        kind, table, previous, out = sys.argv[2:6]
        {"svg": check_svg, "dot": check_dot, "csv": check_csv, "json": check_json,
         "dom": check_dom}[kind](Expected(table, previous), out)
