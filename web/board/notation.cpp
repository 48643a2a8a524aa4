// Reads the notation of sequences into letters, by recursive descent over the text's characters,
// each part's letters kept reduced as runs of one letter; and gives what letters do to positions.
#include "notation.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// The most letters a part of a text is written out with while it is read; a longer part is only
// counted (and the text refused), since only parts this long can still cancel to a short whole.
constexpr uint64_t kMostWorkingLetters = 1000000;
constexpr uint32_t kLargestCount = 999;

// The number of times in a row that `move` gives every state back, from the move itself.
uint32_t moveOrder(MoveFlag move) {
  PuzzleState start(kStateSize);
  std::iota(start.begin(), start.end(), 0);
  PuzzleState state = start;
  PuzzleState next;
  uint32_t order = 0;
  do {
    applyMoveInto(state, move, next);
    state.swap(next);
    ++order;
  } while (state != start);
  return order;
}

uint32_t orderOfLetter(char letter) {
  static const uint32_t kOrderL = moveOrder(kMoveL);
  static const uint32_t kOrderR = moveOrder(kMoveR);
  return letter == 'L' ? kOrderL : kOrderR;
}

uint64_t saturatingAdd(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max()
                                                      : a + b;
}

uint64_t saturatingMultiply(uint64_t a, uint64_t b) {
  return b != 0 && a > std::numeric_limits<uint64_t>::max() / b
             ? std::numeric_limits<uint64_t>::max()
             : a * b;
}

struct Run {
  char letter;
  uint32_t count;  // from 1 to the letter's order less one
};

// Letters with no run of a move's order in them, as runs; or, when `counted`, too long to write
// out, and then only their count.
struct Word {
  std::vector<Run> runs;
  uint64_t letters = 0;
  bool counted = false;

  void append(char letter, uint64_t count) {
    const uint32_t order = orderOfLetter(letter);
    auto left = static_cast<uint32_t>(count % order);
    if (left == 0) return;
    if (!runs.empty() && runs.back().letter == letter) {
      left = (left + runs.back().count) % order;
      letters -= runs.back().count;
      runs.pop_back();
      if (left == 0) return;
    }
    runs.push_back({letter, left});
    letters += left;
  }

  void append(const Word& other) {
    if (counted || other.counted) {
      becomeCounted(saturatingAdd(letters, other.letters));
      return;
    }
    for (const Run& run : other.runs) append(run.letter, run.count);
    if (letters > kMostWorkingLetters) becomeCounted(letters);
  }

  void becomeCounted(uint64_t count) {
    runs.clear();
    counted = true;
    letters = count;
  }

