// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/import/part_text.h"

namespace tumult {

// How a mail file holds its messages: many after "From " lines, or one (a saved message, a
// Maildir's file).
enum class MailFormat { kMbox, kMessage };

// One message of a mail file: its number in the file (from 1), where it begins (for
// ReadMailMessage), its text parts (the body or attachments, text/* or
// application/octet-stream, those of a message forwarded as an attachment among them) decoded in
// the message's order, and whether the parser found it cut short (a truncated file's last
// message).
struct MailMessage {
  int number = 0;
  std::int64_t offset = 0;
  std::vector<PartText> texts;
  bool cut_short = false;
};

// Makes the mail library ready (g_mime_init) once per process; any thread may call it.
void StartMailLibrary();
// Reads the messages of the mail file at path one at a time, in file order, handing each to
// take. Throws FileError when the file cannot be opened (or is no regular file).
void ReadMailFile(const std::string& path, MailFormat format,
                  const std::function<void(MailMessage&)>& take);
// The message numbered number that begins at offset of the mail file at path, as ReadMailFile
// gave it. Throws FileError when the file cannot be opened.
MailMessage ReadMailMessage(const std::string& path, MailFormat format, std::int64_t offset,
                            int number);

}  // namespace tumult
