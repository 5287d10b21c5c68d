// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/collation.h"

#include "lib/cp1251.h"
#include "lib/locale_env.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numeric>

namespace tumult {

namespace {

// The locale that orders text, without its ".codeset" and "@modifier" parts.
std::string CollationLocaleName() {
  const std::string name = LocaleFromEnvironment("LC_COLLATE");
  return name.substr(0, name.find_first_of(".@"));
}

// The collator for the current locale, made again only when the locale changes. Secondary
// strength ignores case but keeps accents apart, so Ё sorts beside Е yet stays distinct.
const icu::Collator* CurrentCollator() {
  static std::string cached_name;
  static std::unique_ptr<icu::Collator> cached;
  const std::string name = CollationLocaleName();
  if (cached != nullptr && name == cached_name) return cached.get();

  // C and POSIX order bytes; ICU's root order is the neutral order that still knows Cyrillic.
  const bool neutral = name.empty() || name == "C" || name == "POSIX";
  const icu::Locale locale = neutral ? icu::Locale::getRoot() : icu::Locale(name.c_str());
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status) || collator == nullptr) {
    status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) collator.reset();
  }
  if (collator != nullptr) collator->setStrength(icu::Collator::SECONDARY);
  cached = std::move(collator);
  cached_name = name;
  return cached.get();
}

std::string SortKey(const icu::Collator& collator, const std::string& line) {
  icu::UnicodeString text;
  for (char c : line) text.append(static_cast<UChar>(Cp1251ToUnicode(c)));
  std::string key(64, '\0');
  for (;;) {
    const std::int32_t needed = collator.getSortKey(
        text, reinterpret_cast<std::uint8_t*>(key.data()), static_cast<std::int32_t>(key.size()));
    if (needed <= static_cast<std::int32_t>(key.size())) {
      key.resize(needed > 0 ? static_cast<std::size_t>(needed - 1) : 0);  // drop the final NUL
      return key;
    }
    key.resize(static_cast<std::size_t>(needed));
  }
}

}  // namespace

void SortCaseInsensitive(std::vector<std::string>& lines) {
  const icu::Collator* collator = CurrentCollator();
  std::vector<std::string> keys;
  keys.reserve(lines.size());
  for (const std::string& line : lines) {
    // Without ICU's data the byte order is the one order left.
    keys.push_back(collator != nullptr ? SortKey(*collator, line) : line);
  }
  std::vector<std::size_t> order(lines.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<std::string> sorted;
  sorted.reserve(lines.size());
  for (const std::size_t i : order) sorted.push_back(std::move(lines[i]));
  lines = std::move(sorted);
}

void SortCaseInsensitive(LineList& lines) {
  std::vector<std::string> sorted;
  sorted.reserve(lines.Count());
  for (std::size_t i = 0; i < lines.Count(); ++i) sorted.emplace_back(lines.Get(i));
  SortCaseInsensitive(sorted);
  lines.Clear();
  for (const std::string& line : sorted) lines.Append(line);
}

}  // namespace tumult
