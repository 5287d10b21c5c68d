// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/import/report_groups.h"
#include "core/import/report_sources.h"
#include "core/import/source_files.h"
#include "core/scan/report_file.h"
#include "lib/cp1251.h"
#include "lib/line_list.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// A report of game Orion at turn, its roster with a Cyrillic race, owner's battle in its body;
// cp1251 with CR LF.
std::string Report(int turn, const std::string& shooter = "Vega") {
  // The Cyrillic name makes the encodings matter: a report in ASCII alone has the same bytes in
  // cp1251, UTF-8 and KOI8-R, so a wrong conversion would go unnoticed.
  ReportShape shape = RacesAndBody({"Vega", "Денеб", "Rigel"}, {Battle(shooter, "Денеб")});
  shape.turn = turn;
  return ReportBytes(shape);
}

// Packs three bytes into 24 bits and writes them as four digits of 6 bits, with = for digits that
// have no byte behind them. The single byte "M" (0x4D) gives the digits 19 and 16, so "TQ==" and a
// line end.
std::string Base64(std::string_view bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string encoded;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Without the cast a Cyrillic byte could be negative where char is signed, and its sign bits
    // would spill over the other bytes of the group.
    unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) value |= static_cast<unsigned char>(bytes[i + 2]);
    encoded += kDigits[(value >> 18) & 63];
    encoded += kDigits[(value >> 12) & 63];
    encoded += i + 1 < bytes.size() ? kDigits[(value >> 6) & 63] : '=';
    encoded += i + 2 < bytes.size() ? kDigits[value & 63] : '=';
    // Breaks the line after 19 groups, that is 76 digits, the longest line MIME allows for base64.
    if ((i / 3 + 1) % 19 == 0) encoded += '\n';
  }
  return encoded + "\n";
}

