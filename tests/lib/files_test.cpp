// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/files.h"

#include "lib/file_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace tumult;

namespace {

namespace fs = std::filesystem;

// Tests the file helpers on real files in a scratch folder: writing a file whole, reading it whole
// or from its start, taking paths apart and creating folders. Entries collects the relative paths
// of everything below a folder, and comparing that set with the expected one shows that no
// temporary file or stray folder is left. Reading and writing report trouble by throwing
// FileError, whose text ends in the system's reason, while ForceFolders passes over what it cannot
// make.
std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(fs::relative(entry.path(), folder).string());
  }
  return names;
}

TEST(WriteFileWholeTest, WritesAndReplacesWithoutLeavingTemporaries) {
  ScratchFolder scratch;
  const std::string path = scratch / "t1(Orion).txt";
  // The length is given because the text holds a zero byte, at which a string built from the bare
  // literal would stop: 5 letters, CR, LF, the zero and C0 make 9.
  WriteFileWhole(path, std::string("first\r\n\0\xC0", 9));
  EXPECT_EQ(Slurp(path), std::string("first\r\n\0\xC0", 9));
  WriteFileWhole(path, "second");
  EXPECT_EQ(Slurp(path), "second");
  // Empty content must leave an empty file in place, neither the old text nor a missing file.
  WriteFileWhole(path, "");
  EXPECT_EQ(Slurp(path), "");
  EXPECT_EQ(Entries(scratch.Path()), std::set<std::string>{"t1(Orion).txt"});
}

// The disk takes names of up to 255 bytes; the temporary file must not need more.
TEST(WriteFileWholeTest, WritesANameAsLongAsTheDiskAllows) {
  ScratchFolder scratch;
  // A temporary name made by adding even one character to this one would be 256 bytes long and be
  // refused by the disk.
  const std::string path = scratch / std::string(255, 'a');
  WriteFileWhole(path, "table");
  EXPECT_EQ(Slurp(path), "table");
  EXPECT_EQ(Entries(scratch.Path()), std::set<std::string>{std::string(255, 'a')});
}

TEST(WriteFileWholeTest, ReplacedFileKeepsItsPermissions) {
  ScratchFolder scratch;
  const std::string path = scratch.Put("kept.txt", "old");
  // chmod is not subject to the umask, so the old file has exactly mode 0640 whatever the
  // environment.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  WriteFileWhole(path, "new");
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permissions with the setuid, setgid and sticky
  // bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(WriteFileWholeTest, FailureThrowsTheMessageAndKeepsTheOldFile) {
  ScratchFolder scratch;
  scratch.Put("file.txt", "plain file");
  fs::create_directory(scratch / "folder");
  const std::string old_file = scratch.Put("old.txt", "old content");
  const std::string big(4096, 'x');

  struct Case {
    const char* name;
    std::string path;
    int reason;
  };
  // Each target fails for its own reason, and the message must carry that errno rather than one
  // from a later clean-up step.
  const Case cases[] = {
      {"folder missing", scratch / "missing/out.txt", ENOENT},
      {"folder is a file", scratch / "file.txt/out.txt", ENOTDIR},
      {"target is a folder", scratch / "folder", EISDIR},
  };
  for (const Case& c : cases) {
    try {
      WriteFileWhole(c.path, "bytes");
      // Reached only when the call returns without throwing.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()),
                "Unable to write to " + c.path + ": " + std::strerror(c.reason))
          << c.name;
    }
  }

  bool thrown = false;
  try {
    // The limit belongs to this try block: unwinding destroys it before the catch body runs, so
    // the checks below work without it. 4096 bytes against a limit of 100 make the write fail with
    // EFBIG.
    const FileSizeLimit limit(100);
    // The third argument takes the place of "Unable to write to" and the path, so the message is
    // "Settings lost: " and the reason.
    WriteFileWhole(old_file, big, "Settings lost");
  } catch (const FileError& error) {
    thrown = true;
    EXPECT_EQ(std::string(error.what()), std::string("Settings lost: ") + std::strerror(EFBIG));
  }
  EXPECT_TRUE(thrown) << "write past the size limit";
  EXPECT_EQ(Slurp(old_file), "old content");
  // The set also shows that the failed write to missing/out.txt did not create its folder.
  EXPECT_EQ(Entries(scratch.Path()), (std::set<std::string>{"file.txt", "folder", "old.txt"}))
      << "no temporary file left behind";
}

