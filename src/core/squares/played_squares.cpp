#include "squares/played_squares.h"

#include <algorithm>

#include "words/record_lines.h"

namespace lexigrid {
namespace {

constexpr std::size_t kLargestSide = 25;

// The side whose key has `letters` letters, or 0.
std::size_t SideOfKey(std::size_t letters)
{
    for (std::size_t side = 2; side <= kLargestSide; ++side)
        if (side * (side + 1) / 2 == letters) return side;
    return 0;
}

}  // namespace

std::string SquareKey(const Square& square)
{
    std::string key;
    for (std::size_t r = 0; r < square.size(); ++r)
        if (r < square[r].size()) key.append(square[r], r);
    return key;
}

void PlayedSquares::Add(const Square& square)
{
    // Only what the record can be read back with: a compiled list may hold
    // words of other bytes, whose squares are then not kept.
    std::string key = SquareKey(square);
    if (key.empty() || !std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return;
    AddKey(std::move(key));
}

void PlayedSquares::AddKey(std::string key)
{
    if (keys_.insert(key).second) order_.push_back(std::move(key));
}

void PlayedSquares::Merge(const PlayedSquares& other)
{
    for (const std::string& key : other.order_) AddKey(key);
}

bool PlayedSquares::AddKeyText(std::string_view key)
{
    const bool letters = std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!letters || SideOfKey(key.size()) == 0) return false;
    AddKey(std::string(key));
    return true;
}

std::string PlayedSquares::ToText() const
{
    std::string text;
    for (const std::string& key : order_) text += key + "\n";
    return text;
}

std::optional<PlayedSquares> PlayedSquares::FromText(std::string_view text)
{
    const auto lines = RecordLines(text);
    if (!lines) return std::nullopt;
    PlayedSquares played;
    for (const std::string_view line : *lines) {
        const bool letters = std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (!letters || SideOfKey(line.size()) == 0) return std::nullopt;
        if (played.keys_.count(std::string(line))) return std::nullopt;
        played.AddKey(std::string(line));
    }
    return played;
}

}  // namespace lexigrid