// Quoted-printable with the report's line ends as the encoded text's.
std::string QuotedPrintable(std::string_view bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // Drops the CR of a CR LF pair, since the messages built here end their lines in LF alone. A
    // CR without LF after it goes on and is written as =0D.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    // The equals sign starts an escape, so it has to be escaped itself, as =3D. Long lines are not
    // broken, as no soft line break is ever written.
    if (c == '\n' || (c >= 32 && c < 127 && c != '=')) {
      encoded += static_cast<char>(c);
    } else {
      // The high four bits give the first digit and the low four the second: 0xE4 becomes =E4.
      encoded += {'=', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return encoded;
}

// A text part: its charset, its transfer encoding and its content as the mail holds it.
std::string Part(const std::string& charset, const std::string& encoding,
                 const std::string& content) {
  return "Content-Type: text/plain; charset=" + charset +
         "\nContent-Transfer-Encoding: " + encoding + "\n\n" + content + "\n";
}

// A mail message holding parts: the only part as its body, more in a multipart/mixed.
std::string Message(const std::vector<std::string>& parts) {
  std::string message =
      "From: host@orion.example\nTo: player@orion.example\nSubject: turn\n"
      "MIME-Version: 1.0\n";
  // A lone part follows the message's headers with no blank line between, so its Content-Type and
  // transfer encoding become headers of the message itself.
  if (parts.size() == 1) return message + parts[0];
  // The sentence before the first boundary is preamble and belongs to no part, so part numbers
  // start after it.
  message += "Content-Type: multipart/mixed; boundary=\"b\"\n\nThe reports.\n";
  for (const std::string& part : parts) message += "--b\n" + part;
  return message + "--b--\n";
}

// Starts each message with a "From " separator line and ends it with a blank one. Lines in a body
// that begin with "From " are not escaped, and one of the cases below depends on that.
std::string Mbox(const std::vector<std::string>& messages) {
  std::string mbox;
  for (const std::string& message : messages) {
    mbox += "From host@orion.example Sun Aug 05 21:14:07 2001\n" + message + "\n";
  }
  return mbox;
}

std::string Cp1251Report(int turn) { return Report(turn); }
// The report of turn as UTF-8 or KOI8-R text.
std::string Utf8Report(int turn) { return Cp1251ToUtf8(Report(turn)); }
// Swaps single bytes of the cp1251 text, so Д goes from 0xC4 to 0xE4, and lets the rest through,
// which is right for ASCII. Another Cyrillic letter in Report needs its own case here, or the text
// would no longer be KOI8-R.
std::string Koi8Report(int turn) {
  // KOI8-R of the two Cyrillic names' letters the fixture uses: Д е н б.
  std::string text = Report(turn);
  for (char& c : text) {
    switch (static_cast<unsigned char>(c)) {
      case 0xC4:
        c = '\xE4';
        break;  // Д
      case 0xE5:
        c = '\xC5';
        break;  // е
      case 0xED:
        c = '\xCE';
        break;  // н
      case 0xE1:
        c = '\xC2';
        break;  // б
      default:
        break;
    }
  }
  return text;
}

// A report the case expects. In a mail file, #2 after the name is the second message, and #1/2 the
// second report of a message that holds several; a loose report has the bare file name.
struct Found {
  std::string source;  // without the scratch folder
  int turn;
};
// A file or message expected to yield no report, with the exact wording of the reason.
struct Passed {
  std::string source;
  std::string reason;
};

// Both expected lists are compared in order and in full, so a case also fails on a report or a
// passed-over source it does not name.
struct SourceCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // name, bytes
  std::vector<std::string> paths;                          // given, within the scratch folder
  std::vector<Found> reports;
  std::vector<Passed> passed_over;
};

const SourceCase kSourceCases[] = {
    {"an mbox of a base64 cp1251 part and a quoted-printable koi8-r part",
     {{"in.mbox",
       Mbox({Message({Part("windows-1251", "base64", Base64(Cp1251Report(3)))}),
             Message({Part("koi8-r", "quoted-printable", QuotedPrintable(Koi8Report(4)))})})}},
     {"in.mbox"},
     {{"in.mbox#1", 3}, {"in.mbox#2", 4}},
     {}},
    {"a utf-8 part, 8bit",
     {{"a.eml", Message({Part("utf-8", "8bit", Utf8Report(5))})}},
     {"a.eml"},
     {{"a.eml#1", 5}},
     {}},
    {"a message with two reports and a note",
     {{"two.eml", Message({Part("us-ascii", "7bit", "Two turns."),
                           Part("windows-1251", "base64", Base64(Cp1251Report(6))),
                           Part("utf-8", "base64", Base64(Utf8Report(7)))})}},
     {"two.eml"},
     {{"two.eml#1/1", 6}, {"two.eml#1/2", 7}},
     {}},
    {"a report in a message forwarded as an attachment",
     {{"fwd.eml",
       Message({Part("us-ascii", "7bit", "My report, forwarded."),
                "Content-Type: message/rfc822\n\n" +
                    Message({Part("windows-1251", "base64", Base64(Cp1251Report(8)))})})}},
     {"fwd.eml"},
     {{"fwd.eml#1", 8}},
     {}},
    {"a message with no report",
     {{"note.eml", Message({Part("us-ascii", "7bit", "See you next turn.")})}},
     {"note.eml"},
     {},
     {{"note.eml#1", "no report"}}},
    {"a truncated mbox: the message cut short is passed over, the one before it read",
     {{"cut.mbox",
       [] {
         const std::string whole =
             Mbox({Message({Part("windows-1251", "8bit", Cp1251Report(1))}),
                   Message({Part("us-ascii", "7bit", "Notes."),
                            Part("windows-1251", "base64", Base64(Cp1251Report(2)))})});
         // The cut takes away at least the closing --b-- line of the second message, while the
         // first stays whole and must still be read.
         return whole.substr(0, whole.size() - 200);
       }()}},
     {"cut.mbox"},
     {{"cut.mbox#1", 1}},
     {{"cut.mbox#2", "the message is cut short"}}},
    {"a line \"From \" in a body that nobody escaped: the reports after it still read",
     {{"from.mbox", Mbox({Message({Part("windows-1251", "8bit", Cp1251Report(1))}),
                          Message({Part("us-ascii", "7bit", "See you.\nFrom here on, peace.\nBye.\n")}),
                          Message({Part("windows-1251", "8bit", Cp1251Report(2))})})}},
     {"from.mbox"},
     {{"from.mbox#1", 1}, {"from.mbox#4", 2}},
     {{"from.mbox#2", "no report"}, {"from.mbox#3", "the message is cut short"}}},
    {"a broken base64 part",
     {{"broken.eml", Message({Part("us-ascii", "7bit", "Notes."),
                              Part("windows-1251", "base64",
                                   "U2l6ZTog*** not base64 ***\n" + Base64(Cp1251Report(2)))})}},
     {"broken.eml"},
     {},
     {{"broken.eml#1", "part 2: broken base64"}}},
    {"an unknown charset",
     {{"odd.eml", Message({Part("x-unheard-of", "base64", Base64(Cp1251Report(2)))})}},
     {"odd.eml"},
     {},
     {{"odd.eml#1", "part 1: unknown charset x-unheard-of"}}},
    {"a Maildir: its messages in byte order of their names across cur/ and new/",
     {{"md/cur/2.b:2,S", Message({Part("windows-1251", "8bit", Cp1251Report(2))})},
      {"md/new/1.a", Message({Part("windows-1251", "8bit", Cp1251Report(1))})},
      {"md/new/3.c", Message({Part("us-ascii", "7bit", "hello")})},
      {"md/tmp/0.z", Message({Part("windows-1251", "8bit", Cp1251Report(9))})}},
     {"md"},
     {{"md/new/1.a", 1}, {"md/cur/2.b:2,S", 2}},
     {{"md/new/3.c", "no report"}}},
    {"a folder: byte order, depth first, dot-names left out, a file that is no report",
     {{"tree/b/t2.rep", Cp1251Report(2)},
      {"tree/a.rep", Cp1251Report(1)},
      {"tree/B.txt", "notes"},
      {"tree/.hidden/t3.rep", Cp1251Report(3)},
      {"tree/.t4.rep", Cp1251Report(4)},
      {"tree/c.mbox", Mbox({Message({Part("windows-1251", "8bit", Cp1251Report(5))})})}},
     {"tree"},
     {{"tree/a.rep", 1}, {"tree/b/t2.rep", 2}, {"tree/c.mbox#1", 5}},
     {{"tree/B.txt", "not a report"}}},
    {"a report whose roster is past a table's races",
     {{"big.rep",
       [] {
         std::vector<std::string> races;
         // Makes R0 to R10000, one race more than the limit of 10000 named in the expected reason.
         for (int i = 0; i < 10001; ++i) races.push_back("R" + std::to_string(i));
         return ReportBytes(RacesAndBody(races));
       }()}},
     {"big.rep"},
     {},
     {{"big.rep", "a roster of 10001 races, past the 10000 a table holds"}}},
    {"loose files in the order given, a report in UTF-8 with its mark",
     {{"z.rep", Cp1251Report(1)}, {"y.rep", "\xEF\xBB\xBF" + Utf8Report(2)}},
     {"z.rep", "y.rep"},
     {{"z.rep", 1}, {"y.rep", 2}},
     {}},
};

void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.what; }

