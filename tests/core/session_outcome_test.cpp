// What one action gives a front end: the whole outcome, the actions it
// offers, and the texts it draws, all from the session->
#include <set>

#include <gtest/gtest.h>

#include "message_texts.h"
#include "session/game_session.h"
#include "state_dump.h"
#include "test_support.h"
#include "words/in_out_error.h"

namespace lexigrid {
namespace {

// These four words form a single square of side 4, since card alone can be its first row. New
// puzzles, today's and numbered ones thus all have the given word CARD and the same solution,
// whatever the seed.
constexpr const char* kCardSquare = "area card dart rear";
// The card square's rows: card, area, rear, dart; its letters table A E R T.
constexpr const char* kSolve = "r@1,1 e@2,1 a@3,1 a@2,2 r@3,2 t@3,3";

// A session with the card square loaded, seed 1, and a clock the tests set by hand. Tests with a
// table of cases call SetUp again for each case, which replaces the session and so drops its board
// and history; nowMs is not reset by that.
class Whole : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = std::make_unique<GameSession>();
        // The time is read through the fixture, so assigning nowMs moves the session's clock. The
        // date is fixed, so a plain "today" means 2026-12-25.
        session->SetClock([this] { return nowMs; }, [] { return CalendarDate{2026, 12, 25}; });
        session->LoadBytes(kCardSquare, "General.dic");
        session->Seed(1);
    }
    // Every move of `moves`, and the last one's outcome (without one, all there is).
    Outcome Play(const std::string& moves)
    {
        // Everything() stands in for an outcome when moves is empty. The text must be one that
        // ParseMoves accepts, as its result is dereferenced at once.
        Outcome last = session->Everything();
        const auto parsed = ParseMoves(moves);
        for (const Move& move : *parsed) last = session->Act(move);
        return last;
    }

    std::int64_t nowMs = 1000;
    std::unique_ptr<GameSession> session;
};

// Column before row, in the order the move texts use, or "none" when the outcome names no cell.
std::string Cell(const std::optional<CellAt>& cell)
{
    return cell ? std::to_string(cell->col) + "," + std::to_string(cell->row) : "none";
}

TEST_F(Whole, APuzzlePutOnTheBoardIsFoundAndTheCurrentCellGoesToItsFirstEmptyCell)
{
    // found tells that this very action put a puzzle on the board, not that one is there: r@1,1
    // after new4 gives false. Opening the id of today's square while it is open keeps the letter
    // in 1,1, so the current cell is 2,1, whereas a second new4 starts with an empty board and
    // 1,1.
    const struct {
        const char* before;  // moves first
        const char* move;
        bool found;
        const char* current;
        int chosenSize;
    } cases[] = {
        {"", "new", true, "1,1", 4},
        {"", "new4", true, "1,1", 4},
        {"", "today", true, "1,1", 4},
        {"", "today:2026-12-25", true, "1,1", 4},
        {"", "open:4-n0-68c75d2d", true, "1,1", 4},
        {"today r@1,1", "open: 4-n0-68c75d2d ", true, "2,1", 4},  // the one open, as it was left
        {"new4 r@1,1 e@2,1", "new4", true, "1,1", 4},
        {"new4", "size5", false, "none", 5},
        {"size5", "new", false, "none", 5},  // no square of five letters: a message
        {"new4", "open:4-1-xyz", false, "none", 4},
        {"new4", "r@1,1", false, "none", 4},
        {"new4 r@1,1", "undo", false, "none", 4},
    };
    for (const auto& c : cases) {
        SetUp();
        Play(c.before);
        // Act gets the text itself and not a parsed move, so a text that cannot be read goes the
        // same way through the session.
        const Outcome outcome = session->Act(std::string_view(c.move));
        EXPECT_EQ(outcome.found, c.found) << c.before << " | " << c.move;
        EXPECT_EQ(Cell(outcome.current), c.current) << c.before << " | " << c.move;
        EXPECT_EQ(outcome.chosenSize, c.chosenSize) << c.before << " | " << c.move;
    }
}

