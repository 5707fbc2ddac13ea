#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "squares/square_search.h"

namespace lexigrid {

// How many of each letter a to z the player has to place.
using LetterTally = std::array<std::int32_t, 26>;

inline bool IsLetter(unsigned char c) { return c >= 'a' && c <= 'z'; }
inline int LetterSlot(unsigned char letter) { return letter - 'a'; }
inline char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The letters of rows and columns 1 and up; an off-diagonal letter counts
// for both of its cells. A character outside a to z is not counted.
LetterTally CountLetters(const Square& solution);

// "3 As, 2 Es, 3 Rs, 1 T," for the letters with a count above 0.
std::string SummaryLine(const LetterTally& tally);

}  // namespace lexigrid
