// SPDX-License-Identifier: GPL-3.0-or-later

// Every counted text of the program in each count class: English has a form for 1 and one for
// the rest; Russian one for 1 (21, 101, ... but 11), one for 2-4 (22-24, ... but 12-14) and one
// for the rest. tests/catalogue_test.sh fails when a counted text of the code is missing here.

#include <gtest/gtest.h>

#include <string>

#include "core/messages.h"
#include "lib/fill_in.h"
#include "tests/support/message_language_scope.h"

namespace tumult {
namespace {

// The counts, and the Russian form each takes: 0 "1 ход", 1 "2 хода", 2 "5 ходов".
struct CountClass {
  // The number handed to TrN, which picks the form by it; the texts themselves are compared with
  // their places still unfilled.
  unsigned long count;
  // An index into CountedText::russian, so it has to stay within 0 to 2.
  int russian_form;
};
// Both sides of each exception stand here: 21 returns to the form of 1 and 22 to that of 2, while
// 11, 12 and 111 take the last form although they end in 1 or 2. 111 shows that the last two
// digits decide, not the number being below 20.
constexpr CountClass kCounts[] = {{1, 0},  {2, 1},  {4, 1},  {5, 2},  {11, 2},
                                  {12, 2}, {21, 0}, {22, 1}, {25, 2}, {111, 2}};

// One counted text with the answers expected for it. The two English strings are also what TrN is
// asked with, so they must match the program's text to the letter, or the Russian lookup finds
// nothing to compare.
struct CountedText {
  const char* singular;
  const char* plural;
  // In the order of CountClass::russian_form; a text whose wording doesn't change with a form
  // repeats it, so that every index has an answer.
  const char* russian[3];
};

// The count is not always {1}: in "{1}: by {2} race" it is {2}, and in "{1}-{2} ({3} seen)" it is
// {3}. The Russian forms follow the case the phrase asks for, so after "больше" the count 21 takes
// "блока", and 2 takes "блоков" just as 5 does.
const CountedText kTexts[] = {
    {"No fire in {1} known turn of {2}",
     "No fire in {1} known turns of {2}",
     {"Игра {2}: в {1} известном ходе огня нет", "Игра {2}: в {1} известных ходах огня нет",
      "Игра {2}: в {1} известных ходах огня нет"}},
    {"The report lists {1} race; a war table holds at most {2}: no war table written",
     "The report lists {1} races; a war table holds at most {2}: no war table written",
     {"В отчёте {1} раса, а таблица войн вмещает не больше {2}: таблица войн не записана",
      "В отчёте {1} расы, а таблица войн вмещает не больше {2}: таблица войн не записана",
      "В отчёте {1} рас, а таблица войн вмещает не больше {2}: таблица войн не записана"}},
    {"a roster of {1} race, past the {2} a table holds",
     "a roster of {1} races, past the {2} a table holds",
     {"в списке {1} раса, а таблица вмещает не больше {2}",
      "в списке {1} расы, а таблица вмещает не больше {2}",
      "в списке {1} рас, а таблица вмещает не больше {2}"}},
    {"and more than {1} more blocs",
     "and more than {1} more blocs",
     {"и ещё больше {1} блока", "и ещё больше {1} блоков", "и ещё больше {1} блоков"}},
    {"and {1} more", "and {1} more", {"и ещё {1}", "и ещё {1}", "и ещё {1}"}},
    {"{1}: by {2} race",
     "{1}: by {2} races",
     {"{1}: по ней стреляет {2} раса", "{1}: по ней стреляют {2} расы",
      "{1}: по ней стреляют {2} рас"}},
    {"and {1} more bloc",
     "and {1} more blocs",
     {"и ещё {1} блок", "и ещё {1} блока", "и ещё {1} блоков"}},
    {"{1} ({2} seen)",
     "{1} ({2} seen)",
     {"{1} (огонь в {2} ходе)", "{1} (огонь в {2} ходах)", "{1} (огонь в {2} ходах)"}},
    {"{1}-{2} ({3} seen)",
     "{1}-{2} ({3} seen)",
     {"{1}-{2} (огонь в {3} ходе)", "{1}-{2} (огонь в {3} ходах)", "{1}-{2} (огонь в {3} ходах)"}},
    {"{1} line", "{1} lines", {"{1} строка", "{1} строки", "{1} строк"}},
    {"{1} mark \"W\"",
     "{1} marks \"W\"",
     {"{1} отметка «W»", "{1} отметки «W»", "{1} отметок «W»"}},
    {"{1} race", "{1} races", {"{1} раса", "{1} расы", "{1} рас"}},
    {"{1} report", "{1} reports", {"{1} отчёт", "{1} отчёта", "{1} отчётов"}},
    {"{1} race with no fire in turn {2} or {3}",
     "{1} races with no fire in turn {2} or {3}",
     {"{1} раса без огня в ходах {2} и {3}", "{1} расы без огня в ходах {2} и {3}",
      "{1} рас без огня в ходах {2} и {3}"}},
    {"{1} race with no fire in turn {2}",
     "{1} races with no fire in turn {2}",
     {"{1} раса без огня в ходе {2}", "{1} расы без огня в ходе {2}",
      "{1} рас без огня в ходе {2}"}},
    {"{1} table ({2} written, {3} unchanged)",
     "{1} tables ({2} written, {3} unchanged)",
     {"{1} таблица (записано: {2}, без изменений: {3})",
      "{1} таблицы (записано: {2}, без изменений: {3})",
      "{1} таблиц (записано: {2}, без изменений: {3})"}},
};

// Crosses each text with each count. For 22, kCounts gives form 1, so "{1} line" must come back as
// "{1} строки", its place left unfilled.
TEST(PluralFormsTest, EveryCountedTextTakesTheFormOfItsCountInRussian) {
  const MessageLanguageScope russian(kRussian);
  for (const CountedText& text : kTexts) {
    for (const CountClass& count : kCounts) {
      EXPECT_STREQ(TrN(text.singular, text.plural, count.count), text.russian[count.russian_form])
          << text.singular << " for " << count.count;
    }
  }
}

// In English only 1 itself is singular: 21 expects the plural here, although in Russian it shares
// the form of 1.
TEST(PluralFormsTest, EveryCountedTextTakesTheSingularFor1InEnglish) {
  const MessageLanguageScope english(kEnglish);
  for (const CountedText& text : kTexts) {
    for (const CountClass& count : kCounts) {
      EXPECT_STREQ(TrN(text.singular, text.plural, count.count),
                   count.count == 1 ? text.singular : text.plural)
          << text.singular << " for " << count.count;
    }
  }
}

// Goes one step further than the tests above by filling the number in, and takes 0, 3, 14 and 101,
// which kCounts lacks.
TEST(PluralFormsTest, ACountReadsAsRussianWritesIt) {
  const MessageLanguageScope russian(kRussian);
  // The number is passed twice, once to choose the form and once as the text that replaces {1}.
  const auto lines = [](unsigned long n) {
    return FillIn(TrN("{1} line", "{1} lines", n), {std::to_string(n)});
  };
  EXPECT_EQ(lines(1), "1 строка");
  EXPECT_EQ(lines(3), "3 строки");
  // 14 ends in 4 yet takes the last form, as 12 does.
  EXPECT_EQ(lines(14), "14 строк");
  EXPECT_EQ(lines(101), "101 строка");
  // Zero belongs to the last form, with 5 and 11.
  EXPECT_EQ(lines(0), "0 строк");
}

}  // namespace
}  // namespace tumult