class SourceReading : public testing::TestWithParam<SourceCase> {};

TEST_P(SourceReading, FindsTheReportsAndTellsWhatItPassesOver) {
  const SourceCase& c = GetParam();
  ScratchFolder scratch;
  for (const auto& [name, bytes] : c.files) {
    // Names such as md/cur/2.b:2,S have folders in them, which are made before the file; for a
    // folder already there the call does nothing.
    std::filesystem::create_directories(std::filesystem::path(scratch / name).parent_path());
    scratch.Put(name, bytes);
  }
  std::vector<std::string> paths;
  for (const std::string& path : c.paths) paths.push_back(scratch / path);
  const SourceSearch search = FindSources(paths);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(search.errors.empty()) << search.errors.front();
  std::vector<FoundReport> reports;
  std::vector<PassedOver> passed_over;
  for (const SourceFile& file : search.files) {
    // Results are joined in the order of search.files, so the order FindSources gives is checked
    // along with what is read.
    SourceReports read = ReadSource(file);
    // A source passed over is no error: error stays empty and the reason goes to passed_over.
    EXPECT_EQ(read.error, "") << file.path;
    for (FoundReport& report : read.reports) reports.push_back(std::move(report));
    for (PassedOver& passed : read.passed_over) passed_over.push_back(std::move(passed));
  }
  // Has to stop the test, since the loop below uses one index for both lists.
  ASSERT_EQ(reports.size(), c.reports.size()) << "reports found";
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].source, scratch / c.reports[i].source) << "source name " << i;
    EXPECT_EQ(reports[i].game, "Orion") << "game " << i;
    EXPECT_EQ(reports[i].turn, c.reports[i].turn) << "turn " << i;
    // The report read again is the fixture's, line for line, in cp1251 (a body in mail may end
    // in the blank lines before the next message or boundary).
    LineList lines, expected;
    // This ReportBytes takes a FoundReport, unlike the one Report calls with a ReportShape.
    LoadReportBytes(lines, ReportBytes(reports[i]));
    expected.SetText(Report(c.reports[i].turn));
    std::size_t count = lines.Count();
    while (count > expected.Count() && lines.Get(count - 1).empty()) --count;
    ASSERT_EQ(count, expected.Count()) << "lines of report " << i;
    for (std::size_t k = 0; k < count; ++k) {
      EXPECT_EQ(lines.Get(k), expected.Get(k)) << "report " << i << " line " << k + 1;
    }
  }
  ASSERT_EQ(passed_over.size(), c.passed_over.size()) << "passed over";
  for (std::size_t i = 0; i < passed_over.size(); ++i) {
    EXPECT_EQ(passed_over[i].path, scratch / c.passed_over[i].source) << "passed over " << i;
    EXPECT_EQ(passed_over[i].reason, c.passed_over[i].reason) << "reason " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SourceReading, testing::ValuesIn(kSourceCases),
                         [](const testing::TestParamInfo<SourceCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST(SourceSearch, PassesOverALinkToAFolderAndNamesWhatItCannotRead) {
  ScratchFolder scratch;
  std::filesystem::create_directories(scratch / "game/sub");
  scratch.Put("game/sub/t1.rep", Report(1));
  // The target is taken from the link's own folder, game/sub, so the link leads back to game, and
  // following it would go round in a circle.
  std::filesystem::create_directory_symlink("..", scratch / "game/sub/up");
  const SourceSearch search = FindSources({scratch / "game", scratch / "missing.rep"});
  // The link stays among the files with its reason set, while the missing path goes to errors and
  // does not stop the search of the other path.
  ASSERT_EQ(search.files.size(), 2u);
  EXPECT_EQ(search.files[0].path, scratch / "game/sub/t1.rep");
  EXPECT_EQ(search.files[1].path, scratch / "game/sub/up");
  EXPECT_EQ(search.files[1].passed_over, "a link to a folder, not followed");
  ASSERT_EQ(search.errors.size(), 1u);
  EXPECT_EQ(search.errors[0],
            "Unable to read " + (scratch / "missing.rep") + ": No such file or directory");
}

// The parameterised tests run under the name Cases/SourceReading, so this plain TEST forms a suite
// of its own and does not use the fixture class.
TEST(SourceReading, AFileThatCannotBeReadGivesItsMessage) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  ScratchFolder scratch;
  const std::string path = scratch.Put("secret.rep", Report(1));
  // Deleting a file takes rights on its folder, not on the file, so this does not keep the scratch
  // folder from being removed.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  // The SourceFile is built by hand, so the failure is met by ReadSource and not by the search.
  const SourceReports read = ReadSource({path, false, {}});
  EXPECT_EQ(read.error, "Unable to read " + path + ": Permission denied");
  EXPECT_TRUE(read.reports.empty());
}

// Builds a report with just the fields that grouping is tested on. From here on the plain name
// Found means this function and hides the struct declared above.
FoundReport Found(std::string game, int turn, std::string source, std::string sha256) {
  FoundReport report;
  report.game = std::move(game);
  report.turn = turn;
  report.source = std::move(source);
  report.sha256 = std::move(sha256);
  return report;
}

TEST(ReportGrouping, GamesInTheOrderFoundTurnsAscendingSourcesInByteOrderSameBytesOnce) {
  // Sirius is found first, so both its turns come before Orion, turn 1 ahead of turn 2 although it
  // was found later. The two reports with hash s2 become one, kept under a/sirius.rep even though
  // b/sirius.rep was given earlier.
  const std::vector<ReportGroup> groups = GroupReports({
      Found("Sirius", 2, "b/sirius.rep", "s2"),
      Found("Orion", 1, "\xC0.rep", "o1a"),  // a cp1251 letter sorts after every ASCII name
      Found("Sirius", 1, "z.mbox#1", "s1"),
      Found("Orion", 1, "a.mbox#2/1", "o1b"),
      Found("Sirius", 2, "a/sirius.rep", "s2"),  // the same bytes as b/sirius.rep
      Found("sirius", 2, "c.rep", "x"),          // another game: letter case counts
      Found("Orion", 1, "Z.rep", "o1c"),
  });
  // Seven reports fall into four groups: Sirius 1, Sirius 2, Orion 1 and sirius 2.
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[0].game, "Sirius");
  EXPECT_EQ(groups[0].turn, 1);
  EXPECT_EQ(groups[1].game, "Sirius");
  EXPECT_EQ(groups[1].turn, 2);
  ASSERT_EQ(groups[1].reports.size(), 1u) << "the same bytes count once";
  EXPECT_EQ(groups[1].reports[0].source, "a/sirius.rep") << "the first in byte order kept";
  EXPECT_EQ(groups[2].game, "Orion");
  ASSERT_EQ(groups[2].reports.size(), 3u);
  // The names start with the bytes 0x5A, 0x61 and 0xC0. They have to be compared as unsigned,
  // since as signed values 0xC0 would be negative and come first.
  EXPECT_EQ(groups[2].reports[0].source, "Z.rep");
  EXPECT_EQ(groups[2].reports[1].source, "a.mbox#2/1");
  EXPECT_EQ(groups[2].reports[2].source, "\xC0.rep");
  EXPECT_EQ(groups[3].game, "sirius");
}

}  // namespace
