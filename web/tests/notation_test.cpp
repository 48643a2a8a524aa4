// Checks the notation of sequences: each construct's letters, nested, with every run of eleven L
// or ten R taken out; each fault with its place; the length limit; and the effect and the order
// of letters, against the moves themselves.
//   notation_test (under node)
#include "web/board/notation.h"

#include <cstdio>
#include <string>

namespace {

const std::string kL10(10, 'L');  // L'
const std::string kR9(9, 'R');    // R'

struct Case {
  const char* text;
  std::string letters;  // or the fault
};

// Texts and the letters they stand for, or their fault.
const Case kCases[] = {
    {"", ""},
    {" l  r ", "LR"},
    {"L'", kL10},
    {"R'", kR9},
    {"L'L", ""},
    {"L2", "LL"},
    {"L2'", std::string(9, 'L')},
    {"L'2", std::string(9, 'L')},
    {"L''", "L"},
    {"(LR)3", "LRLRLR"},
    {"(LR)'", kR9 + kL10},
    {"(L)11", ""},
    {"R 2 3", std::string(6, 'R')},
    {"[L, R]", "LR" + kL10 + kR9},
    {"[L: R]", "LR" + kL10},
    {"[L:]", ""},
    {"[,]", ""},
    {"[L, [R: L]]", "LRL" + kR9 + kL10 + "R" + kL10 + kR9},
    {"([L: R]2)", "LRR" + kL10},
    {"((LR)999)100", "The sequence is too long: 199800 moves, at most 100000."},
    {"(L5R)999", ""},  // written out below
    {"LLLx", "\"x\" at 4 is not a move"},
    {"é-", "\"é\" at 1 is not a move"},
    {"(L", "\"(\" at 1 has no \")\""},
    {"L)", "\")\" at 2 closes nothing"},
    {"(L]", "\"]\" at 3 closes nothing"},
    {"[L R]", "\"[\" at 1 has no \",\" or \":\""},
    {"[L, R", "\"[\" at 1 has no \"]\""},
    {"[L,R:L]", "\":\" at 5 is a second separator of \"[\" at 1"},
    {"L, R", "\",\" at 2 is not between \"[\" and \"]\""},
    {"L1000", "\"1000\" at 2 is too large: 999 is the largest count"},
    {"L0", "\"0\" at 2 is not a count: counts go from 1 to 999"},
    {"'L", "\"'\" at 1 follows no move or group"},
    {"(2)", "\"2\" at 2 follows no move or group"},
};

int checkCases() {
  int faults = 0;
  for (const Case& each : kCases) {
    const ReadSequence read = readSequence(each.text);
    std::string wanted = each.letters;
    if (std::string(each.text) == "(L5R)999") {
      for (int copy = 0; copy < 999; ++copy) wanted += "LLLLLR";
    }
    const std::string seen = read.fault.empty() ? read.letters : read.fault;
    if (seen != wanted) {
      std::printf("%s: \"%s\", not \"%s\"\n", each.text, seen.substr(0, 80).c_str(),
                  wanted.substr(0, 80).c_str());
      ++faults;
    }
  }
  return faults;
}

// The effect and order of L, R and [L, R] as the moves give them; a sequence of exactly the most
// letters is read, one more is not.
int checkEffectsAndLimit() {
  int faults = 0;
  const auto check = [&faults](const std::string& letters, const std::string& effect, int order) {
    const auto destinations = destinationsOf(letters);
    if (effectText(destinations) != effect || orderOf(destinations) != order) {
      std::printf("%s: %s, order %d\n", letters.c_str(), effectText(destinations).c_str(),
                  orderOf(destinations));
      ++faults;
    }
  };
  check("L", "Effect: (1 6 9 2 7 3 5 4 8 10 11). Keeps 12.", 11);
  check("R", "Effect: (1 12 6 3 11 7 9 8 4 2)(5 10).", 10);
  check("LR" + kL10 + kR9, "Effect: (1 11)(2 12)(3 9)(4 10)(5 7)(6 8).", 2);
  check("RR", "Effect: (1 6 11 9 4)(2 12 3 7 8). Keeps 5, 10.", 5);
  check("", "Effect: Moves nothing.", 1);
  if (readSequence("((LR)500)100").letters.size() != kMostSequenceLetters ||
      readSequence("((LR)500)100L").fault !=
          "The sequence is too long: 100001 moves, at most 100000.") {
    std::printf("the limit of %zu letters\n", kMostSequenceLetters);
    ++faults;
  }
  return faults;
}

}  // namespace

int main() {
  const int faults = checkCases() + checkEffectsAndLimit();
  std::printf(faults == 0 ? "every text reads as it should\n" : "%d faults\n", faults);
  return faults == 0 ? 0 : 1;
}
