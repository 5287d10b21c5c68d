// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/report_sources.h"

#include <string_view>
#include <utility>

#include "core/log/sha256.h"
#include "core/messages.h"
#include "core/scan/report_file.h"
#include "core/scan/war_matrix.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "lib/fill_in.h"
#include "lib/line_list.h"
#include "lib/report_header.h"

namespace tumult {

namespace {

// Whether bytes (as a file would hold them) are a report, with its header; reason says why a
// report is refused (its roster past a table's races), empty for no report at all.
bool IsReport(std::string bytes, ReportHeader& header, std::string& reason) {
  LineList lines;
  LoadReportBytes(lines, std::move(bytes));
  // reason stays empty here, which is how callers tell a text that is no report from a report that
  // is refused.
  if (!ReadReportHeader(lines, header)) return false;
  LineList roster;
  ExtractRoster(lines, roster);
  if (roster.Count() <= kMaxRaces) return true;
  reason = FillIn(TrN("a roster of {1} race, past the {2} a table holds",
                      "a roster of {1} races, past the {2} a table holds",
                      static_cast<unsigned long>(roster.Count())),
                  {std::to_string(roster.Count()), std::to_string(kMaxRaces)});
  return false;
}

// The first line of text, without its line end.
std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

// Whether text starts with mail headers: "Name: value" lines (or their continuations, which start
// with a blank) up to an empty line, at least one of them.
bool StartsWithMailHeaders(std::string_view text) {
  // Text that ends, or reaches 1000 headers, before an empty line does not count as mail. "Date:
  // x", then an empty line, gives one header and true; an empty first line gives false.
  int headers = 0;
  for (std::size_t begin = 0; begin < text.size() && headers < 1000;) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) return headers > 0;
    if (line[0] == ' ' || line[0] == '\t') {
      if (headers == 0) return false;
    } else {
      const std::size_t colon = line.find(':');
      if (colon == 0 || colon == std::string_view::npos) return false;
      // A header name must be printable ASCII without blanks, so "Turn 5: x" ends the test.
      for (const char c : line.substr(0, colon)) {
        if (c <= ' ' || c > '~') return false;
      }
      ++headers;
    }
    begin = end + 1;
  }
  return false;
}

// A Maildir file holds a single message, so its path is name enough; elsewhere the third message
// of "mail.mbox" becomes "mail.mbox#3".
std::string MessageName(const SourceFile& file, int number) {
  return file.maildir_message ? file.path : file.path + "#" + std::to_string(number);
}

// Tries each text part as a report and collects those that are, naming them only after the loop
// because the name depends on how many there turned out to be. Reports from good parts are kept
// even when another part of the message failed.
void AddMessage(const SourceFile& file, MailFormat format, MailMessage& message,
                SourceReports& found) {
  const std::string name = MessageName(file, message.number);
  // A cut short message is dropped whole, even if some of its parts were decoded.
  if (message.cut_short) {
    found.passed_over.push_back({name, Tr("the message is cut short")});
    return;
  }
  std::vector<FoundReport> reports;
  // Set once a part has been passed over with its own reason, so that "no report" is not added on
  // top of it.
  bool failed = false;
  for (std::size_t k = 0; k < message.texts.size(); ++k) {
    PartText& text = message.texts[k];
    if (!text.failure.empty()) {
      found.passed_over.push_back(
          {name, FillIn(Tr("part {1}: {2}"), {std::to_string(k + 1), text.failure})});
      failed = true;
      continue;
    }
    ReportHeader header;
    std::string refused;
    // The hash must be taken before the bytes are moved into IsReport.
    const std::string sha256 = Sha256Hex(text.bytes);
    if (!IsReport(std::move(text.bytes), header, refused)) {
      if (!refused.empty()) {
        found.passed_over.push_back(
            {name, FillIn(Tr("part {1}: {2}"), {std::to_string(k + 1), refused})});
        failed = true;
      }
      continue;
    }
    FoundReport report;
    report.game = header.GameName;
    report.turn = header.TurnNumber;
    report.sha256 = sha256;
    report.file = file.path;
    report.in_mail = true;
    report.format = format;
    report.message = message.number;
    report.offset = message.offset;
    // This index counts every text part, also the failed ones and those that are no report,
    // because ReportBytes looks the part up in the same list after reading the message again.
    report.text = static_cast<int>(k);
    reports.push_back(std::move(report));
  }
  if (reports.empty() && !failed) found.passed_over.push_back({name, Tr("no report")});
  for (std::size_t r = 0; r < reports.size(); ++r) {
    FoundReport& report = reports[r];
    report.source = name;
    // The suffix counts reports, not parts: if parts 0, 1 and 2 are a plain note and two reports,
    // message 3 gives "#3/1" with text 1 and "#3/2" with text 2.
    if (reports.size() > 1) report.source += "/" + std::to_string(r + 1);
    // source begins with file.path, so cutting that length off leaves the "#3/1" ending, which is
    // put after the bare file name.
    report.log_name = FileNameOf(file.path) + report.source.substr(file.path.size());
    found.reports.push_back(std::move(report));
  }
}

