// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/json_writer.h"

#include <charconv>

namespace tumult {

// Appends JSON text to the caller's string piece by piece, keeping the layout with a stack of
// flags, one for each open container, and a flag for a key just written. Keys, values and opening
// brackets first go through BeforeItem, which writes what separates them from the item before. The
// stack's depth is the indentation level, so the calls must balance: each Begin with its End, and
// a value after each Key.
void JsonWriter::BeginObject() {
  BeforeItem();
  out_ += '{';
  has_items_.push_back(false);
}

void JsonWriter::EndObject() { End('}'); }

void JsonWriter::BeginArray() {
  BeforeItem();
  out_ += '[';
  has_items_.push_back(false);
}

void JsonWriter::EndArray() { End(']'); }

void JsonWriter::Key(std::string_view name) {
  BeforeItem();
  Escaped(name);
  out_ += ": ";
  after_key_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeItem();
  Escaped(text);
}

void JsonWriter::Integer(std::int64_t value) {
  BeforeItem();
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  // An int64 takes at most 20 characters with its sign, so to_chars cannot run out of room.
  out_.append(digits, result.ptr);
}

void JsonWriter::Bool(bool value) {
  BeforeItem();
  out_ += value ? "true" : "false";
}

void JsonWriter::Dumped(std::string_view dump) {
  BeforeItem();
  // A dump's line breaks all lie between its items (a string writes its own as "\n"), so each
  // line after the first moves right by the depth where the value stands.
  for (std::size_t start = 0;;) {
    // On the last line end is npos; npos - start is then a count that substr cuts to what remains.
    const std::size_t end = dump.find('\n', start);
    out_.append(dump.substr(start, end - start));
    if (end == std::string_view::npos) break;
    out_ += '\n';
    Indent(has_items_.size());
    start = end + 1;
  }
}

void JsonWriter::BeforeItem() {
  // The separator was written before the key, so its value stays on the same line.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (has_items_.empty()) return;
  out_ += has_items_.back() ? ",\n" : "\n";
  has_items_.back() = true;
  Indent(has_items_.size());
}

void JsonWriter::Indent(std::size_t level) { out_.append(2 * level, ' '); }

void JsonWriter::End(char close) {
  // An empty container closes at once, as {} or []; the pop comes before Indent so that the
  // bracket stands at its parent's level.
  const bool had_items = has_items_.back();
  has_items_.pop_back();
  if (had_items) {
    out_ += '\n';
    Indent(has_items_.size());
  }
  out_ += close;
}

void JsonWriter::Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  std::size_t plain = 0;  // the start of the bytes not yet copied, which need no escape
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, or the UTF-8 bytes from 0x80 up could be negative and pass for control characters.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out_.append(text.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        out_ += "\\u00";
        out_ += kHex[c >> 4];
        out_ += kHex[c & 0xF];
    }
  }
  out_.append(text.substr(plain));
  out_ += '"';
}

}  // namespace tumult
