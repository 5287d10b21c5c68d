// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <string>

#include "core/export/json_writer.h"

using namespace tumult;

namespace {

using Json = nlohmann::ordered_json;

// Writes value through the writer, handing over as a dump of its own each subtree for which
// dumped says so (from depth 1 on).
template <typename Dumped>
void Write(JsonWriter& writer, const Json& value, const Dumped& dumped, int depth = 0) {
  // The root itself is never handed over: the depth test comes first, so dumped is not even asked
  // about it.
  if (depth > 0 && dumped(value)) {
    // The dump is indented as if the subtree stood alone, so the texts can match only if the
    // writer shifts its later lines to the depth where it lands.
    writer.Dumped(value.dump(2));
  } else if (value.is_object()) {
    writer.BeginObject();
    for (const auto& [key, item] : value.items()) {
      writer.Key(key);
      Write(writer, item, dumped, depth + 1);
    }
    writer.EndObject();
  } else if (value.is_array()) {
    writer.BeginArray();
    for (const Json& item : value) Write(writer, item, dumped, depth + 1);
    writer.EndArray();
  } else if (value.is_string()) {
    writer.String(value.get<std::string>());
  } else if (value.is_boolean()) {
    writer.Bool(value.get<bool>());
  } else {
    // Whatever is left is taken for an integer, so a document here must hold no null, on which get
    // throws, and no fraction, which it would cut off.
    writer.Integer(value.get<std::int64_t>());
  }
}

std::string Written(const Json& value, bool dump_containers) {
  std::string text;
  JsonWriter writer(text);
  // With dump_containers set, a container directly under the root goes over whole and is not
  // entered; otherwise the entire tree is written by calls.
  Write(writer, value,
        [dump_containers](const Json& item) { return dump_containers && item.is_structured(); });
  return text;
}

// Every byte below 0x80 and some UTF-8 of two, three and four bytes.
std::string EveryEscapeClass() {
  std::string text;
  for (int c = 0; c < 0x80; ++c) text += static_cast<char>(c);
  return text + "Орки — €, 𝄞 /";
}

TEST(JsonWriterTest, WritesAsNlohmannDumpsEveryKindOfValue) {
  const struct {
    const char* what;
    Json value;
  } cases[] = {
      {"an empty object", Json::object()},
      {"an empty array", Json::array()},
      {"a bare string", EveryEscapeClass()},
      {"integers at their extremes", Json{0, -1, 1, INT64_MIN, INT64_MAX}},
      {"booleans", Json{true, false}},
      {"empty containers within", Json::parse(R"({"a": [], "b": {}, "c": [[], {}]})")},
      {"keys to escape", {{EveryEscapeClass(), 1}, {"", "x"}, {"\"q\"", {{"\n", true}}}}},
      {"deep nesting", Json::parse(R"({"a": {"b": [{"c": [1, [2, [3, {}]]]}]}})")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written(c.value, false), c.value.dump(2)) << c.what;
    EXPECT_EQ(Written(c.value, true), c.value.dump(2)) << c.what << ", containers dumped";
  }
}

// A random document of strings from every escape class, integers, booleans and containers.
Json RandomValue(std::mt19937& random, int depth) {
  const std::string alphabet = EveryEscapeClass();
  const auto text = [&] {
    std::string s;
    for (int n = std::uniform_int_distribution(0, 6)(random); n > 0; --n) {
      // Indexes 0 to 127 are the one-byte characters. A pick past them could split a UTF-8
      // sequence, and dump throws on invalid UTF-8.
      s += alphabet[std::uniform_int_distribution<std::size_t>(0, 127)(random)];
    }
    if (random() % 4 == 0) s += "Ёж 𝄞";
    return s;
  };
  // From depth 4 on only the first three cases can come up, which ends the recursion.
  switch (depth >= 4 ? random() % 3 : random() % 5) {
    case 0:
      return text();
    case 1:
      // Widened to signed 64 bits before the subtraction, so a small draw turns negative instead
      // of wrapping: 0 gives -1073741824, and the largest, 4294967295, gives 3221225471, past 32
      // signed bits.
      return static_cast<std::int64_t>(random()) - (1 << 30);
    case 2:
      return random() % 2 == 0;
    case 3: {
      Json array = Json::array();
      for (int n = random() % 4; n > 0; --n) array.push_back(RandomValue(random, depth + 1));
      return array;
    }
    default: {
      Json object = Json::object();
      for (int n = random() % 4; n > 0; --n) object[text()] = RandomValue(random, depth + 1);
      return object;
    }
  }
}

TEST(JsonWriterTest, AgreesWithNlohmannOnRandomDocuments) {
  // The seed is fixed so that a failure can be repeated. Write's predicate below draws from the
  // same generator, so asking it more or less often changes the later documents.
  std::mt19937 random(28);
  for (int i = 0; i < 2000; ++i) {
    const Json value = RandomValue(random, 0);
    std::string text;
    JsonWriter writer(text);
    // Some subtrees written item by item, others handed over as their own dump.
    Write(writer, value, [&random](const Json&) { return random() % 3 == 0; });
    ASSERT_EQ(text, value.dump(2)) << "document " << i;
  }
}

}  // namespace
