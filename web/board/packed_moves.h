// The moves on packed states: twelve labels of four bits, position 1 lowest, rearranged by table
// look-ups, for the searches of the visual page's core (the distance table and the method).
//
// Contract: this file owns the packed form and its moves, read from the puzzle's own moves; it
// never searches and keeps no state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "puzzle/state.h"

// A state packed: the label at each position (at most sixteen kinds), four bits a position,
// position 1 lowest.
using PackedState = uint64_t;

inline constexpr unsigned kBitsPerPosition = 4;
inline constexpr PackedState kPositionMask = 0xF;

// A rearrangement of the packed positions, as tables: for each byte of a packed state (two
// positions), the bits that its two labels make at their new positions, so that rearranging a
// state costs six look-ups.
inline constexpr std::size_t kPackedBytes = kStateSize / 2;
using Rearrangement = std::array<std::array<PackedState, 256>, kPackedBytes>;

// For each move (kMoveL, kMoveR), the rearrangement it makes, or its inverse's when `inverse`.
std::array<Rearrangement, 2> packedMoves(bool inverse);

inline PackedState rearranged(PackedState packed, const Rearrangement& rearrangement) {
  PackedState result = 0;
  for (std::size_t byte = 0; byte < kPackedBytes; ++byte)
    result |= rearrangement[byte][(packed >> (8 * byte)) & 0xFF];
  return result;
}
