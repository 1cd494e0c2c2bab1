#pragma once
// Answers to the puzzles that are searched for rather than read off a clue.
#include <vector>

namespace testing_support {

// The taps that bring the three symbol tiles of the temple trail's sliding board home from its
// first layout (cells 1 to 25, row by row), the fewest there are; empty when none do.
std::vector<int> slidingTileTaps();

}  // namespace testing_support
