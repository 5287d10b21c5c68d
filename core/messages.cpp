// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/messages.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "core/build_config.h"
#include "lib/locale_env.h"

namespace tumult {

namespace {

constexpr char kDomain[] = "tumult1";

std::string& ChosenLanguage() {
  static std::string language(kEnglish);
  return language;
}

// The catalogues' folder, found from the running program's own place as the PNG writer is: the
// build tree's for a program of the build tree, else the installed one beside the programs.
std::string CatalogueFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string_view tree = build_config::kBuildTree;
  const std::string text = program.string();
  if (!error && !tree.empty() && text.size() > tree.size() && text.starts_with(tree) &&
      text[tree.size()] == '/') {
    return build_config::kCatalogueBuildFolder;
  }
  return (program.parent_path() / build_config::kCatalogueFolderFromPrograms)
      .lexically_normal()
      .string();
}

// gettext looks a catalogue up by the language LANGUAGE names, but only when LC_MESSAGES is not
// the "C" locale, which a program that never called setlocale has; C.UTF-8, which every glibc
// since 2.35 has, is not "C", so a language is given whatever locales are installed.
void SetUpGettext(std::string_view code) {
  static const bool bound = [] {
    bindtextdomain(kDomain, CatalogueFolder().c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    return true;
  }();
  (void)bound;
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  if (messages == nullptr || std::strcmp(messages, "C") == 0 ||
      std::strcmp(messages, "POSIX") == 0) {
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  }
  setenv("LANGUAGE", std::string(code).c_str(), 1);
  // gettext keeps what it looked up; naming the domain again makes it look anew.
  textdomain(kDomain);
}

const char* LookUp(const char* text) { return dgettext(kDomain, text); }

const char* LookUpCounted(const char* singular, const char* plural, unsigned long count) {
  return dngettext(kDomain, singular, plural, count);
}

}  // namespace

const std::vector<std::string>& MessageLanguages() {
  static const std::vector<std::string> languages = [] {
    std::vector<std::string> codes = {std::string(kEnglish)};
    std::istringstream listed(build_config::kCatalogueLanguages);
    for (std::string code; listed >> code;) codes.push_back(code);
    return codes;
  }();
  return languages;
}

std::string LanguageOfLocale(std::string_view locale) {
  for (const std::string& code : MessageLanguages()) {
    if (locale.starts_with(code)) return code;
  }
  return std::string(kEnglish);
}

std::string LanguageFromEnvironment() {
  return LanguageOfLocale(LocaleFromEnvironment("LC_MESSAGES"));
}

void SetMessageLanguage(std::string_view code) {
  std::string language(kEnglish);
  for (const std::string& known : MessageLanguages()) {
    if (known == code) language = known;
  }
  // English is the texts' own language: no catalogue, whatever the environment says.
  if (language == kEnglish) {
    SetTextLookup(nullptr, nullptr);
  } else {
    SetUpGettext(language);
    SetTextLookup(LookUp, LookUpCounted);
  }
  ChosenLanguage() = language;
}

const std::string& MessageLanguage() { return ChosenLanguage(); }

}  // namespace tumult
