// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/translate.h"

namespace tumult {

// The program's own texts in the reader's language: the texts are written in English in the
// code, marked by Tr and TrN (lib/translate.h), and looked up in the GNU gettext catalogue of
// the chosen language (po/<code>.po, compiled into <catalogue folder>/<code>/LC_MESSAGES/
// tumult1.mo). English needs no catalogue. Every text is UTF-8.

inline constexpr std::string_view kEnglish = "en";
inline constexpr std::string_view kRussian = "ru";

// The languages there are texts in: English, then those of po/LINGUAS.
const std::vector<std::string>& MessageLanguages();
// The language a locale name ("ru_RU.UTF-8") asks for: the language whose code starts it,
// whether or not that locale is installed; English for any other name and for an empty one.
std::string LanguageOfLocale(std::string_view locale);
// The language of the first of LC_ALL, LC_MESSAGES and LANG that is set: LanguageOfLocale.
std::string LanguageFromEnvironment();

// Chooses the language of every later Tr and TrN (setting their lookup); a code not in
// MessageLanguages() is English.
// The command line calls it at its start (with --lang or the environment's language), the
// desktop program with kRussian, its window being Russian. Not to be called while another
// thread looks a text up, nor before what sets the locale (QApplication's constructor does).
// Until it is called the texts are English.
void SetMessageLanguage(std::string_view code);
// The language SetMessageLanguage chose.
const std::string& MessageLanguage();

}  // namespace tumult
