// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/fire_evidence.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tumult {

namespace {

// Tallies lines of fire in a hash table with linear probing, one slot for each combination of
// shooter, target, kind and counted flag. Note and Merge both reach their cell through Find, which
// makes it when absent and has Grow double the table beforehand. Slots lie in hash order, so Cells
// sorts a copy.
constexpr std::size_t kFirstSlots = 64;

// The first shift brings the shooter, held in the key's upper half, down into the low bits that
// the slot mask keeps.
std::uint64_t Mix(std::uint64_t key) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return key;
}

}  // namespace

// Shooter 1, target 2 and a counted bombing give 2^32 + 8 + 2 + 1 = 4294967307.
std::uint64_t FireEvidence::KeyOf(std::size_t shooter, std::size_t target, FireKind kind,
                                  bool counted) {
  // Rows stay far below 2^30; the +1 keeps every key apart from the free slot's 0.
  return (static_cast<std::uint64_t>(shooter) << 32 | static_cast<std::uint64_t>(target) << 2 |
          (kind == FireKind::kBombing ? 2u : 0u) | (counted ? 0u : 1u)) +
         1;
}

// The reference holds only until the next Find, which may move the slots.
FireEvidence::Cell& FireEvidence::Find(std::uint64_t key, std::size_t shooter, std::size_t target,
                                       FireKind kind, bool counted) {
  // Leaves a free slot for the probe to end on; the 33rd cell turns 64 slots into 128.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = Mix(key) & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.key == key) return slot.cell;
    if (slot.key == 0) {
      slot.key = key;
      slot.cell = Cell{shooter, target, kind, counted, 0, {}};
      ++used_;
      return slot.cell;
    }
  }
}

void FireEvidence::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? kFirstSlots : 2 * old.size(), Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.key == 0) continue;
    // Old keys are distinct, so a free slot is all to look for.
    std::size_t at = Mix(slot.key) & mask;
    while (slots_[at].key != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

void FireEvidence::Note(std::size_t shooter, std::size_t target, FireKind kind, bool counted,
                        std::int64_t line) {
  Cell& cell = Find(KeyOf(shooter, target, kind, counted), shooter, target, kind, counted);
  if (cell.lines < static_cast<std::int64_t>(kKeptLines)) {
    cell.first[static_cast<std::size_t>(cell.lines)] = line;
  }
  ++cell.lines;
}

void FireEvidence::Merge(const FireEvidence& later) {
  for (const Slot& slot : later.slots_) {
    if (slot.key == 0) continue;
    const Cell& theirs = slot.cell;
    Cell& ours = Find(slot.key, theirs.shooter, theirs.target, theirs.kind, theirs.counted);
    const std::int64_t theirs_kept = std::min<std::int64_t>(theirs.lines, kKeptLines);
    // With 2 lines here and 3 there, only their first is copied, to index 2, and the count becomes
    // 5.
    for (std::int64_t i = 0; i < theirs_kept && ours.lines + i < std::int64_t{kKeptLines}; ++i) {
      ours.first[static_cast<std::size_t>(ours.lines + i)] =
          theirs.first[static_cast<std::size_t>(i)];
    }
    ours.lines += theirs.lines;
  }
}

std::vector<FireEvidence::Cell> FireEvidence::Cells() const {
  std::vector<Cell> cells;
  cells.reserve(used_);
  for (const Slot& slot : slots_) {
    if (slot.key != 0) cells.push_back(slot.cell);
  }
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    return std::tuple(a.shooter, a.target, a.kind, !a.counted) <
           std::tuple(b.shooter, b.target, b.kind, !b.counted);
  });
  return cells;
}

}  // namespace tumult