TEST(WriteFileWholeTest, WritesIntoAFifoInsteadOfReplacingIt) {
  ScratchFolder scratch;
  const std::string fifo = scratch / "out.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  // ENXIO is what a non-blocking open for writing gives on a FIFO without a reader. A blocking
  // open would wait for one and hang the test.
  try {
    WriteFileWhole(fifo, "bytes");
    ADD_FAILURE() << "no error without a reader";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + fifo + ": " + std::strerror(ENXIO))
        << "without a reader";
  }

  // With O_NONBLOCK the read end opens at once though no writer exists yet. It has to stay open
  // until the read below, since the write needs a reader and a FIFO loses its bytes when both ends
  // are closed.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  WriteFileWhole(fifo, "bytes");
  // The zeros behind the 5 bytes read end the string built from the buffer.
  char got[16] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 5);
  EXPECT_EQ(std::string(got), "bytes");
  ::close(reader);
  struct stat info;
  ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
  // Putting a finished temporary file in its place by rename would have turned the FIFO into a
  // regular file.
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "still a FIFO";
  EXPECT_EQ(Entries(scratch.Path()), (std::set<std::string>{"out.fifo"})) << "no temporary file";
}

TEST(ReadFileBytesTest, ReadsEveryByte) {
  ScratchFolder scratch;
  // The count of 10 takes in the literal's closing zero, so the file holds two zero bytes, one
  // before FF and one at the very end.
  const std::string bytes("a\r\nb\rc\n\0\xFF", 10);
  EXPECT_EQ(ReadFileBytes(scratch.Put("r.txt", bytes)), bytes);
  EXPECT_EQ(ReadFileBytes(scratch.Put("empty.txt", "")), "");
}

TEST(ReadFileBytesTest, FailureNamesPathAndReason) {
  ScratchFolder scratch;
  struct Case {
    const char* name;
    std::string path;
    std::string reason;
  };
  // The reasons are spelled out in English, which holds as long as the test runs in the default C
  // locale.
  const Case cases[] = {
      {"missing file", scratch / "none.txt", "No such file or directory"},
      {"folder", scratch.Path(), "Is a directory"},
  };
  for (const Case& c : cases) {
    try {
      ReadFileBytes(c.path);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to read " + c.path + ": " + c.reason) << c.name;
    }
  }
}

TEST(FileExistsTest, OnlyPlainFiles) {
  ScratchFolder scratch;
  const std::string file = scratch.Put("f.txt", "x");
  // The link is followed: what counts is the kind of file it leads to.
  fs::create_symlink(file, scratch / "link.txt");
  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(FileExists(scratch / "link.txt")) << "a link to a file";
  EXPECT_FALSE(FileExists(scratch.Path())) << "folder";
  EXPECT_FALSE(FileExists(scratch / "none.txt")) << "missing";
}

TEST(PathPartsTest, FolderAndFileName) {
  struct Case {
    std::string path;
    std::string folder;
    std::string name;
  };
  // The cut is after the last slash, which stays with the folder, so folder and name joined give
  // the path again. Without a slash the folder is empty.
  const Case cases[] = {
      {"/home/u/t17(Orion).txt", "/home/u/", "t17(Orion).txt"},
      {"tumult1.ini", "", "tumult1.ini"},
      {"out/", "out/", ""},
      {"/f", "/", "f"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
  }
}

TEST(NextPathPartTest, StepsThroughComponents) {
  struct Step {
    std::string accumulated;
    bool more;
  };
  struct Case {
    std::string path;
    std::vector<Step> steps;
  };
  // The slash itself is left out of the accumulated path, and a trailing one adds no step: "/x/y/"
  // gives "/x" with more to come, then "/x/y" as the last. A doubled slash ends the walk, so
  // "/x//y" repeats "/x" and never gets to y.
  const Case cases[] = {
      {"/x/y/", {{"/x", true}, {"/x/y", false}}},
      {"a/b", {{"a", true}, {"a/b", false}}},
      {"/x//y", {{"/x", true}, {"/x", false}}},
      {"/", {{"", false}}},
      {"", {{"", false}}},
  };
  for (const Case& c : cases) {
    // Position, accumulated and more carry the state of the walk from one call to the next, so
    // they are set up once for each path; the last argument is true on the first call alone.
    std::size_t position = 1;
    std::string accumulated;
    bool more = true;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      NextPathPart(position, c.path, accumulated, more, i == 0);
      EXPECT_EQ(accumulated, c.steps[i].accumulated) << c.path << " step " << i;
      EXPECT_EQ(more, c.steps[i].more) << c.path << " step " << i;
    }
  }
}

