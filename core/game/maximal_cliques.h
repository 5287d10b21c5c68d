// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/game/vertex_set.h"

namespace tumult {

// How far a clique search may go: the cliques it keeps, and its search steps (one step is one
// node of the search tree, whose cost is bounded by a few set operations on each vertex).
struct CliqueSearchLimits {
  std::size_t max_cliques = std::numeric_limits<std::size_t>::max();
  std::uint64_t max_steps = std::numeric_limits<std::uint64_t>::max();
};

struct CliqueList {
  std::vector<std::vector<std::size_t>>
      cliques;  // each ascending; in ascending lexicographic order
  // More than max_cliques were found, or the search stopped at max_steps with some unvisited.
  bool truncated = false;
};

// The maximal cliques of an undirected graph without loops given by its adjacency sets
// (adjacency[v] holds v's neighbours, each set adjacency.size() wide, symmetric), those of at
// least min_size vertices, found by Bron-Kerbosch with pivoting within limits. Of the cliques
// found it keeps the max_cliques largest, of equal size those lexicographically first (of
// lower vertices); without limits it gives them all.
CliqueList MaximalCliques(const std::vector<VertexSet>& adjacency, std::size_t min_size,
                          const CliqueSearchLimits& limits = {});

}  // namespace tumult