TEST_F(Whole, TodayWithoutADateIsTheDayOfTheSessionsClock)
{
    Play("today r@1,1");
    // This session has no clock set and names the date in its move. Equal game texts then show
    // that the plain "today" took its date from the other session's clock.
    GameSession dated;
    dated.LoadBytes(kCardSquare, "General.dic");
    dated.Act(std::string_view("today:2026-12-25"));
    dated.Act(std::string_view("r@1,1"));
    EXPECT_EQ(session->GameText(), dated.GameText());
    // A new puzzle clears the status, so the text expected next must come from the second "today".
    EXPECT_EQ(session->Act(std::string_view("new")).status, "");
    EXPECT_EQ(session->Act(std::string_view("today")).status, "Today's square, 2026-12-25");
}

TEST_F(Whole, ALetterMovesTheCurrentCellOnOnlyWhereTheFrontEndAsksAndOnlyFromAnEmptyCell)
{
    // The search goes on in reading order from the cell just filled. A letter also fills its
    // mirror cell, as row k of a square is column k: e@2,1 fills 1,2 too, so from 3,1 the next
    // empty cell is 2,2.
    const struct {
        bool advance;
        const char* before;
        const char* move;
        const char* current;
    } cases[] = {
        {false, "new4", "r@1,1", "none"},
        {true, "new4", "r@1,1", "2,1"},
        {true, "new4", "e@2,1", "3,1"},      // its mirror (1,2) filled too
        {true, "new4 e@2,1", "a@3,1", "2,2"},  // (1,2) is filled: on to the next row
        {true, "new4", "t@3,3", "1,1"},      // from the last cell, on from the top
        {true, "new4 r@1,1", "a@1,1", "none"},  // a filled cell stays current
        {true, "new4 r@1,1", "_@1,1", "none"},  // emptied
        {true, "new4", "z@1,1", "none"},     // refused
        {true, "new4 r@1,1 e@2,1 a@3,1 a@2,2 r@3,2", "t@3,3", "none"},  // none is left
    };
    for (const auto& c : cases) {
        SetUp();
        // Set again for each case, since SetUp has just made a new session.
        session->SetAdvanceAfterLetter(c.advance);
        Play(c.before);
        EXPECT_EQ(Cell(session->Act(std::string_view(c.move)).current), c.current) << c.before << " | " << c.move;
    }
}

TEST_F(Whole, AHintMovesTheCurrentCellToTheCellItFilled)
{
    Play("new4 r@1,1");
    // 1,1 already holds its right letter, so the hint fills the next empty cell, 2,1. The empty
    // cell 3,3, named in the next line, is filled itself.
    EXPECT_EQ(Cell(session->Act(std::string_view("hint@1,1")).current), "2,1");
    EXPECT_EQ(Cell(session->Act(std::string_view("hint@3,3")).current), "3,3");
}

TEST_F(Whole, CheckMarksRowsAndTheLettersTableColumnsOfLettersPlacedTooOften)
{
    // Row 0 is the given word and column 0 of the letters table its labels, so A is column 1 and T
    // column 4. In the first case the rows read AAER, RERA and DRAT, all wrong, yet the letter
    // counts fit. In the second no row is complete, but two T stand where one is allowed. In the
    // third, three typed A fill six cells against an allowance of 3.
    const struct {
        const char* moves;
        std::vector<int> rows;
        std::vector<int> columns;  // of A E R T
    } cases[] = {
        {"new4 a@1,1 e@2,1 r@3,1 r@2,2 a@3,2 t@3,3 check", {1, 2, 3}, {}},
        {"new4 t@1,1 t@2,2 check", {}, {4}},
        {"new4 a@1,2 a@1,3 a@2,3 t@1,1 t@2,2 check", {1, 2}, {1, 4}},
        {"new4 r@1,1 check", {}, {}},
        {"new4 t@1,1 t@2,2 check r@3,3", {}, {}},  // the next action clears them
    };
    for (const auto& c : cases) {
        SetUp();
        const Outcome outcome = Play(c.moves);
        // Marks belong to the last outcome alone, so the r@3,3 after check in the last case must
        // come without them.
        EXPECT_EQ(outcome.marks.rows, c.rows) << c.moves;
        EXPECT_EQ(outcome.marks.letterColumns, c.columns) << c.moves;
    }
}