// Makes the scratch folder the current one, so that relative paths land inside it. The current
// folder belongs to the whole process: TearDown puts the old one back before the scratch_ member
// is destroyed, or later tests would start in a folder that may be gone.
class ForceFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_folder_ = fs::current_path();
    fs::current_path(scratch_.Path());
  }
  void TearDown() override { fs::current_path(old_folder_); }

  ScratchFolder scratch_;
  fs::path old_folder_;
};

TEST_F(ForceFoldersTest, CreatesEveryFolderFromTheTop) {
  const std::string base = scratch_.Path();
  struct Case {
    const char* name;
    std::string path;
    std::set<std::string> created;
  };
  // The expected sets hold every level, not just the deepest. A doubled slash stops creation at
  // the part before it, so "p//q/" makes only p, and a path that begins with two slashes makes
  // nothing.
  const Case cases[] = {
      {"relative, short first component", "out/", {"out"}},
      {"relative, no trailing slash", "a/b", {"a", "a/b"}},
      {"dot in front", "./dot", {"dot"}},
      {"absolute", base + "x/y/z/", {"x", "x/y", "x/y/z"}},
      {"doubled slash ends the walk", "p//q/", {"p"}},
      {"doubled slash in an absolute path", base + "r//s", {"r"}},
      {"a path beginning with two slashes", "/" + base + "n", {}},
      {"empty path", "", {}},
      {"root only", "/", {}},
  };
  for (const Case& c : cases) {
    // Clears the contents but keeps the folder itself, as it is the current folder of the process.
    for (const auto& entry : fs::directory_iterator(base)) fs::remove_all(entry.path());
    ForceFolders(c.path);
    EXPECT_EQ(Entries(base), c.created) << c.name;
    // Folders that exist already must be neither an error nor a reason to make anything else.
    ForceFolders(c.path);
    EXPECT_EQ(Entries(base), c.created) << c.name << ", second run";
  }
}

// A plain file stands where a folder is needed. The calls must return without throwing and leave
// the file as the only entry.
TEST_F(ForceFoldersTest, PassesOverWhatCannotBeMade) {
  scratch_.Put("f.txt", "x");
  ForceFolders("f.txt/g/h");
  ForceFolders(scratch_.Path() + "f.txt/g");
  EXPECT_EQ(Entries(scratch_.Path()), std::set<std::string>{"f.txt"});
}

TEST(ReadFileStartTest, GivesAtMostTheBytesAsked) {
  ScratchFolder scratch;
  const std::string path = scratch.Put("head.txt", "0123456789");
  // The number asked for is an upper bound: asking for 4096 of 10 bytes gives the 10, and asking
  // for none gives an empty string, both without an error.
  const struct {
    const char* what;
    std::size_t most;
    std::string start;
  } cases[] = {
      {"fewer than the file holds", 4, "0123"},
      {"exactly the file", 10, "0123456789"},
      {"more than the file holds", 4096, "0123456789"},
      {"none", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadFileStart(path, c.most), c.start) << c.what;
}

TEST(ReadFileStartTest, RefusesWhatIsNoRegularFile) {
  ScratchFolder scratch;
  const std::string fifo = scratch.Path() + "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Nobody writes to this FIFO, so an ordinary blocking open would keep the test waiting forever.
  EXPECT_THROW(ReadFileStart(fifo, 16), FileError) << "a FIFO is refused, not waited on";
  EXPECT_THROW(ReadFileStart(scratch.Path() + "missing", 16), FileError) << "a missing file";
}

}  // namespace
