#include "core/log/report_digest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "core/log/battle_log.h"
#include "core/log/file_identity.h"
#include "core/log/sha256.h"
#include "lib/line_list.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

TEST(ReportDigestTest, IsTheSha256OfTheFileAsOnDisk) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A mapped file is hashed in stretches of 4 MiB: sizes around and across their bounds.
  constexpr std::size_t kStretch = std::size_t{4} << 20;
  const std::size_t sizes[] = {3, kStretch - 1, kStretch, kStretch + 1, 2 * kStretch + 4097};
  ScratchFolder folder;
  for (const std::size_t size : sizes) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
    const std::string path = folder.Put("report.rep", bytes);
    ReportDigest digest(path, "", RealtimeNs());
    ASSERT_TRUE(digest.Reads()) << size;
    std::string hex;
    ASSERT_TRUE(digest.Finish(LineList(), hex)) << size << ": " << hex;
    EXPECT_EQ(hex, Sha256Hex(bytes)) << size << " bytes";
  }
}

// How many descriptors this process holds open.
std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

// A report of 2 MiB (hashed on a thread of its own) and its identity as written.
struct LargeReport {
  std::string path, bytes;
  FileIdentity file;
};

LargeReport PutLarge(ScratchFolder& folder, char fill) {
  LargeReport report;
  report.bytes = std::string(std::size_t{2} << 20, fill);
  report.path = folder.Put("large.rep", report.bytes);
  struct stat info;
  EXPECT_EQ(::stat(report.path.c_str(), &info), 0);
  report.file = IdentityOf(info);
  return report;
}

// The digest the ReportDigest of path gives, the log of folder asked, at now_ns.
std::pair<std::string, std::optional<FileIdentity>> DigestAt(const std::string& path,
                                                             const std::string& folder,
                                                             std::int64_t now_ns) {
  ReportDigest digest(path, folder, now_ns);
  std::string hex;
  EXPECT_TRUE(digest.Finish(LineList(), hex)) << hex;
  return {hex, digest.Identity()};
}

TEST(ReportDigestTest, ALargeReportTheLogKnowsUnchangedIsNotReadAgain) {
  ScratchFolder folder;
  const LargeReport report = PutLarge(folder, 'a');
  const std::int64_t settled = report.file.changed_ns + kSettledNs;
  // Hashed, and its identity given to be kept, once it is settled.
  EXPECT_EQ(DigestAt(report.path, folder.Path(), settled),
            std::make_pair(Sha256Hex(report.bytes), std::optional(report.file)));
  // The log says another digest for that identity: taken from the log, so the file was not read.
  LoggedReport logged;
  logged.file_name = "large.rep";
  logged.sha256 = "feed";
  logged.file = report.file;
  RecordReports(folder.Path(), {logged}, "2026-12-20T08:00:00Z");
  const std::size_t open_before = OpenDescriptors();
  EXPECT_EQ(DigestAt(report.path, folder.Path(), settled).first, "feed");
  EXPECT_EQ(OpenDescriptors(), open_before) << "the file's descriptor closed";
  EXPECT_EQ(DigestAt(report.path, "", settled).first, Sha256Hex(report.bytes)) << "no log asked";
  // Changed too lately to be trusted: hashed, and no identity to keep.
  EXPECT_EQ(DigestAt(report.path, folder.Path(), settled - 1),
            std::make_pair(Sha256Hex(report.bytes), std::optional<FileIdentity>()));
  // Written again: another identity, hashed anew.
  const LargeReport rewritten = PutLarge(folder, 'b');
  EXPECT_EQ(DigestAt(rewritten.path, folder.Path(), rewritten.file.changed_ns + kSettledNs).first,
            Sha256Hex(rewritten.bytes));
}

TEST(ReportDigestTest, SettledOnlyTwoSecondsAfterTheLastChange) {
  const FileIdentity file{1, 2, 3, 4, 10'000'000'000};
  EXPECT_FALSE(SettledAt(file, 10'000'000'000));
  EXPECT_FALSE(SettledAt(file, 11'999'999'999));
  EXPECT_TRUE(SettledAt(file, 12'000'000'000));
}

}  // namespace