TEST_F(Whole, StatusSaidAndMeaningsComeWithTheOutcome)
{
    std::string definitions = std::string(kDefinitionsHeader) + "\n";
    for (const char* word : {"area", "card", "dart", "rear"})
        definitions += std::string(word) + "\t" + word + "\t" + "means " + word + "\n";
    session->SetDefinitions(Definitions::Parse(definitions));
    // In the order of the square's rows, not in that of the definitions above.
    const std::vector<std::string> meanings = {"card: means card", "area: means area", "rear: means rear",
                                               "dart: means dart"};
    // The steps run on one session and build on each other. No value means the meanings shown stay
    // as they were, an empty list that they are taken away. So giveup brings them, hide leaves
    // them, restart clears them, and undoing the restart brings the full grid back together with
    // its meanings.
    const struct {
        const char* move;
        std::optional<std::vector<std::string>> meanings;  // nothing: as they were
        const char* status;
        const char* said;
    } steps[] = {
        {"new4", std::vector<std::string>{}, "", "New puzzle, 4 by 4. Given word C A R D. Letters to place: A 3, E 2, R 3, T 1."},
        {"check", std::nullopt, "Check: no mistake in the complete rows or the letter counts.",
         "Check: no mistake in the complete rows or the letter counts."},
        {"giveup", meanings, "",
         "The square: card, area, rear, dart. card: means card area: means area rear: means rear dart: means dart"},
        {"hide", std::nullopt, "", ""},
        {"restart", std::vector<std::string>{}, "", "Restarted, given word C A R D, 9 cells empty."},
        {"undo", meanings, "", "Undone. The grid: card, area, rear, dart."},
        {"nonsense", std::nullopt, "", ""},
    };
    for (const auto& step : steps) {
        const Outcome outcome = session->Act(std::string_view(step.move));
        EXPECT_EQ(outcome.meanings, step.meanings) << step.move;
        EXPECT_EQ(outcome.status, step.status) << step.move;
        EXPECT_EQ(outcome.said, step.said) << step.move;
    }
}

TEST_F(Whole, EveryActionIsPossibleOrNotByItsName)
{
    // The names whose answer depends on the game; every other is always possible.
    const std::set<std::string> varying = {"giveup", "check", "hint", "reveal", "undo", "redo", "share"};
    // Before a puzzle none of these is possible. Once the grid is solved or given up, the helps
    // and giveup go and share comes, while undo stays.
    const struct {
        const char* moves;
        std::set<std::string> possible;  // of `varying`
    } cases[] = {
        {"", {}},
        {"new4", {"giveup", "check", "hint", "reveal"}},
        {"new4 r@1,1", {"giveup", "check", "hint", "reveal", "undo"}},
        {"new4 r@1,1 undo", {"giveup", "check", "hint", "reveal", "redo"}},
        {"new4 giveup", {"undo", "share"}},
        {"new4 r@1,1 e@2,1 a@3,1 a@2,2 r@3,2 t@3,3", {"undo", "share"}},
    };
    for (const auto& c : cases) {
        SetUp();
        const Outcome outcome = Play(c.moves);
        // Actions() does not list reset-statistics, so it is added by hand.
        std::set<std::string> names = {"reset-statistics"};
        for (const ActionInfo& action : Actions()) names.insert(action.name);
        for (const std::string& name : names) {
            ASSERT_TRUE(outcome.possible.count(name)) << name;
            // A name outside varying must be possible in every case; the others must match the
            // case's own set.
            EXPECT_EQ(outcome.possible.Can(name), varying.count(name) ? c.possible.count(name) == 1 : true)
                << c.moves << " | " << name;
        }
        // Each name was found above, so an equal size means there are no further ones.
        EXPECT_EQ(outcome.possible.size(), names.size()) << "no name that is no action";
        EXPECT_EQ(session->Everything().possible, outcome.possible) << c.moves;
    }
}

TEST_F(Whole, AWordThatIsNoMoveChangesNothingAndStillSaysWhatIsPossible)
{
    Play("new4 r@1,1");
    // A copy, so that the comparisons below also catch a change that the outcome did not report.
    const GameState before = session->State();
    for (const char* text : {"", "nonsense", "r@1", "new6", "today:2027-02-29", "hint"}) {
        const Outcome outcome = session->Act(std::string_view(text));
        EXPECT_FALSE(outcome.changed || outcome.save || outcome.found) << text;
        EXPECT_TRUE(outcome.messages.empty()) << text;
        // The letter placed above can still be undone, so even a refused text must bring the
        // current actions and not an empty set.
        EXPECT_TRUE(outcome.possible.Can("undo")) << text;
        EXPECT_EQ(session->State(), before) << text;
    }
}

