#include "core/keyword_scan.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The keywords are ASCII capitals, and UpCaseText folds only the ASCII small letters onto them,
// so a byte is keyword letter X exactly when it is X or x: (byte | 0x20) == x.
constexpr unsigned char kCaseBit = 0x20;

bool LowerIs(char c, char lower) { return static_cast<char>(c | kCaseBit) == lower; }

// True when lower (a keyword in small letters) stands at position at of line, letter case aside.
bool KeywordAt(std::string_view line, std::ptrdiff_t at, std::string_view lower) {
  if (at < 0 || line.size() - static_cast<std::size_t>(at) < lower.size()) return false;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    if (!LowerIs(line[static_cast<std::size_t>(at) + i], lower[i])) return false;
  }
  return true;
}

bool HasOn(std::string_view line) {
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (LowerIs(line[i], 'o') && LowerIs(line[i + 1], 'n')) return true;
  }
  return false;
}

// The pass stops at the bytes that can anchor a keyword: ":" itself, the F of FIRES, the G of
// DAMAGED and the W of WIPED, letters chosen for being rare in a report's text. "ON" is common
// and matters only on a line that holds FIRES and ":", so it is sought afterwards.
struct Found {
  bool colon = false, fires = false, damaged = false, wiped = false;

  void At(std::string_view line, std::size_t i) {
    const char c = line[i];
    const auto at = static_cast<std::ptrdiff_t>(i);
    if (c == ':') {
      colon = true;
    } else if (LowerIs(c, 'f')) {
      fires = fires || KeywordAt(line, at, "fires");
    } else if (LowerIs(c, 'g')) {
      damaged = damaged || KeywordAt(line, at - 4, "damaged");
    } else if (LowerIs(c, 'w')) {
      wiped = wiped || KeywordAt(line, at, "wiped");
    }
  }
};

bool IsAnchor(char c) { return c == ':' || LowerIs(c, 'f') || LowerIs(c, 'g') || LowerIs(c, 'w'); }

}  // namespace

LineKeywords FindKeywords(std::string_view line) {
  Found found;
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time; the bytes after the last full block are taken one by one.
  const __m128i case_bit = _mm_set1_epi8(static_cast<char>(kCaseBit));
  const __m128i colon = _mm_set1_epi8(':');
  const __m128i f = _mm_set1_epi8('f');
  const __m128i g = _mm_set1_epi8('g');
  const __m128i w = _mm_set1_epi8('w');
  for (; i + 16 <= line.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + i));
    const __m128i lower = _mm_or_si128(bytes, case_bit);
    const __m128i anchors =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, colon), _mm_cmpeq_epi8(lower, f)),
                     _mm_or_si128(_mm_cmpeq_epi8(lower, g), _mm_cmpeq_epi8(lower, w)));
    for (auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(anchors)); mask != 0;
         mask &= mask - 1) {
      found.At(line, i + static_cast<std::size_t>(__builtin_ctz(mask)));
    }
  }
#endif
  for (; i < line.size(); ++i) {
    if (IsAnchor(line[i])) found.At(line, i);
  }
  LineKeywords keywords;
  keywords.battle = found.colon && found.fires && HasOn(line);
  keywords.bombing = found.damaged || found.wiped;
  return keywords;
}
