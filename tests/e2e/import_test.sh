#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# import: a generated backlog of twelve turns spread over a folder tree, an mbox, a Maildir and
# loose files, several owners a turn, made into the tables a merge of each turn's reports gives;
# a second import changes nothing; bad sources are passed over with their reasons, an unreadable
# file gives status 3 with the rest imported.
source "$(dirname "$0")/e2e_lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

backlog="$work/backlog"
python3 "$here/import_backlog.py" "$SAMPLES" "$backlog"
app="$work/app"
cd "$backlog"

cli --app-dir "$app" import tree inbox.mbox maildir loose --json
expect_rc 0 "the import"
cp "$work/stdout" "$work/first.json"
expect_json "the summary" '
facts = json.load(open(args[0]))
assert [g["game"] for g in doc["games"]] == ["Orion"], doc["games"]
turns = doc["games"][0]["turns"]
assert [t["turn"] for t in turns] == facts["turns"], [t["turn"] for t in turns]
for t in turns:
    assert t["state"] == "written", t
    assert t["table"] == args[1] + "/Orion/t%d(Orion).txt" % t["turn"], t["table"]
    expected = sorted(facts["sources"][str(t["turn"])])
    expected = [s.replace(args[2] + "/", "") for s in expected]
    assert t["reports"] == sorted(t["reports"]), t["reports"]
    assert t["reports"] == sorted(expected), (t["reports"], expected)
passed = {(p["source"], p["reason"]) for p in doc["passed_over"]}
assert passed == {("tree/season1/notes.txt", "not a report"),
                  ("tree/season1/up", "a link to a folder, not followed"),
                  ("inbox.mbox#12", "no report")}, passed
' "$backlog/backlog.json" "$app" "$backlog"

# Every table is the one a merge of the turn's reports gives, past its date line.
for turn in $(json_value backlog.json 'doc["turns"]'); do
  cli --app-dir "$work/reference_app" merge "reference/t$turn"
  expect_rc 0 "the reference merge of turn $turn"
  table="$app/Orion/t$turn(Orion).txt"
  cmp -s <(tail -n +2 "$table") <(tail -n +2 "$work/reference_app/Orion/t$turn(Orion).txt") ||
    fail "turn $turn: the imported table differs from the merge's"
done
expect_eq "$(tail -n +2 "$app/tumult1.txt" | digest /dev/stdin)" \
  "$(tail -n +2 "$app/Orion/t12(Orion).txt" | digest /dev/stdin)" "the last table is turn 12's"
expect_eq "$(grep -a '^NumTurn=' "$app/tumult1.ini" | tr -d '\r')" "NumTurn=12" "the settings' turn"

# The log holds every report once; a report from mail is named by its source's last part.
log="$app/tumult1.sqlite"
expect_eq "$(log_query "$log" 'SELECT count(*) FROM reports')" \
  "$(json_value backlog.json 'doc["reports"]')" "reports in the log"
expect_eq "$(log_query "$log" 'SELECT count(*) FROM (SELECT DISTINCT turn, owner FROM reports)')" \
  "$(json_value backlog.json 'doc["reports"]')" "each owner's report of a turn once"
expect_eq "$(log_query "$log" "SELECT file_name FROM reports WHERE turn = 12 AND owner = 'Rigel'")" \
  "inbox.mbox#11/2" "the log's name of the second report of a message"
expect_eq "$(log_query "$log" "SELECT count(*) FROM fire_events f JOIN reports r ON r.id = f.report_id
  WHERE r.turn = 4 AND r.owner = 'Rigel' AND f.shooter = 'Денеб'")" "1" \
  "a koi8-r report's fire, its race named in cp1251 as the roster writes it"

# A second import: every turn unchanged, every file as it was.
snapshot() { find "$app" -type f -printf '%p %T@ %s\n' | sort; find "$app" -type f -exec sha256sum {} + | sort; }
snapshot >"$work/before"
cli --app-dir "$app" import tree inbox.mbox maildir loose --json
expect_rc 0 "the second import"
expect_json "the second summary" '
turns = doc["games"][0]["turns"]
assert len(turns) == 12 and all(t["state"] == "unchanged" for t in turns), turns
first = json.load(open(args[0]))["games"][0]["turns"]
assert [t["reports"] for t in turns] == [t["reports"] for t in first]
' "$work/first.json"
snapshot >"$work/after"
cmp -s "$work/before" "$work/after" || fail "the second import changed files: $(diff "$work/before" "$work/after")"
cli --app-dir "$app" import tree inbox.mbox maildir loose
expect_eq "$(head -n 1 "$work/stdout")" \
  "Orion: turns 1-12, 12 tables (0 written, 12 unchanged), 48 reports" "the text summary"

