// Arbitrary bytes as a word list and a game played on it: New Puzzle, then
// typed keys, Restart, I give up and further New Puzzles, each followed by
// a check of what the rules keep true.
//
// Input: byte 0 gives the first puzzle's side (4 + bit 0) and, in bit 1,
// that the moves begin before any New Puzzle, as the window opens; byte 1
// the seed, byte 2 the number n of moves; then n moves of two bytes (what, cell);
// the rest is the word list file. A move's `what` is 1 for Restart, 2 for
// I give up (only while a square is built, as the button is enabled only
// then), 3 for New Puzzle of side 4 + (cell & 1); any other byte is a typed
// character with the current cell at column (cell & 7) - 1, row
// ((cell >> 3) & 7) - 1, where -1 stands for no current cell.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "puzzle.h"

namespace {

using lexigrid::CellGrid;
using lexigrid::LetterTally;
using lexigrid::TPuzzle;

void Require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "play_fuzzer: %s\n", what);
    std::abort();
}

class RecordingPlatform : public lexigrid::Platform {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void SetBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    void Beep() override { ++beeps; }

    std::vector<std::string> messages;
    int busyDepth = 0;
    int beeps = 0;
};

// The program's generator, held to its contract: a bound above 0 and a draw below it.
class CheckedRandom : public lexigrid::RandomSource {
public:
    explicit CheckedRandom(std::uint64_t seed) : inner_(seed) {}
    std::uint32_t Below(std::uint32_t bound) override
    {
        Require(bound > 0, "a draw with a bound of 0");
        const std::uint32_t value = inner_.Below(bound);
        Require(value < bound, "a draw out of its bound");
        return value;
    }

private:
    lexigrid::SeededRandom inner_;
};

const std::string& FilePath()
{
    static const std::string path = "/tmp/lexigrid-play-fuzz-" + std::to_string(getpid()) + ".dic";
    return path;
}

unsigned char Fold(char c) { return static_cast<unsigned char>(c) | 0x20; }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        const auto fx = x >= 'A' && x <= 'Z' ? x + 32 : x, fy = y >= 'A' && y <= 'Z' ? y + 32 : y;
        if (fx != fy) return false;
    }
    return true;
}

std::vector<std::string> Cells(const CellGrid& grid)
{
    std::vector<std::string> cells;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) cells.push_back(grid.Cell(c, r));
    return cells;
}

// The summary line read back into counts; false when it is not of the form
// "3 As, 1 E," with the letters in order.
bool ParseSummary(const std::string& line, LetterTally& tally)
{
    tally = {};
    if (line.empty()) return true;
    if (line.back() != ',') return false;
    std::size_t at = 0;
    int lastSlot = -1;
    while (at < line.size()) {
        std::size_t digits = at;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        if (digits == at || digits + 2 >= line.size() || line[digits] != ' ') return false;
        const long count = std::stol(line.substr(at, digits - at));
        const char letter = line[digits + 1];
        if (letter < 'A' || letter > 'Z' || letter - 'A' <= lastSlot) return false;
        lastSlot = letter - 'A';
        std::size_t next = digits + 2;
        if (count > 1 && line[next++] != 's') return false;
        if (next >= line.size() || line[next] != ',' || count < 1) return false;
        tally[static_cast<std::size_t>(lastSlot)] = static_cast<std::int32_t>(count);
        if (next + 1 == line.size()) return true;
        if (line[next + 1] != ' ') return false;
        at = next + 2;
    }
    return false;
}

class Game {
public:
    Game(std::uint8_t start, std::uint8_t seed, const std::string& fileName) : random_(seed)
    {
        dic_.LoadDicFile(fileName, platform_);
        Require(platform_.messages.empty(), "a message while loading a file that exists");
        Require(platform_.busyDepth == 0, "the busy pointer left up after loading");
        puzzle_.LabelStatsGrid();
        labels_ = {puzzle_.StatsGrid.Cell(0, 0), puzzle_.StatsGrid.Cell(0, 1), puzzle_.StatsGrid.Cell(0, 2)};
        table_ = Cells(puzzle_.StatsGrid);
        CheckState();
        if (!(start & 2)) NewPuzzle(4 + (start & 1));
    }

    void Move(std::uint8_t what, std::uint8_t cell)
    {
        if (what == 1)
            Restart();
        else if (what == 2)
            GiveUp();
        else if (what == 3)
            NewPuzzle(4 + (cell & 1));
        else
            KeyPress(static_cast<char>(what), (cell & 7) - 1, ((cell >> 3) & 7) - 1);
        CheckState();
    }

