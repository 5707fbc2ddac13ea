#pragma once

#include <string>

#include "words/difficulty.h"

namespace lexigrid {

// Frequencies.txt beside General.dic, where a platform has files (the page
// fetches it and reads it with WordFrequencies::FromText). Empty, rating
// nothing, when it is missing, cannot be read or is damaged: the game plays
// on without difficulties.
WordFrequencies LoadWordFrequencies(const std::string& path);

}  // namespace lexigrid