# A table changed by hand is made again; the others stay unchanged.
printf 'edited\r\n' >>"$app/Orion/t5(Orion).txt"
cli --app-dir "$app" import tree inbox.mbox maildir loose --json
expect_rc 0 "the import after an edit"
expect_json "only the edited turn and the last written" '
states = {t["turn"]: t["state"] for t in doc["games"][0]["turns"]}
assert [k for k, v in states.items() if v == "written"] == [5, 12], states
'

# Another bombing switch makes every table anew; the same switch again finds them unchanged.
cli --app-dir "$app" --no-bombing import tree inbox.mbox maildir loose --json
expect_json "the bombing switch changed" '
assert all(t["state"] == "written" for t in doc["games"][0]["turns"]), doc
'
cli --app-dir "$app" --no-bombing import tree inbox.mbox maildir loose --json
expect_json "the same switch again" '
assert all(t["state"] == "unchanged" for t in doc["games"][0]["turns"]), doc
'

# Bad input: a truncated mbox, a broken base64 part, an unknown charset, a loop through links,
# an unreadable file among readable ones.
bad="$work/bad"
mkdir -p "$bad/loop"
ln -s .. "$bad/loop/back"
python3 - "$bad" <<'PY'
import sys
from pathlib import Path
bad = Path(sys.argv[1])
mbox = Path("inbox.mbox").read_bytes()
second = mbox.index(b"\nFrom ", 1) + 1
# The first message whole, the second cut in the middle of its attachment.
(bad / "cut.mbox").write_bytes(mbox[: second + (mbox.index(b"\nFrom ", second) - second) // 2])
head = ("From: host@orion.example\nSubject: bad\nMIME-Version: 1.0\n"
        "Content-Type: multipart/mixed; boundary=b\n\n")
report = Path("reference/t7/vega.rep").read_bytes()
import base64
good = base64.encodebytes(report).decode()
(bad / "broken.eml").write_text(head + "--b\nContent-Type: text/plain; charset=windows-1251\n"
    "Content-Transfer-Encoding: base64\n\n" + good[:200] + "!!!*** not base64 ***\n" + good[200:]
    + "--b--\n")
(bad / "charset.eml").write_text(head + "--b\nContent-Type: text/plain; charset=x-unheard-of\n"
    "Content-Transfer-Encoding: base64\n\n" + good + "--b--\n")
PY
cp "reference/t7/altair.rep" "$bad/loop/altair.rep"
cp "reference/t7/deneb.rep" "$bad/secret.rep"
chmod 000 "$bad/secret.rep"
chmod 755 "$work" "$backlog" "$bad" "$bad/loop"
chmod -R a+rX "$backlog"
mkdir -m 777 "$work/bad_app"
cli_as_nobody --app-dir "$work/bad_app" import "$bad" --json
expect_rc 3 "an unreadable file"
expect_message "secret.rep" "the unreadable file named"
expect_json "bad input passed over, the rest imported" '
passed = {p["source"].replace(args[0] + "/", ""): p["reason"] for p in doc["passed_over"]}
assert passed.get("broken.eml#1") == "part 1: broken base64", passed
assert passed.get("charset.eml#1") == "part 1: unknown charset x-unheard-of", passed
assert passed.get("cut.mbox#2") == "the message is cut short", passed
assert passed.get("loop/back") == "a link to a folder, not followed", passed
turns = {t["turn"]: t for t in doc["games"][0]["turns"]}
assert sorted(turns) == [1, 7], turns
assert [r.replace(args[0] + "/", "") for r in turns[7]["reports"]] == ["loop/altair.rep"], turns[7]
assert [r.replace(args[0] + "/", "") for r in turns[1]["reports"]] == ["cut.mbox#1"], turns[1]
' "$bad"

cli --app-dir "$work/empty_app" import "$bad/loop/back/broken.eml"
expect_rc 1 "no report found"
cli --app-dir "$work/empty_app" import
expect_rc 2 "no PATH"

finish
