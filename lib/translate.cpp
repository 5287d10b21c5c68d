// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/translate.h"

namespace tumult {

namespace {

// Two process-wide function pointers, set together by SetTextLookup, decide whether Tr and TrN
// answer from a lookup or, while null, hand back the caller's own English pointer; no lock guards
// them.
TextLookup text_lookup = nullptr;
CountedTextLookup counted_lookup = nullptr;

}  // namespace

void SetTextLookup(TextLookup text, CountedTextLookup counted) {
  text_lookup = text;
  counted_lookup = counted;
}

const char* Tr(const char* text) { return text_lookup == nullptr ? text : text_lookup(text); }

const char* TrN(const char* singular, const char* plural, unsigned long count) {
  if (counted_lookup == nullptr) return count == 1 ? singular : plural;
  return counted_lookup(singular, plural, count);
}

}  // namespace tumult
