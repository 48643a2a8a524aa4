// The notation of sequences that a player writes: L and R, inverses, counts, groups, commutators
// and conjugates, read into the letters they stand for; and what letters do to the positions.
//
// Contract: this file owns the notation's grammar, its letters (every run of eleven L or ten R
// taken out, since those give the board back), its faults with their places, and the effect of
// letters as cycles of positions with the order; it never applies letters to a board.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/state.h"

// The most letters a sequence may stand for.
inline constexpr std::size_t kMostSequenceLetters = 100000;

// A text read: its letters, or, when `fault` is not empty, what is wrong and where (counting the
// text's characters from 1), and nothing else.
struct ReadSequence {
  std::string letters;
  std::string fault;
};

// Reads `text` (UTF-8): L and R in either case, blanks anywhere; after a move or a group, ' for
// its inverse and a count from 1 to 999 for that many times, in any order; ( ) to group;
// [A, B] for A B A' B' and [A: B] for A B A'; groups and brackets nest.
ReadSequence readSequence(std::string_view text);

// Where the letters take each position's value: destination[i] is the position (from 0) that
// the value at position i (from 0) is at after them.
std::array<std::size_t, kStateSize> destinationsOf(std::string_view letters);

// The effect in words: "Effect: (1 6 9 2 7 3 5 4 8 10 11). Keeps 12.", each cycle from its
// smallest position, the cycles by their first positions ("Moves nothing." when it moves none).
std::string effectText(const std::array<std::size_t, kStateSize>& destinations);

// How many times in a row the letters must be played to give every board back.
int32_t orderOf(const std::array<std::size_t, kStateSize>& destinations);
