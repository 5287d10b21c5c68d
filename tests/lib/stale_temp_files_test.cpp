// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/stale_temp_files.h"

#include "lib/file_error.h"
#include "lib/files.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace tumult;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> TempFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".tumult1-")) names.push_back(name);
  }
  return names;
}

// The pid of a process that has ended and been reaped: it names no process until the system
// has gone round all its pids.
pid_t GonePid() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// A child saves a large table over and over and is killed by SIGKILL while a save is under way:
// the next run sweeps its temporary file at once, not an hour later.
TEST(SweepStaleTempFilesTest, SweepsAKilledSaveAtOnce) {
  ScratchFolder scratch;
  const std::string game = scratch / "Game";
  fs::create_directory(game);
  std::vector<std::string> left;
  for (int attempt = 0; attempt < 20 && left.empty(); ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        const std::string table(std::size_t{32} << 20, 'W');
        for (int i = 0; i < 100; ++i) WriteFileWhole(game + "/t1(Game).txt", table);
      } catch (const FileError&) {
        _exit(1);
      }
      _exit(0);
    }
    bool reaped = false;
    while (!reaped && TempFiles(game).empty()) reaped = waitpid(child, nullptr, WNOHANG) == child;
    if (!reaped) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
    left = TempFiles(game);
  }
  ASSERT_FALSE(left.empty()) << "no save was cut short";
  SweepStaleTempFiles(scratch.Path());
  EXPECT_TRUE(TempFiles(game).empty()) << left.front() << " of a killed save was kept";
}

// A file whose writer still runs may be a save under way: it stays for an hour, after which no
// save can still be writing it (its pid then names another process).
TEST(SweepStaleTempFilesTest, KeepsTheFilesOfRunningProcessesForAnHour) {
  const std::string me = std::to_string(getpid());
  const std::string gone = std::to_string(GonePid());
  const struct {
    const char* what;
    std::string name;
    int age_minutes;
    bool swept;
  } cases[] = {
      {"an ended process's, new", ".tumult1-" + gone + "-17.tmp", 0, true},
      {"a running process's, new", ".tumult1-" + me + "-18.tmp", 0, false},
      {"a running process's, 59 minutes old", ".tumult1-" + me + "-19.tmp", 59, false},
      {"a running process's, two hours old", ".tumult1-" + me + "-20.tmp", 120, true},
      {"another user's running process's, new", ".tumult1-1-21.tmp", 0, false},
      {"without a pid, new", ".tumult1-22.tmp", 0, false},
      {"without a pid, two hours old", ".tumult1-23.tmp", 120, true},
      {"pid 0, new", ".tumult1-0-24.tmp", 0, false},
      {"not a number after the pid", ".tumult1-" + gone + "-x.tmp", 120, false},
      {"another program's", "other.tmp", 120, false},
  };
  ScratchFolder scratch;
  const std::string game = scratch / "Game/";
  fs::create_directory(game);
  for (const auto& c : cases) {
    for (const std::string& folder : {scratch.Path(), game}) {
      scratch.Put(folder.substr(scratch.Path().size()) + c.name, "half a table");
      fs::last_write_time(folder + c.name,
                          fs::file_time_type::clock::now() - std::chrono::minutes(c.age_minutes));
    }
  }
  SweepStaleTempFiles(scratch.Path());
  for (const auto& c : cases) {
    for (const std::string& folder : {scratch.Path(), game}) {
      EXPECT_EQ(!fs::exists(folder + c.name), c.swept) << c.what << " in " << folder;
    }
  }
}

}  // namespace
