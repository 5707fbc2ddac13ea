#include <gtest/gtest.h>

#include "test_support.h"
#include "words/udict.h"

namespace lexigrid {
namespace {

using Strings = std::vector<std::string>;

class WordFilter : public ::testing::Test {
protected:
    void Load(const std::string& bytes)
    {
        dic.LoadDicFile(dir.Write("list.dic", bytes), platform);
    }
    // Runs of equal slots: "a:0 b-c:2 d:4 e-end:5".
    std::string Slots() const
    {
        auto name = [](int s) { return s < 26 ? std::string(1, static_cast<char>('a' + s)) : std::string("end"); };
        const auto& index = dic.LetterIndex();
        std::string out;
        for (int s = 0; s < TDic::kSlots;) {
            int e = s;
            while (e + 1 < TDic::kSlots && index[static_cast<std::size_t>(e + 1)] == index[static_cast<std::size_t>(s)]) ++e;
            if (!out.empty()) out += ' ';
            out += name(s);
            if (e > s) out.append(1, '-').append(name(e));
            out.append(1, ':').append(std::to_string(index[static_cast<std::size_t>(s)]));
            s = e + 1;
        }
        return out;
    }
    Strings Enumerate(char first, int minLen, char last, int maxLen)
    {
        dic.SetWordFilter(first, static_cast<std::uint8_t>(minLen), last, static_cast<std::uint8_t>(maxLen));
        Strings words;
        std::string word;
        while (dic.NextFilteredWord(word)) words.push_back(word);
        return words;
    }

