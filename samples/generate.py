#!/usr/bin/env python3
"""Writes the sample turn reports of this folder: invented games, cp1251 text with CR LF.

Run it from anywhere; it rewrites the .rep files beside it. The reports follow the game's layout
(three header lines, a "Status of Players" table, battle and bombing lines) and hold decoy lines
that carry the battle and bombing words without being battles or bombings.
"""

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


def main():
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


if __name__ == "__main__":
    main()
