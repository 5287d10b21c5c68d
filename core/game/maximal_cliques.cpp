#include "core/game/maximal_cliques.h"

#include <algorithm>

namespace tumult {

namespace {

class CliqueSearch {
 public:
  CliqueSearch(const std::vector<VertexSet>& adjacency, std::size_t min_size)
      : adjacency_(adjacency), min_size_(min_size) {}

  // Every maximal clique that holds clique_, some of candidates and none of excluded.
  void Extend(VertexSet candidates, VertexSet excluded) {
    if (candidates.Empty()) {
      if (excluded.Empty() && clique_.size() >= min_size_) {
        cliques_.push_back(clique_);
        std::sort(cliques_.back().begin(), cliques_.back().end());
      }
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

  std::vector<std::vector<std::size_t>> TakeCliques() {
    std::sort(cliques_.begin(), cliques_.end());
    return std::move(cliques_);
  }

 private:
  const std::vector<VertexSet>& adjacency_;
  const std::size_t min_size_;
  std::vector<std::size_t> clique_;
  std::vector<std::vector<std::size_t>> cliques_;
};

}  // namespace

std::vector<std::vector<std::size_t>> MaximalCliques(const std::vector<VertexSet>& adjacency,
                                                     std::size_t min_size) {
  VertexSet all(adjacency.size());
  for (std::size_t v = 0; v < adjacency.size(); ++v) all.Insert(v);
  CliqueSearch search(adjacency, min_size);
  search.Extend(all, VertexSet(adjacency.size()));
  return search.TakeCliques();
}

}  // namespace tumult
