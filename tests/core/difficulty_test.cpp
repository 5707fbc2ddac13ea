#include "words/difficulty.h"
#include "words/frequency_file.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lexigrid {
namespace {

TEST(WordFrequencies, ReadsWordAndZipfLinesAndRefusesADamagedFile)
{
    const auto frequencies = WordFrequencies::FromText("card 420\narea 380\nrear 300\n");
    ASSERT_TRUE(frequencies);
    EXPECT_EQ(frequencies->Zipf("card"), 420);
    EXPECT_EQ(frequencies->Zipf("dart"), 0);  // not in the file
    EXPECT_TRUE(WordFrequencies::FromText("")->Empty());
    const char* damaged[] = {
        "card 420",  "card 420\ncard 300\n", "card\n",       "card 42x\n", "card -4\n",
        "Card 420\n", "card 1000\n",        " card 420\n",  "card  420\n", "card 420\r\n",
    };
    for (const char* text : damaged) EXPECT_FALSE(WordFrequencies::FromText(text)) << text;
}

TEST(Difficulty, RatesByTheLeastAndTheMeanFamiliarityOfTheWordsToFind)
{
    const WordFrequencies frequencies =
        *WordFrequencies::FromText("card 300\narea 500\nrear 480\ndart 460\nabcd 700\nhalf 500\nafar 320\n");
    const Square square = {"card", "area", "rear", "dart"};
    // The given word (card, 300) does not count: least 460, mean 480.
    EXPECT_EQ(FamiliarityScore(square, frequencies), 470);
    EXPECT_EQ(RateDifficulty(square, frequencies), Difficulty::Easy);
    // Least 320, mean 433: 376.
    EXPECT_EQ(FamiliarityScore({"half", "afar", "area", "rear"}, frequencies), 376);
    EXPECT_EQ(RateDifficulty({"half", "afar", "area", "rear"}, frequencies), Difficulty::Medium);
    // A word the file lacks counts as never met.
    EXPECT_EQ(RateDifficulty({"card", "zzzz", "area", "rear"}, frequencies), Difficulty::Hard);
    // No file: no rating.
    EXPECT_EQ(RateDifficulty(square, WordFrequencies{}), std::nullopt);

    for (const int side : {4, 5}) {
        const DifficultyBands bands = BandsFor(side);
        EXPECT_LT(bands.hardBelow, bands.easyFrom) << side;
    }
}

TEST(Difficulty, AMissingOrDamagedFileRatesNothing)
{
    const test::TempDir dir;
    EXPECT_TRUE(LoadWordFrequencies(dir.Path("none.txt")).Empty());
    EXPECT_TRUE(LoadWordFrequencies(dir.Write("bad.txt", "card 420\ngarbage")).Empty());
    EXPECT_TRUE(LoadWordFrequencies(dir.Root().string()).Empty());  // a folder
    EXPECT_EQ(LoadWordFrequencies(dir.Write("good.txt", "card 420\n")).Zipf("card"), 420);
}

// The shipped file covers the shipped list.
TEST(Difficulty, TheShippedFrequenciesHoldEveryWordOfTheList)
{
    const WordFrequencies frequencies = LoadWordFrequencies(LEXIGRID_FREQUENCIES_PATH);
    ASSERT_FALSE(frequencies.Empty());
    const std::string words = test::ReadFile(LEXIGRID_WORDS_TXT);
    std::size_t start = 0, missing = 0;
    for (std::size_t end; (end = words.find('\n', start)) != std::string::npos; start = end + 1)
        if (frequencies.Zipf(words.substr(start, end - start)) == 0) ++missing;
    EXPECT_EQ(missing, 0u);
}

}  // namespace
}  // namespace lexigrid
