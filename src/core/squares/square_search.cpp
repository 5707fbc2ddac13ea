#include "squares/square_search.h"

#include <cmath>

namespace lexigrid {

CandidateWords CollectCandidates(TDic& dic, int wordSize)
{
    const auto length = static_cast<std::uint8_t>(wordSize);
    dic.SetWordFilter('a', length, 'z', length);
    dic.CollectFilteredWords();
    // Moved, not copied: a copy would hold every word twice for a while,
    // and leave the heap the larger for it.
    CandidateWords candidates;
    candidates.Assign(dic.TakeCollectedWords());
    return candidates;
}

bool RowFits(const Square& solution, int k, std::string_view word)
{
    const auto column = static_cast<std::size_t>(k);
    for (std::size_t r = 0; r < column; ++r) {
        if (r >= word.size() || column >= solution[r].size() || word[r] != solution[r][column]) return false;
    }
    return true;
}

namespace {

// Up to 1000 draws over all the words; the first that fits is taken, else
// the first fitting word of the range. `last` when none fits.
std::size_t ChooseByDraws(const CandidateWords& words, int k, std::size_t first, std::size_t last,
                          RandomSource& random, const Square& solution)
{
    const auto count = static_cast<std::uint32_t>(words.Count());
    for (int draw = 0; draw < kDrawsPerRow; ++draw) {
        const std::size_t at = random.Below(count);
        if (at >= first && at < last && RowFits(solution, k, words[at])) return at;
    }
    for (std::size_t at = first; at < last; ++at)
        if (RowFits(solution, k, words[at])) return at;
    return last;
}

// A uniform real in [0, 1) with 53 random bits.
double UnitReal(RandomSource& random)
{
    const double high = random.Below(1u << 26), low = random.Below(1u << 27);
    return (high * 134217728.0 + low) / 9007199254740992.0;
}

// The same choice as ChooseByDraws when every word of the range fits, in
// two or three draws: the 1000 draws all miss the range with probability
// (1 - m/n)^1000, and otherwise the first hit is uniform over it.
std::size_t ChooseInRange(std::size_t count, std::size_t first, std::size_t last, RandomSource& random)
{
    const double hit = static_cast<double>(last - first) / static_cast<double>(count);
    const double allMiss = hit >= 1.0 ? 0.0 : std::exp(kDrawsPerRow * std::log1p(-hit));
    if (UnitReal(random) < allMiss) return first;
    return first + random.Below(static_cast<std::uint32_t>(last - first));
}

}  // namespace

bool FillRow(const CandidateWords& words, int k, RandomSource& random, Square& solution)
{
    const int side = static_cast<int>(solution.size());
    if (k >= side) return true;

    // Only the words that begin with column k's letters so far can fit, and
    // they stand together in the sorted list: a draw outside them misses
    // without a look at the word, and the fallback scan starts at them.
    std::string prefix;
    for (int r = 0; r < k; ++r) prefix += solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
    const auto [first, last] = words.PrefixRange(prefix);
    if (first == last) return false;  // no draw could fit, nor the scan

    const std::size_t chosen = words.AllFoldFree() ? ChooseInRange(words.Count(), first, last, random)
                                                   : ChooseByDraws(words, k, first, last, random, solution);
    if (chosen == last) return false;

    solution[static_cast<std::size_t>(k)] = words[chosen];
    return FillRow(words, k + 1, random, solution);
}

bool SearchSquare(const CandidateWords& words, RandomSource& random, Square& solution)
{
    if (words.Empty() || solution.empty()) return false;
    const auto count = static_cast<std::uint32_t>(words.Count());
    for (int attempt = 0; attempt < kSearchAttempts; ++attempt) {
        solution[0] = words[random.Below(count)];
        if (FillRow(words, 1, random, solution)) return true;
    }
    return false;
}

}  // namespace lexigrid
