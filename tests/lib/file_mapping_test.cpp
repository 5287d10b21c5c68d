// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/file_mapping.h"

#include "lib/line_list.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace tumult;

namespace {

// Maps scratch files into memory and compares what the mapping shows with the bytes written to
// disk. Map and MapForOneRead return a pointer that is null when the file has to be read in some
// other way, so the tests check it before use. A live mapping holds a guard against the bus error
// of a shrunk file; guards are limited in number and come back when a mapping is released.
TEST(FileMappingTest, HoldsTheFileBytesForALineList) {
  ScratchFolder folder;
  const std::string bytes = "Vega fires on Lyra\r\n\xCE\xF0\xEA\xE8\rlast";
  const auto mapping = FileMapping::Map(folder.Put("report.rep", bytes));
  ASSERT_NE(mapping, nullptr);
  EXPECT_EQ(mapping->Bytes(), bytes);
  LineList mapped;
  // The list filled from the mapping must split the same way as one filled from a plain string;
  // the sample mixes CR LF, a lone CR, bytes above 0x7F and a last line without an end.
  mapped.SetText(mapping);
  LineList copied;
  copied.SetText(bytes);
  EXPECT_EQ(mapped.Text(), copied.Text());
}

TEST(FileMappingTest, AMappingForOneReadGivesTheBytesAsPagesComeAndGo) {
  ScratchFolder folder;
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  // The extra 123 bytes make the sixth page a partial one.
  std::string bytes(5 * page + 123, '\0');
  // 251 does not divide the page size, so the pattern starts differently on neighbouring pages and
  // a page shown in the wrong place would be noticed. With 4096-byte pages the second page begins
  // with 80, not 0.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  const auto mapping = FileMapping::MapForOneRead(folder.Put("report.rep", bytes));
  ASSERT_NE(mapping, nullptr);
  mapping->EnterPages(page, 2 * page);
  EXPECT_EQ(mapping->Bytes().substr(page, 2 * page), bytes.substr(page, 2 * page));
  mapping->DropPages(0, 3 * page);
  EXPECT_EQ(mapping->Bytes(), bytes) << "dropped pages read again from the file";
  mapping->EnterPages(4 * page, 10 * page);  // past the end: cut to it
  mapping->DropPages(4 * page, 10 * page);
  EXPECT_EQ(mapping->Bytes(), bytes);
}

TEST(FileMappingTest, FilesThatCannotBeMappedAreLeftToBeRead) {
  ScratchFolder folder;
  // Null is the expected answer here, not an exception. The /proc entry has text to read although
  // its size is given as 0.
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"empty file", folder.Put("empty.rep", "")},
      {"a file under /proc, of size 0", "/proc/self/status"},
      {"a device", "/dev/null"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileMapping::Map(c.path), nullptr) << c.name;
}

TEST(FileMappingTest, WhenEveryGuardIsTakenFilesAreLeftToBeRead) {
  ScratchFolder folder;
  const std::string path = folder.Put("report.rep", "Vega fires on Lyra\r\n");
  // Keeps the mappings alive, so that their guards stay taken until Map finds none left.
  std::vector<std::shared_ptr<const FileMapping>> mappings;
  for (;;) {
    auto mapping = FileMapping::Map(path);
    if (!mapping) break;
    mappings.push_back(std::move(mapping));
    // Ends the test should Map go on succeeding, as the loop has no other bound.
    ASSERT_LE(mappings.size(), 1000u) << "mappings without end";
  }
  EXPECT_GE(mappings.size(), 16u) << "guards for a few reports at once";
  // Releases the last mapping, and with it one guard for the next Map.
  mappings.pop_back();
  EXPECT_NE(FileMapping::Map(path), nullptr) << "a guard given back is taken again";
}

TEST(FileMappingTest, AFileShrunkWhileMappedReadsAsZerosPastItsNewEnd) {
  ScratchFolder folder;
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::string path = folder.Put("report.rep", std::string(3 * page, 'x'));
  const auto mapping = FileMapping::Map(path);
  ASSERT_NE(mapping, nullptr);
  // Only half of the first page is still backed by the file. The second and third pages lie wholly
  // past the new end, where a plain mapped read raises SIGBUS.
  std::filesystem::resize_file(path, page / 2);
  const std::string_view bytes = mapping->Bytes();
  // The view keeps the length it had when mapped; it does not follow the file down.
  ASSERT_EQ(bytes.size(), 3 * page);
  EXPECT_EQ(bytes[0], 'x');
  // The last page is touched before the middle one, so the zeros do not depend on reading
  // forwards.
  EXPECT_EQ(bytes[2 * page + 1], '\0') << "past the end: a zero, not SIGBUS";
  EXPECT_EQ(bytes[page + 7], '\0');
  EXPECT_TRUE(FileMapping::PagesLost());
}

// EXPECT_DEATH runs its block in a child process, so the signal ends only that child. The raised
// signal comes from no read of the mapping, and the empty pattern accepts whatever the child
// prints.
TEST(FileMappingDeathTest, ABusErrorOfAnyOtherKindStillEndsTheProcess) {
  ScratchFolder folder;
  const std::string path = folder.Put("report.rep", "Vega fires on Lyra\r\n");
  // Ended as it would be without the guard: by the signal, or by a sanitizer's report of it.
  EXPECT_DEATH(
      {
        const auto mapping = FileMapping::Map(path);  // the guard is in place from here on
        std::raise(SIGBUS);
      },
      "");
}

}  // namespace