TEST_F(Whole, MessagesGiveTheirLines)
{
    // The text is kept as given, line ends included, and only the lines are split. Both \r\n and
    // \n end a line, and an empty text gives one empty line, not none.
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {kSolvedOther, {"Solved, your solution is valid, but not the one I found", "Congratulations!"}},
        {kSolvedBuilt, {kSolvedBuilt}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        const Message message = MessageOf(c.text);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.lines, c.lines) << c.text;
    }
}

TEST_F(Whole, OutOfSightThePuzzlesTimeStopsAndWhatIsKeptChanged)
{
    Play("new4 r@1,1");
    nowMs = 5000;
    // save is set only when hide or show really changes something, so a repeated hide leaves it
    // false.
    EXPECT_TRUE(session->Act(std::string_view("hide")).save);
    EXPECT_FALSE(session->Act(std::string_view("hide")).save);  // already out of sight
    // Out of sight from 5 s to 65 s: of the 65 s between the first letter and the solve, 60 do not
    // count.
    nowMs = 65000;
    EXPECT_TRUE(session->Act(std::string_view("show")).save);
    nowMs = 66000;
    Play("e@2,1 a@3,1 a@2,2 r@3,2 t@3,3");
    // From the first letter at 1 s to the solve at 66 s, 60 s of it away.
    EXPECT_NE(session->ShareResult().find("solved in 0:05"), std::string::npos) << session->ShareResult();
}

TEST_F(Whole, ARevealCountsAsHelpAndComesBackWithTheKeptGame)
{
    // One reveal that fills something is enough for "with help", even if it gives only the last
    // cell, 3,3. In the fourth case row 1 already reads AREA, so the reveal changes nothing and
    // does not count.
    const struct {
        const char* moves;
        const char* help;
    } cases[] = {
        {"new4 r@1,1 e@2,1 a@3,1 a@2,2 r@3,2 t@3,3", "no help"},
        {"new4 reveal@1,1 reveal@2,2 reveal@3,3", "with help"},
        {"new4 r@1,1 e@2,1 a@3,1 a@2,2 r@3,2 reveal@3,3", "with help"},
        {"new4 r@1,1 e@2,1 a@3,1 reveal@1,1 a@2,2 r@3,2 t@3,3", "no help"},  // a row already right takes none
        {"reveal@1,1 new4 r@1,1 e@2,1 a@3,1 a@2,2 r@3,2 t@3,3", "no help"},  // nor one before a square
    };
    for (const auto& c : cases) {
        SetUp();
        Play(c.moves);
        EXPECT_NE(session->ShareResult().find(c.help), std::string::npos) << c.moves << ": " << session->ShareResult();
    }

    SetUp();
    // The first reveal fills row 1 and its mirror cells. Undoing the second empties 2,2 and 3,2
    // again and leaves that reveal waiting for redo.
    Play("new4 reveal@2,1 t@3,3 reveal@2,2 undo");
    GameSession again;
    again.LoadBytes(kCardSquare, "General.dic");
    ASSERT_TRUE(again.Restore(session->SaveText()));
    // The undone reveal is not part of the game's text, which lists just the moves in force.
    EXPECT_EQ(again.GameText(), "4-574995807-68c75d2d reveal@2,1 t@3,3");
    EXPECT_EQ(again.State(), session->State());
    // The redo fills the last two cells, so the saved text must carry undone moves too, not only
    // those in force.
    EXPECT_TRUE(again.Act(std::string_view("redo")).changed);
    EXPECT_EQ(test::Dump(again.State()), "CARD|AREA|REAR|DART");
}

