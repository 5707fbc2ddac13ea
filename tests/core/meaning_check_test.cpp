/*
 * Checks the path from a raw WordNet gloss or an editor's line to the definitions of a word list.
 * A gloss is turned into a sentence, and meanings are tested for faults such as excess length or
 * circularity. The editors' file is parsed into entries by word plus a list of faults, and the
 * merge takes that result together with the WordNet database. Faults are compared as exact text
 * and in order, so rewording or reordering a message breaks these tests.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "words/definitions.h"
#include "list_definitions.h"
#include "meaning_overrides.h"
#include "meaning_text.h"
#include "wordnet.h"

namespace lexigrid {
namespace {

using Strings = std::vector<std::string>;

const WordNet& Database()
{
    // Built on the first call and then kept, so both merges below share one database.
    static const WordNet wordnet(LEXIGRID_WORDNET_DIR);
    return wordnet;
}

TEST(MeaningText, WordNetsGlossReadsAsASentence)
{
    // The capital goes to the first letter even behind a bracket, and the backquote becomes an
    // apostrophe. A full stop is added only where no ending mark stands: "is it?" keeps its
    // question mark, and "done.  " loses just its trailing spaces.
    const std::pair<const char*, const char*> cases[] = {
        {"a pause for relaxation", "A pause for relaxation."},
        {"(superlative of `good') having the most positive qualities", "(Superlative of 'good') having the most positive qualities."},
        {"is it?", "Is it?"},
        {"done.  ", "Done."},
    };
    for (const auto& [gloss, sentence] : cases) EXPECT_EQ(Sentence(gloss), sentence) << gloss;
}

TEST(MeaningText, TheFaultsOfAMeaning)
{
    struct Case {
        const char* word;
        const char* base;
        std::string meaning;
        bool fromWordNet;
        Strings faults;
    };
    // Holds 119 letters: the capital A in front makes 120 and the full stop 121. That total is a
    // fault in an editor's meaning but passes when the meaning came from WordNet.
    const std::string long120(119, 'a');
    // The circular check looks for the word and its base as whole words: the hyphen in
    // "cone-shaped" ends a word, while "restful" does not count as rest. Case matters too, so
    // China does not match china.
    const Case cases[] = {
        {"rests", "rest", "A pause for relaxation.", false, {}},
        {"rests", "rest", "a pause for relaxation.", false, {"no capital first"}},
        {"rests", "rest", "A pause for relaxation", false, {"no full stop last"}},
        {"rests", "rest", "A" + long120 + ".", false, {"over 120 characters (121)"}},
        {"rests", "rest", "A" + long120 + ".", true, {}},  // WordNet's 120, and the full stop the build adds
        {"rests", "rest", "To take a rest.", false, {"circular: defines rests by itself or rest"}},
        {"pasta", "pasta", "A dish that contains pasta.", false, {"circular: defines pasta by itself"}},
        {"cone", "cone", "Any cone-shaped thing.", false, {"circular: defines cone by itself"}},
        {"rest", "rest", "Feeling restful.", false, {}},                      // a whole word only
        {"china", "china", "Porcelain first made in China.", false, {}},     // a name, not the word
        {"force", "force", "To cause to do by any means :.", true, {"cut short: it ends at a colon or semicolon"}},
        {"cats", "cat", "A feline mammal: domestic ones.", true, {}},       // a colon inside is no cut
        {"cafe", "cafe", "A small caf\xc3\xa9.", false, {"not printable ASCII"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeaningFaults(c.word, c.base, c.meaning, c.fromWordNet), c.faults) << c.meaning;
}

TEST(MeaningOverrides, TheFileAndItsFaults)
{
    const auto read = ReadMeaningOverrides("# the editors' meanings\n"
                                           "\n"
                                           "bees\tbee\tFlying insects that make honey.\twrong base: be\n"
                                           "rests\trest\tA pause.\tsense\n"
                                           "rests\trest\tA pause.\tsense\n"
                                           "aces\tace\tPlaying cards.\tsense\n"
                                           "tuna\ttuna\ta fish\tsense\n"
                                           "Whale\twhale\tA sea animal.\tsense\n"
                                           "wines\twine\tDrinks.\n"
                                           "year\tyear\tA year of days.\tcircular\n"
                                           "zoo\tzoo\tA park of animals.\t\n",
                                           "meanings.txt");
    EXPECT_EQ(read.faults, (Strings{
                               "meanings.txt:5: rests: given twice",
                               "meanings.txt:6: aces: out of order, after rests",
                               "meanings.txt:7: tuna: no capital first",
                               "meanings.txt:7: tuna: no full stop last",
                               "meanings.txt:8: the word \"Whale\" is not of the letters a to z",
                               "meanings.txt:9: needs 4 fields separated by tabs (word, base, meaning, why), not 3",
                               "meanings.txt:10: year: circular: defines year by itself",
                               "meanings.txt:11: zoo: no why",
                           }));
    // Lines with a fault are left out of the map. The size must hold before the lookups, since
    // at() throws on a missing key.
    ASSERT_EQ(read.byWord.size(), 2u);  // bees and the first rests
    EXPECT_EQ(read.byWord.at("bees").base, "bee");
    EXPECT_EQ(read.byWord.at("bees").meaning, "Flying insects that make honey.");
    EXPECT_EQ(read.byWord.at("bees").line, 3);
}

// The build merges the editors' meanings over WordNet's and fails on any
// shown meaning at fault, and on a kept word with none.
TEST(MeaningOverrides, TheListsMeaningsMerged)
{
    const auto overrides = ReadMeaningOverrides("mice\tmouse\tSmall animals with long tails.\tplain\n"
                                                "moron\tmoron\tA person.\tnot listed\n"
                                                "whom\twhom\tThe form of who after a verb.\tkept\n",
                                                "meanings.txt");
    // These lines are well formed in themselves, moron's included, so the faults below come from
    // the merge.
    ASSERT_TRUE(overrides.faults.empty());
    const auto merged = DefineList(Database(), {"mice", "rests", "whom", "pasta", "force"}, {"whom"}, overrides);
    // force comes before pasta although the list gives pasta first, and the override for an
    // unlisted word follows both.
    EXPECT_EQ(merged.faults,
              (Strings{"force: WordNet's \"To cause to do through pressure or necessity, by physical, moral or "
                       "intellectual means :.\" (force): cut short: it ends at a colon or semicolon",
                       "pasta: WordNet's \"A dish that contains pasta as its main ingredient.\" (pasta): circular: "
                       "defines pasta by itself",
                       "moron: given a meaning (line 2), but not in the list"}));
    EXPECT_FALSE(merged.Holds());
    EXPECT_EQ(merged.overridden, 2u);
    // The file text can be parsed even though the merge has faults. The base is shown in brackets
    // where it differs from the word, as for mice but not whom.
    const Definitions definitions = Definitions::Parse(merged.file);
    EXPECT_EQ(definitions.Text("mice"), "mice (mouse): Small animals with long tails.");
    EXPECT_EQ(definitions.Text("rests"), "rests (rest): Something left after other parts have been taken away.");  // WordNet's, as a sentence
    EXPECT_EQ(definitions.Text("whom"), "whom: The form of who after a verb.");

    // Without overrides whom has no meaning left, while rests still passes on WordNet's alone.
    const auto bare = DefineList(Database(), {"rests", "whom"}, {"whom"});
    EXPECT_EQ(bare.faults, Strings{"whom: kept by name, without a meaning"});
}

}  // namespace
}  // namespace lexigrid
