// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/messages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/run/outcome_text.h"
#include "tests/support/message_language_scope.h"
#include "tests/support/scoped_env.h"

namespace tumult {
namespace {

// Checks how the language of messages is chosen and what texts then come out. A locale name is
// judged by its start, and the environment by LC_ALL, then LC_MESSAGES, then LANG. The English
// text is itself the key given to Tr, so English, and any language without a catalogue, gives the
// key back unchanged.
TEST(MessagesTest, ALocaleNameGivesTheLanguageItStartsWith) {
  struct Case {
    const char* what;
    const char* locale;
    std::string_view language;
  } cases[] = {
      {"a Russian locale", "ru_RU.UTF-8", kRussian},
      {"a Russian locale in another charset", "ru_RU.CP1251", kRussian},
      {"the language alone", "ru", kRussian},
      {"the C locale", "C", kEnglish},
      {"C.UTF-8", "C.UTF-8", kEnglish},
      {"another language", "de_DE.UTF-8", kEnglish},
      {"ru not at the start", "en_RU.UTF-8", kEnglish},
      {"no locale", "", kEnglish},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.what;
}

TEST(MessagesTest, TheFirstVariableSetNamesTheLanguage) {
  struct Case {
    const char* what;
    // In the cases nullptr stands for a variable that is not set and "" for one set to nothing;
    // both must let the next variable decide.
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    std::string_view language;
  } cases[] = {
      {"LANG alone", nullptr, nullptr, "ru_RU.UTF-8", kRussian},
      {"LC_MESSAGES before LANG", nullptr, "C", "ru_RU.UTF-8", kEnglish},
      {"LC_ALL before both", "ru_RU.UTF-8", "C", "C", kRussian},
      {"an empty variable is not set", "", "", "ru_RU.UTF-8", kRussian},
      {"none set", nullptr, nullptr, nullptr, kEnglish},
  };
  for (const Case& c : cases) {
    // Named objects, so that all three settings last until LanguageFromEnvironment has been
    // called.
    const ScopedEnv lc_all("LC_ALL", c.lc_all), lc_messages("LC_MESSAGES", c.lc_messages),
        lang("LANG", c.lang);
    EXPECT_EQ(LanguageFromEnvironment(), c.language) << c.what;
  }
}

// The texts come from the build tree's catalogue whatever locales the machine has (often none
// but C, C.UTF-8 and POSIX) and whatever the environment asks for.
TEST(MessagesTest, RussianTextsComeWithoutARussianLocale) {
  // All three variables point away from Russian, so Russian texts can come only from the language
  // set below.
  const ScopedEnv language("LANGUAGE", "de"), lang("LANG", "C"), lc_all("LC_ALL", "C");
  ASSERT_STREQ(std::setlocale(LC_MESSAGES, "C"), "C");
  const MessageLanguageScope russian(kRussian);
  EXPECT_EQ(MessageLanguage(), kRussian);
  EXPECT_STREQ(Tr("{1} passed over: {2}"), "файл {1} пропущен: {2}");
  // {1} takes the file name without its folder, so "/m/a.rep" shows as a.rep, and {2} takes the
  // reason.
  EXPECT_EQ(PassedOverText({"/m/a.rep", "why"}), "файл a.rep пропущен: why");
}

TEST(MessagesTest, EnglishIsTheTextsOwnWhateverTheEnvironment) {
  const ScopedEnv language("LANGUAGE", "ru");
  const MessageLanguageScope russian(kRussian);
  // Set on top of Russian, so the test shows English coming back, not merely being there from the
  // start.
  SetMessageLanguage(kEnglish);
  EXPECT_STREQ(Tr("{1} passed over: {2}"), "{1} passed over: {2}");
}

TEST(MessagesTest, AnUnknownLanguageIsEnglish) {
  const MessageLanguageScope unknown("xx");
  EXPECT_EQ(MessageLanguage(), kEnglish);
  EXPECT_STREQ(Tr("{1} passed over: {2}"), "{1} passed over: {2}");
}

TEST(MessagesTest, TheLanguagesAreEnglishThenTheCatalogues) {
  // An ASSERT, because the next lines read two elements; further catalogues may follow them.
  ASSERT_GE(MessageLanguages().size(), 2u);
  EXPECT_EQ(MessageLanguages()[0], kEnglish);
  EXPECT_EQ(MessageLanguages()[1], kRussian);
}

}  // namespace
}  // namespace tumult
