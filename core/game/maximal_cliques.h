#pragma once

#include <cstddef>
#include <vector>

#include "core/game/vertex_set.h"

namespace tumult {

// The maximal cliques of an undirected graph without loops given by its adjacency sets
// (adjacency[v] holds v's neighbours, each set adjacency.size() wide, symmetric), those of at
// least min_size vertices: each clique's vertices ascending, the cliques in ascending
// lexicographic order. Bron-Kerbosch with pivoting.
std::vector<std::vector<std::size_t>> MaximalCliques(const std::vector<VertexSet>& adjacency,
                                                     std::size_t min_size);

}  // namespace tumult
