#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "words/definitions.h"
#include "list_definitions.h"
#include "word_familiarity.h"
#include "wordnet.h"

namespace lexigrid {
namespace {

using Strings = std::vector<std::string>;

// Debian's wordnet-base, read once for all the cases.
const WordNet& Database()
{
    static const WordNet wordnet(LEXIGRID_WORDNET_DIR);
    return wordnet;
}

TEST(WordNet, BaseFormsByItsMorphology)
{
    struct Case {
        const char* word;
        WordNet::Pos pos;
        Strings forms;
    };
    const Case cases[] = {
        {"rests", WordNet::Noun, {"rest"}},
        {"boxes", WordNet::Noun, {"box"}},          // -xes
        {"ladies", WordNet::Noun, {"lady"}},        // -ies
        {"mice", WordNet::Noun, {"mouse"}},         // the exception list
        {"glasses", WordNet::Noun, {"glasses", "glass"}},  // a lemma itself, and a plural
        {"boss", WordNet::Noun, {"boss"}},          // -ss is no plural
        {"cupsful", WordNet::Noun, {"cupful"}},     // -ful takes the plural before it
        {"tries", WordNet::Verb, {"try"}},
        {"hoped", WordNet::Verb, {"hope", "hop"}},  // -ed to -e, then -ed
        {"asked", WordNet::Verb, {"ask"}},          // -ed
        {"ran", WordNet::Verb, {"run"}},            // the exception list
        {"bigger", WordNet::Adjective, {"bigger", "big"}},
        {"nicer", WordNet::Adjective, {"nice"}},    // -er to -e
        {"better", WordNet::Adverb, {"better", "well"}},  // adverbs: the exception list only
        {"quickly", WordNet::Adverb, {"quickly"}},
        {"whom", WordNet::Noun, {}},
        {"xyzzy", WordNet::Verb, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Database().BaseForms(c.word, c.pos), c.forms) << c.word;
}

TEST(WordNet, LookupGivesTheFirstCommonSense)
{
    struct Case {
        const char* word;
        const char* base;  // nullptr: no entry
        const char* gloss;
    };
    const Case cases[] = {
        {"mice", "mouse", nullptr},
        {"does", "do", nullptr},   // the verb, far more often tagged than the deer
        {"china", "china", "high quality porcelain originally made only in China"},  // not the country
        {"coke", "coke", "carbon fuel produced by distillation of coal"},  // not the trade name
        {"tarts", "tart", "a small open pie with a fruit filling"},        // not the sexual sense
        {"amen", nullptr, nullptr},  // WordNet has it only as a name
        {"whom", nullptr, nullptr},  // a pronoun: WordNet has none
        {"gonna", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto meaning = Database().Lookup(c.word);
        if (!c.base) {
            EXPECT_FALSE(meaning) << c.word << ": " << (meaning ? meaning->gloss : "");
            continue;
        }
        ASSERT_TRUE(meaning) << c.word;
        EXPECT_EQ(meaning->base, c.base) << c.word;
        if (c.gloss) {
            EXPECT_EQ(meaning->gloss, c.gloss) << c.word;
        }
        EXPECT_FALSE(meaning->gloss.empty()) << c.word;
    }
}

// The analyses keep the bases that give the word by the rules of spelling
// or by an exception list; morphy's detachments alone give more.
TEST(WordNet, AnalysesAreTrueFormsOnly)
{
    struct Case {
        const char* word;
        Strings bases;  // in the order of noun, verb, adjective, adverb
    };
    const Case cases[] = {
        {"robes", {"robe", "robe"}},        // not rob + es
        {"sites", {"site", "site"}},        // not sit + es
        {"taped", {"tape", "taped"}},       // the verb tape and an adjective; not tap, which doubles
        {"wines", {"wine", "wine"}},        // not win + es
        {"bees", {"bee"}},                  // not be + es
        {"lest", {}},                       // not the letter l + est
        {"hoped", {"hope"}},                // not hop
        {"tapped", {"tap", "tapped"}},
        {"goes", {"go", "go"}},             // -es after o
        {"boxes", {"box", "box"}},
        {"tried", {"try", "tried"}},  // the verb, and an adjective of its own
        {"tying", {"tying", "tie"}},
        {"aging", {"aging", "age", "aging"}},  // a noun, the verb age, an adjective
        {"bigger", {"bigger", "big"}},  // a lemma, and big + g + er
        {"bore", {"bore", "bore", "bear"}},  // a lemma, and the exception list's past of bear
        {"mice", {"mouse"}},
    };
    for (const auto& c : cases) {
        Strings bases;
        for (const auto& analysis : Database().Analyses(c.word)) bases.push_back(analysis.base);
        EXPECT_EQ(bases, c.bases) << c.word;
    }
}

// The faults a reader found in the meanings of inflections: the wrong base,
// or a sense of one word that says nothing.
TEST(WordNet, TheBaseFormIsTheOneTheWordIsAFormOf)
{
    struct Case {
        const char* word;
        const char* base;     // nullptr: no entry
        const char* carries;  // a word the gloss holds
    };
    const Case cases[] = {
        {"robes", "robe", "garment"},  {"sites", "site", "land"},   {"taped", "taped", "tape"},
        {"wines", "wine", "grapes"},   {"bees", "bee", "insects"},  {"lest", nullptr, nullptr},
        {"bore", "bear", "born"},      {"born", "bear", "born"},    {"borne", "bear", "born"},
        {"rests", "rest", nullptr},    {"does", "do", nullptr},
    };
    for (const auto& c : cases) {
        const auto meaning = Database().Lookup(c.word);
        if (!c.base) {
            EXPECT_FALSE(meaning) << c.word << ": " << (meaning ? meaning->base + " " + meaning->gloss : "");
            continue;
        }
        ASSERT_TRUE(meaning) << c.word;
        EXPECT_EQ(meaning->base, c.base) << c.word << ": " << meaning->gloss;
        if (c.carries) {
            EXPECT_NE(meaning->gloss.find(c.carries), std::string::npos) << c.word << ": " << meaning->gloss;
        }
    }
}

TEST(WordNet, ShortGlossLeavesOutExamplesAndFurtherDefinitions)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a pause for relaxation; \"people take short rests\"  ", "a pause for relaxation"},
        {"engage in; \"make love, not war\"", "engage in"},
        {"feel pain (in the head; or so); hurt", "feel pain (in the head; or so)"},
        {"the first light of day  ", "the first light of day"},
        {"\"only an example\"", ""},
    };
    for (const auto& [gloss, cut] : cases)
        EXPECT_EQ(ShortGloss(gloss), cut) << gloss;
}

TEST(WordNet, AListHoldsWhenEachWordHasAnEntryOrIsKept)
{
    const auto result = DefineList(Database(), {"rests", "whom", "gonna", "rest"}, {"whom", "rest", "thee"});
    EXPECT_FALSE(result.Holds());
    EXPECT_EQ(result.missing, Strings{"gonna"});
    EXPECT_EQ(result.keptNeedlessly, Strings{"rest"});
    EXPECT_EQ(result.keptUnlisted, Strings{"thee"});

    const auto holds = DefineList(Database(), {"rests", "whom", "mice"}, {"whom"},
                                  ReadMeaningOverrides("mice\tmouse\tSmall animals with long tails.\tlong\n"
                                                       "whom\twhom\tThe form of who after a verb.\tkept\n",
                                                       "meanings.txt"));
    EXPECT_TRUE(holds.Holds());
    EXPECT_EQ(holds.defined, 3u);
    // The file it writes is one the game reads.
    const Definitions definitions = Definitions::Parse(holds.file);
    EXPECT_EQ(definitions.Size(), 3u);
    EXPECT_EQ(definitions.Find("rests")->base, "rest");
    EXPECT_EQ(definitions.Find("mice")->base, "mouse");
    EXPECT_EQ(definitions.Find("whom")->text, "The form of who after a verb.");
}

// A word is as familiar as the more familiar of itself and its base's
// family: "elect" as "elected", "robes" as "robe".
TEST(WordFamiliarity, TheFamilyOfABase)
{
    EXPECT_EQ(ZipfOfCount(0), 0);
    EXPECT_EQ(ZipfOfCount(51), 300);  // once in a million words
    EXPECT_EQ(ZipfOfCount(72), 315);
    const std::map<std::string, std::uint64_t> counts = {
        {"elect", 72}, {"elected", 370}, {"elects", 10}, {"electing", 9}, {"kaput", 51},
        {"robe", 433}, {"robes", 117}, {"rob", 1188},  // "robes" is no form of "rob"
    };
    const std::string lines = FrequencyLines(Database(), counts, {"elect", "kaput", "robe", "robes", "upon"});
    EXPECT_EQ(lines, "elect 315 396\nkaput 300 300\nrobe 393 403\nrobes 336 336\nupon 0 0\n");

    const Definitions definitions = Definitions::Parse(std::string(kDefinitionsHeader) +
                                                       "\nelect\telect\tTo vote.\nrobes\trobe\tLong gowns.\n");
    Strings unknown;
    EXPECT_EQ(FamiliarityLines(lines, definitions, {"robes", "elect", "kaput", "gosh"}, unknown),
              "elect 396\ngosh 0\nkaput 300\nrobes 403\n");
    EXPECT_EQ(unknown, Strings{"gosh"});
}

}  // namespace
}  // namespace lexigrid
