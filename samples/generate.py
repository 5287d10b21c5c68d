#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the sample turn reports of this folder: invented games, cp1251 text with CR LF.

    python3 samples/generate.py                    rewrites the .rep files beside this script
    python3 samples/generate.py --game-history DIR  writes the 14 turns of the game Sirius to DIR
    python3 samples/generate.py --backlog DIR [--turns N] [--races N] [--owners N] [--report-kb N]
                                                    writes a long game's backlog to DIR

The reports follow the game's layout (three header lines, a "Status of Players" table, battle and
bombing lines) and hold decoy lines that carry the battle and bombing words without being battles
or bombings.

The game Sirius (--game-history) is for tests that work over many turns: DIR receives
sirius_t01.rep ... sirius_t14.rep (one report a turn, owner Vega) and sirius.json, what a test
needs to know of it, worked out here from the game's events alone:
    "game": "Sirius", "reports": {"1": "sirius_t01.rep", ...},
    "processed": the turns whose reports a test makes into tables (9 and 10 are left out, the
        gap of turns never saved; their reports hold fire that must not count),
    "events": {"<turn>": [{"shooter", "target", "kind": "battle"|"bombing", "line"}]}, each
        fire line with its line number in the report file (counted from 1),
    "history": the war history of the processed turns, as `tumult1-cli history Sirius --json`
        gives it: {"game", "turns", "pairs": [{"shooter", "target", "periods": [{"from", "to",
        "turns", "ongoing", "lines"}]}]}, pairs sorted by shooter and target in cp1251 byte
        order ("lines": the report lines of the period's fire),
    "strength": every race's roster figures over the processed turns, as `tumult1-cli strength
        Sirius --json` gives them: {"game", "figures", "races": [{"name", "turns": [{"turn",
        "dead", "values"}]}]}. The figures move with the wars (see sirius_figures).
The backlog (--backlog, for bench/import_backlog) is the game Andromeda: --turns turns (500),
each with --owners reports (8) of a --races roster (50), each report about --report-kb KiB (10)
of fire of its own. DIR receives files/tNNN/ownerK.rep (cp1251) and backlog.mbox, the same
reports one message each in turn order, as base64 attachments.

In it Achernar joins in turn 4 and sorts first, Ящеры joins in turn 9 (first saved in 11), Mira
dies in turn 8 (the roster then writes Mira_RIP) and wars start, pause, resume and end.
"""

import argparse
import json
from pathlib import Path

HERE = Path(__file__).resolve().parent


def header(owner, game, turn, date, size, planets, players):
    return [
        "",
        f"{owner} Report for Astrum PLUS {game} Turn {turn} {date}",
        "\tAstrum PLUS version 2.5-b",
        f"Size: {size}   Planets: {planets}   Players: {players}",
        "",
    ]


def roster(rows):
    lines = ["           Status of Players", " ", " Name          Tech   Planets  Ships"]
    for name, tech, planets, ships in rows:
        lines.append(f" {name:<13} {tech:<6} {planets:<8} {ships}")
    lines.append(" ")
    return lines


def battle(attacker, ship, target, target_ship, outcome):
    # Word 1 is the attacking race and word 5 the race fired on.
    return f" {attacker:<9} {ship:<10} fires on  {target:<9} {target_ship:<10}: {outcome}"


def bombing(bomber, bombed, planet, result):
    return f" {bomber:<9} {bombed:<9} planet {planet:<10} {result}"


def write(path, lines):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1251"))


def rich_report():
    races = [
        ("Vega", "2.10", 9, 41),
        ("Lyra", "1.85", 7, 33),
        ("Орки", "1.40", 6, 28),
        ("Ящеры", "2.05", 8, 37),
        ("Altair", "1.20", 4, 12),
        ("Кентавры", "1.65", 5, 19),
        ("Deneb", "0.95", 3, 8),
        ("Zeta", "1.10", 2, 5),
    ]
    return (
        header("Vega", "Nebula", 12, "Sun Aug 05 21:14:07 2001", 150, 60, len(races))
        + [
            "          Messages",
            " ",
            " Host: sentries on the border fire on sight.",
            " Host: the Ящеры fleet was seen near Ригель.",
            " ",
        ]
        + roster(races)
        + [
            "          Your Planets",
            " ",
            " #  Name       Industry  Population",
            " 17 Tarsis     120       84.5",
            " 23 Rana       45        20.0",
            " ",
            "          Battles",
            " ",
            battle("Vega", "Hawk-3", "Lyra", "Drone-7", "3 shots, destroyed"),
            battle("LYRA", "Lance-2", "vega", "Hawk-3", "1 shot, missed"),
            battle("Орки", "Топор-1", "Ящеры", "Ящер-4", "2 shots, damaged"),
            battle("ящеры", "Коготь-9", "Кентавры", "Стрела-2", "4 shots, destroyed"),
            battle("Deneb", "Scout-1", "Deneb", "Scout-2", "friendly fire"),
            battle("Altair", "Picket-5", "Zeta", "Barge-1", "2 shots, missed"),
            # Decoys: word 1 or word 5 names no race, so these are no battles.
            " Fleet 7 of Vega fires on Lyra: no effect",
            " Lyra reports: Deneb FIRES ON nobody",
            " Note: Altair shields hold, reactor CONTROL online",
            # Word 5 is 'Deneb:' here, so no battle; the line is a bombing of Altair by Zeta.
            " Zeta Altair fires on Deneb: WIPED",
            " ",
            "          Bombings",
            " ",
            bombing("Ящеры", "Кентавры", "Ригель", "DAMAGED"),
            bombing("Vega", "Deneb", "Rana-II", "WIPED"),
            # Decoy: the words of a damage report, but word 2 is no race.
            " Lyra     engine   DAMAGED in the asteroid belt",
            " ",
            "          End of report",
        ]
    )


MERGE_RACES = [
    ("Aquila", "1.50", 6, 20),
    ("Borea", "1.35", 5, 17),
    ("Corvus", "1.90", 7, 26),
    ("Dorado", "1.10", 4, 11),
    ("Эридан", "1.70", 6, 22),
]


def merge_report(owner, turn, events):
    return (
        header(owner, "Cygnus", turn, "Mon Mar 04 08:30:00 2002", 120, 48, len(MERGE_RACES))
        + roster(MERGE_RACES)
        + ["          Battles", " "]
        + events
        + [" ", "          End of report"]
    )


DRACO_RACES = [
    ("Ankaa", "1.20", 5, 14),
    ("Bellatrix", "1.45", 6, 18),
    ("Capella", "1.05", 4, 10),
    ("Дубхе", "1.60", 7, 21),
]


def draco_report(turn, date, events):
    return (
        header("Ankaa", "Draco", turn, date, 100, 40, len(DRACO_RACES))
        + roster(DRACO_RACES)
        + ["          Battles", " "]
        + events
        + [" ", "          End of report"]
    )


def write_samples():
    write(HERE / "nebula_t12.rep", rich_report())

    write(HERE / "merge" / "aquila.rep", merge_report("Aquila", 5, [
        battle("Aquila", "Kite-1", "Borea", "Raft-2", "2 shots, damaged"),
        battle("Corvus", "Crow-4", "Aquila", "Kite-1", "1 shot, missed"),
    ]))
    write(HERE / "merge" / "borea.rep", merge_report("Borea", 5, [
        battle("Borea", "Raft-2", "Aquila", "Kite-1", "3 shots, destroyed"),
        bombing("Эридан", "Borea", "Нордхейм", "DAMAGED"),
    ]))
    # Of the turn before: a merge of turn 5 passes it over.
    write(HERE / "merge" / "corvus_t4.rep", merge_report("Corvus", 4, [
        battle("Corvus", "Crow-4", "Dorado", "Skiff-3", "2 shots, missed"),
    ]))
    write(HERE / "merge" / "dorado.rep", merge_report("Dorado", 5, [
        battle("dorado", "Skiff-3", "CORVUS", "Crow-4", "1 shot, damaged"),
        battle("Эридан", "Река-1", "Dorado", "Skiff-3", "2 shots, missed"),
    ]))

    write(HERE / "turns" / "draco_t7.rep", draco_report(7, "Sat Jun 01 12:00:00 2002", [
        battle("Ankaa", "Spear-1", "Bellatrix", "Shield-2", "2 shots, missed"),
        battle("Дубхе", "Молот-3", "Capella", "Lamp-1", "1 shot, damaged"),
    ]))
    write(HERE / "turns" / "draco_t8.rep", draco_report(8, "Sat Jun 08 12:00:00 2002", [
        battle("Ankaa", "Spear-1", "Bellatrix", "Shield-2", "3 shots, destroyed"),
        battle("Bellatrix", "Shield-4", "Ankaa", "Spear-1", "1 shot, missed"),
        bombing("Capella", "Дубхе", "Алиот", "WIPED"),
    ]))


SIRIUS_TURNS = range(1, 15)
SIRIUS_GAP = (9, 10)

# The races of Sirius: name, first turn in the game, turn of death (None: alive to the end).
SIRIUS_RACES = [
    ("Vega", 1, None),
    ("Lyra", 1, None),
    ("Deneb", 1, None),
    ("Mira", 1, 8),
    ("Орки", 1, None),
    ("Achernar", 4, None),
    ("Ящеры", 9, None),
]


def sirius_events(turn):
    """The fire of turn: (shooter, target, kind) in report order."""
    events = []

    def during(turns, *event):
        if turn in turns:
            events.append(event)

    # Mutual, then ended after turn 5.
    during(range(1, 6), "Vega", "Lyra", "battle")
    during(range(2, 6), "Lyra", "Vega", "battle")
    # Paused in turns 4 and 5, resumed in 6; the unsaved turns 9 and 10 hold no fire of it, yet
    # do not break it, since they are not known turns.
    during([1, 2, 3, 6, 7, 8, 11, 12, 13, 14], "Орки", "Deneb", "battle")
    # Until Mira dies; Vega bombs Mira in its last two turns.
    during(range(3, 8), "Mira", "Vega", "battle")
    during([6, 7], "Vega", "Mira", "bombing")
    # The newcomer that sorts first: on, off, on, and on again after the gap.
    during([4, 5, 7, 8, 12, 13], "Achernar", "Орки", "battle")
    # Friendly fire.
    during([2], "Deneb", "Deneb", "battle")
    # Fire only in the unsaved turns: no pair of the history.
    during([9, 10], "Lyra", "Deneb", "battle")
    # The second newcomer, from its first saved turn on; answered in the last turn by a bombing.
    during(range(9, 15), "Ящеры", "Achernar", "battle")
    during([14], "Achernar", "Ящеры", "bombing")
    return events


def sirius_roster(turn):
    """The roster names of turn, as the report writes them."""
    names = []
    for name, joins, dies in SIRIUS_RACES:
        if turn >= joins:
            names.append(name + "_RIP" if dies is not None and turn >= dies else name)
    return names


def sirius_figures():
    """Each turn's roster figures, {turn: {race: (tech, planets, ships)}}, moving with the wars.

    A race starts with some planets and ships and gains a little tech each turn it lives. Of two
    races that fire on each other in a turn (a bombing counts), the one that fires more lines
    takes a planet from the other (down to one); each line fired on a race costs it a ship, and
    every race builds one a turn. A race at peace in an even turn settles a planet. A dead race
    has nothing left, its tech as it was."""
    state, figures = {}, {}
    for turn in SIRIUS_TURNS:
        for index, (name, joins, dies) in enumerate(SIRIUS_RACES):
            if turn == joins:
                state[name] = [1 + index * 0.15, 8 + 2 * index, 12 + 2 * index]
        lines = {}
        for shooter, target, _ in sirius_events(turn):
            lines[(shooter, target)] = lines.get((shooter, target), 0) + 1
        at_war = {race for pair in lines for race in pair}
        for (shooter, target), count in lines.items():
            state[target][2] -= count
            answered = lines.get((target, shooter), 0)
            if shooter != target and count > answered and state[target][1] > 1:
                state[target][1] -= 1
                state[shooter][1] += 1
        for name, joins, dies in SIRIUS_RACES:
            if name not in state:
                continue
            race = state[name]
            if dies is not None and turn >= dies:
                race[1] = race[2] = 0
                continue
            race[0] += 0.05
            race[2] = max(race[2] + 1, 0)
            if name not in at_war and turn % 2 == 0:
                race[1] += 1
        figures[turn] = {name: (round(t, 2), p, sh) for name, (t, p, sh) in state.items()}
    return figures


SIRIUS_FIGURES = sirius_figures()


def sirius_report(turn):
    """The report's lines and its events with their line numbers."""
    roster_names = sirius_roster(turn)
    alive = {name.upper() for name in roster_names}
    figures = SIRIUS_FIGURES[turn]
    rows = [(name, f"{figures[column_name(name)][0]:.2f}", *figures[column_name(name)][1:])
            for name in roster_names]
    date = f"Sat Mar {turn + 1:02d} 10:00:00 2003"
    lines = header("Vega", "Sirius", turn, date, 180, 70, len(rows)) + roster(rows)
    lines += ["          Battles", " "]
    events = []
    for number, (shooter, target, kind) in enumerate(sirius_events(turn)):
        assert shooter.upper() in alive and target.upper() in alive, (turn, shooter, target)
        if kind == "battle":
            # Every third line writes the attacker in capitals, as some hosts do.
            attacker = shooter.upper() if number % 3 == 2 else shooter
            lines.append(battle(attacker, f"Ship-{number}", target, f"Hull-{number}", "hit"))
        else:
            lines.append(bombing(shooter, target, f"P{turn}{number}", "DAMAGED"))
        events.append({"shooter": shooter, "target": target, "kind": kind, "line": len(lines)})
    # Decoys: a dead race named without its _RIP, and a line whose word 5 is no race.
    lines.append(battle("Vega", "Ship-x", "Mira" if turn >= 8 else "Nobody", "Hull-x", "hit"))
    lines.append(" Fleet 7 of Lyra fires on Deneb: no effect")
    lines += [" ", "          End of report"]
    return lines, events


def column_name(name):
    return name.replace("_RIP", "")


def sirius_history(processed, events):
    """The war periods over the processed turns, from the events alone."""
    fire = {
        turn: {(column_name(e["shooter"]), column_name(e["target"])) for e in events[turn]}
        for turn in processed
    }
    pairs = {}
    for index, turn in enumerate(processed):
        for pair in sorted(fire[turn]):
            periods = pairs.setdefault(pair, [])
            if index > 0 and pair in fire[processed[index - 1]]:
                periods[-1]["to"] = turn
                periods[-1]["turns"] += 1
            else:
                periods.append({"from": turn, "to": turn, "turns": 1, "ongoing": False,
                                "lines": 0})
            # The period's report lines: this turn's one report shows each of its fire's lines.
            lines = sum(1 for e in events[turn]
                        if (column_name(e["shooter"]), column_name(e["target"])) == pair)
            periods[-1]["lines"] += lines
    for periods in pairs.values():
        periods[-1]["ongoing"] = periods[-1]["to"] == processed[-1]

    def cp1251(pair):
        return (pair[0].encode("cp1251"), pair[1].encode("cp1251"))

    return {
        "game": "Sirius",
        "turns": processed,
        "pairs": [
            {"shooter": shooter, "target": target, "periods": pairs[(shooter, target)]}
            for shooter, target in sorted(pairs, key=cp1251)
        ],
    }


def sirius_strength(processed):
    """What `tumult1-cli strength Sirius --json` gives once the processed turns are read."""
    races = []
    for name, joins, dies in SIRIUS_RACES:
        turns = []
        for turn in processed:
            if turn < joins:
                continue
            tech, planets, ships = SIRIUS_FIGURES[turn][name]
            turns.append({"turn": turn, "dead": dies is not None and turn >= dies,
                          "values": {"Tech": tech, "Planets": planets, "Ships": ships}})
        races.append({"name": name, "turns": turns})
    return {"game": "Sirius", "figures": ["Tech", "Planets", "Ships"], "races": races}


def write_game_history(folder):
    folder = Path(folder)
    reports, events = {}, {}
    for turn in SIRIUS_TURNS:
        lines, events[turn] = sirius_report(turn)
        reports[turn] = f"sirius_t{turn:02d}.rep"
        write(folder / reports[turn], lines)
    processed = [turn for turn in SIRIUS_TURNS if turn not in SIRIUS_GAP]
    facts = {
        "game": "Sirius",
        "reports": {str(turn): name for turn, name in reports.items()},
        "processed": processed,
        "events": {str(turn): turn_events for turn, turn_events in events.items()},
        "history": sirius_history(processed, events),
        "strength": sirius_strength(processed),
    }
    (folder / "sirius.json").write_text(json.dumps(facts, ensure_ascii=False, indent=1) + "\n",
                                        encoding="utf-8")


def backlog_report(turn, owner, races, size):
    names = [f"Race{k:02d}" if k % 5 else f"Раса{k:02d}" for k in range(races)]
    rows = [(name, f"{1 + (k * 7 + turn) % 90 / 100:.2f}", 3 + (k + turn) % 40, 5 + (k * turn) % 90)
            for k, name in enumerate(names)]
    lines = header(f"Owner{owner}", "Andromeda", turn, "Sun Aug 05 21:14:07 2001", 400, 900, races)
    lines += roster(rows) + ["          Battles", " "]
    seed = turn * 131 + owner * 17
    while sum(len(line) + 2 for line in lines) < size:
        seed = (seed * 1103515245 + 12345) % 2**31
        shooter, target = names[seed % races], names[(seed >> 8) % races]
        if seed % 11 == 0:
            lines.append(bombing(shooter, target, f"P{seed % 997}", "DAMAGED"))
        else:
            lines.append(battle(shooter, "Cruiser", target, "Fighter", "destroyed"))
    return lines + [" ", "          End of report"]


def write_backlog(folder, turns, races, owners, report_kb):
    import base64
    folder = Path(folder)
    with open(folder / "backlog.mbox", "wb") as mbox:
        for turn in range(1, turns + 1):
            for owner in range(1, owners + 1):
                lines = backlog_report(turn, owner, races, report_kb * 1024)
                write(folder / "files" / f"t{turn:03d}" / f"owner{owner}.rep", lines)
                data = ("\r\n".join(lines) + "\r\n").encode("cp1251")
                mbox.write((
                    "From host@andromeda.example Sun Aug 05 21:14:07 2001\n"
                    "From: host@andromeda.example\nTo: player@andromeda.example\n"
                    f"Subject: Andromeda turn {turn}\nMIME-Version: 1.0\n"
                    'Content-Type: multipart/mixed; boundary="b"\n\n'
                    '--b\nContent-Type: text/plain; charset="us-ascii"\n\n'
                    "Your turn report is attached.\n\n"
                    '--b\nContent-Type: text/plain; charset="windows-1251"\n'
                    "Content-Transfer-Encoding: base64\n"
                    f'Content-Disposition: attachment; filename="owner{owner}_t{turn}.rep"\n\n'
                ).encode("ascii"))
                mbox.write(base64.encodebytes(data))
                mbox.write(b"\n--b--\n\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game-history", metavar="DIR",
                        help="write the reports of the game Sirius and sirius.json to DIR")
    parser.add_argument("--backlog", metavar="DIR", help="write a long game's backlog to DIR")
    parser.add_argument("--turns", type=int, default=500)
    parser.add_argument("--races", type=int, default=50)
    parser.add_argument("--owners", type=int, default=8)
    parser.add_argument("--report-kb", type=int, default=10)
    arguments = parser.parse_args()
    if arguments.backlog:
        write_backlog(arguments.backlog, arguments.turns, arguments.races, arguments.owners,
                      arguments.report_kb)
    elif arguments.game_history:
        write_game_history(arguments.game_history)
    else:
        write_samples()


if __name__ == "__main__":
    main()
