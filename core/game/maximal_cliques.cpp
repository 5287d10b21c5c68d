// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/maximal_cliques.h"

#include <algorithm>

namespace tumult {

namespace {

using Clique = std::vector<std::size_t>;

// a is kept before b: larger, or of the same size and lexicographically first.
bool Better(const Clique& a, const Clique& b) {
  return a.size() != b.size() ? a.size() > b.size() : a < b;
}

class CliqueSearch {
 public:
  CliqueSearch(const std::vector<VertexSet>& adjacency, std::size_t min_size,
               const CliqueSearchLimits& limits)
      : adjacency_(adjacency), min_size_(min_size), limits_(limits) {}

  // Every maximal clique that holds clique_, some of candidates and none of excluded, until
  // the steps run out.
  void Extend(VertexSet candidates, VertexSet excluded) {
    if (OutOfSteps()) return;
    ++steps_;
    if (candidates.Empty()) {
      if (excluded.Empty() && clique_.size() >= min_size_) Keep();
      return;
    }
    // A clique that is maximal holds the pivot or one of its non-neighbours, so only those
    // need a branch; the pivot with the most neighbours among the candidates leaves fewest.
    std::size_t pivot = 0;
    std::size_t best = 0;
    bool have_pivot = false;
    const auto consider = [&](std::size_t u) {
      const std::size_t common = candidates.CountCommon(adjacency_[u]);
      if (!have_pivot || common > best) {
        pivot = u;
        best = common;
        have_pivot = true;
      }
    };
    candidates.ForEach(consider);
    excluded.ForEach(consider);
    candidates.Without(adjacency_[pivot]).ForEach([&](std::size_t v) {
      if (OutOfSteps()) return;  // the sets below need not be made
      VertexSet next_candidates = candidates;
      next_candidates &= adjacency_[v];
      VertexSet next_excluded = excluded;
      next_excluded &= adjacency_[v];
      clique_.push_back(v);
      Extend(std::move(next_candidates), std::move(next_excluded));
      clique_.pop_back();
      candidates.Erase(v);
      excluded.Insert(v);
    });
  }

  CliqueList TakeCliques() {
    std::sort(kept_.begin(), kept_.end());
    return {std::move(kept_), truncated_};
  }

 private:
  // A node is left unvisited: the list is then not whole.
  bool OutOfSteps() {
    if (steps_ < limits_.max_steps) return false;
    truncated_ = true;
    return true;
  }

  // kept_ is a heap whose top is the clique kept last, so that a better one replaces it.
  void Keep() {
    kept_.push_back(clique_);
    std::sort(kept_.back().begin(), kept_.back().end());
    std::push_heap(kept_.begin(), kept_.end(), Better);
    if (kept_.size() > limits_.max_cliques) {
      std::pop_heap(kept_.begin(), kept_.end(), Better);
      kept_.pop_back();
      truncated_ = true;
    }
  }

  const std::vector<VertexSet>& adjacency_;
  const std::size_t min_size_;
  const CliqueSearchLimits limits_;
  std::uint64_t steps_ = 0;
  bool truncated_ = false;
  Clique clique_;
  std::vector<Clique> kept_;
};

}  // namespace

CliqueList MaximalCliques(const std::vector<VertexSet>& adjacency, std::size_t min_size,
                          const CliqueSearchLimits& limits) {
  VertexSet all(adjacency.size());
  for (std::size_t v = 0; v < adjacency.size(); ++v) all.Insert(v);
  CliqueSearch search(adjacency, min_size, limits);
  search.Extend(all, VertexSet(adjacency.size()));
  return search.TakeCliques();
}

}  // namespace tumult
