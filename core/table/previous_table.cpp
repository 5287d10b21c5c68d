#include "core/table/previous_table.h"

#include <cstdint>
#include <utility>

#include "lib/files.h"
#include "lib/folder_listing.h"

namespace tumult {

bool FindPreviousTurnTable(const std::string& table_path, const TableHeader& header,
                           LineList& previous) {
  // In 64 bits, so the turn before the lowest 32-bit turn is no overflow (and matches none).
  const std::int64_t previous_turn = std::int64_t{header.turn} - 1;
  std::string folder = FolderOf(table_path);
  if (folder.empty()) folder = "./";
  for (const std::string& name : ListMatchingFiles(folder, "*.txt")) {
    LineList candidate;
    candidate.LoadFromFile(folder + name);
    TableHeader candidate_header;
    if (!ReadTableHeader(candidate, candidate_header) || candidate_header.game != header.game ||
        candidate_header.turn != previous_turn) {
      continue;
    }
    LineList body;
    body.Assign(candidate);
    std::string rule, heading;
    ExtractTableBody(body, rule, heading);
    if (!body.Empty()) {
      previous = std::move(candidate);
      return true;
    }
  }
  return false;
}

}  // namespace tumult
