#include <gtest/gtest.h>

#include "game/grid_check.h"
#include "game/hint.h"
#include "game/letter_tally.h"
#include "test_support.h"

namespace lexigrid {
namespace {

// The square card / area / rear / dart: A 3, E 2, R 3, T 1 to place.
const Square kSquare = {"card", "area", "rear", "dart"};
const CandidateWords kWords = test::Candidates({"area", "card", "dart", "rear", "arts", "rats"});

std::string Dump(const GridCheck& check)
{
    std::string out = "rows";
    for (const int r : check.rowsNotWords) out.append(" ").append(std::to_string(r));
    out += "; over";
    for (const LetterOverused& o : check.overused)
        out.append(" ").append(1, o.letter).append(std::to_string(o.placed)).append("/").append(std::to_string(o.needed));
    return out;
}

TEST(CheckGrid, MarksCompleteRowsThatAreNotWordsAndLettersPlacedTooOften)
{
    const struct {
        const char* name;
        PlayerGrid grid;
        const char* found;
        const char* said;
    } cases[] = {
        {"empty", {"CARD", "A   ", "R   ", "D   "}, "rows; over", "Check: no mistake in the complete rows or the letter counts."},
        {"the square", {"CARD", "AREA", "REAR", "DART"}, "rows; over", "Check: no mistake in the complete rows or the letter counts."},
        {"lower case reads as upper", {"card", "area", "rear", "dart"}, "rows; over",
         "Check: no mistake in the complete rows or the letter counts."},
        // Row 1 is complete and no word; row 2 has an empty cell.
        {"an incomplete row is not judged", {"CARD", "ARAA", "RA E", "DAE "}, "rows 1; over a4/3",
         "Check. Not words: row 2. Placed too often: A 4 of 3."},
        {"rows and counts", {"CARD", "AAAA", "RAAA", "DAAA"}, "rows 1 2 3; over a9/3",
         "Check. Not words: row 2, row 3, row 4. Placed too often: A 9 of 3."},
        // Another valid square's letters can exceed some counts and not others.
        {"more than one letter", {"CARD", "ARTS", "RTTT", "DSTT"}, "rows 2 3; over s2/0 t6/1",
         "Check. Not words: row 3, row 4. Placed too often: S 2 of 0, T 6 of 1."},
        {"the given word is not counted", {"CARD", "A   ", "R   ", "D   "}, "rows; over",
         "Check: no mistake in the complete rows or the letter counts."},
    };
    for (const auto& c : cases) {
        const GridCheck check = CheckGrid(c.grid, CountLetters(kSquare), kWords);
        EXPECT_EQ(Dump(check), c.found) << c.name;
        EXPECT_EQ(CheckSaid(check), c.said) << c.name;
    }
}

TEST(HintFor, GivesTheCurrentEmptyCellElseTheFirstEmptyElseTheFirstWrong)
{
    const struct {
        const char* name;
        PlayerGrid grid;
        int col, row;
        std::optional<Hint> hint;
    } cases[] = {
        {"current empty cell", {"CARD", "A   ", "R   ", "D   "}, 3, 2, Hint{3, 2, 'r'}},
        {"diagonal", {"CARD", "A   ", "R   ", "D   "}, 2, 2, Hint{2, 2, 'a'}},
        {"given cell: first empty", {"CARD", "A   ", "R   ", "D   "}, 0, 2, Hint{1, 1, 'r'}},
        {"row 0: first empty", {"CARD", "A   ", "R   ", "D   "}, 2, 0, Hint{1, 1, 'r'}},
        {"filled: first empty in reading order", {"CARD", "ARE ", "REA ", "D   "}, 1, 1, Hint{3, 1, 'a'}},
        {"a wrong letter is passed over while a cell is empty", {"CARD", "AXEA", "RE  ", "DA  "}, 1, 1, Hint{2, 2, 'a'}},
        {"full: the first wrong letter", {"CARD", "ARTA", "RTAR", "DART"}, 1, 1, Hint{2, 1, 'e'}},
        {"full and right: none", {"CARD", "AREA", "REAR", "DART"}, 1, 1, std::nullopt},
        {"full and right in lower case: none", {"card", "area", "rear", "dart"}, 2, 2, std::nullopt},
        {"outside the grid: first empty", {"CARD", "A   ", "R   ", "D   "}, 9, 9, Hint{1, 1, 'r'}},
    };
    for (const auto& c : cases) EXPECT_EQ(HintFor(c.grid, c.col, c.row, kSquare), c.hint) << c.name;
    // No square built: no hint.
    EXPECT_EQ(HintFor({"    ", "    ", "    ", "    "}, 1, 1, {"ca", "ar", "r", ""}), std::nullopt);
    EXPECT_EQ(HintFor({}, 1, 1, {}), std::nullopt);
}

}  // namespace
}  // namespace lexigrid
