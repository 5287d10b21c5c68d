// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/part_text.h"

#include <gmime/gmime.h>

#include <cctype>
#include <memory>
#include <string_view>

#include "core/messages.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// The charsets whose bytes go to the report file rule as they are: cp1251 is the working one,
// ASCII is within it, UTF-8 is converted by the rule itself.
bool TakenAsItIs(std::string_view charset) {
  std::string lower;
  for (const char c : charset)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.empty() || lower == "windows-1251" || lower == "cp1251" || lower == "x-cp1251" ||
         lower == "us-ascii" || lower == "ascii" || lower == "utf-8" || lower == "utf8";
}

// Whether encoded (the part's content as the mail holds it) is base64: only its alphabet and
// white space, padding only at the end, a whole number of quadruples. GMime's decoder passes over
// what is not base64 without a word, and would give a report with holes.
bool IsBase64(std::string_view encoded) {
  std::size_t digits = 0, padding = 0;
  for (const char c : encoded) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    if (padding > 0) return false;  // a digit after the padding
    // The alphabet in ASCII, as the locale's isalnum would not be (and a call a byte is slow).
    const bool digit = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
    if (!(digit || c == '+' || c == '/')) return false;
    ++digits;
  }
  return padding <= 2 && (digits + padding) % 4 == 0;
}

// The bytes a stream holds from its start on.
std::string StreamBytes(GMimeStream* stream) {
  g_mime_stream_reset(stream);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = g_mime_stream_read(stream, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

struct ObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
using StreamHolder = std::unique_ptr<GMimeStream, ObjectUnref>;

}  // namespace

PartText DecodedPartText(GMimePart* part) {
  PartText text;
  GMimeDataWrapper* content = g_mime_part_get_content(part);
  if (content == nullptr) return text;  // an empty part
  if (g_mime_data_wrapper_get_encoding(content) == GMIME_CONTENT_ENCODING_BASE64) {
    GMimeStream* encoded = g_mime_data_wrapper_get_stream(content);
    const std::string raw = StreamBytes(encoded);
    g_mime_stream_reset(encoded);
    if (!IsBase64(raw)) {
      text.failure = Tr("broken base64");
      return text;
    }
  }
  const StreamHolder decoded(g_mime_stream_mem_new());
  if (g_mime_data_wrapper_write_to_stream(content, decoded.get()) < 0) {
    text.failure = Tr("cannot be decoded");
    return text;
  }
  std::string bytes = StreamBytes(decoded.get());
  const char* charset = g_mime_object_get_content_type_parameter(GMIME_OBJECT(part), "charset");
  if (charset == nullptr || TakenAsItIs(charset)) {
    text.bytes = std::move(bytes);
    return text;
  }
  const iconv_t converter = g_mime_iconv_open("UTF-8", charset);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    text.failure = FillIn(Tr("unknown charset {1}"), {charset});
    return text;
  }
  char* utf8 = g_mime_iconv_strndup(converter, bytes.data(), bytes.size());
  g_mime_iconv_close(converter);
  if (utf8 == nullptr) {
    text.failure = FillIn(Tr("not in charset {1}"), {charset});
    return text;
  }
  text.bytes = utf8;
  g_free(utf8);
  return text;
}

}  // namespace tumult
