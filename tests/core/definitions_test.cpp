#include <cctype>
#include <string>
#include <utility>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include "words/definitions.h"
#include "test_support.h"

namespace lexigrid {
namespace {

const std::string kHeader = std::string(kDefinitionsHeader) + "\n";
const std::string kGood = kHeader + "rest\trest\ta pause for relaxation\nrests\trest\ta pause for relaxation\n";

TEST(Definitions, AWordStandsUnderItsBaseForm)
{
    const Definitions definitions = Definitions::Parse(kGood);
    const std::pair<std::string, std::string> cases[] = {
        {"rests", "rests (rest): a pause for relaxation"},
        {"rest", "rest: a pause for relaxation"},
        {"whom", ""},  // a word without one
        {"", ""},
    };
    for (const auto& [word, text] : cases)
        EXPECT_EQ(definitions.Text(word), text) << word;
    ASSERT_TRUE(definitions.Find("rests"));
    EXPECT_EQ(definitions.Find("rests")->base, "rest");
    EXPECT_FALSE(definitions.Find("whom"));
    EXPECT_EQ(Definitions::Line("rests", {"rest", "a pause"}), "rests\trest\ta pause");
}

// A damaged file gives no definitions at all, never a part of them.
TEST(Definitions, ADamagedFileGivesNone)
{
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no header", "rest\trest\ta pause\n"},
        {"another header", "Lexigrid definitions 2\nrest\trest\ta pause\n"},
        {"cut short", kGood.substr(0, kGood.size() - 5)},
        {"no line end", kGood.substr(0, kGood.size() - 1)},
        {"two fields", kHeader + "rest\ta pause\n"},
        {"empty base", kHeader + "rest\t\ta pause\n"},
        {"empty definition", kHeader + "rest\trest\t\n"},
        {"capital", kHeader + "Rest\trest\ta pause\n"},
        {"not ASCII", kHeader + "cafe\tcafe\ta caf\xc3\xa9\n"},
        {"tab in the definition", kHeader + "rest\trest\ta\tpause\n"},
        {"CR LF", kHeader + "rest\trest\ta pause\r\n"},
        {"NUL", kHeader + std::string("rest\trest\ta\0pause\n", 19)},
        {"out of order", kHeader + "rests\trest\ta pause\nrest\trest\ta pause\n"},
        {"twice", kHeader + "rest\trest\ta pause\nrest\trest\ta pause\n"},
        {"empty line", kGood + "\n"},
        {"a word list", "\x80" "card\n\x83" "e\n"},
    };
    for (const auto& [what, bytes] : cases) {
        const Definitions definitions = Definitions::Parse(bytes);
        EXPECT_EQ(definitions.Size(), 0u) << what;
        EXPECT_EQ(definitions.Text("rest"), "") << what;
    }
    EXPECT_EQ(Definitions::Parse(kGood).Size(), 2u);
}

TEST(Definitions, AMissingOrUnreadableFileGivesNone)
{
    test::TempDir dir;
    EXPECT_EQ(Definitions::Load(dir.Path("General.def")).Size(), 0u);
    EXPECT_EQ(Definitions::Load(dir.Root().string()).Size(), 0u);  // a folder
#ifndef _WIN32
    const std::string fifo = dir.Path("fifo.def");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: opening it to read would block
    EXPECT_EQ(Definitions::Load(fifo).Size(), 0u);
#endif
    EXPECT_EQ(Definitions::Load(dir.Write("damaged.def", kGood.substr(0, 40))).Size(), 0u);
    EXPECT_EQ(Definitions::Load(dir.Write("General.def", kGood)).Text("rests"), "rests (rest): a pause for relaxation");
}

#ifdef LEXIGRID_DEF_PATH
// The file the build makes from WordNet and the editors' meanings for the
// shipped list. The build checks every meaning's form; these are a few of
// the senses a reader found wrong, with what the meaning must say and what
// it must not (any of the |-separated words, in any case).
TEST(Definitions, TheShippedFile)
{
    const Definitions definitions = Definitions::Load(LEXIGRID_DEF_PATH);
    EXPECT_GT(definitions.Size(), 2000u);
    const std::pair<std::string, std::string> cases[] = {
        {"rests", "rests (rest): "},  // under its base form
        {"mice", "mice (mouse): "},   // through an exception list
        {"rest", "rest: "},
        {"house", "house: "},
    };
    for (const auto& [word, start] : cases)
        EXPECT_EQ(definitions.Text(word).rfind(start, 0), 0u) << word << ": " << definitions.Text(word);
    EXPECT_FALSE(definitions.Find("moron"));  // not in the list

    struct Sense {
        const char* word;
        const char* says;     // one of these
        const char* saysNot;  // none of these
    };
    const Sense senses[] = {
        {"chess", "game", "weed"},            {"whale", "sea|ocean|mammal", "person"},
        {"pants", "trousers|legs", "women"},  {"tuna", "fish", "pear"},
        {"canal", "water|boat", "mars"},      {"otter", "animal", "fur of"},
        {"aces", "card", "number"},           {"dock", "ship|boat", "court"},
        {"elves", "magic|fair|stories", "acronym"},
        {"bikes", "pedal|bicycle", "motor"},  {"robes", "cloth|garment|gown", "force"},
        {"sites", "place|land", "seated"},    {"taped", "tape|stuck|recorded", "screw"},
        {"wines", "grape", "winner"},         {"bees", "insect|honey", "quality of being"},
        {"lied", "true|truth", "located"},    {"lest", "fear|not happen", "forty"},
        {"bore", "dull|drill|bored|born", "have"},
        {"born", "birth|life|born", "have"},  {"borne", "carr|born", "have"},
        {"erect", "build|straight|upright", "or erect"},
        {"email", "message", "terminal"},     {"else", "other|different", "@"},
    };
    const auto holdsOne = [](std::string text, const std::string& options) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::size_t start = 0;
        for (;;) {
            const std::size_t bar = options.find('|', start);
            if (text.find(options.substr(start, bar - start)) != std::string::npos) return true;
            if (bar == std::string::npos) return false;
            start = bar + 1;
        }
    };
    for (const Sense& sense : senses) {
        const std::string text = definitions.Text(sense.word);
        EXPECT_TRUE(holdsOne(text, sense.says)) << text;
        EXPECT_FALSE(holdsOne(text, sense.saysNot)) << text;
    }
}
#endif

}  // namespace
}  // namespace lexigrid
