// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/matrix_index.h"

#include <array>
#include <cstring>

#include "lib/case_fold.h"
#include "lib/str.h"

namespace tumult {

namespace {

// A hash of a folded name, fed a byte at a time and mixed eight bytes at a time, so that Find
// can hash a name in the same pass that folds it.
class KeyHash {
 public:
  explicit KeyHash(std::size_t size) : hash_(size) {}
  void Add(std::size_t i, unsigned char c) {
    word_ |= std::uint64_t{c} << (8 * (i % 8));
    if (i % 8 == 7) {
      hash_ = Mix(hash_ ^ word_);
      word_ = 0;
    }
  }
  std::uint64_t Value() const { return Mix(hash_ ^ word_); }

 private:
  static std::uint64_t Mix(std::uint64_t x) {
    x *= 0x9E3779B97F4A7C15ull;
    return x ^ (x >> 32);  // the slot takes the low bits: the high ones brought down
  }

  std::uint64_t hash_;
  std::uint64_t word_ = 0;
};

// a == b for short keys, without a call: eight bytes at a time.
bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  std::size_t i = 0;
  for (; i + 8 <= a.size(); i += 8) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, a.data() + i, sizeof x);
    std::memcpy(&y, b.data() + i, sizeof y);
    if (x != y) return false;
  }
  for (; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Up to eight bytes from at, in little-endian order.
std::uint64_t Load(const char* at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i)
    value |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  return value;
}

std::uint64_t Load8(const char* at) {
  std::uint64_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

std::uint32_t Load4(const char* at) {
  std::uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

std::uint64_t HashOf(std::string_view key) {
  KeyHash hash(key.size());
  for (std::size_t i = 0; i < key.size(); ++i) hash.Add(i, static_cast<unsigned char>(key[i]));
  return hash.Value();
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
  const auto& fold = kCaseFold;
  const std::size_t count = table_.Count();
  keys_.clear();
  rows_.assign(count, Row{});
  // A quarter full at most, so that a name seldom probes past its first slot.
  std::size_t capacity = 16;
  while (capacity < 4 * count) capacity *= 2;
  slots_.assign(capacity, Slot{});
  recent_.fill(Recent{});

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

    const std::string_view key(keys_.data() + row.key_offset, row.key_size);
    const std::uint64_t hash = HashOf(key);
    std::size_t slot = hash & (capacity - 1);
    bool taken = false;  // the first row of a name wins
    while (slots_[slot].row >= 0) {
      if (slots_[slot].hash == hash && SameKey(KeyOf(slots_[slot].row), key)) {
        taken = true;
        break;
      }
      slot = (slot + 1) & (capacity - 1);
    }
    if (!taken) slots_[slot] = Slot{static_cast<std::int64_t>(r), hash};
  }
  revision_ = table_.Revision();
}

void MatrixIndex::SyncWithTable() {
  if (table_.Revision() != revision_) Rebuild();
}

std::int64_t MatrixIndex::Find(std::string_view name) {
  SyncWithTable();
  const std::size_t size = name.size();
  if (size == 0 || size > Recent::kMaxSize) return FindFolded(name);
  const char* const at = name.data();
  std::uint64_t head;
  std::uint64_t tail;
  if (size >= 8) {
    head = Load8(at);
    tail = Load8(at + size - 8);
  } else if (size >= 4) {
    head = Load4(at);
    tail = Load4(at + size - 4);
  } else {
    head = Load(at, size);
    tail = 0;
  }
  const std::uint64_t mixed =
      (head ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ size) * 0x9E3779B97F4A7C15ull;
  Recent& recent = recent_[(mixed >> 32) % kRecentEntries];
  if (recent.size == size && recent.head == head && recent.tail == tail) return recent.row;
  recent = Recent{head, tail, size, FindFolded(name)};
  return recent.row;
}

std::int64_t MatrixIndex::FindFolded(std::string_view name) {
  // The rows' keys are held folded, so the name is folded and hashed in one pass and a row then
  // told by a plain comparison. Names of race length fold on the stack.
  char short_name[64];
  if (name.size() > sizeof short_name) folded_.resize(name.size());
  char* const folded = name.size() > sizeof short_name ? folded_.data() : short_name;
  const auto& fold = kCaseFold;
  KeyHash hash(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '=') return -1;  // "=" ends a row's name
    const unsigned char c = fold[static_cast<unsigned char>(name[i])];
    folded[i] = static_cast<char>(c);
    hash.Add(i, c);
  }
  const std::string_view key(folded, name.size());
  const std::uint64_t value = hash.Value();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = value & mask; slots_[slot].row >= 0; slot = (slot + 1) & mask) {
    if (slots_[slot].hash == value && SameKey(KeyOf(slots_[slot].row), key)) {
      return slots_[slot].row;
    }
  }
  return -1;
}

std::string_view MatrixIndex::KeyOf(std::int64_t row) const {
  const Row& entry = rows_[static_cast<std::size_t>(row)];
  return std::string_view(keys_.data() + entry.key_offset, entry.key_size);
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

}  // namespace tumult
