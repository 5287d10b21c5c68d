#include "core/matrix_index.h"

#include <array>

#include "lib/str.h"

namespace {

// The case folding of LineList::IndexOfName, code by code: each code maps to the first code
// that the lookup takes as equal to it. Asked of the lookup itself, so that the index can never
// disagree with it. "=" ends a name and is never part of one.
const std::array<unsigned char, 256>& NameFold() {
  static const std::array<unsigned char, 256> fold = [] {
    LineList names;
    for (int code = 0; code < 256; ++code) names.Append(std::string{static_cast<char>(code), '='});
    std::array<unsigned char, 256> table{};
    for (int code = 0; code < 256; ++code) {
      const std::int64_t first = names.IndexOfName(std::string(1, static_cast<char>(code)));
      table[code] = static_cast<unsigned char>(first < 0 ? code : first);
    }
    return table;
  }();
  return fold;
}

std::uint64_t FoldedHash(std::string_view name, const std::array<unsigned char, 256>& fold) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (char c : name) {
    hash ^= fold[static_cast<unsigned char>(c)];
    hash *= 1099511628211ull;
  }
  return hash;
}

// Where the marks of a row built as "Name= m m m" (one-character marks, single spaces, as many
// as the matrix has rows) begin; -1 for any other row, which is then marked through SetWord.
std::int64_t MarksAt(std::string_view row, std::size_t equals, std::size_t columns) {
  if (equals == 0 || row.substr(0, equals).find(' ') != std::string_view::npos) return -1;
  if (row.size() != equals + 1 + 2 * columns) return -1;
  for (std::size_t j = 0; j < columns; ++j) {
    const char space = row[equals + 1 + 2 * j];
    const char mark = row[equals + 2 + 2 * j];
    if (space != ' ' || mark == ' ' || mark == '=') return -1;
  }
  return static_cast<std::int64_t>(equals + 2);
}

}  // namespace

MatrixIndex::MatrixIndex(LineList& table) : table_(table) { Rebuild(); }

void MatrixIndex::Rebuild() {
  const auto& fold = NameFold();
  const std::size_t count = table_.Count();
  keys_.clear();
  rows_.assign(count, Row{});
  std::size_t capacity = 16;
  while (capacity < 2 * count) capacity *= 2;
  slots_.assign(capacity, -1);

  for (std::size_t r = 0; r < count; ++r) {
    const std::string_view line = table_.Get(r);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;  // never found by name
    const std::string_view name = line.substr(0, equals);
    Row& row = rows_[r];
    row.key_offset = keys_.size();
    row.key_size = name.size();
    for (char c : name) keys_.push_back(static_cast<char>(fold[static_cast<unsigned char>(c)]));
    row.marks_at = MarksAt(line, equals, count);

    std::size_t slot = FoldedHash(name, fold) & (capacity - 1);
    const std::string_view key(keys_.data() + row.key_offset, row.key_size);
    bool taken = false;  // the first row of a name wins
    while (slots_[slot] >= 0) {
      const Row& other = rows_[static_cast<std::size_t>(slots_[slot])];
      if (std::string_view(keys_.data() + other.key_offset, other.key_size) == key) {
        taken = true;
        break;
      }
      slot = (slot + 1) & (capacity - 1);
    }
    if (!taken) slots_[slot] = static_cast<std::int64_t>(r);
  }
  revision_ = table_.Revision();
}

void MatrixIndex::SyncWithTable() {
  if (table_.Revision() != revision_) Rebuild();
}

std::int64_t MatrixIndex::Find(std::string_view name) {
  SyncWithTable();
  if (name.find('=') != std::string_view::npos) return -1;
  const auto& fold = NameFold();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = FoldedHash(name, fold) & mask; slots_[slot] >= 0;
       slot = (slot + 1) & mask) {
    const Row& row = rows_[static_cast<std::size_t>(slots_[slot])];
    if (row.key_size != name.size()) continue;
    const char* key = keys_.data() + row.key_offset;
    std::size_t i = 0;
    while (i < name.size() &&
           static_cast<unsigned char>(key[i]) == fold[static_cast<unsigned char>(name[i])]) {
      ++i;
    }
    if (i == name.size()) return slots_[slot];
  }
  return -1;
}

void MatrixIndex::Mark(std::size_t row, std::size_t column) {
  SyncWithTable();
  if (row >= rows_.size()) return;
  const std::string_view line = table_.Get(row);
  const std::int64_t marks_at = rows_[row].marks_at;
  if (marks_at >= 0 && column < rows_.size()) {
    const std::size_t at = static_cast<std::size_t>(marks_at) + 2 * column;
    if (line[at] == 'W') return;  // SetWord would give the same row back
    std::string marked(line);
    marked[at] = 'W';
    table_.Put(row, marked);
  } else {
    table_.Put(row, SetWord(kSpaceEquals, line, static_cast<std::int32_t>(column + 2), "W"));
  }
  revision_ = table_.Revision();
}
