#pragma once

#include <string>
#include <vector>

#include "words/candidate_words.h"
#include "session/game_texts.h"
#include "game/letter_tally.h"
#include "squares/square_search.h"

namespace lexigrid {

// A cell never written holds this; a written one holds ' ' or 'A' to 'Z'.
inline constexpr char kNeverWritten = '\0';
// A count of the letters table with no number shown.
inline constexpr int kNoCount = -1;

// A cell's or a count's text as shown: "" for one never written or missing.
inline std::string CellText(char cell) { return cell == kNeverWritten ? std::string() : std::string(1, cell); }
inline std::string CountText(int count) { return count == kNoCount ? std::string() : std::to_string(count); }

// One column of the letters table after its labels: the letter ('\0' for
// none), how many cells need it and how many held it when last counted.
struct LetterColumn {
    char letter = kNeverWritten;
    int needed = kNoCount;
    int used = kNoCount;
    bool operator==(const LetterColumn&) const = default;
};

// Everything the player sees of a game, as plain values; the front ends
// make the grids' texts from it.
struct GameState {
    int wordSize = 4;
    // Row by row, wordSize x wordSize; (col, row) as the puzzle grid counts.
    std::vector<char> cells = std::vector<char>(16, kNeverWritten);
    // The letters table's columns after the labels; four blank ones at start.
    std::vector<LetterColumn> letters = std::vector<LetterColumn>(4);
    bool labelled = false;  // the table's row labels are written
    bool hasSquare = false; // the last New Puzzle found a square
    Square solution;
    LetterTally tally{};

    char Cell(int col, int row) const
    {
        return Inside(col, row) ? cells[static_cast<std::size_t>(row * wordSize + col)] : kNeverWritten;
    }
    void SetCell(int col, int row, char letter)
    {
        if (Inside(col, row)) cells[static_cast<std::size_t>(row * wordSize + col)] = letter;
    }
    bool Inside(int col, int row) const { return col >= 0 && row >= 0 && col < wordSize && row < wordSize; }
    bool operator==(const GameState&) const = default;
};

// What a key did to the state.
struct KeyEffect {
    bool refused = false;  // ignored silently: no sound, no change
    bool changed = false;  // a cell changed; otherwise the key beeps
    const char* message = nullptr;  // the square's message, if it is solved
};

// The rules of play on a state. Each keeps the original game's behaviour,
// its oddities included, which are named where they are kept.
namespace rules {

// New Puzzle that found `square` (candidates already collected).
void StartPuzzle(GameState& state, const Square& square);
// New Puzzle that found no square of `wordSize`: a blank grid of the new
// size, every cell a space; the letters table and the tally keep the last
// square's values.
void BlankPuzzle(GameState& state, int wordSize);
// A character typed with the current cell at (col, row).
KeyEffect Key(GameState& state, char key, int col, int row, const CandidateWords& candidates);
void Restart(GameState& state);
// Needs a square: the caller refuses it otherwise.
void GiveUp(GameState& state);
// The square's word of `row` (1 to the side less 1) into that row, and so
// into its column: each cell that does not hold its letter gets it, typed
// as a key. Refused without a square or outside the player's rows; a
// message as the last key that changed a cell gives it.
KeyEffect RevealRow(GameState& state, int row, const CandidateWords& candidates);

// The character as the rules read it: A to Z and a to z as a to z, the
// space, NUL, Backspace and Delete as a space; anything else as itself.
unsigned char Fold(char key);

}  // namespace rules
}  // namespace lexigrid
