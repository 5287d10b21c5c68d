// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/ini_file.h"

#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

using namespace tumult;

namespace {

// Tests INI handling on plain strings first, with IniFindValue and IniSetValue, and then on files
// through the read and write functions. Names are matched without regard to case, and the first
// match counts. An edit touches only the line it needs and leaves the other lines with their own
// line ends, while added lines end in CR LF. Reading a missing file gives the default, and a
// failed write throws and keeps the old file as it was.
TEST(IniFindValueTest, FindsKeyOfItsOwnSection) {
  // The text mixes CR LF, LF and a lone CR as line ends, and has Game before any header, in
  // another section and in a comment, so a lookup that loses track of its section returns a wrong
  // value.
  const std::string text =
      "Game=outside\r\n"
      "[COMMON]\r\n"
      "Game=common\r\n"
      "[ info ]\n"
      "; Game=comment\n"
      "  NumTurn = 17  \n"
      "Game=  Orion Nebula  \r"
      "Empty=\r\n"
      "[INFO]\r\n"
      "Races=second section\r\n";
  struct Case {
    const char* name;
    const char* section;
    const char* key;
    bool found;
    std::string value;
  };
  // "INFO" finds "[ info ]", as blanks inside the brackets do not count. The later [INFO] is
  // passed over, which is why Races is not found.
  const Case cases[] = {
      {"names without regard to case, value trimmed", "INFO", "game", true, "Orion Nebula"},
      {"blanks around key and value", "Info", "NUMTURN", true, "17"},
      {"empty value", "INFO", "Empty", true, ""},
      {"other section's key", "COMMON", "Game", true, "common"},
      {"a repeated section is never read", "INFO", "Races", false, ""},
      {"comment line holds no key", "INFO", ";Game", false, ""},
      {"missing key", "INFO", "Size", false, ""},
      {"missing section", "OTHER", "Game", false, ""},
  };
  for (const Case& c : cases) {
    // A failed lookup must leave the caller's string alone; the preset text would show a change. A
    // key with an empty value is still found and does empty it.
    std::string value = "unchanged";
    EXPECT_EQ(IniFindValue(text, c.section, c.key, value), c.found) << c.name;
    EXPECT_EQ(value, c.found ? c.value : "unchanged") << c.name;
  }
}

TEST(IniFindValueTest, CyrillicNamesMatchWithoutRegardToCase) {
  // Text and names are turned into cp1251 alike, so each Russian letter is a single byte when the
  // names are compared.
  const std::string text = Utf8ToCp1251("[Игра]\r\nХод=5\r\n");
  std::string value;
  EXPECT_TRUE(IniFindValue(text, Utf8ToCp1251("ИГРА"), Utf8ToCp1251("ход"), value));
  EXPECT_EQ(value, "5");
}

TEST(IniSetValueTest, EditsOnlyWhatItMust) {
  struct Case {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    const char* value;
    std::string expected;
  };
  // In a replacement the line is kept up to its "=", and what follows gives way to the trimmed
  // value: "SIZE = 100" set to 200 becomes "SIZE =200". A new key goes behind the section's last
  // key, or right under the header if there is none. A new section is set apart by a blank line,
  // except in empty text or where the text already ends in one.
  const Case cases[] = {
      {"empty text", "", "INFO", "Game", "  Orion  ", "[INFO]\r\nGame=Orion\r\n"},
      {"value replaced where it stands, foreign lines and their ends kept",
       "; note\n[info]\nSIZE = 100\nRaces=3\r\n", "INFO", "Size", "200",
       "; note\n[info]\nSIZE =200\nRaces=3\r\n"},
      {"missing key after the section's last key, before its blank line",
       "[INFO]\r\nGame=Orion\r\n\r\n[COMMON]\r\nhttp=x\r\n", "INFO", "NumTurn", "17",
       "[INFO]\r\nGame=Orion\r\nNumTurn=17\r\n\r\n[COMMON]\r\nhttp=x\r\n"},
      {"key of an empty section right under its header", "[INFO]\r\n; nothing yet\r\n", "info",
       "Game", "Orion", "[INFO]\r\nGame=Orion\r\n; nothing yet\r\n"},
      {"last line without a line end gets one", "[INFO]\r\nGame=Orion", "INFO", "Races", "3",
       "[INFO]\r\nGame=Orion\r\nRaces=3\r\n"},
      {"missing section at the end, set apart by a blank line", "[INFO]\nGame=Orion", "COMMON",
       "Version", "1.03   (23.07.2001)",
       "[INFO]\nGame=Orion\r\n\r\n[COMMON]\r\nVersion=1.03   (23.07.2001)\r\n"},
      {"no second blank line after a blank last line", "[INFO]\r\nGame=Orion\r\n\r\n", "COMMON",
       "http", "x", "[INFO]\r\nGame=Orion\r\n\r\n[COMMON]\r\nhttp=x\r\n"},
      {"only the first matching key changes", "[INFO]\r\nGame=a\r\nGame=b\r\n", "INFO", "GAME", "c",
       "[INFO]\r\nGame=c\r\nGame=b\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IniSetValue(c.text, c.section, c.key, c.value), c.expected) << c.name;
  }
}

TEST(IniFileTest, MissingFileReadsDefaults) {
  ScratchFolder scratch;
  const std::string path = scratch / "tumult1.ini";
  EXPECT_EQ(IniReadString(path, "INFO", "Game", ""), "");
  // The default is trimmed just like a value from the file.
  EXPECT_EQ(IniReadString(path, "INFO", "Game", "  x  "), "x");
  EXPECT_EQ(IniReadInteger(path, "INFO", "NumTurn", -1), -1);
  EXPECT_FALSE(std::filesystem::exists(path)) << "reading creates no file";
}

TEST(IniFileTest, IntegersReadByParseInteger) {
  ScratchFolder scratch;
  const std::string path = scratch.Put("tumult1.ini",
                                       "[INFO]\r\nHex=0x1F\r\nDollar=$FF\r\nSpaced=  -7  \r\n"
                                       "Junk=12a\r\nPoint=17.\r\nEmpty=\r\n");
  struct Case {
    const char* key;
    std::int32_t expected;
  };
  // "0x" and "$" both mark hexadecimal, so $FF is 255. A value must be a number as a whole: "12a"
  // and "17." give the default, not 12 or 17.
  const Case cases[] = {{"Hex", 31},   {"Dollar", 255}, {"Spaced", -7}, {"Junk", -1},
                        {"Point", -1}, {"Empty", -1},   {"Missing", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(IniReadInteger(path, "INFO", c.key, -1), c.expected) << c.key;
  }
}

TEST(IniFileTest, FreshFileHoldsKeysInWritingOrder) {
  ScratchFolder scratch;
  const std::string path = scratch / "tumult1.ini";
  IniWriteString(path, "INFO", "Game", "  Orion  ");
  IniWriteInteger(path, "INFO", "NumTurn", 17);
  IniWriteString(path, "INFO", "Races", "12");
  IniWriteString(path, "INFO", "Planets", "150");
  IniWriteString(path, "INFO", "Size", "200");
  IniWriteString(path, "INFO", "DateIn", "21.07.2001 15:22:39");
  // The first key of a new section brings the blank line and the header with it.
  IniWriteString(path, "COMMON", "Version", "1.03   (23.07.2001)");
  IniWriteString(path, "COMMON", "(c)", "Authors");
  IniWriteString(path, "COMMON", "http", "example.invalid");
  IniWriteString(path, "COMMON", "e-mail", "a@example.invalid");
  // Written last, after COMMON was added, yet it must replace the 17 where it stands in INFO
  // instead of adding a second NumTurn at the end.
  IniWriteInteger(path, "INFO", "NumTurn", -18);
  EXPECT_EQ(Slurp(path),
            "[INFO]\r\nGame=Orion\r\nNumTurn=-18\r\nRaces=12\r\nPlanets=150\r\nSize=200\r\n"
            "DateIn=21.07.2001 15:22:39\r\n\r\n[COMMON]\r\nVersion=1.03   (23.07.2001)\r\n"
            "(c)=Authors\r\nhttp=example.invalid\r\ne-mail=a@example.invalid\r\n");
  EXPECT_EQ(IniReadString(path, "info", "game", ""), "Orion");
  EXPECT_EQ(IniReadInteger(path, "INFO", "NumTurn", -1), -18);
}

TEST(IniFileTest, BatchWritesWhatSingleWritesWrite) {
  // Over no file, a file of other sections and keys, and one without its last line end: the
  // values in turn replace, add to a section and add sections, a key set twice included.
  const std::string_view olds[] = {
      "", "; settings\r\n[COMMON]\r\nVersion=0.9\r\n\r\n[OTHER]\r\nKeep=1\r\n",
      "[info]\nGame = Vega \nTail=x"};
  // Later values have to see the effect of earlier ones: NumTurn is set to 17 and then to -18,
  // which must leave one line. "other" and "keep" fit [OTHER] and Keep of the second old text and
  // empty that value; over the other two they add a section.
  const std::vector<IniValue> values = {
      {"INFO", "Game", "  Orion  "}, {"INFO", "NumTurn", "17"},  {"COMMON", "Version", "1.03"},
      {"NEW", "Key", "v"},           {"INFO", "NumTurn", "-18"}, {"other", "keep", ""},
  };
  for (const std::string_view old : olds) {
    ScratchFolder scratch;
    const std::string single = scratch / "single.ini";
    const std::string batch = scratch / "batch.ini";
    // For the empty old text no file is put, so both ways begin with a missing file.
    if (!old.empty()) {
      scratch.Put("single.ini", old);
      scratch.Put("batch.ini", old);
    }
    // Writing the values one by one gives the model that the batch has to equal byte for byte.
    for (const IniValue& value : values)
      IniWriteString(single, value.section, value.key, value.value);
    IniWriteValues(batch, values);
    EXPECT_EQ(Slurp(batch), Slurp(single)) << "over '" << old << "'";
  }
}

TEST(IniFileTest, FailedBatchWritesNothing) {
  ScratchFolder scratch;
  const std::string old_text = "[INFO]\r\nGame=Orion\r\n";
  const std::string path = scratch.Put("tumult1.ini", old_text);
  try {
    // The limit is the old size, 20 bytes. With Game=Vega alone the text would be 19 bytes and
    // fit; with Races it is 29. A batch that wrote after each value would therefore leave a
    // changed file behind, and the check at the end would show it.
    const FileSizeLimit limit(old_text.size());
    IniWriteValues(path, {{"INFO", "Game", "Vega"}, {"INFO", "Races", "12"}});
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Unable to write to " + path + ": " + std::strerror(EFBIG));
  }
  EXPECT_EQ(Slurp(path), old_text);
}

TEST(IniFileTest, FailedWriteThrowsAndKeepsTheOldFile) {
  ScratchFolder scratch;
  scratch.Put("file.txt", "x");
  // The reason is held as a string because the text strerror returns may be overwritten by a later
  // call to it.
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {{scratch / "file.txt/tumult1.ini", std::strerror(ENOTDIR)},
               {scratch / "none/tumult1.ini", std::strerror(ENOENT)}};
  for (const auto& c : cases) {
    try {
      IniWriteString(c.path, "INFO", "Game", "Orion");
      ADD_FAILURE() << c.path << ": no error";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to write to " + c.path + ": " + c.reason);
    }
  }

  const std::string old_text = "[INFO]\r\nGame=Orion\r\n";
  const std::string path = scratch.Put("tumult1.ini", old_text);
  bool thrown = false;
  try {
    // The old text is 20 bytes, and the new "Races=12" line with its end adds 10, so the write
    // must go past the limit.
    const FileSizeLimit limit(old_text.size());
    IniWriteString(path, "INFO", "Races", "12");
  } catch (const FileError& error) {
    thrown = true;
    EXPECT_EQ(std::string(error.what()),
              "Unable to write to " + path + ": " + std::strerror(EFBIG));
  }
  EXPECT_TRUE(thrown) << "write past the size limit";
  EXPECT_EQ(Slurp(path), old_text);
}

}  // namespace
