// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/import/mail_messages.h"
#include "core/import/source_files.h"
#include "core/run/run_result.h"

namespace tumult {

// A report an import found: its source name ("mail.mbox#3/2"), the file name the battle log
// gives it, its game (cp1251) and turn, the SHA-256 of its bytes as a file would hold them, and
// where it is to be read again.
struct FoundReport {
  std::string source;
  std::string log_name;
  std::string game;
  std::int32_t turn = 0;
  std::string sha256;
  std::string file;  // the report file, or the mail file it is in
  bool in_mail = false;
  // In mail: the file's form, the message's number and start, and its text part (from 0).
  MailFormat format = MailFormat::kMessage;
  int message = 0;
  std::int64_t offset = 0;
  int text = 0;
};

// What one source file holds: its reports in order, what of it was passed over and why, or the
// message of a file that could not be read at all.
struct SourceReports {
  std::vector<FoundReport> reports;
  std::vector<PassedOver> passed_over;
  std::string error;
};

// Reads a source file: an mbox (its first line starts with "From "), a report file, a mail
// message (its first lines are mail headers; a Maildir's file always), or none of those ("not a
// report"). In mail, each text part whose text is a report counts; a message with none, cut
// short, or with a part that cannot be decoded is passed over with the reason. A report whose
// roster is past a table's races is passed over too. Never throws.
SourceReports ReadSource(const SourceFile& file);

// The bytes of a report found, read again from its file (in mail: its message's text part).
// Throws FileError when it cannot be read or no longer holds the report.
std::string ReportBytes(const FoundReport& report);

}  // namespace tumult
