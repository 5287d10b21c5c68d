// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/document_layout.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/build_config.h"
#include "lib/char_set.h"
#include "lib/cp1251.h"
#include "lib/str.h"

namespace tumult {

std::string DateLine(std::string_view date) { return "Date=" + std::string(date); }

std::string FiguresLine(std::string_view races, std::string_view planets, std::string_view size) {
  return "Races = " + std::string(races) + " Planets = " + std::string(planets) +
         " Size = " + std::string(size);
}

void AppendDocumentFooter(LineList& document) {
  // The build settings are UTF-8 like the rest of the source; documents are cp1251.
  document.Append(Utf8ToCp1251(build_config::kAuthorLine));
  document.Append(Utf8ToCp1251(build_config::kHomePageLine));
  document.Append("");
}

int RaceNameWidth(Workspace& views) {
  LineList& races = views.RaceList();
  std::size_t width = 0;
  for (std::size_t i = 0; i < races.Count(); ++i) {
    // Race names are cp1251, one byte to a letter, so the size in bytes is the width in letters.
    width = std::max(width, WordView(kTabSpace, races.Get(i), 1).size());
    // The count and the line are fetched anew on each pass, so no view of a line is held across
    // the yield.
    views.Yield();
  }
  // The minimum also covers an empty list: no races or a longest name of three letters gives 4,
  // six letters give 6.
  return static_cast<int>(std::max<std::size_t>(width, 4));
}

}  // namespace tumult
