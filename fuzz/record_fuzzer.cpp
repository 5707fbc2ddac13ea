// What the game keeps as text, read from any bytes: the played squares,
// the statistics, the frequencies and the whole saved game. Byte 0 chooses
// which; the rest is the text. Reading never crashes, and whatever reads
// back is written again as the same text; a saved game written once reads
// back as itself, and merged with itself stays itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "words/difficulty.h"
#include "squares/played_squares.h"
#include "session/saved_game.h"
#include "records/totals.h"

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lexigrid;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        if (const auto played = PlayedSquares::FromText(text)) Require(played->ToText() == text);
        break;
    case 1:
        if (const auto stats = ParseTotals(text)) {
            Require(ParseTotals(TotalsToText(*stats)) == stats);
            Require(ReadTotals(text) == *stats);
        } else {
            Require(ReadTotals(text) == PlayTotals{});
        }
        break;
    case 3: {
        if (NewerSaveVersion(text)) break;  // never read nor written over
        const SavedGame saved = ReadSavedGame(text);
        const std::string written = WriteSavedGame(saved);
        const SavedGame again = ReadSavedGame(written);
        Require(WriteSavedGame(again) == written);
        if (again.games.size() <= kKeptGames) Require(WriteSavedGame(MergedSave(again, again)) == written);
        break;
    }
    default:
        if (const auto frequencies = WordFrequencies::FromText(text)) {
            // Every word of a line reads back as its value.
            std::size_t start = 0;
            for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
                const std::string_view line = text.substr(start, end - start);
                const std::size_t space = line.find(' ');
                Require(frequencies->Zipf(std::string(line.substr(0, space))) ==
                        std::stoi(std::string(line.substr(space + 1))));
            }
        }
        break;
    }
    return 0;
}
