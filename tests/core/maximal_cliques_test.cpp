// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/maximal_cliques.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace tumult;

namespace {

using Clique = std::vector<std::size_t>;

// Each edge is entered on both sides, and no vertex is its own neighbour; the functions that read
// the graph get it in this form.
std::vector<VertexSet> RandomGraph(std::size_t size, double density, std::mt19937& random) {
  std::bernoulli_distribution edge(density);
  std::vector<VertexSet> adjacency(size, VertexSet(size));
  for (std::size_t u = 0; u < size; ++u) {
    for (std::size_t v = u + 1; v < size; ++v) {
      if (edge(random)) {
        adjacency[u].Insert(v);
        adjacency[v].Insert(u);
      }
    }
  }
  return adjacency;
}

// The plain twin for small graphs: every subset that is a clique and that no outside vertex
// joins.
std::vector<Clique> CliquesByEverySubset(const std::vector<VertexSet>& adjacency,
                                         std::size_t min_size) {
  const std::size_t size = adjacency.size();
  std::vector<Clique> cliques;
  // Bit v of the mask stands for vertex v, and starting at 1 leaves out the empty set. The shift
  // needs fewer vertices than an unsigned has bits, and the work doubles with each vertex.
  for (unsigned mask = 1; mask < (1u << size); ++mask) {
    Clique members;
    for (std::size_t v = 0; v < size; ++v) {
      if (mask >> v & 1u) members.push_back(v);
    }
    // A member passes against itself, since adjacency does not hold it; so one test serves both
    // members and outsiders.
    const auto joined_by_all = [&](std::size_t v) {
      return std::all_of(members.begin(), members.end(),
                         [&](std::size_t m) { return m == v || adjacency[v].Contains(m); });
    };
    if (members.size() < min_size || !std::all_of(members.begin(), members.end(), joined_by_all)) {
      continue;
    }
    bool maximal = true;
    for (std::size_t v = 0; v < size && maximal; ++v) {
      if (!(mask >> v & 1u) && joined_by_all(v)) maximal = false;
    }
    if (maximal) cliques.push_back(members);
  }
  // Masks do not come in the order of the member lists: {1} is mask 2 and {0, 2} is mask 5, yet
  // {0, 2} sorts first.
  std::sort(cliques.begin(), cliques.end());
  return cliques;
}

TEST(MaximalCliquesTest, FindsWhatEverySubsetFindsOnRandomGraphs) {
  std::mt19937 random(15);
  for (int round = 0; round < 300; ++round) {
    const std::size_t size = 1 + static_cast<std::size_t>(round % 13);
    const double density = 0.1 + 0.8 * (round % 7) / 6.0;
    const std::vector<VertexSet> graph = RandomGraph(size, density, random);
    for (const std::size_t min_size : {1, 2, 3}) {
      ASSERT_EQ(MaximalCliques(graph, min_size).cliques, CliquesByEverySubset(graph, min_size))
          << "round " << round << ", " << size << " vertices, at least " << min_size;
    }
  }
}

// Beyond one word of bits: every vertex of a clique of 200 is seen, and two cliques across the
// word boundaries beside it (63 and 64 are joined within the big one).
TEST(MaximalCliquesTest, CoversSetsWiderThanOneWord) {
  const std::size_t size = 254;
  std::vector<VertexSet> graph(size, VertexSet(size));
  const auto join = [&](std::size_t u, std::size_t v) {
    graph[u].Insert(v);
    graph[v].Insert(u);
  };
  for (std::size_t u = 0; u < 200; ++u) {
    for (std::size_t v = u + 1; v < 200; ++v) join(u, v);
  }
  join(63, 253);
  join(64, 253);
  join(210, 253);
  join(63, 210);
  Clique big(200);
  for (std::size_t v = 0; v < 200; ++v) big[v] = v;
  EXPECT_EQ(MaximalCliques(graph, 2).cliques,
            (std::vector<Clique>{big, {63, 64, 253}, {63, 210, 253}}));
}

// The max_cliques largest of every-subset's list, of equal size the lexicographically first,
// in lexicographic order; truncated just when some were left out.
std::vector<Clique> LargestOf(std::vector<Clique> all, std::size_t count) {
  std::stable_sort(all.begin(), all.end(),
                   [](const Clique& a, const Clique& b) { return a.size() > b.size(); });
  if (all.size() > count) all.resize(count);
  std::sort(all.begin(), all.end());
  return all;
}

TEST(MaximalCliquesTest, KeepsTheLargestWhenThereAreTooMany) {
  std::mt19937 random(28);
  for (int round = 0; round < 300; ++round) {
    const std::size_t size = 1 + static_cast<std::size_t>(round % 13);
    const double density = 0.1 + 0.8 * (round % 7) / 6.0;
    const std::vector<VertexSet> graph = RandomGraph(size, density, random);
    const std::vector<Clique> all = CliquesByEverySubset(graph, 1);
    for (const std::size_t max_cliques : {1, 3, 8}) {
      const CliqueList kept = MaximalCliques(graph, 1, {max_cliques});
      ASSERT_EQ(kept.cliques, LargestOf(all, max_cliques))
          << "round " << round << ", " << size << " vertices, keeping " << max_cliques;
      EXPECT_EQ(kept.truncated, all.size() > max_cliques) << "round " << round;
    }
  }
}

// Stopped at its steps, the search gives some of the cliques, within max_cliques, and says it
// is not whole; given steps enough, it is whole and gives them all.
TEST(MaximalCliquesTest, StopsAtItsSteps) {
  std::mt19937 random(54);
  for (int round = 0; round < 100; ++round) {
    const std::vector<VertexSet> graph = RandomGraph(12, 0.5, random);
    const std::vector<Clique> all = CliquesByEverySubset(graph, 1);
    for (std::uint64_t steps = 0;; ++steps) {
      ASSERT_LT(steps, 100000u) << "the search never ends, round " << round;
      ASSERT_LE(MaximalCliques(graph, 1, {2, steps}).cliques.size(), 2u) << "round " << round;
      const CliqueList part = MaximalCliques(graph, 1, {all.size(), steps});
      if (!part.truncated) {
        EXPECT_EQ(part.cliques, all) << "round " << round << ", " << steps << " steps";
        break;
      }
      for (const Clique& clique : part.cliques) {
        ASSERT_TRUE(std::binary_search(all.begin(), all.end(), clique)) << "round " << round;
      }
    }
  }
}

}  // namespace
