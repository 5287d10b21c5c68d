// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/table/table_reader.h"
#include "lib/line_list.h"
#include "lib/yield.h"

namespace tumult {

// The previous turn's table of a saved table is the newest saved turn before it: a game whose
// player missed a report has no table of every turn. The comparison, the picture and the
// exports all find it here.

// Reads candidate k (from 0, in the search's order) into document; false when there is none.
// May throw FileError.
using ReadCandidate = std::function<bool(std::size_t k, LineList& document)>;

// The search for the previous turn's table: reads the candidates into document one by one and
// takes, among those that the table reader accepts with header's game (exact bytes) and a turn
// before header's and whose body holds rows, one of the newest turn: the first read of that
// turn. A table of header's turn - 1 ends the search at once. True when there is one: its whole
// document in previous, its header in found, and document left holding its body rows.
// Otherwise document holds the last candidate as read (only its body when its header matched).
// yield goes to the table reader. Throws what read throws.
bool FindPreviousTurnTable(const TableHeader& header, const ReadCandidate& read, LineList& document,
                           LineList& previous, TableHeader& found,
                           const YieldFn& yield = NoYield());

// The files the search goes over beside a saved table: those of its folder (with trailing "/";
// "./" for a bare name) matching "*.txt", in name order without regard to case.
struct TableListing {
  std::string folder;
  std::vector<std::string> names;
};
// Lists table_path's folder as TableListing says. Throws FileError when it cannot be listed.
TableListing ListTablesBeside(const std::string& table_path);

// The search over listing, each file read whole (only a regular file: one that a FIFO replaced
// meanwhile is refused, not waited on). True and its whole document in previous and its header
// in found when there is one. Throws FileError when a file cannot be read.
bool FindPreviousTurnTable(const TableListing& listing, const TableHeader& header,
                           LineList& previous, TableHeader& found,
                           const YieldFn& yield = NoYield());

// The previous turn's table beside a saved table: the search over ListTablesBeside(table_path).
// True and its whole document in previous when there is one. Throws FileError when the folder
// cannot be listed or a file read.
bool FindPreviousTurnTable(const std::string& table_path, const TableHeader& header,
                           LineList& previous);

}  // namespace tumult
