#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a backlog of the game Orion for the import's end-to-end test.

    python3 import_backlog.py SAMPLES DIR

Twelve turns, four owners a turn (Vega, Rigel, Deneb, Altair), every report of a turn with the
same roster and figures but fire of its own. DIR receives:
    tree/...           Vega's reports in a folder tree (with a dot-folder and a link to a folder)
    inbox.mbox         Rigel's reports, in turn order, each one message: base64 cp1251,
                       quoted-printable koi8-r, base64 utf-8 by turn; one message holds two
                       reports (Rigel's turns 11 and 12), one holds none
    maildir/cur, new   Deneb's reports, one message each (8bit cp1251 body or base64)
    loose/             Altair's reports as files (some in UTF-8 with a byte-order mark)
    reference/tN/      each turn's reports as cp1251 files, for a merge to compare with
    backlog.json       {"turns": [...], "reports": N, "sources": {"<turn>": [source names]}}
"""

import base64
import json
import os
import quopri
import sys
from email.message import EmailMessage
from email import policy
from email.mime.nonmultipart import MIMENonMultipart
from pathlib import Path

sys.path.insert(0, sys.argv[1])
from generate import battle, bombing, header, roster  # noqa: E402

out = Path(sys.argv[2])
RACES = [("Альдебаран", "1.10", 5, 12), ("Bellatrix", "1.30", 6, 15), ("Capella", "1.05", 4, 9),
         ("Денеб", "1.50", 7, 20), ("Eltanin", "1.20", 5, 11), ("Fomalhaut", "1.00", 3, 8)]
NAMES = [race[0] for race in RACES]
OWNERS = ["Vega", "Rigel", "Deneb", "Altair"]
TURNS = list(range(1, 13))


def report_text(owner, turn):
    k = OWNERS.index(owner)
    shooter = NAMES[(turn + k) % len(NAMES)]
    target = NAMES[(turn + 2 * k + 1) % len(NAMES)]
    other = NAMES[(turn * 3 + k + 2) % len(NAMES)]
    lines = header(owner, "Orion", turn, "Sun Aug 05 21:14:07 2001", 150, 60, len(RACES))
    lines += roster(RACES) + ["          Battles", " "]
    lines.append(battle(shooter, "Крейсер", target, "Fighter", "destroyed"))
    if turn % 2 == 0:
        lines.append(bombing(other, shooter, "Terra", "DAMAGED"))
    lines += [" ", "          End of report"]
    return "\r\n".join(lines) + "\r\n"


def write_bytes(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def mail(subject, owner="host"):
    message = EmailMessage(policy=policy.compat32)
    message["From"] = f"{owner}@orion.example"
    message["To"] = "player@orion.example"
    message["Subject"] = subject
    return message


def attach(text, charset, cte, name):
    data = text.encode(charset)
    part = MIMENonMultipart("text", "plain", charset=charset)
    if cte == "base64":
        part.set_payload(base64.encodebytes(data).decode("ascii"))
    else:
        part.set_payload(quopri.encodestring(data).decode("ascii"))
    part["Content-Transfer-Encoding"] = cte
    part.add_header("Content-Disposition", "attachment", filename=name)
    return part


def multipart(subject, parts, note="Your turn report is attached."):
    from email.mime.multipart import MIMEMultipart
    from email.mime.text import MIMEText
    message = MIMEMultipart()
    message["From"] = "host@orion.example"
    message["To"] = "player@orion.example"
    message["Subject"] = subject
    message.attach(MIMEText(note, "plain", "us-ascii"))
    for part in parts:
        message.attach(part)
    return message


sources = {str(turn): [] for turn in TURNS}
count = 0
for turn in TURNS:
    for owner in OWNERS:
        write_bytes(out / "reference" / f"t{turn}" / f"{owner.lower()}.rep",
                    report_text(owner, turn).encode("cp1251"))
        count += 1

# Vega: a folder tree, seasons of four turns; a dot-folder and a link back up that are not read.
for turn in TURNS:
    path = out / "tree" / f"season{(turn - 1) // 4 + 1}" / f"t{turn:02}" / "vega.rep"
    write_bytes(path, report_text("Vega", turn).encode("cp1251"))
    sources[str(turn)].append(str(path))
write_bytes(out / "tree" / ".hidden" / "vega_t1_copy.rep", b"not read")
os.symlink("..", out / "tree" / "season1" / "up")
write_bytes(out / "tree" / "season1" / "notes.txt", "Заметки о ходе\n".encode("utf-8"))

# Rigel: an mbox.
messages = []
kinds = [("cp1251", "base64"), ("koi8-r", "quoted-printable"), ("utf-8", "base64")]
for turn in TURNS[:10]:
    charset, cte = kinds[turn % 3]
    messages.append(multipart(f"Orion turn {turn}",
                              [attach(report_text("Rigel", turn), charset, cte,
                                      f"rigel_t{turn}.rep")]))
messages.append(multipart("Two turns", [
    attach(report_text("Rigel", 11), "cp1251", "base64", "rigel_t11.rep"),
    attach(report_text("Rigel", 12), "koi8-r", "base64", "rigel_t12.rep")]))
note = mail("See you next turn")
note.set_payload("No report this time.\n")
messages.append(note)
mbox = out / "inbox.mbox"
with open(mbox, "wb") as f:
    for message in messages:
        f.write(b"From host@orion.example Sun Aug 05 21:14:07 2001\n")
        data = message.as_bytes(policy=policy.compat32.clone(linesep="\n"))
        data = data.replace(b"\nFrom ", b"\n>From ")
        f.write(data.rstrip(b"\n") + b"\n\n")
for turn in TURNS[:10]:
    sources[str(turn)].append(f"{mbox}#{turn}")
sources["11"].append(f"{mbox}#11/1")
sources["12"].append(f"{mbox}#11/2")

# Deneb: a Maildir, turns in the order of the message files' names across cur/ and new/.
for turn in TURNS:
    sub = "cur" if turn % 2 else "new"
    name = f"1000{turn:02}.M1P1.orion:2,S" if sub == "cur" else f"1000{turn:02}.M1P1.orion"
    if turn % 4 == 0:
        message = multipart(f"Orion turn {turn}",
                            [attach(report_text("Deneb", turn), "cp1251", "base64", "r.rep")])
        data = message.as_bytes()
    else:
        head = (f"From: host@orion.example\nTo: player@orion.example\nSubject: Orion {turn}\n"
                "MIME-Version: 1.0\nContent-Type: text/plain; charset=windows-1251\n"
                "Content-Transfer-Encoding: 8bit\n\n")
        data = head.encode("ascii") + report_text("Deneb", turn).encode("cp1251")
    path = out / "maildir" / sub / name
    write_bytes(path, data)
    sources[str(turn)].append(str(path))
(out / "maildir" / "tmp").mkdir()

# Altair: loose files, the even turns' in UTF-8 with a byte-order mark.
for turn in TURNS:
    path = out / "loose" / f"altair_t{turn}.rep"
    text = report_text("Altair", turn)
    write_bytes(path, b"\xef\xbb\xbf" + text.encode("utf-8") if turn % 2 == 0 else text.encode("cp1251"))
    sources[str(turn)].append(str(path))
# Vega's turn 1 again, as a mail: the same bytes count once.
dup = multipart("Orion turn 1 again",
                [attach(report_text("Vega", 1), "cp1251", "base64", "vega.rep")])
write_bytes(out / "loose" / "again.eml", dup.as_bytes())
# Its name comes first in byte order: the group keeps it and leaves the tree's copy out.
sources["1"].remove(str(out / "tree" / "season1" / "t01" / "vega.rep"))
sources["1"].append(str(out / "loose" / "again.eml") + "#1")

json.dump({"turns": TURNS, "reports": count, "sources": sources}, open(out / "backlog.json", "w"))
