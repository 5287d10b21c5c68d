// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/local_time.h"

#include "lib/cp1251.h"
#include "lib/locale_env.h"

#include <langinfo.h>
#include <locale.h>
#include <time.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace tumult {

namespace {

// C and POSIX (with or without a codeset) have no date form of their own worth showing.
bool IsNeutral(const std::string& name) {
  const std::string base = name.substr(0, name.find_first_of(".@"));
  return base.empty() || base == "C" || base == "POSIX";
}

std::string Format(const char* format, const struct tm& moment, locale_t locale) {
  char buffer[128];
  const std::size_t size = strftime_l(buffer, sizeof buffer, format, &moment, locale);
  return std::string(buffer, size);
}

}  // namespace

std::string LocalDateTimeText() {
  const time_t now = time(nullptr);
  struct tm moment;
  localtime_r(&now, &moment);

  const std::string name = LocaleFromEnvironment("LC_TIME");
  // LC_CTYPE too: the codeset says how the locale's texts are encoded.
  const locale_t locale = IsNeutral(name)
                              ? locale_t{}
                              : newlocale(LC_TIME_MASK | LC_CTYPE_MASK, name.c_str(), locale_t{});
  if (locale == locale_t{}) {
    // The program's own neutral form, also when the named locale is not installed; these
    // conversions are digits in every locale.
    char buffer[64];
    return std::string(buffer, strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M:%S", &moment));
  }
  std::string text = Format("%x", moment, locale) + " " + Format("%X", moment, locale);
  const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
  freelocale(locale);
  return utf8 ? Utf8ToCp1251(text) : text;
}

}  // namespace tumult
