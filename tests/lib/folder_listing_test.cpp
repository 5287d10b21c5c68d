// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/folder_listing.h"

#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace tumult;

namespace {

namespace fs = std::filesystem;

// Tests matching of file names against masks, then the listing of a folder through such a mask.
// MaskMatches has to cover the whole name, and ListMatchingFiles returns the names that fit,
// sorted. Both disregard case for Russian letters as well as Latin ones. An empty result means
// that nothing fitted, while a folder that cannot be listed throws.
TEST(MaskMatchesTest, GlobWithoutRegardToCase) {
  struct Case {
    const char* mask;
    const char* name;
    bool matches;
  };
  // "*.*" fits README too, so its dot is not demanded. "?" takes one character, not one byte: it
  // covers the Ё of a UTF-8 name, which is two bytes long. An empty mask fits only the empty name.
  const Case cases[] = {
      {"*.*", "t17(Orion).txt", true},
      {"*.*", "README", true},
      {"*.txt", "T17(ORION).TXT", true},
      {"*.txt", "a.txt.bak", false},
      {"*.txt", "txt", false},
      {"t*(Orion).txt", "t17(orion).TXT", true},
      {"t?.txt", "t1.txt", true},
      {"t?.txt", "t17.txt", false},
      {"*", "", true},
      {"", "", true},
      {"", "a", false},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"**x", "x", true},
      {"ёж*.txt", "ЁЖИК.TXT", true},
      {"?ж.txt", "Ёж.txt", true},
      {"\xB8\xE6*", "\xA8\xC6\xC8\xCA", true},  // cp1251 names fold too
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaskMatches(c.mask, c.name), c.matches) << c.mask << " / " << c.name;
  }
}

TEST(ListMatchingFilesTest, PlainVisibleFilesSortedWithoutRegardToCase) {
  ScratchFolder scratch;
  for (const char* name : {"b.txt", "A.TXT", "c.rep", ".hidden.txt", "ёж.txt", "Еда.txt", "Z"}) {
    scratch.Put(name, "x");
  }
  // The folder and the link to it have names that fit "*.txt", so only their kind can keep them
  // out. The link to a file is listed, and .hidden.txt is left out for its leading dot.
  fs::create_directory(scratch / "d.txt");
  fs::create_symlink(scratch / "b.txt", scratch / "link.txt");
  fs::create_directory_symlink(scratch / "d.txt", scratch / "folder-link.txt");

  EXPECT_EQ(ListMatchingFiles(scratch.Path(), "*.txt"),
            (std::vector<std::string>{"A.TXT", "b.txt", "link.txt", "ёж.txt", "Еда.txt"}))
      << "cp1251 code order: Ё (A8) before Е (C5)";
  EXPECT_EQ(
      ListMatchingFiles(scratch.Path(), "*.*"),
      (std::vector<std::string>{"A.TXT", "b.txt", "c.rep", "link.txt", "Z", "ёж.txt", "Еда.txt"}));
  EXPECT_EQ(ListMatchingFiles(scratch.Path(), "*.none"), std::vector<std::string>{});
}

// B.txt and b.txt are equal once case is ignored, so their bytes decide: B is 42 and b is 62 in
// hex. This keeps the order the same from run to run, whatever order the disk gives.
TEST(ListMatchingFilesTest, NamesEqualButForCaseInByteOrder) {
  ScratchFolder scratch;
  for (const char* name : {"b.txt", "B.txt", "a.TXT"}) scratch.Put(name, "x");
  EXPECT_EQ(ListMatchingFiles(scratch.Path(), "*"),
            (std::vector<std::string>{"a.TXT", "B.txt", "b.txt"}));
}

TEST(ListMatchingFilesTest, FolderThatCannotBeListed) {
  ScratchFolder scratch;
  const std::string file = scratch.Put("file.txt", "x");
  // One path does not exist, the other is a plain file given as a folder.
  for (const std::string& folder : {scratch / "none/", file}) {
    EXPECT_THROW(ListMatchingFiles(folder, "*.*"), FileError) << folder;
  }
}

}  // namespace
