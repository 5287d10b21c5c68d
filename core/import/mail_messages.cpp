#include "core/import/mail_messages.h"

#include <gmime/gmime.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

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

  // The next message, or null at the end.
  GMimeMessage* Next() {
    if (g_mime_parser_eos(parser_)) return nullptr;
    return g_mime_parser_construct_message(parser_, options_);
  }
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

}  // namespace

void StartMailLibrary() {
  static std::once_flag started;
  std::call_once(started, [] { g_mime_init(); });
}

void ReadMailFile(const std::string& path, MailFormat format,
                  const std::function<void(MailMessage&)>& take) {
  StartMailLibrary();
  bool cut_short = false;
  MailParser parser(path, format, 0, &cut_short);
  for (int number = 1;; ++number) {
    cut_short = false;
    GMimeMessage* parsed = parser.Next();
    if (parsed == nullptr) return;
    MailMessage message;
    message.number = number;
    message.offset = format == MailFormat::kMbox ? parser.Begin() : 0;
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