    int NewPuzzles() const { return newPuzzles_; }

private:
    void NewPuzzle(int side)
    {
        ++newPuzzles_;
        const auto statsBefore = Cells(puzzle_.StatsGrid);
        const LetterTally tallyBefore = puzzle_.LetterTally();
        const std::size_t messagesBefore = platform_.messages.size();
        built_ = puzzle_.NewPuzzle(side, dic_, random_, platform_);
        given_.clear();
        for (int i = 0; i < side; ++i)
            given_.push_back(built_ ? std::string(1, lexigrid::Upper(puzzle_.Solution()[0][static_cast<std::size_t>(i)]))
                                    : std::string(" "));
        Require(puzzle_.WordSize() == side, "the side is not the one asked for");
        CheckCandidates(side);
        const CellGrid& grid = puzzle_.Lettergrid;
        Require(grid.ColCount() == side && grid.RowCount() == side, "the puzzle grid is not side by side");
        if (!built_) {
            Require(platform_.messages.size() == messagesBefore + 1 &&
                        platform_.messages.back() == lexigrid::kNoSquareFound,
                    "a failed search without its message");
            for (const std::string& text : Cells(grid)) Require(text == " ", "a failed search left a letter");
            Require(Cells(puzzle_.StatsGrid) == statsBefore, "a failed search changed the letters table");
            Require(puzzle_.LetterTally() == tallyBefore, "a failed search changed the tally");
            usedRecounted_ = false;
            return;
        }
        Require(platform_.messages.size() == messagesBefore, "a message from a successful search");
        CheckSquare(side);
        CheckTallyAndSummary(side);
        CheckLettersTable();
        for (int r = 1; r < side; ++r)
            for (int c = 1; c < side; ++c) Require(grid.Cell(c, r) == " ", "a new puzzle with a player's letter");
        needed_ = puzzle_.LetterTally();
        table_ = Cells(puzzle_.StatsGrid);
        gaveUp_ = false;
        usedRecounted_ = true;
        CheckState();
    }

    void CheckCandidates(int side) const
    {
        const auto& words = puzzle_.CandidateWords().Words();
        for (std::size_t i = 0; i < words.size(); ++i) {
            Require(words[i].size() == static_cast<std::size_t>(side), "a candidate of another length");
            Require(i == 0 || lexigrid::LessIgnoringCase(words[i - 1], words[i]),
                    "candidates out of order or held twice");
        }
    }

    void CheckSquare(int side) const
    {
        const lexigrid::Square& square = puzzle_.Solution();
        const auto n = static_cast<std::size_t>(side);
        Require(square.size() == n, "a square with another number of rows");
        const auto& words = puzzle_.CandidateWords().Words();
        for (std::size_t r = 0; r < n; ++r) {
            Require(square[r].size() == n, "a row of another length");
            bool found = false;
            for (const std::string& word : words) found = found || word == square[r];
            Require(found, "a row that is not a candidate word");
            for (std::size_t c = 0; c < n; ++c) Require(square[r][c] == square[c][r], "an asymmetric square");
        }
    }