TEST(LoadOutcome, ALoadSaysWhatWentWrongInItsMessagesAndDrawsEverything)
{
    test::TempDir dir;
    const std::string list = dir.Write("General.dic", "area card dart rear");
    const std::string missing = dir.Path("Missing.dic");
    // On Linux, /proc/self/mem can be opened, but reading it from the start fails, which gives an
    // input/output error instead of a list not found. Its expected text is built with an empty
    // reason, so it is only the beginning of the real message.
    const struct {
        std::string file;
        std::vector<std::string> messages;
        bool labelled;
    } cases[] = {
        {list, {}, true},
        {missing, {DictionaryNotFound(missing)}, true},
#ifndef _WIN32
        {"/proc/self/mem", {InOutError("/proc/self/mem", "").what()}, false},
#endif
    };
    for (const auto& c : cases) {
        GameSession session;
        const Outcome outcome = session.LoadFile(c.file);
        const std::vector<std::string> messages = test::Texts(outcome.messages);
        ASSERT_EQ(messages.size(), c.messages.size()) << c.file;
        // An input/output error's text ends with the system's reason.
        for (std::size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(messages[i].rfind(c.messages[i], 0), 0u) << messages[i];
        // A missing list is a message; an input/output error is an error.
        for (const Message& message : outcome.messages) EXPECT_EQ(message.error, !c.labelled) << message.text;
        // Set for each of these files, so a front end lays out its grids anew even when the load
        // failed.
        EXPECT_TRUE(outcome.resized);
        // A list not found still leaves the grids labelled; an input/output error does not.
        EXPECT_EQ(session.State().labelled, c.labelled) << c.file;
    }
    GameSession bytes;
    EXPECT_TRUE(bytes.LoadBytes("area card dart rear", "General.dic").messages.empty());
    EXPECT_EQ(bytes.StatsGridTexts().At(0, 1), kStatsLabels[1]);
}

TEST(Actions, TheWindowsMenusAsTheyAre)
{
    const struct {
        const char* menu;
        const char* name;
        const char* caption;
        char key;
        bool separatorBefore;
    } expected[] = {
        {"Game", "new", "New Puzzle", 'N', false},
        {"Game", "restart", "Restart puzzle", 'R', false},
        {"Game", "giveup", "I give up", 'g', false},
        {"Game", "copy-id", "Copy puzzle ID", 'C', true},
        {"Game", "open-id", "Open puzzle ID...", 'O', false},
        {"Game", "today", "Today's square", 'T', true},
        {"Game", "check", "Check", 'k', false},
        {"Game", "hint", "Hint", 'H', false},
        {"Game", "reveal", "Reveal word", 'v', false},
        {"Game", "totals", "Statistics...", 'S', false},
        {"Game", "share", "Share result", 'a', false},
        {"Game", "quit", "Quit", 'Q', true},
        {"Edit", "undo", "Undo", 'U', false},
        {"Edit", "redo", "Redo", 'R', false},
        {"Help", "about", "About Lexigrid", 'A', false},
        {"Help", "about-qt", "About Qt", 'Q', false},
    };
    const auto& actions = Actions();
    // Stops here on a different count, as the loop below uses one index for both lists.
    ASSERT_EQ(actions.size(), std::size(expected));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ActionInfo& action = actions[i];
        EXPECT_EQ(action.menu, expected[i].menu) << action.name;
        EXPECT_EQ(action.name, expected[i].name);
        EXPECT_EQ(action.caption, expected[i].caption) << action.name;
        EXPECT_EQ(action.accessKey, expected[i].key) << action.name;
        EXPECT_EQ(action.separatorBefore, expected[i].separatorBefore) << action.name;
        // The access key has its own field, so the caption must not mark it with an ampersand as
        // well.
        EXPECT_EQ(action.caption.find('&'), std::string::npos) << action.name;
        // A move is one the session takes by its name (at a cell, with it).
        const std::string move = action.name + (action.atCell ? "@1,1" : "");
        EXPECT_EQ(ParseMove(move).has_value(), action.move) << action.name;
    }
    // Each menu's access keys differ, and each menu's title has its own.
    std::set<std::string> titles;
    for (const MenuTitle& menu : Menus()) {
        EXPECT_NE(menu.title.find(menu.accessKey), std::string::npos) << menu.title;
        titles.insert(menu.title);
        // A new set for each menu, since a key may serve in two of them, as R does for Restart
        // puzzle and Redo.
        std::set<char> keys;
        for (const ActionInfo& action : actions)
            if (action.menu == menu.title) {
                // Compared in lower case, so an 'R' and an 'r' in one menu would clash.
                EXPECT_TRUE(keys.insert(static_cast<char>(std::tolower(action.accessKey))).second) << action.name;
            }
    }
    for (const ActionInfo& action : actions) EXPECT_TRUE(titles.count(action.menu)) << action.name;
}

