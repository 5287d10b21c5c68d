#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every report is hashed anew, by a single run and by a merge: the digest the battle log keeps
# for a file's identity is never taken for its bytes, which a write through a shared mapping can
# change with the file's times left as they were. A file read again with other bytes of its turn
# replaces their record.
source "$(dirname "$0")/e2e_lib.sh"

home="$work/home"
log="$home/tumult1.sqlite"
mkdir -p "$home/JoinRep"
# Two reports of one turn, each made larger than 1 MiB by lines that show no fire.
for name in aquila borea; do
  cp "$SAMPLES/merge/$name.rep" "$home/JoinRep/$name.rep"
  python3 -c 'import sys; sys.stdout.write(" quiet sector, nothing to report\r\n" * 36000)' \
    >>"$home/JoinRep/$name.rep"
done
single="$work/single.rep"
cp "$home/JoinRep/aquila.rep" "$single"

bogus=feedfacefeedfacefeedfacefeedfacefeedfacefeedfacefeedfacefeedface
last_digest() { log_query "$log" "SELECT sha256 FROM reports ORDER BY id DESC LIMIT 1"; }

cli --app-dir "$home" table "$single"
expect_rc 0 "a fresh report"
expect_eq "$(last_digest)" "$(digest "$single")" "a fresh report's digest"
expect_eq "$(log_query "$log" "SELECT inode, size, sha256 FROM report_files")" \
  "$(stat -c '%i|%s' "$single")|$(digest "$single")" "its file kept"

sleep 2.1  # settled, as an identity once had to be to stand for the bytes
cli --app-dir "$home" table "$single"
expect_rc 0 "the report settled"
# A made-up digest for the file's very identity is not taken.
log_query "$log" "UPDATE report_files SET sha256 = '$bogus'"
cli --app-dir "$home" table "$single"
expect_rc 0 "read again"
expect_eq "$(last_digest)" "$(digest "$single")" "hashed again, the log's word not taken"
expect_eq "$(log_query "$log" "SELECT count(*) FROM reports WHERE sha256 = '$bogus'")" "0" \
  "no record of bytes the file never held"

# A merge on several workers hashes every file likewise.
inode() { stat -c %i "$home/JoinRep/$1.rep"; }
cli --app-dir "$home" --jobs 2 merge
expect_rc 0 "the merge"
log_query "$log" "UPDATE report_files SET sha256 = '$bogus' WHERE inode = $(inode borea)"
cli --app-dir "$home" --jobs 2 merge
expect_rc 0 "the merge again"
expect_eq "$(log_query "$log" "SELECT sha256 FROM reports WHERE file_name = 'borea.rep'")" \
  "$(digest "$home/JoinRep/borea.rep")" "the merge's digest of the bytes"
expect_eq "$(log_query "$log" "SELECT sha256 FROM report_files WHERE inode = $(inode aquila)")" \
  "$(digest "$home/JoinRep/aquila.rep")" "the other merge file's digest"

# A report edited through a shared mapping, which on a memory file system keeps the file's
# times: hashed anew, and the record of its earlier bytes of that turn replaced.
shm=$(mktemp -d /dev/shm/tumult-e2e.XXXXXX 2>/dev/null) || shm=""
if [[ -n $shm ]]; then
  mapped="$shm/mapped.rep"
  cp "$single" "$mapped"
  printf ' one more quiet line\r\n' >>"$mapped"  # bytes no other file holds
  cli --app-dir "$home" table "$mapped"
  expect_rc 0 "the report on /dev/shm"
  sleep 2.1
  python3 - "$mapped" <<'PY'
import mmap, sys
with open(sys.argv[1], "r+b") as f:
    m = mmap.mmap(f.fileno(), 0)
    at = m.rfind(b"quiet")
    m[at:at + 5] = b"QUIET"
    m.flush()
    m.close()
PY
  cli --app-dir "$home" table "$mapped"
  expect_rc 0 "the report edited in place"
  expect_eq "$(last_digest)" "$(digest "$mapped")" "its new bytes hashed"
  expect_eq "$(log_query "$log" "SELECT count(*) FROM reports WHERE file_name = 'mapped.rep'")" \
    "1" "the record of its earlier bytes replaced"
  rm -rf "$shm"
fi
finish