    void CheckTallyAndSummary(int side) const
    {
        const lexigrid::Square& square = puzzle_.Solution();
        LetterTally recount{};
        for (int r = 1; r < side; ++r)
            for (int c = 1; c < side; ++c) {
                const auto letter = static_cast<unsigned char>(square[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
                if (letter >= 'a' && letter <= 'z') ++recount[letter - 'a'];
            }
        Require(recount == puzzle_.LetterTally(), "the tally is not a count of the player's cells");
        LetterTally parsed;
        Require(ParseSummary(lexigrid::SummaryLine(puzzle_.LetterTally()), parsed), "a malformed summary line");
        Require(parsed == recount, "the summary line does not give the tally");
    }

    void CheckLettersTable() const
    {
        const CellGrid& stats = puzzle_.StatsGrid;
        const LetterTally& tally = puzzle_.LetterTally();
        int col = 1;
        for (int i = 0; i < 26; ++i) {
            if (tally[static_cast<std::size_t>(i)] == 0) continue;
            Require(stats.Cell(col, 0) == std::string(1, static_cast<char>('A' + i)), "a letters-table letter");
            Require(stats.Cell(col, 1) == std::to_string(tally[static_cast<std::size_t>(i)]), "a number to use");
            Require(stats.Cell(col, 2) == "0", "a used count of a new puzzle");
            ++col;
        }
        Require(stats.ColCount() == col, "a letters-table column for no letter");
    }

    void Restart()
    {
        const LetterTally tallyBefore = puzzle_.LetterTally();
        const auto beeps = platform_.beeps;
        const auto messages = platform_.messages.size();
        puzzle_.Restart();
        Require(puzzle_.LetterTally() == tallyBefore, "Restart changed the tally");
        Require(platform_.beeps == beeps && platform_.messages.size() == messages, "Restart beeped or spoke");
        const CellGrid& grid = puzzle_.Lettergrid;
        for (int r = 1; r < grid.RowCount(); ++r)
            for (int c = 1; c < grid.ColCount(); ++c) Require(grid.Cell(c, r) == " ", "Restart left a letter");
        usedRecounted_ = true;
    }

    void GiveUp()
    {
        if (!built_) return;
        const LetterTally tallyBefore = puzzle_.LetterTally();
        const auto statsBefore = Cells(puzzle_.StatsGrid);
        const auto messages = platform_.messages.size();
        puzzle_.GiveUp();
        Require(puzzle_.LetterTally() == tallyBefore, "I give up changed the tally");
        Require(Cells(puzzle_.StatsGrid) == statsBefore, "I give up changed the letters table");
        Require(platform_.messages.size() == messages, "I give up spoke");
        const lexigrid::Square& square = puzzle_.Solution();
        for (int r = 0; r < puzzle_.WordSize(); ++r)
            for (int c = 0; c < puzzle_.WordSize(); ++c)
                Require(puzzle_.Lettergrid.Cell(c, r) ==
                            std::string(1, lexigrid::Upper(square[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)])),
                        "I give up did not show the square");
        gaveUp_ = true;
        usedRecounted_ = false;
    }

    void KeyPress(char key, int col, int row)
    {
        const auto gridBefore = Cells(puzzle_.Lettergrid);
        const auto statsBefore = Cells(puzzle_.StatsGrid);
        const LetterTally tallyBefore = puzzle_.LetterTally();
        const auto beeps = platform_.beeps;
        const auto messages = platform_.messages.size();
        puzzle_.KeyPress(key, col, row, platform_);

        const unsigned char k = Fold(key);
        const bool letter = k >= 'a' && k <= 'z';
        const bool outside = col >= puzzle_.Lettergrid.ColCount() || row >= puzzle_.Lettergrid.RowCount();
        const bool refused =
            (k != ' ' && !letter) || (letter && tallyBefore[k - 'a'] == 0) || col <= 0 || row <= 0 || outside;
        const bool changed = Cells(puzzle_.Lettergrid) != gridBefore;
        const bool beeped = platform_.beeps != beeps;
        Require(platform_.beeps - beeps <= 1, "more than one beep for a key");
        if (refused) Require(!changed && !beeped && puzzle_.LetterTally() == tallyBefore, "a refused key acted");
        if (beeped) Require(!changed, "a beep for a key that changed a cell");
        if (!refused) Require(beeped != changed, "an accepted key neither changed a cell nor beeped");
        if (!changed) {
            Require(Cells(puzzle_.StatsGrid) == statsBefore, "a key that changed no cell changed the letters table");
            Require(platform_.messages.size() == messages, "a message for a key that changed no cell");
            return;
        }
        usedRecounted_ = true;
        CheckUsed();
        const auto expected = ExpectedMessage();
        Require(platform_.messages.size() == messages + (expected.empty() ? 0 : 1), "a missing or extra message");
        if (!expected.empty()) Require(platform_.messages.back() == expected, "the wrong closing message");
    }

    // What a filled square earns: no message unless every count agrees and
    // every column from 1 is a candidate word.
    std::string ExpectedMessage() const
    {
        const CellGrid& stats = puzzle_.StatsGrid;
        for (int i = 1; i < stats.ColCount(); ++i)
            if (stats.Cell(i, 2) != stats.Cell(i, 1)) return {};
        const int side = puzzle_.WordSize();
        const auto& words = puzzle_.CandidateWords().Words();
        for (int i = 1; i < side; ++i) {
            std::string column;
            for (int j = 0; j < side; ++j) column += puzzle_.Lettergrid.Cell(i, j);
            bool found = false;
            for (const std::string& word : words) found = found || EqualIgnoringCase(word, column);
            if (!found) return {};
        }
        const lexigrid::Square& square = puzzle_.Solution();
        for (int i = 1; i < side; ++i)
            for (int j = 1; j < side; ++j) {
                const std::string& word = square[static_cast<std::size_t>(i)];
                if (static_cast<std::size_t>(j) >= word.size() ||
                    Fold(puzzle_.Lettergrid.Cell(i, j)[0]) != static_cast<unsigned char>(word[static_cast<std::size_t>(j)]))
                    return lexigrid::kSolvedOther;
            }
        return lexigrid::kSolvedBuilt;
    }

    void CheckUsed() const
    {
        const CellGrid& stats = puzzle_.StatsGrid;
        const CellGrid& grid = puzzle_.Lettergrid;
        for (int i = 1; i < stats.ColCount(); ++i) {
            int used = 0;
            for (int r = 1; r < grid.RowCount(); ++r)
                for (int c = 1; c < grid.ColCount(); ++c)
                    if (!grid.Cell(c, r).empty() && stats.Cell(i, 0) == grid.Cell(c, r).substr(0, 1)) ++used;
            Require(stats.Cell(i, 2) == std::to_string(used), "\"Used:\" is not a recount of the player's cells");
        }
    }

    void CheckState() const
    {
        const CellGrid& grid = puzzle_.Lettergrid;
        const int side = puzzle_.WordSize();
        Require(grid.ColCount() == side && grid.RowCount() == side, "the puzzle grid changed its size");
        for (int i = 0; i < side; ++i) {
            const std::string& shown = given_[static_cast<std::size_t>(i)];
            Require(grid.Cell(i, 0) == shown && grid.Cell(0, i) == shown, "row 0 or column 0 is not the given word");
        }
        for (int r = 1; r < side; ++r)
            for (int c = 1; c < side; ++c) {
                const std::string& text = grid.Cell(c, r);
                Require(text == grid.Cell(r, c), "a player's cell differs from its mirror");
                // Cells are empty only until the first New Puzzle or Restart.
                if (text.empty() && newPuzzles_ == 0) continue;
                Require(text.size() == 1, "a player's cell of other than one character");
                if (!gaveUp_) Require(text == " " || (text[0] >= 'A' && text[0] <= 'Z'), "a player's cell of neither space nor letter");
            }

        const CellGrid& stats = puzzle_.StatsGrid;
        Require(stats.RowCount() == 3, "the letters table lost a row");
        for (int row = 0; row < 3; ++row) Require(stats.Cell(0, row) == labels_[static_cast<std::size_t>(row)], "a label changed");
        const auto cells = Cells(stats);
        Require(cells.size() == table_.size(), "the letters table changed its size");
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (i / static_cast<std::size_t>(stats.ColCount()) != 2) Require(cells[i] == table_[i], "a letter or number to use changed");
        if (usedRecounted_) CheckUsed();

        const LetterTally& tally = puzzle_.LetterTally();
        for (std::size_t i = 0; i < tally.size(); ++i) {
            Require(tally[i] >= 0, "a negative tally");
            if (needed_[i] == 0) Require(tally[i] == 0, "a letter the square does not use was taken");
            if (!gaveUp_) Require(tally[i] >= needed_[i], "a letter of the square fell below its number to use");
        }
    }

    RecordingPlatform platform_;
    CheckedRandom random_;
    lexigrid::TDic dic_;
    TPuzzle puzzle_;
    std::vector<std::string> labels_;
    std::vector<std::string> given_{4};  // row 0 as shown: empty until the first New Puzzle
    std::vector<std::string> table_;  // the letters table of the last square built, or as it opens
    LetterTally needed_{};
    bool built_ = false;
    bool gaveUp_ = false;
    bool usedRecounted_ = false;
    int newPuzzles_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    const std::uint8_t start = data[0];
    const std::uint8_t seed = data[1];
    std::size_t moves = data[2];
    std::size_t at = 3;
    if (size - at < 2 * moves) moves = (size - at) / 2;
    const std::uint8_t* move = data + at;
    at += 2 * moves;

    std::FILE* file = std::fopen(FilePath().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data + at, 1, size - at, file);
    std::fclose(file);

    {
        Game game(start, seed, FilePath());
        // Each search may take its 10000 attempts: a few per input keep runs short.
        for (std::size_t i = 0; i < moves; ++i)
            if (move[2 * i] != 3 || game.NewPuzzles() < 4) game.Move(move[2 * i], move[2 * i + 1]);
    }
    std::remove(FilePath().c_str());
    return 0;
}
