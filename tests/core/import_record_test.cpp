// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/import_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/import/record_writer.h"
#include "core/log/sha256.h"
#include "lib/file_error.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// Checks the record an import keeps beside each table: the table's SHA-256, the bombing switch and
// the list of reports. The parameterised cases write a record, change one thing and ask
// TableUnchanged whether the table still stands as recorded; another test reads a record back
// field by field. The RecordWriter tests hand over several records with Write and call Finish
// before reading the files, since a failed write is told there.
const std::vector<std::string> kReports = {"aaa", "bbb"};

struct RecordCase {
  const char* what;
  bool write_record;
  std::string table_after;  // the table's bytes when checked; the record is of "table\r\n"
  bool bombing;
  std::vector<std::string> reports;
  std::string record_text;  // when not empty, the record file's bytes in place of the record
  bool unchanged;
};

// The first case alone counts as unchanged; each later one departs from it in a single respect, so
// a failure points at the comparison concerned.
const RecordCase kCases[] = {
    {"the same reports, switch and table", true, "table\r\n", true, kReports, "", true},
    {"no record", false, "table\r\n", true, kReports, "", false},
    {"the table edited since", true, "table\r\nedited\r\n", true, kReports, "", false},
    {"another bombing switch", true, "table\r\n", false, kReports, "", false},
    {"a report more", true, "table\r\n", true, {"aaa", "bbb", "ccc"}, "", false},
    {"a report less", true, "table\r\n", true, {"aaa"}, "", false},
    {"a record of another form", true, "table\r\n", true, kReports,
     "tumult1 import record 1\nfoo bar\n", false},
    {"a record with no title", true, "table\r\n", true, kReports, "table x\n", false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RecordCase.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.what; }

class ImportRecordCases : public testing::TestWithParam<RecordCase> {};

TEST_P(ImportRecordCases, TellsATableUnchangedOnlyWhenAllIsAsRecorded) {
  const RecordCase& c = GetParam();
  ScratchFolder folder;
  const std::string table = folder.Put("t3(Orion).txt", "table\r\n");
  // The hash is of the first bytes, whatever table_after holds, so an edited table no longer
  // matches its record.
  if (c.write_record) WriteImportRecord(table, {Sha256Hex("table\r\n"), true, kReports});
  // Comes after WriteImportRecord so that it replaces the record just written; the name has to
  // agree with ImportRecordPath.
  if (!c.record_text.empty()) folder.Put(".t3(Orion).txt.import", c.record_text);
  folder.Put("t3(Orion).txt", c.table_after);
  EXPECT_EQ(TableUnchanged(table, c.bombing, c.reports), c.unchanged) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportRecordCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RecordCase>& info) {
                           // GoogleTest allows no spaces or punctuation in these names, so the
                           // index stands in for the case's words.
                           return "Case" + std::to_string(info.index);
                         });

TEST(ImportRecordTest, IsKeptBesideTheTableAndReadBackAsWritten) {
  ScratchFolder folder;
  const std::string table = folder.Put("t3(Orion).txt", "table\r\n");
  EXPECT_EQ(ImportRecordPath(table), folder / ".t3(Orion).txt.import");
  // The hash is stored as given, not worked out from the table: "abc" comes back although the
  // table holds other bytes.
  WriteImportRecord(table, {"abc", false, kReports});
  const ImportRecord read = ReadImportRecord(table);
  EXPECT_EQ(read.table_sha256, "abc");
  EXPECT_FALSE(read.bombing);
  EXPECT_EQ(read.reports, kReports);
}

TEST(RecordWriterTest, WritesEveryRecordGivenAsWriteImportRecordWould) {
  ScratchFolder folder;
  RecordWriter records;
  // Hash and switch vary with the turn, so records mixed up between tables would show: turn 7 must
  // read back as "sha7" and false. No table exists here, and a record does not need one.
  for (int turn = 1; turn <= 20; ++turn) {
    records.Write(folder / ("t" + std::to_string(turn) + "(Orion).txt"),
                  {"sha" + std::to_string(turn), turn % 2 == 0, kReports});
  }
  records.Finish();
  for (int turn = 1; turn <= 20; ++turn) {
    const ImportRecord read =
        ReadImportRecord(folder / ("t" + std::to_string(turn) + "(Orion).txt"));
    EXPECT_EQ(read.table_sha256, "sha" + std::to_string(turn)) << "turn " << turn;
    EXPECT_EQ(read.bombing, turn % 2 == 0) << "turn " << turn;
    EXPECT_EQ(read.reports, kReports) << "turn " << turn;
  }
}

TEST(RecordWriterTest, TellsARecordNotWrittenAndWritesNoneAfterIt) {
  ScratchFolder folder;
  RecordWriter records;
  records.Write(folder / "t1(Orion).txt", {"one", true, kReports});
  // The folder missing is never made, so this record cannot be created, and t3, given after it,
  // must not be written either.
  records.Write(folder / "missing/t2(Orion).txt", {"two", true, kReports});
  records.Write(folder / "t3(Orion).txt", {"three", true, kReports});
  EXPECT_THROW(records.Finish(), FileError);
  EXPECT_THROW(records.Write(folder / "t4(Orion).txt", {"four", true, kReports}), FileError)
      << "told again to a later write";
  EXPECT_EQ(ReadImportRecord(folder / "t1(Orion).txt").table_sha256, "one") << "before it";
  // Reading a record that does not exist gives an empty hash instead of throwing.
  EXPECT_TRUE(ReadImportRecord(folder / "t3(Orion).txt").table_sha256.empty()) << "after it";
}

}  // namespace
