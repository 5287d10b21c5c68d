// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/report_digest.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "core/log/file_identity.h"
#include "core/log/sha256.h"
#include "core/scan/report_file.h"
#include "lib/files.h"
#include "lib/line_list.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// bytes of size, none of them a line end, each after its place.
std::string Filler(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('A' + (i * 7919 >> 3) % 26);
  return bytes;
}

TEST(ReportDigestTest, IsTheSha256OfTheFileAsOnDisk) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Hashed on the caller's thread below 1 MiB, on a thread of its own from there, in stretches
  // of 4 MiB: sizes around and across their bounds.
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  const std::size_t sizes[] = {3, kMiB - 1, kMiB, 4 * kMiB + 1, 8 * kMiB + 4097};
  // What the load keeps of the file differs from its bytes for these: a byte-order mark dropped,
  // UTF-8 converted to cp1251.
  const struct {
    const char* what;
    std::string front;
  } kinds[] = {
      {"cp1251", "\xC2\xE5\xE3\xE0 "},
      {"a byte-order mark", "\xEF\xBB\xBF "},
      {"UTF-8", "\xD0\x92\xD0\xB5\xD0\xB3\xD0\xB0 "},
      {"UTF-8 behind a byte-order mark", "\xEF\xBB\xBF\xD0\x92\xD0\xB5\xD0\xB3\xD0\xB0 "},
  };
  ScratchFolder folder;
  for (const ReportHold hold : {ReportHold::kCopy, ReportHold::kMapped}) {
    for (const auto& kind : kinds) {
      for (const std::size_t size : sizes) {
        const std::string bytes = kind.front + Filler(size) + "\r\n";
        const std::string path = folder.Put("report.rep", bytes);
        LineList lines;
        LoadedBytes loaded;
        LoadReportFile(lines, path, NoYield(), hold, ReadableKinds::kAny, 1,
                       [&loaded](LoadedBytes bytes) { loaded = std::move(bytes); });
        struct stat info;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        ReportDigest digest(std::move(loaded));
        EXPECT_EQ(digest.Finish(), Sha256Hex(bytes))
            << kind.what << ", " << size << " bytes, "
            << (hold == ReportHold::kCopy ? "copied" : "mapped");
        ASSERT_TRUE(digest.File());
        EXPECT_EQ(digest.File()->inode, static_cast<std::int64_t>(info.st_ino)) << kind.what;
      }
    }
  }
}

TEST(ReportDigestTest, IsOfTheBytesLoadedWhateverThePathNamesSince) {
  ScratchFolder folder;
  for (const ReportHold hold : {ReportHold::kCopy, ReportHold::kMapped}) {
    for (const std::size_t size : {std::size_t{100}, std::size_t{3} << 20}) {
      const std::string first = Filler(size), second = Filler(size + 1);
      const std::string path = folder.Put("report.rep", first);
      struct stat info;
      ASSERT_EQ(::stat(path.c_str(), &info), 0);
      LineList lines;
      LoadedBytes loaded;
      LoadReportFile(lines, path, NoYield(), hold, ReadableKinds::kAny, 1,
                     [&loaded](LoadedBytes bytes) { loaded = std::move(bytes); });
      ReportDigest digest(std::move(loaded));
      // Another file renamed into the report's place, the report's own file removed.
      WriteFileWhole(path + ".new", second);
      std::filesystem::rename(path + ".new", path);
      EXPECT_EQ(digest.Finish(), Sha256Hex(first)) << size;
      EXPECT_EQ(digest.File()->inode, static_cast<std::int64_t>(info.st_ino)) << "its file's";
    }
  }
}

TEST(ReportDigestTest, APipeIsHashedAsItsBytesWereRead) {
  ScratchFolder folder;
  const std::string fifo = folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Lines that end in LF and in nothing: the text loaded (lines with CR LF) is other bytes.
  const std::string bytes = "line one\nline two\r\nno end";
  // Filled and its writer gone before the load opens it; a reader of its own keeps it.
  const int keeper = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(keeper, 0);
  const int writer = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_EQ(::write(writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(writer);
  LineList lines;
  LoadedBytes loaded;
  LoadReportFile(lines, fifo, NoYield(), ReportHold::kMapped, ReadableKinds::kAny, 1,
                 [&loaded](LoadedBytes bytes) { loaded = std::move(bytes); });
  ::close(keeper);
  ASSERT_EQ(lines.Count(), 3u);
  ReportDigest digest(std::move(loaded));
  EXPECT_EQ(digest.Finish(), Sha256Hex(bytes));
  EXPECT_FALSE(digest.File()) << "no file to keep";
}

}  // namespace
