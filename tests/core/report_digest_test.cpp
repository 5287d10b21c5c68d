#include "core/report_digest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "lib/line_list.h"
#include "tests/support/scratch_folder.h"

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
    ReportDigest digest(path);
    ASSERT_TRUE(digest.Reads()) << size;
    std::string hex;
    ASSERT_TRUE(digest.Finish(LineList(), hex)) << size << ": " << hex;
    EXPECT_EQ(hex, Sha256Hex(bytes)) << size << " bytes";
  }
}

}  // namespace
