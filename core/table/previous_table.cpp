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
  bool any = false;
  bool document_holds_found = false;
  std::string rule, heading;
  for (std::size_t k = 0; read(k, document); ++k) {
    document_holds_found = false;
    TableHeader candidate;
    // Game names compare byte for byte: a name differing only in case is another game. Of
    // several tables of one turn the first read stays.
    if (!ReadTableHeader(document, candidate, yield) || candidate.game != header.game ||
        candidate.turn > previous_turn || (any && candidate.turn <= found.turn)) {
      continue;
    }
    LineList whole;
    whole.Assign(document);
    ExtractTableBody(document, rule, heading, yield);
    if (document.Empty()) continue;
    previous = std::move(whole);
    found = std::move(candidate);
    any = true;
    document_holds_found = true;
    if (found.turn == previous_turn) return true;  // no turn between: nothing newer to find
  }
  if (any && !document_holds_found) {
    document.Assign(previous);
    ExtractTableBody(document, rule, heading, yield);
  }
  return any;
}

TableListing ListTablesBeside(const std::string& table_path) {
  TableListing listing;
  listing.folder = FolderOf(table_path);
  if (listing.folder.empty()) listing.folder = "./";
  listing.names = ListMatchingFiles(listing.folder, "*.txt");
  return listing;
}

bool FindPreviousTurnTable(const TableListing& listing, const TableHeader& header,
                           LineList& previous, TableHeader& found, const YieldFn& yield) {
  const ReadCandidate read = [&](std::size_t k, LineList& document) {
    if (k >= listing.names.size()) return false;
    document.SetText(
        ReadFileBytes(listing.folder + listing.names[k], yield, ReadableKinds::kRegularOnly));
    yield();
    return true;
  };
  LineList document;
  return FindPreviousTurnTable(header, read, document, previous, found, yield);
}

bool FindPreviousTurnTable(const std::string& table_path, const TableHeader& header,
                           LineList& previous) {
  TableHeader found;
  return FindPreviousTurnTable(ListTablesBeside(table_path), header, previous, found);
}

}  // namespace tumult
