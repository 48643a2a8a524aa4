// The moves' tables on packed states, read from the puzzle's own moves applied to the positions'
// numbers, so that no table of the moves is written here.
#include "packed_moves.h"

std::array<Rearrangement, 2> packedMoves(bool inverse) {
  PuzzleState positions(kStateSize);
  for (std::size_t i = 0; i < kStateSize; ++i) positions[i] = static_cast<int32_t>(i);
  std::array<Rearrangement, 2> moves{};
  for (const MoveFlag move : {kMoveL, kMoveR}) {
    PuzzleState moved;
    applyMoveInto(positions, move, moved);
    // The move brings the label of position moved[i] to position i; its inverse takes it back.
    std::array<std::size_t, kStateSize> destination{};
    for (std::size_t i = 0; i < kStateSize; ++i) {
      const auto source = static_cast<std::size_t>(moved[i]);
      if (inverse)
        destination[i] = source;
      else
        destination[source] = i;
    }
    for (std::size_t byte = 0; byte < kPackedBytes; ++byte) {
      for (std::size_t value = 0; value < 256; ++value) {
        const PackedState low = value & kPositionMask;
        const PackedState high = value >> kBitsPerPosition;
        moves[move][byte][value] = (low << (kBitsPerPosition * destination[2 * byte])) |
                                   (high << (kBitsPerPosition * destination[2 * byte + 1]));
      }
    }
  }
  return moves;
}
