// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

typedef struct _GMimePart GMimePart;

namespace tumult {

// A mail part's text as a report file would hold it, or why it has none.
struct PartText {
  std::string bytes;
  std::string failure;  // empty when bytes hold the text
};

// The content of part decoded by its Content-Transfer-Encoding (base64, quoted-printable, 7bit,
// 8bit) and, unless its charset is windows-1251, us-ascii, utf-8 or none, converted to UTF-8 from
// its charset (so that the report file's UTF-8 rule makes it cp1251). A base64 content that is
// no base64 fails as "broken base64"; a charset neither iconv nor GMime knows as "unknown charset
// <name>"; a text its charset cannot convert as "not in charset <name>".
PartText DecodedPartText(GMimePart* part);

}  // namespace tumult
