// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/keyword_scan.h"

#include "lib/case_fold.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace tumult {

#endif

namespace {

// The keywords are ASCII capitals, and the case folding takes only the ASCII small letters onto
// them, so a byte is keyword letter X exactly when it is X or x: (byte | 0x20) == x. The bit
// works sixteen bytes at a time where a table lookup would not; the check below holds it to the
// table for every keyword letter.
constexpr unsigned char kCaseBit = 0x20;

constexpr bool CaseBitAgreesWithTheFolding(std::string_view capitals) {
  for (const char capital : capitals) {
    for (int code = 0; code < 256; ++code) {
      const char c = static_cast<char>(code);
      const bool by_bit = static_cast<char>(c | kCaseBit) == static_cast<char>(capital | kCaseBit);
      if (by_bit != (CaseFolded(c) == capital)) return false;
    }
  }
  return true;
}
static_assert(CaseBitAgreesWithTheFolding("FIRESONDAMGWP"));

bool LowerIs(char c, char lower) { return static_cast<char>(c | kCaseBit) == lower; }

// True when text starts with lower (a keyword in small letters), letter case aside.
bool StartsWithKeyword(std::string_view text, std::string_view lower) {
  if (text.size() < lower.size()) return false;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    if (!LowerIs(text[i], lower[i])) return false;
  }
  return true;
}

// The long keywords found so far; a place looked at twice is harmless.
struct Found {
  bool fires = false, damaged = false, wiped = false;

  // A place where one of them may start, made sure of.
  void Candidate(std::string_view rest) {
    fires = fires || StartsWithKeyword(rest, "fires");
    damaged = damaged || StartsWithKeyword(rest, "damaged");
    wiped = wiped || StartsWithKeyword(rest, "wiped");
  }
};

// Byte by byte, for short lines and machines without SSE2.
void FindLongBytes(std::string_view line, Found& found) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (LowerIs(line[i], 'f') || LowerIs(line[i], 'd') || LowerIs(line[i], 'w')) {
      found.Candidate(line.substr(i));
    }
  }
}

bool HasColonAndOnBytes(std::string_view line) {
  bool colon = false;
  bool on = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    colon = colon || line[i] == ':';
    on = on || (i + 1 < line.size() && LowerIs(line[i], 'o') && LowerIs(line[i + 1], 'n'));
  }
  return colon && on;
}

#if defined(__SSE2__)
// Sixteen places are looked at together, each with the bytes up to four after it.
constexpr std::size_t kBlock = 16;

__m128i Lower(__m128i bytes) {
  return _mm_or_si128(bytes, _mm_set1_epi8(static_cast<char>(kCaseBit)));
}
__m128i Lower(const char* at) {
  return Lower(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
}
__m128i Is(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }
__m128i Both(__m128i a, __m128i b) { return _mm_and_si128(a, b); }
__m128i Either(__m128i a, __m128i b) { return _mm_or_si128(a, b); }

// Calls look(at) for blocks of sixteen places that together cover every place from 0 to
// size - reach, each place read with the reach - 1 bytes after it: the last block ends where the
// line does and may go over places seen before. size >= kBlock + reach - 1.
template <class Look>
void ForEachBlock(std::size_t size, std::size_t reach, Look look) {
  const std::size_t last = size - (kBlock + reach - 1);
  for (std::size_t at = 0; at < last; at += kBlock) look(at);
  look(last);
}

// "FIRES", "DAMAGED" and "WIPED" are looked for by the letter at their start and the one four
// places on (S, G, D), which seldom meet by chance, and each meeting made sure of.
void FindLongBlocks(std::string_view line, Found& found) {
  ForEachBlock(line.size(), 5, [&](std::size_t at) {
    const __m128i at0 = Lower(line.data() + at);
    const __m128i at4 = Lower(line.data() + at + 4);
    const __m128i fires = Both(Is(at0, 'f'), Is(at4, 's'));
    const __m128i damaged = Both(Is(at0, 'd'), Is(at4, 'g'));
    const __m128i wiped = Both(Is(at0, 'w'), Is(at4, 'd'));
    for (auto places =
             static_cast<std::uint32_t>(_mm_movemask_epi8(Either(Either(fires, damaged), wiped)));
         places != 0; places &= places - 1) {
      found.Candidate(line.substr(at + static_cast<std::size_t>(__builtin_ctz(places))));
    }
  });
}

// ":" among the places of the blocks or as the last byte, and "ON" at any of the places.
bool HasColonAndOnBlocks(std::string_view line) {
  __m128i colon = _mm_setzero_si128();
  __m128i on = _mm_setzero_si128();
  ForEachBlock(line.size(), 2, [&](std::size_t at) {
    const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
    colon = Either(colon, Is(raw, ':'));
    on = Either(on, Both(Is(Lower(raw), 'o'), Is(Lower(line.data() + at + 1), 'n')));
  });
  return (_mm_movemask_epi8(colon) != 0 || line.back() == ':') && _mm_movemask_epi8(on) != 0;
}
#endif

Found FindLong(std::string_view line) {
  Found found;
#if defined(__SSE2__)
  if (line.size() >= kBlock + 4) {
    FindLongBlocks(line, found);
    return found;
  }
#endif
  FindLongBytes(line, found);
  return found;
}

bool HasColonAndOn(std::string_view line) {
#if defined(__SSE2__)
  if (line.size() >= kBlock + 1) return HasColonAndOnBlocks(line);
#endif
  return HasColonAndOnBytes(line);
}

}  // namespace

LineKeywords FindKeywords(std::string_view line) {
  // The long keywords first: only a line that holds "FIRES" is asked for ":" and "ON", which
  // are common.
  const Found found = FindLong(line);
  LineKeywords keywords;
  keywords.battle = found.fires && HasColonAndOn(line);
  keywords.bombing = found.damaged || found.wiped;
  return keywords;
}

}  // namespace tumult
