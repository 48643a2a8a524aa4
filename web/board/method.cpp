// The method's sequences, found by one breadth-first search from the identity over every
// rearrangement that the moves make, in the solver's order (L before R), so that the first
// rearrangement found to do a step's work is the shortest and the first in alphabetical order.
#include "method.h"

#include <cstdint>
#include <vector>

#include "packed_moves.h"
#include "puzzle/state.h"

namespace {

// A rearrangement is packed as the state that its moves make of the positions' own numbers (from
// 0): at each position, the position whose value it brings there.
using Packed = PackedState;

// A rearrangement of the group is known by where it takes positions 1 to 5 (no other one takes
// them to the same places: the group is sharply 5-transitive), so the search marks the ones it
// has found by their low 20 bits, in a table of 2^20 bits.
constexpr unsigned kKnownBits = kBitsPerPosition * kMethodSteps;

// The position (from 0) whose value `packed` brings to position `i` (from 0).
std::size_t sourceAt(Packed packed, std::size_t i) {
  return static_cast<std::size_t>((packed >> (kBitsPerPosition * i)) & kPositionMask);
}

// Marks `packed` as found in `known`; true when it was not found before.
bool firstTime(std::vector<bool>& known, Packed packed) {
  const auto index = static_cast<std::size_t>(packed & ((Packed{1} << kKnownBits) - 1));
  if (known[index]) return false;
  known[index] = true;
  return true;
}

// The rearrangement found at a place of the search: the place of the one before it and the move
// from there.
struct Found {
  Packed sources;
  int32_t parent;
  MoveFlag move;
};

std::string lettersTo(const std::vector<Found>& found, int32_t at) {
  std::string letters;
  for (; at > 0; at = found[static_cast<std::size_t>(at)].parent)
    letters.insert(letters.begin(), found[static_cast<std::size_t>(at)].move == kMoveL ? 'L' : 'R');
  return letters;
}

// The step whose work the rearrangement `sources` does, as its step k (from 1) with the position
// j it brings to k: it keeps positions 1 to k - 1 and moves position k; k is 0 when that is no
// step of the method.
std::size_t stepOf(Packed sources) {
  std::size_t kept = 0;
  while (kept < kStateSize && sourceAt(sources, kept) == kept) ++kept;
  return kept < kMethodSteps ? kept + 1 : 0;
}

}  // namespace

MethodSequences methodSequences() {
  MethodSequences sequences;
  std::vector<bool> known(std::size_t{1} << kKnownBits);
  std::vector<Found> found;
  found.reserve(static_cast<std::size_t>(kTotalStates));
  static const auto moves = packedMoves(false);
  Packed identity = 0;
  for (std::size_t i = 0; i < kStateSize; ++i) identity |= Packed{i} << (kBitsPerPosition * i);
  found.push_back({identity, 0, kMoveL});
  firstTime(known, identity);
  for (std::size_t at = 0; at < found.size(); ++at) {
    const Packed sources = found[at].sources;
    if (const std::size_t step = stepOf(sources); step != 0) {
      std::string& letters = sequences[step - 1][sourceAt(sources, step - 1)];
      if (letters.empty()) letters = lettersTo(found, static_cast<int32_t>(at));
    }
    for (const MoveFlag move : {kMoveL, kMoveR}) {
      const Packed next = rearranged(sources, moves[move]);
      if (firstTime(known, next)) found.push_back({next, static_cast<int32_t>(at), move});
    }
  }
  return sequences;
}

extern "C" {

// The method's sequences as text, a line "K J LETTERS" for each step K and position J, in order
// of K then J; the text stays valid until the next call.
const char* boardMethod() {
  static std::string text;
  text.clear();
  const MethodSequences sequences = methodSequences();
  for (std::size_t k = 1; k <= kMethodSteps; ++k) {
    for (std::size_t j = k + 1; j <= kStateSize; ++j)
      text += std::to_string(k) + ' ' + std::to_string(j) + ' ' + sequences[k - 1][j - 1] + '\n';
  }
  return text.c_str();
}

}  // extern "C"
