// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/mail_messages.h"

#include <gmime/gmime.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "lib/file_error.h"
#include "lib/files.h"

namespace tumult {

namespace {

// What the parser tells of the message it reads, through its warning callback.
void NoteWarning(gint64, GMimeParserWarning warning, const gchar*, gpointer cut_short) {
  if (warning == GMIME_WARN_TRUNCATED_MESSAGE || warning == GMIME_WARN_MALFORMED_MULTIPART ||
      warning == GMIME_WARN_PART_WITHOUT_CONTENT) {
    *static_cast<bool*>(cut_short) = true;
  }
}

// Whether a part may hold a report: text of any kind, or an attachment of no declared type.
bool MayHoldReport(GMimeObject* part) {
  GMimeContentType* type = g_mime_object_get_content_type(part);
  return g_mime_content_type_is_type(type, "text", "*") ||
         g_mime_content_type_is_type(type, "application", "octet-stream");
}

void AddPartText(GMimeObject*, GMimeObject* part, gpointer message) {
  // A message forwarded as an attachment (an ally's report mail) counts with its parts.
  if (GMIME_IS_MESSAGE_PART(part)) {
    if (GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(part))) {
      g_mime_message_foreach(inner, AddPartText, message);
    }
    return;
  }
  if (!GMIME_IS_PART(part) || !MayHoldReport(part)) return;
  static_cast<MailMessage*>(message)->texts.push_back(DecodedPartText(GMIME_PART(part)));
}

// A parser over the file at path from offset on, with options whose warnings set *cut_short.
class MailParser {
 public:
  MailParser(const std::string& path, MailFormat format, std::int64_t offset, bool* cut_short) {
    struct stat info {};
    const int fd = OpenForReading(path, info, ReadableKinds::kRegularOnly);
    stream_ = g_mime_stream_fs_new_with_bounds(fd, offset, -1);  // owns fd
    parser_ = g_mime_parser_new_with_stream(stream_);
    g_mime_parser_set_format(
        parser_, format == MailFormat::kMbox ? GMIME_FORMAT_MBOX : GMIME_FORMAT_MESSAGE);
    options_ = g_mime_parser_options_new();
    g_mime_parser_options_set_warning_callback(options_, NoteWarning, cut_short);
  }
  ~MailParser() {
    g_mime_parser_options_free(options_);
    g_object_unref(parser_);
    g_object_unref(stream_);
  }
  MailParser(const MailParser&) = delete;
  MailParser& operator=(const MailParser&) = delete;

  // Whether the whole file has been read.
  bool AtEnd() { return g_mime_parser_eos(parser_) != 0; }
  // The next message, or null at the end or where no message could be made of what follows.
  GMimeMessage* Next() {
    if (AtEnd()) return nullptr;
    return g_mime_parser_construct_message(parser_, options_);
  }
  // How far the parser has read.
  std::int64_t Position() { return g_mime_parser_tell(parser_); }
  // Where the message read last began, from offset on.
  std::int64_t Begin() const { return g_mime_parser_get_mbox_marker_offset(parser_); }

 private:
  GMimeStream* stream_;
  GMimeParser* parser_;
  GMimeParserOptions* options_;
};

void ReadParts(GMimeMessage* parsed, MailMessage& message) {
  g_mime_message_foreach(parsed, AddPartText, &message);
  g_object_unref(parsed);
}

// Where the next line that starts with "From " begins in the file at path, after offset; none
// when no such line follows. Throws FileError when the file cannot be read.
std::optional<std::int64_t> NextFromLine(const std::string& path, std::int64_t offset) {
  struct stat info {};
  const int fd = OpenForReading(path, info, ReadableKinds::kRegularOnly);
  constexpr std::string_view kMarker = "\nFrom ";
  std::string window;  // the bytes read from window_start on
  std::int64_t window_start = offset;
  std::string chunk(64 << 10, '\0');
  for (std::int64_t at = offset;;) {
    const ssize_t got = ::pread(fd, chunk.data(), chunk.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      ThrowReadError(path, error);
    }
    if (got == 0) break;
    window.append(chunk.data(), static_cast<std::size_t>(got));
    at += got;
    if (const std::size_t found = window.find(kMarker); found != std::string::npos) {
      ::close(fd);
      return window_start + static_cast<std::int64_t>(found) + 1;
    }
    // Keep what may begin a marker cut by the chunk's end.
    const std::size_t keep = std::min(window.size(), kMarker.size() - 1);
    window_start += static_cast<std::int64_t>(window.size() - keep);
    window.erase(0, window.size() - keep);
  }
  ::close(fd);
  return std::nullopt;
}

}  // namespace

void StartMailLibrary() {
  static std::once_flag started;
  std::call_once(started, [] { g_mime_init(); });
}

void ReadMailFile(const std::string& path, MailFormat format,
                  const std::function<void(MailMessage&)>& take) {
  StartMailLibrary();
  bool cut_short = false;
  std::optional<MailParser> parser(std::in_place, path, format, 0, &cut_short);
  for (int number = 1;; ++number) {
    cut_short = false;
    const std::int64_t before = parser->Position();
    GMimeMessage* parsed = parser->Next();
    MailMessage message;
    message.number = number;
    if (parsed == nullptr) {
      if (parser->AtEnd() || format == MailFormat::kMessage) return;
      // No message could be made here: in an mbox, a line "From " in a body that nobody escaped
      // ends its message and begins one that the parser cannot read, nor read past. That one is
      // told as cut short, and the reading goes on at the next line "From ".
      message.offset = before;
      message.cut_short = true;
      take(message);
      const std::optional<std::int64_t> next = NextFromLine(path, parser->Position());
      if (!next) return;
      parser.emplace(path, format, *next, &cut_short);
      continue;
    }
    message.offset = format == MailFormat::kMbox ? parser->Begin() : 0;
    ReadParts(parsed, message);
    message.cut_short = cut_short;
    take(message);
    if (format == MailFormat::kMessage) return;
  }
}

MailMessage ReadMailMessage(const std::string& path, MailFormat format, std::int64_t offset,
                            int number) {
  StartMailLibrary();
  bool cut_short = false;
  MailParser parser(path, format, offset, &cut_short);
  MailMessage message;
  message.number = number;
  message.offset = offset;
  if (GMimeMessage* parsed = parser.Next()) ReadParts(parsed, message);
  message.cut_short = cut_short;
  return message;
}

}  // namespace tumult