    test::TempDir dir;
    test::RecordingPlatform platform;
    TDic dic;
};

TEST_F(WordFilter, IndexAndEnumerationsOverASmallStore)
{
    Load("apple apt cat cow dog");
    EXPECT_EQ(Slots(), "a:0 b-c:2 d:4 e-end:5");
    struct Case {
        char first;
        int minLen;
        char last;
        int maxLen;
        Strings expected;
    };
    const Case cases[] = {
        {'b', 3, 'c', 3, {"cat", "cow"}},
        {'a', 3, 'a', 3, {"apt"}},
        {'e', 1, 'z', 9, {}},
        {'a', 1, 'z', 255, {"apple", "apt", "cat", "cow", "dog"}},
        {'A', 3, 'Z', 3, {"apt", "cat", "cow", "dog"}},
        {'a', 4, 'a', 3, {}},   // minimum above maximum
        {'d', 1, 'c', 9, {}},   // last letter before first
        {'1', 1, 'z', 9, {}},
        {'a', 1, '!', 9, {}},
        {'a', 5, 'a', 5, {"apple"}},
        {'c', 0, 'c', 255, {"cat", "cow"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Enumerate(c.first, c.minLen, c.last, c.maxLen), c.expected)
            << c.first << c.minLen << c.last << c.maxLen;
}

TEST_F(WordFilter, IndexEdgesOfTheAlphabet)
{
    Load("mango melon mint");
    EXPECT_EQ(Slots(), "a-m:0 n-end:3");
    EXPECT_EQ(Enumerate('m', 1, 'z', 255), (Strings{"mango", "melon", "mint"}));

    Load("apple yak yam yew");
    EXPECT_EQ(Slots(), "a:0 b-y:1 z-end:4");
    EXPECT_EQ(Enumerate('y', 1, 'y', 255), (Strings{"yak", "yam", "yew"}));
    EXPECT_EQ(Enumerate('z', 1, 'z', 255), Strings{});

    Load("zebra zoo");
    EXPECT_EQ(Enumerate('z', 1, 'z', 255), (Strings{"zebra", "zoo"}));

    Load("");
    EXPECT_EQ(Slots(), "a-end:0");
    EXPECT_EQ(Enumerate('a', 1, 'z', 255), Strings{});
}

TEST_F(WordFilter, EnumerationStaysOverOnceFalse)
{
    Load("apple apt cat");
    dic.SetWordFilter('a', 1, 'a', 255);
    std::string word = "kept";
    EXPECT_TRUE(dic.NextFilteredWord(word));
    EXPECT_TRUE(dic.NextFilteredWord(word));
    EXPECT_FALSE(dic.NextFilteredWord(word));
    EXPECT_EQ(word, "apt");  // left as it was
    EXPECT_FALSE(dic.NextFilteredWord(word));
}

TEST_F(WordFilter, CollectAndGetByPosition)
{
    Load("apple apt cat cow dog");
    dic.SetWordFilter('a', 3, 'z', 3);
    EXPECT_EQ(dic.CollectFilteredWords(), 4);
    std::string word;
    EXPECT_TRUE(dic.GetCollectedWord(3, word));
    EXPECT_EQ(word, "dog");
    EXPECT_FALSE(dic.GetCollectedWord(4, word));
    EXPECT_EQ(word, "");
    EXPECT_FALSE(dic.GetCollectedWord(-1, word));

    dic.SetWordFilter('#', 3, 'z', 3);
    EXPECT_EQ(dic.CollectFilteredWords(), 0);
    EXPECT_TRUE(dic.CollectedWords().empty());
}

TEST_F(WordFilter, NothingBeforeTheFirstFilter)
{
    Load("cat");
    std::string word;
    EXPECT_FALSE(dic.NextFilteredWord(word));
}

TEST_F(WordFilter, BadFrontCodedStoresStayInsideTheIndex)
{
    // Out of order, letters outside a to z, a count beyond the previous
    // word, a header alone. A first letter below the last one seen pulls the
    // "previous letter" back; one outside a to z moves nothing.
    Load("\x80" "dog\n\x80" "bat\n\x80" "{x\n\x82" "ya\n\x80\n\x85" "cow\n\x80\xE9t\n\x80" "eel");
    EXPECT_EQ(Slots(), "a-b:0 c:5 d-e:7 f-end:8");
    // From a, the walk stops at the first word after z ("{x").
    EXPECT_EQ(Enumerate('a', 1, 'z', 255), (Strings{"dog", "bat"}));
    // "cow" shares nothing with the empty word before it.
    EXPECT_EQ(Enumerate('c', 1, 'c', 255), (Strings{"cow"}));
    EXPECT_EQ(Enumerate('e', 1, 'z', 255), (Strings{"eel"}));
    EXPECT_EQ(Enumerate('b', 1, 'b', 255), Strings{});
}

}  // namespace
}  // namespace lexigrid

namespace lexigrid {
namespace {

// The enumeration's fields outlive a load: the position is checked against
// the new store, and the word before it is the one decoded last.
class ReloadDuringEnumeration : public WordFilter {
protected:
    const std::string twenty = std::string(20, 'a') + " " + std::string(20, 'b') + " " + std::string(20, 'c') + " ";
    const std::string sixFrontCoded = "\x80" "ab\n\x81" "c\n\x81" "d\n\x81" "e\n\x81" "f\n\x81" "g";
    Strings Rest()
    {
        Strings words;
        std::string word;
        while (dic.NextFilteredWord(word)) words.push_back(word);
        return words;
    }
};

TEST_F(ReloadDuringEnumeration, GoesOnFromThePositionInTheNewStore)
{
    Load(twenty);
    dic.SetWordFilter('a', 1, 'z', 255);
    std::string word;
    ASSERT_TRUE(dic.NextFilteredWord(word));
    ASSERT_TRUE(dic.NextFilteredWord(word));
    EXPECT_EQ(word, std::string(20, 'b'));
    Load(sixFrontCoded);
    EXPECT_EQ(Rest(), (Strings{"bd", "be", "bf", "bg"}));
}

TEST_F(ReloadDuringEnumeration, PositionPastTheNewStoreEndsIt)
{
    Load(sixFrontCoded);
    dic.SetWordFilter('a', 1, 'z', 255);
    std::string word;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(dic.NextFilteredWord(word));
    Load(twenty);
    EXPECT_EQ(Rest(), Strings{});
    Load(sixFrontCoded + "\n\x81h\n\x81i");  // longer than the position again
    EXPECT_EQ(Rest(), Strings{});
}

TEST_F(ReloadDuringEnumeration, AnEndedEnumerationStaysEndedUntilTheNextFilter)
{
    const struct {
        const char* name;
        char first, last;
    } cases[] = {
        {"ran to the end of the store", 'a', 'z'},
        {"passed its last letter", 'a', 'a'},
        {"was refused its letters", '1', 'z'},
    };
    for (const auto& c : cases) {
        Load(twenty);
        dic.SetWordFilter(c.first, 1, c.last, 255);
        Rest();
        Load(sixFrontCoded + "\n\x80zebra");
        EXPECT_EQ(Rest(), Strings{}) << c.name;
        EXPECT_EQ(Enumerate('a', 1, 'z', 255), (Strings{"ab", "ac", "ad", "ae", "af", "ag", "zebra"})) << c.name;
    }
}

TEST_F(ReloadDuringEnumeration, FailedLoadsInBetween)
{
    Load(sixFrontCoded);
    dic.SetWordFilter('a', 1, 'z', 255);
    std::string word;
    ASSERT_TRUE(dic.NextFilteredWord(word));
    dic.LoadDicFile(dir.Path("missing"), platform);  // empties the store, keeps the index
    dic.LoadDicFile(dir.Path("missing"), platform);
    Load(twenty + std::string(20, 'd'));
    EXPECT_EQ(Rest(), (Strings{std::string(20, 'b'), std::string(20, 'c'), std::string(20, 'd')}));
}

}  // namespace
}  // namespace lexigrid
