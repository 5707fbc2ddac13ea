#include "session/spoken.h"

#include <string_view>

namespace lexigrid {
namespace {

bool Blank(char cell) { return cell == kNeverWritten || cell == ' '; }
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// "row 2 column 3", the way a cell is said to a listener.
std::string Place(int col, int row)
{
    return "row " + std::to_string(row + 1) + " column " + std::to_string(col + 1);
}

// "R 2 of 3" from the letters table; empty for a letter it does not list.
std::string Count(const GameState& state, char letter)
{
    for (const LetterColumn& column : state.letters)
        if (column.letter == letter)
            return std::string(1, letter) + " " + CountText(column.used) + " of " + CountText(column.needed);
    return {};
}

// The letters of row 0 one by one, "C A R D"; empty while they are blank.
std::string GivenWord(const GameState& state)
{
    std::string out;
    for (int c = 0; c < state.wordSize; ++c) {
        if (Blank(state.Cell(c, 0))) return {};
        if (!out.empty()) out += ' ';
        out += state.Cell(c, 0);
    }
    return out;
}

// "A 3, E 2, R 3, T 1": each letter to place and its number to use.
std::string LettersToPlace(const GameState& state)
{
    std::string out;
    for (const LetterColumn& column : state.letters) {
        if (column.letter == kNeverWritten) continue;
        if (!out.empty()) out += ", ";
        out += std::string(1, column.letter) + " " + CountText(column.needed);
    }
    return out;
}

// "card, area, rear, dart": the grid's rows, a blank cell as a space.
std::string Rows(const GameState& state)
{
    std::string out;
    for (int r = 0; r < state.wordSize; ++r) {
        std::string word;
        for (int c = 0; c < state.wordSize; ++c) {
            const char cell = state.Cell(c, r);
            word += Blank(cell) ? ' ' : static_cast<char>(cell | 0x20);
        }
        out += r ? ", " : " ";
        out += word;
    }
    return out;
}

}  // namespace

std::string SpokenCell(int col, int row, const std::string& text)
{
    std::string content = Blank(text) ? "empty" : text;
    constexpr std::string_view arrow = " -->";
    if (content.size() > arrow.size() && content.ends_with(arrow)) content.resize(content.size() - arrow.size());
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1) + ", " + content;
}

std::string SpokenKey(const GameState& state, int col, int row, char before)
{
    const char after = state.Cell(col, row);
    if (after == before) return {};
    std::string out = Blank(after) ? "empty" : std::string(1, after);
    out += ", " + Place(col, row);
    if (col != row) out += " and " + Place(row, col);
    for (const char letter : {after, before}) {
        if (Blank(letter)) continue;
        const std::string count = Count(state, letter);
        if (!count.empty()) out += "; " + count;
    }
    return out;
}

std::string SpokenNewPuzzle(const GameState& state)
{
    const int size = state.wordSize;
    std::string out = "New puzzle, " + std::to_string(size) + " by " + std::to_string(size) + ". Given word " +
                      GivenWord(state) + ".";
    const std::string letters = LettersToPlace(state);
    if (!letters.empty()) out += " Letters to place: " + letters + ".";
    return out;
}

std::string SpokenResumed(const GameState& state)
{
    const int size = state.wordSize;
    return "Your puzzle, " + std::to_string(size) + " by " + std::to_string(size) + ", as you left it. The grid:" +
           Rows(state) + ".";
}

std::string SpokenRestart(const GameState& state)
{
    const int size = state.wordSize;
    const std::string empty = std::to_string((size - 1) * (size - 1)) + " cells empty";
    const std::string given = GivenWord(state);
    if (given.empty()) return "Restarted, " + empty + ".";
    return "Restarted, given word " + given + ", " + empty + ".";
}

std::string SpokenReveal(const GameState& state, int row)
{
    std::string out = kRevealCaption;
    out += ':';
    for (int c = 0; c < state.wordSize; ++c) {
        out += ' ';
        out += state.Cell(c, row);
    }
    const std::string n = std::to_string(row + 1);
    out.append(", row ").append(n).append(" and column ").append(n);
    return out;
}

std::string SpokenGiveUp(const GameState& state) { return "The square:" + Rows(state) + "."; }

std::string SpokenHistory(const char* what, const GameState& state)
{
    return std::string(what) + ". The grid:" + Rows(state) + ".";
}

}  // namespace lexigrid
