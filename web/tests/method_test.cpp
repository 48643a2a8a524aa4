// Checks the method's sequences: each brings its value to its position and keeps the positions
// before it, no shorter or alphabetically earlier sequence does, and the five steps solve every
// board of twelve different values that the moves reach.
//   method_test (under node)
#include "web/board/method.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "puzzle/state.h"

namespace {

PuzzleState applied(PuzzleState state, const std::string& letters) {
  for (const char letter : letters) state = letter == 'L' ? applyMoveL(state) : applyMoveR(state);
  return state;
}

// True when `letters`, applied to the default board, bring the value at position j to position k
// and leave positions 1 to k - 1 where they are.
bool doesStep(const std::string& letters, std::size_t k, std::size_t j) {
  const PuzzleState after = applied(defaultState(), letters);
  for (std::size_t i = 1; i < k; ++i)
    if (after[i - 1] != static_cast<int32_t>(i)) return false;
  return after[k - 1] == static_cast<int32_t>(j);
}

// The first sequence, shortest first and then in alphabetical order, that does step k from
// position j: every word tried in that order.
std::string firstThatSteps(std::size_t k, std::size_t j) {
  for (std::size_t length = 0;; ++length) {
    for (uint32_t word = 0; word < (uint32_t{1} << length); ++word) {
      std::string letters;
      for (std::size_t bit = length; bit-- > 0;) letters += (word >> bit) & 1 ? 'R' : 'L';
      if (doesStep(letters, k, j)) return letters;
    }
  }
}

int checkEachSequence(const MethodSequences& sequences) {
  int faults = 0;
  for (std::size_t k = 1; k <= kMethodSteps; ++k) {
    for (std::size_t j = 1; j <= kStateSize; ++j) {
      const std::string& letters = sequences[k - 1][j - 1];
      const std::string wanted = j > k ? firstThatSteps(k, j) : "";
      if (letters != wanted) {
        std::printf("step %zu from %zu: \"%s\", not \"%s\"\n", k, j, letters.c_str(),
                    wanted.c_str());
        ++faults;
      }
    }
  }
  return faults;
}

// Every board the moves reach from the default one, by a search of its own.
std::vector<PuzzleState> everyBoard() {
  std::vector<PuzzleState> boards{defaultState()};
  std::set<PuzzleState> seen{boards[0]};
  for (std::size_t at = 0; at < boards.size(); ++at) {
    for (const PuzzleState& next : {applyMoveL(boards[at]), applyMoveR(boards[at])})
      if (seen.insert(next).second) boards.push_back(next);
  }
  return boards;
}

// Solves each board by the five steps, as a player does: the first position of 1 to 5 without
// its value, and the sequence from where that value is; the board must be solved, within 53
// moves, 41 at the median.
int checkEveryBoard(const MethodSequences& sequences) {
  const std::vector<PuzzleState> boards = everyBoard();
  int faults = boards.size() == static_cast<std::size_t>(kTotalStates) ? 0 : 1;
  std::vector<std::size_t> lengths;
  for (const PuzzleState& board : boards) {
    PuzzleState state = board;
    std::size_t moves = 0;
    for (std::size_t k = 1; k <= kMethodSteps; ++k) {
      if (state[k - 1] == static_cast<int32_t>(k)) continue;
      const auto j = static_cast<std::size_t>(
          std::find(state.begin(), state.end(), static_cast<int32_t>(k)) - state.begin() + 1);
      state = applied(state, sequences[k - 1][j - 1]);
      moves += sequences[k - 1][j - 1].size();
    }
    if (state != defaultState()) ++faults;
    lengths.push_back(moves);
  }
  std::sort(lengths.begin(), lengths.end());
  const std::size_t median = lengths[lengths.size() / 2];
  std::printf("%zu boards: at most %zu moves, %zu at the median\n", boards.size(), lengths.back(),
              median);
  return faults + (lengths.back() == 53 && median == 41 ? 0 : 1);
}

}  // namespace

int main() {
  const MethodSequences sequences = methodSequences();
  const int faults = checkEachSequence(sequences) + checkEveryBoard(sequences);
  std::printf(faults == 0 ? "each sequence does its step, and the steps solve every board\n"
                          : "%d faults\n",
              faults);
  return faults == 0 ? 0 : 1;
}
