// The method of solving by hand: for each of the first five positions in turn, the shortest
// sequences of moves that bring a value there while keeping the positions before it.
//
// Contract: this file owns the method's sequences, computed from the puzzle's own moves in one
// search; it never looks at a board or a target, since the sequences only rearrange positions.
#pragma once

#include <array>
#include <cstddef>
#include <string>

// The steps of the method: once positions 1 to 5 hold the values wanted there, so do the other
// seven (the moves' group is sharply 5-transitive).
inline constexpr std::size_t kMethodSteps = 5;

// sequences[k - 1][j - 1]: the letters that bring the value at position j to position k and leave
// positions 1 to k - 1 as they are, for j from k + 1 to 12 (empty otherwise); the shortest such,
// and among the shortest the first in alphabetical order, L before R.
using MethodSequences = std::array<std::array<std::string, 12>, kMethodSteps>;

// The method's sequences, found by one breadth-first search over every rearrangement the moves
// make.
MethodSequences methodSequences();
