#include "words/difficulty.h"

#include <algorithm>

#include "words/record_lines.h"

namespace lexigrid {
namespace {

constexpr int kMaxZipf = 999;

}  // namespace

std::optional<WordFrequencies> WordFrequencies::FromText(std::string_view text)
{
    const auto lines = RecordLines(text);
    if (!lines) return std::nullopt;
    WordFrequencies frequencies;
    for (const std::string_view line : *lines) {
        const std::size_t space = line.find(' ');
        if (space == 0 || space == std::string_view::npos) return std::nullopt;
        const std::string_view word = line.substr(0, space);
        if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return std::nullopt;
        const std::optional<int> zipf = ParseCount(line.substr(space + 1));
        if (!zipf || *zipf > kMaxZipf) return std::nullopt;
        if (!frequencies.zipf_.emplace(std::string(word), *zipf).second) return std::nullopt;
    }
    return frequencies;
}

int WordFrequencies::Zipf(const std::string& word) const
{
    const auto found = zipf_.find(word);
    return found == zipf_.end() ? 0 : found->second;
}

int FamiliarityScore(const Square& square, const WordFrequencies& frequencies)
{
    if (square.size() < 2) return kMaxZipf;
    int least = kMaxZipf, sum = 0;
    for (std::size_t r = 1; r < square.size(); ++r) {
        const int zipf = frequencies.Zipf(square[r]);
        least = std::min(least, zipf);
        sum += zipf;
    }
    const int mean = sum / static_cast<int>(square.size() - 1);
    return (least + mean) / 2;
}

DifficultyBands BandsFor(int side)
{
    // About 30 % Easy, 50 % Medium and 20 % Hard of the search's puzzles.
    if (side == 4) return {432, 365};
    return {394, 350};
}

std::optional<Difficulty> RateDifficulty(const Square& square, const WordFrequencies& frequencies)
{
    if (frequencies.Empty()) return std::nullopt;
    const int score = FamiliarityScore(square, frequencies);
    const DifficultyBands bands = BandsFor(static_cast<int>(square.size()));
    if (score >= bands.easyFrom) return Difficulty::Easy;
    if (score < bands.hardBelow) return Difficulty::Hard;
    return Difficulty::Medium;
}

}  // namespace lexigrid
