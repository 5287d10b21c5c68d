// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tumult {

// A JSON document written out as it is made, byte for byte as nlohmann::json's dump(2) writes
// the same document (two spaces a level, "key": value, "\u001f" and the short escapes, UTF-8
// left as it is), without building its tree first. Values follow each other as the document
// has them: in an object, each after its Key. Texts are valid UTF-8.
class JsonWriter {
 public:
  // Appends the document to out, which must outlive the writer.
  explicit JsonWriter(std::string& out) : out_(out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the object's next member.
  void Key(std::string_view name);
  void String(std::string_view text);
  void Integer(std::int64_t value);
  void Bool(bool value);
  // A value given as its own dump(2) (as nlohmann writes it, at the outermost level), indented
  // to where it stands.
  void Dumped(std::string_view dump);

 private:
  // Before a value or a key: the separator and indentation its container puts there.
  void BeforeItem();
  void Indent(std::size_t level);
  void End(char close);
  void Escaped(std::string_view text);

  std::string& out_;
  std::vector<bool> has_items_;  // for each open container, whether it holds an item yet
  bool after_key_ = false;       // the next value is a member's, its key written
};

}  // namespace tumult
