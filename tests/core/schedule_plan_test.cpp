/*
 * Follows the schedule of daily squares from its text to the square looked up for a date. A plan
 * is parsed and written back, checked against the rules by CheckPlan, extended and repaired by
 * UpdatePlan, and turned by CompilePlan into the form DailySchedule reads. A plan holds a vector
 * of squares for each side, 4 and 5, in which a position is the number of days since the plan's
 * first day; much of the arithmetic here rests on that. The last test holds the shipped schedule
 * to the rules on repeats.
 */
#include "schedule_plan.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "session/puzzle_id.h"
#include "squares/square_enumeration.h"
#include "test_support.h"
#include "squares/todays_square.h"
#include "words/udict.h"

namespace lexigrid {
namespace {

using Strings = std::vector<std::string>;

// The shipped list's words, less `cut`.
std::map<int, ListSquares> ListsOf(const Strings& words, std::vector<CandidateWords>& keep)
{
    std::map<int, ListSquares> lists;
    // Room for both sides at once, so that the second push_back does not move the first entry,
    // from which a ListSquares has already been built. The caller owns keep and holds it as long
    // as the returned map.
    keep.reserve(2);
    for (const int side : {4, 5}) {
        Strings ofSide;
        for (const std::string& word : words)
            if (word.size() == static_cast<std::size_t>(side)) ofSide.push_back(word);
        keep.push_back(test::Candidates(ofSide));
        lists.emplace(side, ListSquares::Of(keep.back(), side));
    }
    return lists;
}

Strings ShippedWords()
{
    std::istringstream in(test::ReadFile(LEXIGRID_WORDS_TXT));
    Strings words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool Holds(const Square& square, const std::string& word) { return std::count(square.begin(), square.end(), word) > 0; }

TEST(SchedulePlan, ReadsWhatItWritesAndSaysWhatIsWrong)
{
    SchedulePlan plan;
    plan.first = {2027, 1, 30};
    plan.shown = {2027, 1, 30};
    plan.anyShown = true;
    // Two days for side 4: position 0 is 2027-01-30 and position 1 is 2027-01-31.
    plan.days[4] = {{"card", "area", "rear", "dart"}, {"card", "area", "rear", "dart"}};
    const std::string text = plan.Text();
    // A search and not a comparison, as the text may hold more than these lines; the round trip
    // below compares all of it.
    EXPECT_NE(text.find("shown 2027-01-30\nafter shuffle\n2027-01-30 4 card area rear dart\n"
                        "2027-01-31 4 card area rear dart\n"),
              std::string::npos);
    Strings faults;
    const SchedulePlan back = SchedulePlan::Parse(text, faults);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(back.Text(), text);

    SchedulePlan::Parse("after shuffle\n"
                        "2027-01-30 4 card area rear dart\n"
                        "2027-02-01 4 card area rear dart\n"
                        "2027-01-31 4 card area rear\n"
                        "2027-02-02 4 card arxa rear dart\n"
                        "someday 4 card\n",
                        faults);
    EXPECT_EQ(faults, (Strings{"line 3: 2027-02-01 4x4: expected 2027-01-31",
                               "line 4: 2027-01-31: 4 rows of 4 letters a to z needed",
                               "line 5: 2027-02-02 4x4: row k is not column k",
                               "line 5: 2027-02-02 4x4: expected 2027-01-31",
                               "line 6: not \"YYYY-MM-DD SIDE ROW...\""}));
    faults.clear();
    SchedulePlan::Parse("2027-01-30 4 card area rear dart\n", faults);
    EXPECT_EQ(faults, Strings{"no \"after shuffle\" line"});
}

TEST(SchedulePlan, TheRulesAfterTheShownDays)
{
    std::vector<CandidateWords> keep;
    const auto lists = ListsOf({"card", "area", "rear", "dart", "abba", "baab", "aaaa", "bbbb", "abab", "baba"}, keep);
    SchedulePlan plan;
    plan.first = {2027, 1, 1};
    plan.shown = {2027, 1, 1};
    plan.anyShown = true;
    const Square card = {"card", "area", "rear", "dart"};
    const Square twice = {"abba", "baab", "baab", "abba"};
    const Square lost = {"cart", "area", "rear", "tart"};
    const Square lostToo = {"dart", "area", "rear", "tart"};
    // By position these fall on 1 to 5 January 2027: lost on the shown day, twice on the 2nd, card
    // on the 3rd and 4th, lostToo on the 5th.
    plan.days[4] = {lost, twice, card, card, lostToo};
    plan.days[5] = {};
    // Three words in common are enough for a fault. lostToo shares dart, area and rear with card,
    // and area, rear and tart with lost. So a shown day is not faulted for its own square, but
    // later days are still compared with it.
    EXPECT_EQ(CheckPlan(plan, lists), (Strings{
                                          "2027-01-02 4x4: a word twice",
                                          "2027-01-04 4x4: the square of 2027-01-03 again",
                                          "2027-01-04 4x4: shares 4 words with 2027-01-03",
                                          "2027-01-05 4x4: not a square of the list (lacks tart)",
                                          "2027-01-05 4x4: shares 3 words with 2027-01-04",
                                          "2027-01-05 4x4: shares 3 words with 2027-01-03",
                                          "2027-01-05 4x4: shares 3 words with 2027-01-01",
                                      }));  // the shown day's lost square is no fault
}

// An edit of the list leaves every shown day as it was, and a later day as
// it was unless its square lost a word; every day keeps the rules.
TEST(SchedulePlan, AnEditOfTheListMovesOnlyTheDaysThatLostAWord)
{
    const Strings words = ShippedWords();
    std::vector<CandidateWords> keep;
    const auto lists = ListsOf(words, keep);
    std::map<int, PlanFigures> figures;
    const CalendarDate from{2027, 1, 6};
    const auto made = UpdatePlan(std::nullopt, lists, from, 400, figures);
    ASSERT_TRUE(made);
    EXPECT_TRUE(CheckPlan(*made, lists).empty());
    EXPECT_EQ(made->first, kScheduleFirstDay);
    EXPECT_EQ(made->shown, (CalendarDate{2027, 1, 5}));
    // The 15 days before 6 January are 5 in January and 10 in December, from the 22nd on. They
    // count as shown although no plan existed, and 400 - 15 = 385 days are new.
    EXPECT_EQ(figures[5].keptShown, 15u);
    EXPECT_EQ(figures[5].added, 385u);
    EXPECT_EQ(figures[5].nearRepeats, 0u);
    // The days already shown are the shuffle's, as the game gave them.
    for (std::size_t at = 0; at < 15; ++at)
        EXPECT_EQ(made->days.at(5)[at],
                  lists.at(5).squares[TodaysSquareIndex(DateOfDay(DayNumber(kScheduleFirstDay) + static_cast<std::int64_t>(at)),
                                                        5, lists.at(5).squares.size())]);

    // A word of a shown day and of later days, cut from the list.
    const std::vector<Square>& fives = made->days.at(5);
    std::string cut;
    // Looks for a word of shown day 3 that comes back on day 100 or later, so that one cut touches
    // both a day that must stay and days that must change. Of several such words the last is
    // taken.
    for (const std::string& word : fives[3])
        if (std::count_if(fives.begin() + 100, fives.end(), [&](const Square& s) { return Holds(s, word); }) > 0) cut = word;
    // Without such a word, find below would give end(), which erase must not be given.
    ASSERT_FALSE(cut.empty());
    Strings fewer = words;
    fewer.erase(std::find(fewer.begin(), fewer.end(), cut));
    std::vector<CandidateWords> keepFewer;
    const auto edited = ListsOf(fewer, keepFewer);
    const CalendarDate later{2027, 4, 1};  // 100 days after the first
    figures.clear();
    // Without a number of days the plan keeps its length, as the size check below demands.
    const auto updated = UpdatePlan(made, edited, later, std::nullopt, figures);
    ASSERT_TRUE(updated);
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(CheckPlan(*updated, edited).empty()) << CheckPlan(*updated, edited).front();
    EXPECT_EQ(updated->shown, (CalendarDate{2027, 3, 31}));
    for (const int side : {4, 5}) {
        const auto& before = made->days.at(side);
        const auto& after = updated->days.at(side);
        ASSERT_EQ(after.size(), before.size());
        std::size_t changed = 0;
        for (std::size_t at = 0; at < before.size(); ++at) {
            // Positions 0 to 99 are the days up to 31 March, shown by then. They stay even with
            // the cut word in them; from 100 on, only a square that holds the word may differ.
            if (at < 100 || !Holds(before[at], cut)) {
                EXPECT_EQ(after[at], before[at]) << side << " " << at;
            } else {
                EXPECT_FALSE(Holds(after[at], cut));
                ++changed;
            }
        }
        EXPECT_EQ(figures[side].replaced, changed);
        // Each day counts once, as shown, kept or replaced, so the three add up to the plan's
        // length.
        EXPECT_EQ(figures[side].kept + figures[side].keptShown + changed, before.size());
    }
    EXPECT_TRUE(Holds(updated->days.at(5)[3], cut));  // a shown day stays as it was

    // Back again, and longer: nothing changes but the days added at the end.
    figures.clear();
    // The full list still has every square of the shorter one, so the word's return gives no
    // reason to replace a day. Only 420 - 400 = 20 days are added.
    const auto again = UpdatePlan(updated, lists, later, 420, figures);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->days.at(5).size(), 420u);
    EXPECT_TRUE(std::equal(updated->days.at(5).begin(), updated->days.at(5).end(), again->days.at(5).begin()));
    EXPECT_EQ(figures[5].added, 20u);
    EXPECT_EQ(figures[5].replaced, 0u);
}

// The game's form gives each day's square by its number in the list's squares.
TEST(SchedulePlan, TheCompiledFormGivesTheSameSquares)
{
    test::RecordingPlatform platform;
    TDic dic;
    dic.LoadDicFile(LEXIGRID_DIC_PATH, platform);
    std::vector<CandidateWords> words;
    std::map<int, ListSquares> lists;
    // All the words are collected before any squares are built from them, since a push_back may
    // move the vector's earlier entries.
    for (const int side : {4, 5}) words.push_back(CollectCandidates(dic, side));
    for (const int side : {4, 5}) lists.emplace(side, ListSquares::Of(words[static_cast<std::size_t>(side - 4)], side));
    Strings faults;
    SchedulePlan plan = SchedulePlan::Parse(test::ReadFile(LEXIGRID_SCHEDULE_TXT), faults);
    ASSERT_TRUE(faults.empty());
    plan.days[5][0] = {"zzzzz", "zzzzz", "zzzzz", "zzzzz", "zzzzz"};  // a shown day whose square the list lost
    // Through the text and back, so that the lookups below run on what a reader of the compiled
    // form gets.
    const auto schedule = DailySchedule::Parse(CompilePlan(plan, lists, ListFingerprint(dic)).Text());
    ASSERT_TRUE(schedule);
    for (const int side : {4, 5}) {
        const SquareEnumeration squares(words[static_cast<std::size_t>(side - 4)], side);
        const auto& days = plan.days.at(side);
        // A sample, every 97th day. It starts at 1 because position 0 of side 5 was overwritten
        // above.
        for (std::size_t at = 1; at < days.size(); at += 97) {
            if (!lists.at(side).Holds(days[at])) continue;  // a shown day whose square the list lost
            const CalendarDate date = DateOfDay(DayNumber(plan.first) + static_cast<std::int64_t>(at));
            // The same fingerprint goes into compiling and into the lookup, which ties the square
            // numbers to this list.
            EXPECT_EQ(TodaysSquare(date, squares, &*schedule, ListFingerprint(dic)), days[at]) << FormatDate(date);
        }
    }
    EXPECT_FALSE(schedule->SquareOn(plan.first, 5));  // the shuffle's, then
}

// The shipped schedule: no near repeats, no word twice in a square, no
// square twice, for three years and more from its first day.
TEST(SchedulePlan, TheShippedScheduleHasNoNearRepeatsForThreeYears)
{
    Strings faults;
    const SchedulePlan plan = SchedulePlan::Parse(test::ReadFile(LEXIGRID_SCHEDULE_TXT), faults);
    ASSERT_TRUE(faults.empty()) << faults.front();
    // 1096 days: three years, one of them a leap year.
    const std::size_t threeYears = 3 * 365 + 1;
    for (const int side : {4, 5}) {
        const auto& days = plan.days.at(static_cast<int>(side));
        ASSERT_GE(days.size(), threeYears);
        std::set<Square> seen;
        for (std::size_t at = 0; at < threeYears; ++at) {
            const Square& square = days[at];
            EXPECT_EQ(std::set<std::string>(square.begin(), square.end()).size(), square.size()) << at;
            EXPECT_TRUE(seen.insert(square).second) << at;
            // Looks back 30 days at most. The second condition keeps at - back from wrapping below
            // zero: day 5 is compared with days 4 to 0.
            for (std::size_t back = 1; back <= 30 && back <= at; ++back) {
                const Square& other = days[at - back];
                // Counts the words of this square that the other has too. No word stands twice in
                // it, as checked above, so each shared word counts once; up to two are allowed.
                const auto shared = std::count_if(square.begin(), square.end(), [&](const std::string& w) {
                    return std::count(other.begin(), other.end(), w) > 0;
                });
                EXPECT_LT(shared, 3) << side << "x" << side << " day " << at << " and " << at - back;
            }
        }
    }
}

}  // namespace
}  // namespace lexigrid