TEST_F(Whole, TheGridsTextsAndTheCellsThePlayerMayFill)
{
    // A cell that was never written gives an empty text, while an empty cell of a puzzle gives a
    // blank, as 1,1 does below.
    EXPECT_EQ(session->LettergridTexts().At(1, 1), "");  // never written
    Play("new4 e@2,1");
    const GridTexts grid = session->LettergridTexts();
    EXPECT_EQ(grid.cols, 4);
    EXPECT_EQ(grid.rows, 4);
    // Row 0 and column 0 hold the given word and cannot be filled. A cell the player has filled,
    // such as 2,1, still can. Cells outside the grid give an empty text and false.
    const struct {
        int col, row;
        const char* text;
        bool mayFill;
    } cells[] = {
        {0, 0, "C", false}, {3, 0, "D", false}, {0, 2, "R", false}, {2, 1, "E", true}, {1, 2, "E", true},
        {1, 1, " ", true},  {3, 3, " ", true},  {4, 1, "", false},  {1, 4, "", false}, {-1, 1, "", false},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(grid.At(c.col, c.row), c.text) << c.col << "," << c.row;
        EXPECT_EQ(session->MayFill(c.col, c.row), c.mayFill) << c.col << "," << c.row;
    }
    const GridTexts table = session->StatsGridTexts();
    EXPECT_EQ(table.cols, 5);
    // The rows are the letters, how many of each are to be placed, and how many are. The single
    // e@2,1 counts as 2, since its mirror cell is filled with it.
    const char* rows[3][5] = {{kStatsLabels[0], "A", "E", "R", "T"},
                              {kStatsLabels[1], "3", "2", "3", "1"},
                              {kStatsLabels[2], "0", "2", "0", "0"}};
    // At takes the column first, while the expected table is indexed by row first.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(table.At(c, r), rows[r][c]) << c << "," << r;
}

TEST_F(Whole, TheEmptyCellsInReadingOrder)
{
    // first is looked for from the top, next from the cell after the one named. So from 1,1 on an
    // empty board next is 2,1, and it comes back to 1,1 only after passing the last cell. The
    // start may also be a cell of the given word, such as 0,0.
    const struct {
        const char* moves;
        int col, row;
        const char* first;
        const char* next;
    } cases[] = {
        {"new4", 1, 1, "1,1", "2,1"},
        {"new4 r@1,1", 1, 1, "2,1", "2,1"},
        {"new4 r@1,1 e@2,1", 0, 0, "3,1", "3,1"},
        {"new4", 3, 3, "1,1", "1,1"},      // on from the top after the last
        {"new4 r@1,1 e@2,1 a@3,1 a@2,2 r@3,2", 3, 3, "3,3", "3,3"},  // itself, the last left
        {"new4 giveup", 1, 1, "none", "none"},
        {"", 2, 2, "1,1", "3,2"},          // before a puzzle, never written
    };
    for (const auto& c : cases) {
        SetUp();
        Play(c.moves);
        EXPECT_EQ(Cell(session->FirstEmpty()), c.first) << c.moves;
        EXPECT_EQ(Cell(session->NextEmpty(c.col, c.row)), c.next) << c.moves;
    }
}

TEST(MemoParagraphs, TheMemosLinesJoinedWhereTheyGoOn)
{
    const std::vector<std::string> paragraphs = MemoParagraphs();
    ASSERT_FALSE(paragraphs.empty());
    // The lines are joined without anything between them, so any blank needed there must already
    // stand in the lines themselves.
    EXPECT_EQ(paragraphs.front(), std::string(kMemoLines[0]) + kMemoLines[1]);
    EXPECT_EQ(paragraphs[2], std::string(kMemoLines[3]) + kMemoLines[4] + kMemoLines[5]);
    EXPECT_EQ(paragraphs.back(), " ");  // where the letters summary goes
    // Nothing is lost or added: joined again they are the memo's text.
    std::string joined, lines;
    for (const std::string& paragraph : paragraphs) joined += paragraph;
    for (const char* line : kMemoLines) lines += line;
    EXPECT_EQ(joined, lines);
}

}  // namespace
}  // namespace lexigrid