  Word inverse() const {
    Word result;
    if (counted) {
      result.becomeCounted(letters);
      return result;
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
      result.append(run->letter, orderOfLetter(run->letter) - run->count);
    return result;
  }

  Word power(uint64_t times) const;
};

// The word `times` times over. It is u c u' for a core c whose two ends do not cancel: a core of
// one run makes a run again, any other grows by the same count of letters at each copy.
Word Word::power(uint64_t times) const {
  Word result;
  if (counted) {
    result.becomeCounted(saturatingMultiply(letters, times));
    return result;
  }
  std::size_t first = 0;
  std::size_t end = runs.size();
  while (end - first >= 2 && runs[first].letter == runs[end - 1].letter &&
         (runs[first].count + runs[end - 1].count) % orderOfLetter(runs[first].letter) == 0) {
    ++first;
    --end;
  }
  if (first == end) return result;
  Word outer;  // u
  for (std::size_t i = 0; i < first; ++i) outer.append(runs[i].letter, runs[i].count);
  Word core;
  for (std::size_t i = first; i < end; ++i) core.append(runs[i].letter, runs[i].count);
  const Run& head = core.runs.front();
  const Run& tail = core.runs.back();
  const uint32_t order = orderOfLetter(head.letter);
  const uint64_t lostAtEachJoin =
      core.runs.size() >= 2 && head.letter == tail.letter && head.count + tail.count > order ? order
                                                                                             : 0;
  const uint64_t coreLetters =
      core.runs.size() == 1
          ? (uint64_t{head.count} * (times % order)) % order
          : saturatingMultiply(core.letters - lostAtEachJoin, times) + lostAtEachJoin;
  const uint64_t whole = coreLetters == 0 ? 0 : saturatingAdd(2 * outer.letters, coreLetters);
  if (whole > kMostWorkingLetters) {
    result.becomeCounted(whole);
    return result;
  }
  result = outer;
  if (core.runs.size() == 1) {
    result.append(head.letter, uint64_t{head.count} * (times % order));
  } else {
    for (uint64_t copy = 0; copy < times; ++copy) result.append(core);
  }
  result.append(outer.inverse());
  return result;
}

// The text as characters: each a code point's bytes, so that places count characters.
std::vector<std::string> charactersOf(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80         ? 1
                         : lead >> 5 == 0x6  ? 2
                         : lead >> 4 == 0xE  ? 3
                         : lead >> 3 == 0x1E ? 4
                                             : 1;
    length = std::min(length, text.size() - i);
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// The reader: one pass over the characters; the first fault stops it.
class Reader {
 public:
  explicit Reader(std::string_view text) : characters_(charactersOf(text)) {}

  ReadSequence read() {
    Word word = sequence();
    if (fault_.empty() && at_ < characters_.size()) {
      const std::string& closer = characters_[at_];
      fault_ = closer == ")" || closer == "]" ? named(at_) + " closes nothing"
                                              : named(at_) + " is not between \"[\" and \"]\"";
    }
    if (!fault_.empty()) return {"", fault_};
    if (word.counted || word.letters > kMostSequenceLetters) {
      return {"", "The sequence is too long: " + std::to_string(word.letters) + " moves, at most " +
                      std::to_string(kMostSequenceLetters) + "."};
    }
    std::string letters;
    letters.reserve(static_cast<std::size_t>(word.letters));
    for (const Run& run : word.runs) letters.append(run.count, run.letter);
    return {letters, ""};
  }

 private:
  std::vector<std::string> characters_;
  std::size_t at_ = 0;
  std::string fault_;

  // The character at `place` (from 0) and where it is, as a fault names it.
  std::string named(std::size_t place) const {
    return "\"" + characters_[place] + "\" at " + std::to_string(place + 1);
  }

  bool blank(const std::string& character) const {
    return character == " " || character == "\t" || character == "\n" || character == "\r";
  }

  // The next character that is not a blank, "" at the end.
  const std::string& peek() {
    while (at_ < characters_.size() && blank(characters_[at_])) ++at_;
    static const std::string kEnd;
    return at_ < characters_.size() ? characters_[at_] : kEnd;
  }

  // Parts up to the end, a closing bracket or a separator, which it leaves unread.
  Word sequence() {
    Word word;
    while (fault_.empty()) {
      const std::string& next = peek();
      if (next.empty() || next == ")" || next == "]" || next == "," || next == ":") break;
      std::optional<Word> part = atom();
      if (!part) break;
      suffixes(*part);
      word.append(*part);
    }
    return word;
  }

  // A move, a group or a bracket; nothing after a fault.
  std::optional<Word> atom() {
    const std::size_t start = at_;
    const std::string character = characters_[at_++];
    Word word;
    if (character == "L" || character == "l" || character == "R" || character == "r") {
      word.append(character == "L" || character == "l" ? 'L' : 'R', 1);
      return word;
    }
    if (character == "(") return group(start);
    if (character == "[") return bracket(start);
    if (character == "'" || (character[0] >= '0' && character[0] <= '9'))
      fault_ = named(start) + " follows no move or group";
    else
      fault_ = named(start) + " is not a move";
    return std::nullopt;
  }

  std::optional<Word> group(std::size_t start) {
    Word inside = sequence();
    if (!fault_.empty()) return std::nullopt;
    if (peek() != ")") {
      fault_ = closedWrongly(start, "\")\"");
      return std::nullopt;
    }
    ++at_;
    return inside;
  }

  // [A, B] is A B A' B'; [A: B] is A B A'.
  std::optional<Word> bracket(std::size_t start) {
    Word first = sequence();
    if (!fault_.empty()) return std::nullopt;
    const std::string separator = peek();
    if (separator != "," && separator != ":") {
      fault_ = separator == "]" ? named(start) + " has no \",\" or \":\""
                                : closedWrongly(start, "\"]\"");
      return std::nullopt;
    }
    ++at_;
    Word second = sequence();
    if (!fault_.empty()) return std::nullopt;
    if (peek() == "," || peek() == ":") {
      fault_ = named(at_) + " is a second separator of " + named(start);
      return std::nullopt;
    }
    if (peek() != "]") {
      fault_ = closedWrongly(start, "\"]\"");
      return std::nullopt;
    }
    ++at_;
    Word word = first;
    word.append(second);
    word.append(first.inverse());
    if (separator == ",") word.append(second.inverse());
    return word;
  }

  // The fault of a group or bracket opened at `start` that ends where `wanted` should be.
  std::string closedWrongly(std::size_t start, const std::string& wanted) {
    const std::string& next = peek();
    if (next == ")" || next == "]") return named(at_) + " closes nothing";
    if (next == "," || next == ":") return named(at_) + " is not between \"[\" and \"]\"";
    return named(start) + " has no " + wanted;
  }

  // Inverses and counts after a part, in any order.
  void suffixes(Word& word) {
    while (fault_.empty()) {
      const std::string& next = peek();
      if (next == "'") {
        ++at_;
        word = word.inverse();
      } else if (!next.empty() && next[0] >= '0' && next[0] <= '9') {
        const std::size_t start = at_;
        uint64_t count = 0;
        std::string digits;
        while (at_ < characters_.size() && characters_[at_].size() == 1 &&
               characters_[at_][0] >= '0' && characters_[at_][0] <= '9') {
          digits += characters_[at_][0];
          count = std::min<uint64_t>(count * 10 + static_cast<uint64_t>(characters_[at_][0] - '0'),
                                     uint64_t{kLargestCount} + 1);
          ++at_;
        }
        const std::string named = "\"" + digits + "\" at " + std::to_string(start + 1);
        if (count == 0)
          fault_ = named + " is not a count: counts go from 1 to 999";
        else if (count > kLargestCount)
          fault_ = named + " is too large: 999 is the largest count";
        else
          word = word.power(count);
      } else {
        return;
      }
    }
  }
};

}  // namespace

ReadSequence readSequence(std::string_view text) { return Reader(text).read(); }

std::array<std::size_t, kStateSize> destinationsOf(std::string_view letters) {
  PuzzleState sources(kStateSize);
  std::iota(sources.begin(), sources.end(), 0);
  PuzzleState next;
  for (const char letter : letters) {
    applyMoveInto(sources, letter == 'L' ? kMoveL : kMoveR, next);
    sources.swap(next);
  }
  std::array<std::size_t, kStateSize> destinations{};
  for (std::size_t i = 0; i < kStateSize; ++i)
    destinations[static_cast<std::size_t>(sources[i])] = i;
  return destinations;
}

std::string effectText(const std::array<std::size_t, kStateSize>& destinations) {
  std::string cycles;
  std::string kept;
  std::array<bool, kStateSize> seen{};
  for (std::size_t start = 0; start < kStateSize; ++start) {
    if (seen[start]) continue;
    if (destinations[start] == start) {
      kept += (kept.empty() ? "" : ", ") + std::to_string(start + 1);
      continue;
    }
    cycles += '(';
    for (std::size_t at = start; !seen[at]; at = destinations[at]) {
      seen[at] = true;
      cycles += (at == start ? "" : " ") + std::to_string(at + 1);
    }
    cycles += ')';
  }
  if (cycles.empty()) return "Effect: Moves nothing.";
  return "Effect: " + cycles + "." + (kept.empty() ? "" : " Keeps " + kept + ".");
}

int32_t orderOf(const std::array<std::size_t, kStateSize>& destinations) {
  int32_t order = 1;
  std::array<bool, kStateSize> seen{};
  for (std::size_t start = 0; start < kStateSize; ++start) {
    int32_t length = 0;
    for (std::size_t at = start; !seen[at]; at = destinations[at], ++length) seen[at] = true;
    if (length > 0) order = std::lcm(order, length);
  }
  return order;
}

extern "C" {

// Reads the NUL-terminated UTF-8 `text`: "+" and its letters, or "!" and its fault; the answer
// stays valid until the next call.
const char* boardReadSequence(const char* text) {
  static std::string answer;
  const ReadSequence read = readSequence(text);
  answer = read.fault.empty() ? "+" + read.letters : "!" + read.fault;
  return answer.c_str();
}

// What the NUL-terminated `letters` do: the effect's words, then a line with the order, then a
// line with the position (from 1) each position's value goes to, blank-separated; the answer
// stays valid until the next call.
const char* boardEffect(const char* letters) {
  static std::string answer;
  const auto destinations = destinationsOf(letters);
  answer = effectText(destinations) + "\n" + std::to_string(orderOf(destinations)) + "\n";
  for (const std::size_t destination : destinations)
    answer += std::to_string(destination + 1) + " ";
  answer.pop_back();
  return answer.c_str();
}

}  // extern "C"
