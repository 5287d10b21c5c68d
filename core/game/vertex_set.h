// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tumult {

// A set of the vertices 0 .. size - 1 of a small graph, one bit each, so that the set
// operations of a clique search take a few words per step (four for 254 races).
class VertexSet {
 public:
  explicit VertexSet(std::size_t size = 0) : words_((size + 63) / 64, 0) {}

  void Insert(std::size_t v) { words_[v / 64] |= Bit(v); }
  void Erase(std::size_t v) { words_[v / 64] &= ~Bit(v); }
  bool Contains(std::size_t v) const { return (words_[v / 64] & Bit(v)) != 0; }
  bool Empty() const {
    for (const std::uint64_t word : words_) {
      if (word != 0) return false;
    }
    return true;
  }
  // The members shared with other (a set of the same size).
  std::size_t CountCommon(const VertexSet& other) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
      count += static_cast<std::size_t>(std::popcount(words_[i] & other.words_[i]));
    }
    return count;
  }
  bool Intersects(const VertexSet& other) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      if ((words_[i] & other.words_[i]) != 0) return true;
    }
    return false;
  }
  VertexSet& operator&=(const VertexSet& other) {
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i] &= other.words_[i];
    return *this;
  }
  VertexSet& operator|=(const VertexSet& other) {
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i] |= other.words_[i];
    return *this;
  }
  // The members not in other.
  VertexSet Without(const VertexSet& other) const {
    VertexSet rest = *this;
    for (std::size_t i = 0; i < words_.size(); ++i) rest.words_[i] &= ~other.words_[i];
    return rest;
  }
  // Calls visit(v) for every member v, ascending.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      for (std::uint64_t word = words_[i]; word != 0; word &= word - 1) {
        visit(i * 64 + static_cast<std::size_t>(std::countr_zero(word)));
      }
    }
  }

 private:
  static std::uint64_t Bit(std::size_t v) { return std::uint64_t{1} << (v % 64); }
  std::vector<std::uint64_t> words_;
};

}  // namespace tumult
