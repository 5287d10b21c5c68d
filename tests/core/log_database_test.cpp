// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/log_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/log/battle_log.h"
#include "lib/file_error.h"
#include "tests/support/log_query.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

constexpr char kReadAt[] = "2026-12-20T08:00:00Z";

using Rows = std::vector<std::string>;

LoggedReport Report(const std::string& sha256) {
  LoggedReport report;
  report.game = "Nebula";
  report.turn = 12;
  report.owner = "Vega";
  report.file_name = sha256 + ".rep";
  report.sha256 = sha256;
  report.fires = {{"Vega", "Lyra", FireKind::kBattle, true, 1, {{31, " Vega fires on Lyra"}}}};
  return report;
}

// Counts the times SQLite would have a connection wait, and never lets it.
int CountWait(void* waits, int) {
  ++*static_cast<int*>(waits);
  return 0;
}

// A read transaction of another connection (a player's sqlite3 left open in the middle of a
// query) holding the log at path until it is destroyed.
class OpenReader {
 public:
  explicit OpenReader(const std::string& path) {
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN; SELECT COUNT(*) FROM reports;", nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  ~OpenReader() { sqlite3_close(db_); }
  OpenReader(const OpenReader&) = delete;
  OpenReader& operator=(const OpenReader&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

// A run that records some 100 pages (more than are kept in the write-ahead file before they are
// copied back) and commits through CommitAndTrim. Gives how many times it would have waited.
int RecordManyPages(const std::string& log, int run) {
  LogDatabase db(log, SQLITE_OPEN_READWRITE);
  WriteAhead(db);
  int waits = 0;
  sqlite3_busy_handler(db.Get(), CountWait, &waits);
  db.Execute("BEGIN IMMEDIATE");
  LogStatement insert(db,
                      "INSERT INTO reports (game, turn, owner, file_name, sha256, read_at) "
                      "VALUES ('Nebula', ?1, '', ?2, ?3, '')");
  for (int i = 0; i < 100; ++i) {
    insert.Bind(1, std::int64_t{run})
        .Bind(2, std::string(4000, 'x'))
        .Bind(3, std::to_string(run) + "-" + std::to_string(i))
        .Run();
  }
  CommitAndTrim(db);
  return waits;
}

// A reader may hold the log for as long as a player likes: a run copies back what it can and
// goes on, and the run after the reader leaves empties the write-ahead file.
TEST(LogDatabaseTest, ARunNeverWaitsForAReader) {
  ScratchFolder folder;
  const std::string log = folder / "tumult1.sqlite";
  RecordReports(folder.Path(), {Report("aa")}, kReadAt);
  {
    OpenReader reader(log);
    for (int run = 1; run <= 3; ++run) {
      EXPECT_EQ(RecordManyPages(log, run), 0) << "run " << run << " waited for the reader";
    }
  }
  EXPECT_EQ(RecordManyPages(log, 4), 0) << "the run after the reader";
  EXPECT_EQ(std::filesystem::file_size(log + "-wal"), 0u) << "emptied once the reader is gone";
  EXPECT_EQ(QueryLog(log, "SELECT COUNT(*) FROM reports"), Rows{"401"});
}

// The files of a folder, each with a hash of its bytes.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] =
        entry.is_symlink() ? "-> " + std::filesystem::read_symlink(entry).string()
        : entry.is_regular_file()
            ? std::to_string(std::hash<std::string>()(Slurp(entry.path().string())))
            : "(folder)";
  }
  return files;
}

// What stands in the log's place, and the reason both a reading and a writing command give for
// it. Each is left as it was; no file is made beside a link's target.
struct UnusableLog {
  const char* what;
  void (*make)(const ScratchFolder& app, const ScratchFolder& elsewhere);
  const char* reason;            // after "Unable to read <log>: "
  const char* write_reason;      // after "Unable to write to <log>: "; the same when null
  const char* tables = nullptr;  // the tables a database in the log's place keeps, if named
};

// A database of another program at path.
void MakeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// The files of a folder but the -wal and -shm files SQLite makes beside a log it reads where it
// may write them (the log itself is left as it is).
std::map<std::string, std::string> FilesButCompanions(const std::string& folder) {
  std::map<std::string, std::string> files = FilesOf(folder);
  for (const char* companion : {"tumult1.sqlite-wal", "tumult1.sqlite-shm"}) {
    const auto found = files.find(companion);
    if (found != files.end() && found->second.rfind("-> ", 0) != 0) files.erase(found);
  }
  return files;
}

const UnusableLog kUnusableLogs[] = {
    {"a folder",
     [](const ScratchFolder& app, const ScratchFolder&) {
       std::filesystem::create_directory(app / "tumult1.sqlite");
     },
     "the log is a folder", nullptr},
    {"a file that is no database",
     [](const ScratchFolder& app, const ScratchFolder&) {
       app.Put("tumult1.sqlite", std::string(5000, 'x'));
     },
     "file is not a database", nullptr},
    {"a log of a later schema",
     [](const ScratchFolder& app, const ScratchFolder&) {
       RecordReports(app.Path(), {Report("aa")}, kReadAt);
       QueryLog(app / "tumult1.sqlite", "PRAGMA user_version = 5");
     },
     "the log was written by a later version of the program (schema version 5, this one knows 4)",
     "the battle log is of schema version 5, this program knows 4"},
    {"another program's database",
     [](const ScratchFolder& app, const ScratchFolder&) {
       MakeDatabase(app / "tumult1.sqlite", "CREATE TABLE addresses (name TEXT)");
     },
     "the file is not a battle log: it holds another program's tables", nullptr, "addresses"},
    {"a link to an empty file elsewhere",
     [](const ScratchFolder& app, const ScratchFolder& elsewhere) {
       std::filesystem::create_symlink(elsewhere.Put("target.sqlite", ""), app / "tumult1.sqlite");
     },
     "the log is a symbolic link: the log is kept only in the program folder itself", nullptr},
    {"a link to a battle log elsewhere",
     [](const ScratchFolder& app, const ScratchFolder& elsewhere) {
       RecordReports(elsewhere.Path(), {Report("aa")}, kReadAt);
       std::filesystem::create_symlink(elsewhere / "tumult1.sqlite", app / "tumult1.sqlite");
     },
     "the log is a symbolic link: the log is kept only in the program folder itself", nullptr},
    {"a link to nowhere",
     [](const ScratchFolder& app, const ScratchFolder& elsewhere) {
       std::filesystem::create_symlink(elsewhere / "target.sqlite", app / "tumult1.sqlite");
     },
     "the log is a symbolic link: the log is kept only in the program folder itself", nullptr},
    {"a write-ahead file that is a link",
     [](const ScratchFolder& app, const ScratchFolder& elsewhere) {
       RecordReports(app.Path(), {Report("aa")}, kReadAt);
       std::filesystem::remove(app / "tumult1.sqlite-wal");
       std::filesystem::create_symlink(elsewhere / "wal", app / "tumult1.sqlite-wal");
     },
     "tumult1.sqlite-wal is a symbolic link: the log is kept only in the program folder itself",
     nullptr},
};

TEST(LogDatabaseTest, AnUnusableLogIsToldAndLeftAsItIs) {
  for (const UnusableLog& unusable : kUnusableLogs) {
    ScratchFolder app;
    ScratchFolder elsewhere;
    unusable.make(app, elsewhere);
    const std::map<std::string, std::string> before = FilesButCompanions(app.Path());
    const std::map<std::string, std::string> elsewhere_before = FilesOf(elsewhere.Path());
    const std::string log = app / "tumult1.sqlite";
    try {
      ReadLoggedTurn(app.Path(), "Nebula", 12);
      ADD_FAILURE() << unusable.what << ": read with no error";
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(), "Unable to read " + log + ": " + unusable.reason) << unusable.what;
    }
    try {
      RecordReports(app.Path(), {Report("bb")}, kReadAt);
      ADD_FAILURE() << unusable.what << ": written with no error";
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(), "Unable to write to " + log + ": " +
                                  (unusable.write_reason ? unusable.write_reason : unusable.reason))
          << unusable.what;
    }
    EXPECT_EQ(FilesButCompanions(app.Path()), before)
        << unusable.what << ": the program folder changed";
    if (unusable.tables) {
      EXPECT_EQ(QueryLog(log, "SELECT group_concat(name) FROM sqlite_master"),
                Rows{unusable.tables})
          << unusable.what;
    }
    EXPECT_EQ(FilesOf(elsewhere.Path()), elsewhere_before)
        << unusable.what << ": written elsewhere";
  }
}

TEST(LogDatabaseTest, NoLogIsNothingToReadAndNothingIsMade) {
  ScratchFolder app;
  EXPECT_FALSE(ReadLoggedTurn(app.Path(), "Nebula", 12).Logged());
  EXPECT_TRUE(std::filesystem::is_empty(app.Path()));
}

// A program folder reached through a link (a home on another disk) is the user's own: the log in
// it is read and written as any other.
TEST(LogDatabaseTest, AProgramFolderReachedThroughALinkIsUsed) {
  ScratchFolder real;
  ScratchFolder links;
  std::filesystem::create_symlink(real.Path(), links / "home");
  const std::string home = links / "home/";
  RecordReports(home, {Report("aa")}, kReadAt);
  EXPECT_TRUE(ReadLoggedTurn(home, "Nebula", 12).Logged());
  EXPECT_TRUE(std::filesystem::is_regular_file(real / "tumult1.sqlite"));
}

}  // namespace
