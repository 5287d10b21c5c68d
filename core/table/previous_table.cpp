// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/previous_table.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "lib/files.h"
#include "lib/folder_listing.h"

namespace tumult {

bool FindPreviousTurnTable(const TableHeader& header, const ReadCandidate& read, LineList& document,
                           LineList& previous, TableHeader& found, const YieldFn& yield) {
  // In 64 bits, so the turn before the lowest 32-bit turn is no overflow (and matches none).
  const std::int64_t previous_turn = std::int64_t{header.turn} - 1;
  for (std::size_t k = 0; read(k, document); ++k) {
    TableHeader candidate;
    // Game names compare byte for byte: a name differing only in case is another game.
    if (!ReadTableHeader(document, candidate, yield) || candidate.game != header.game ||
        candidate.turn != previous_turn) {
      continue;
    }
    LineList whole;
    whole.Assign(document);
    std::string rule, heading;
    ExtractTableBody(document, rule, heading, yield);
    if (!document.Empty()) {
      previous = std::move(whole);
      found = std::move(candidate);
      return true;
    }
  }
  return false;
}

bool FindPreviousTurnTable(const std::string& table_path, const TableHeader& header,
                           LineList& previous) {
  std::string folder = FolderOf(table_path);
  if (folder.empty()) folder = "./";
  const std::vector<std::string> names = ListMatchingFiles(folder, "*.txt");
  const ReadCandidate read = [&](std::size_t k, LineList& document) {
    if (k >= names.size()) return false;
    document.LoadFromFile(folder + names[k]);
    return true;
  };
  LineList document;
  TableHeader found;
  return FindPreviousTurnTable(header, read, document, previous, found);
}

}  // namespace tumult