void ReadMail(const SourceFile& file, MailFormat format, SourceReports& found) {
  ReadMailFile(file.path, format,
               [&](MailMessage& message) { AddMessage(file, format, message, found); });
}

}  // namespace

// The tests run from the cheapest to the broadest: a file already passed over, a Maildir message,
// an mbox by its first line, and then the whole content as a report before it is tried as mail.
SourceReports ReadSource(const SourceFile& file) {
  SourceReports found;
  if (!file.passed_over.empty()) {
    found.passed_over.push_back({file.path, file.passed_over});
    return found;
  }
  try {
    if (file.maildir_message) {
      ReadMail(file, MailFormat::kMessage, found);
      return found;
    }
    // The first line tells an mbox before the file is read whole.
    const std::string start = ReadFileStart(file.path, 4096);
    if (FirstLine(start).starts_with("From ")) {
      ReadMail(file, MailFormat::kMbox, found);
      return found;
    }
    std::string bytes = ReadFileBytes(file.path, NoYield(), ReadableKinds::kRegularOnly);
    const std::string sha256 = Sha256Hex(bytes);
    // Worked out before IsReport takes the bytes away, though used only when they turn out to be
    // no report.
    const bool mail = StartsWithMailHeaders(bytes);
    ReportHeader header;
    std::string refused;
    if (IsReport(std::move(bytes), header, refused)) {
      FoundReport report;
      report.source = file.path;
      report.log_name = FileNameOf(file.path);
      report.game = header.GameName;
      report.turn = header.TurnNumber;
      report.sha256 = sha256;
      report.file = file.path;
      found.reports.push_back(std::move(report));
    } else if (!refused.empty()) {
      found.passed_over.push_back({file.path, refused});
    } else if (mail) {
      ReadMail(file, MailFormat::kMessage, found);
    } else {
      found.passed_over.push_back({file.path, Tr("not a report")});
    }
  } catch (const FileError& error) {
    // Reports gathered before the failure are dropped too, so an mbox that fails halfway yields
    // just the error.
    found = SourceReports();
    found.error = error.what();
  }
  return found;
}

// Reads the file anew from the place noted in the report, so the bytes need not be held in memory
// between finding a report and using it. Mail is parsed again from the message's offset.
std::string ReportBytes(const FoundReport& report) {
  if (!report.in_mail) return ReadFileBytes(report.file, NoYield(), ReadableKinds::kRegularOnly);
  MailMessage message = ReadMailMessage(report.file, report.format, report.offset, report.message);
  const auto k = static_cast<std::size_t>(report.text);
  // The file may have changed since it was searched, so the part may be gone or no longer decode.
  if (k >= message.texts.size() || !message.texts[k].failure.empty()) {
    throw FileError(FillIn(Tr("Unable to read {1}: {2}"),
                           {report.source, Tr("the message changed while imported")}));
  }
  return std::move(message.texts[k].bytes);
}

}  // namespace tumult
