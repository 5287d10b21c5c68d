// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tumult {

// The program's own texts in the reader's language, for every layer from lib/ up: a text is
// written in English and marked with Tr or TrN (po/update-catalogues collects the marked
// texts); core/messages.h chooses the language and sets the lookup here. Without a lookup the
// texts are English.

// A lookup of a text, and of a counted text's form for a count.
using TextLookup = const char* (*)(const char* text);
using CountedTextLookup = const char* (*)(const char* singular, const char* plural,
                                          unsigned long count);

// Sets the lookups every later Tr and TrN use; null for English. Not to be called while another
// thread looks a text up.
void SetTextLookup(TextLookup text, CountedTextLookup counted);

// Marks text for the catalogue where it is kept to be shown later (a table built once): Tr
// looks it up when it is shown.
constexpr const char* TrLater(const char* text) { return text; }

// text in the chosen language; text itself when the catalogue lacks it. UTF-8.
const char* Tr(const char* text);
// The form of a counted text for count in the chosen language (Russian has three: 1, 2-4, 5+);
// in English singular for 1, plural otherwise.
const char* TrN(const char* singular, const char* plural, unsigned long count);

}  // namespace tumult
