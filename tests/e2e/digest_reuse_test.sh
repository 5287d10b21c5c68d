#!/usr/bin/env bash
# A large report read again unchanged is known to the battle log by its file's identity and not
# hashed anew, by a single run and by a merge; a report written since is hashed again.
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

# Run at once, the files are too fresh to be known by their identity: hashed, none kept.
cli --app-dir "$home" table "$single"
expect_rc 0 "a fresh report"
expect_eq "$(log_query "$log" "SELECT sha256 FROM reports")" "$(digest "$single")" \
  "a fresh report's digest"
expect_eq "$(log_query "$log" "SELECT count(*) FROM report_files")" "0" \
  "no identity kept for a fresh file"

sleep 2.1  # settled
cli --app-dir "$home" table "$single"
expect_rc 0 "the report settled"
expect_eq "$(log_query "$log" "SELECT inode, size, sha256 FROM report_files")" \
  "$(stat -c '%i|%s' "$single")|$(digest "$single")" "its identity kept"
# The log's digest for that identity is the one a later run takes: a made-up one shows it.
log_query "$log" "UPDATE report_files SET sha256 = '$bogus'"
cli --app-dir "$home" table "$single"
expect_rc 0 "read again"
expect_eq "$(log_query "$log" "SELECT sha256 FROM reports ORDER BY id DESC LIMIT 1")" "$bogus" \
  "the digest known by the identity"
# Written since: hashed again (and too fresh to be known by its new identity).
printf ' one more quiet line\r\n' >>"$single"
cli --app-dir "$home" table "$single"
expect_rc 0 "written since"
expect_eq "$(log_query "$log" "SELECT sha256 FROM reports ORDER BY id DESC LIMIT 1")" \
  "$(digest "$single")" "a report written since is hashed anew"

# A merge on several workers takes the digests it knows likewise.
inode() { stat -c %i "$home/JoinRep/$1.rep"; }
cli --app-dir "$home" --jobs 2 merge
expect_rc 0 "the merge"
expect_eq "$(log_query "$log" "SELECT count(*) FROM report_files")" "3" \
  "the merge's files and the single one"
log_query "$log" "UPDATE report_files SET sha256 = '$bogus' WHERE inode = $(inode borea)"
cli --app-dir "$home" --jobs 2 merge
expect_rc 0 "the merge again"
expect_eq "$(log_query "$log" "SELECT count(*) FROM reports
  WHERE file_name = 'borea.rep' AND sha256 = '$bogus'")" \
  "1" "the merge's digest known by the identity"
expect_eq "$(log_query "$log" "SELECT sha256 FROM report_files WHERE inode = $(inode aquila)")" \
  "$(digest "$home/JoinRep/aquila.rep")" "the other merge file's digest"
finish
