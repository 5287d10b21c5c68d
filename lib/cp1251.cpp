// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/cp1251.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tumult {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Windows-1251, bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// The way back, indexed by code point; every character cp1251 has lies below U+2123.
// 0 stands for "not in cp1251" (NUL itself is ASCII and never looked up here).
constexpr std::size_t kReverseSize = 0x2123;
using ReverseTable = std::array<std::uint8_t, kReverseSize>;

const ReverseTable& Reverse() {
  static const ReverseTable table = [] {
    ReverseTable built{};
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
      if (kHighHalf[i] != kReplacement) built[kHighHalf[i]] = static_cast<std::uint8_t>(0x80 + i);
    }
    return built;
  }();
  return table;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The UTF-8 form of a cp1251 byte: its bytes (at most three, the rest zero) and their count.
struct Utf8Form {
  std::array<char, 3> bytes{};
  std::uint8_t size = 0;
};
using Utf8Forms = std::array<Utf8Form, 256>;

const Utf8Forms& Utf8FormsOfBytes() {
  static const Utf8Forms forms = [] {
    Utf8Forms built{};
    for (std::size_t byte = 0; byte < built.size(); ++byte) {
      std::string form;
      AppendUtf8(form, Cp1251ToUnicode(static_cast<char>(byte)));
      std::memcpy(built[byte].bytes.data(), form.data(), form.size());
      built[byte].size = static_cast<std::uint8_t>(form.size());
    }
    return built;
  }();
  return forms;
}

// Decodes the UTF-8 character at text[i]; gives its length, or 0 when the bytes there are no
// valid UTF-8 (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& code) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  std::size_t length;
  char32_t min;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
    min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
    min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

char16_t Cp1251ToUnicode(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 0x80 ? code : kHighHalf[code - 0x80];
}

std::string Cp1251ToUtf8(std::string_view text) {
  const Utf8Forms& forms = Utf8FormsOfBytes();
  // Each byte's form is copied whole (three bytes) and the end moved by its length: less than
  // half the time of appending the characters one by one.
  std::string out(3 * text.size(), '\0');
  char* end = out.data();
  for (const char c : text) {
    const Utf8Form& form = forms[static_cast<unsigned char>(c)];
    std::memcpy(end, form.bytes.data(), form.bytes.size());
    end += form.size;
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

std::string Utf8ToCp1251(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t code;
    const std::size_t length = DecodeUtf8(text, i, code);
    if (length == 0) {
      out += '?';
      ++i;
      continue;
    }
    i += length;
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else {
      const std::uint8_t back = code < kReverseSize ? Reverse()[code] : 0;
      out += back != 0 ? static_cast<char>(back) : '?';
    }
  }
  return out;
}

bool LooksLikeUtf8(std::string_view text) {
  Utf8Census census;
  CountUtf8(text, census);
  return census.multi_byte > 0 && census.invalid == 0;
}

void CountUtf8(std::string_view text, Utf8Census& census) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  for (std::size_t i = 0; i < text.size();) {
    if (text.size() - i >= 8) {
      std::uint64_t block;
      std::memcpy(&block, text.data() + i, sizeof block);
      if ((block & kHighBits) == 0) {
        i += 8;
        continue;
      }
    }
    char32_t code;
    const std::size_t length = DecodeUtf8(text, i, code);
    if (length == 0) {
      ++census.non_ascii;  // an invalid byte below 0x80 cannot be: ASCII always decodes
      if (++census.invalid > kMostInvalidUtf8Bytes) return;
      ++i;
      continue;
    }
    if (length > 1) {
      ++census.multi_byte;
      census.non_ascii += length;
    }
    i += length;
  }
}

bool ReadsAsUtf8(const Utf8Census& census) {
  return census.multi_byte > 0 && census.invalid <= kMostInvalidUtf8Bytes &&
         census.invalid * 100 < census.non_ascii;
}

}  // namespace tumult
