#include "game/game_state.h"

namespace lexigrid::rules {
namespace {

std::int32_t& Count(GameState& state, unsigned char letter)
{
    return state.tally[static_cast<std::size_t>(LetterSlot(letter))];
}

// The letter of a cell folded: a never-written cell reads as a space.
unsigned char CellLetter(const GameState& state, int col, int row)
{
    const char cell = state.Cell(col, row);
    return cell == kNeverWritten ? ' ' : static_cast<unsigned char>(cell | 0x20);
}

void WriteBoth(GameState& state, int col, int row, char letter)
{
    state.SetCell(col, row, letter);
    state.SetCell(row, col, letter);
}

// Recounts every column's "Used:" number from the player's cells, and says
// whether every column's two numbers agree. A blank column never agrees.
bool RecountUsed(GameState& state)
{
    bool complete = true;
    for (LetterColumn& column : state.letters) {
        int used = 0;
        for (int x = 1; x < state.wordSize; ++x)
            for (int y = 1; y < state.wordSize; ++y)
                if (column.letter != kNeverWritten && state.Cell(x, y) == column.letter) ++used;
        column.used = used;
        if (column.used != column.needed) complete = false;
    }
    return complete;
}

const char* CheckSquare(const GameState& state, const CandidateWords& candidates)
{
    const int size = state.wordSize;
    for (int i = 1; i < size; ++i) {
        std::string word;
        for (int j = 0; j < size; ++j) word += state.Cell(i, j) == kNeverWritten ? ' ' : state.Cell(i, j);
        if (!candidates.Contains(word)) return nullptr;
    }
    for (int i = 1; i < size; ++i)
        for (int j = 1; j < size; ++j) {
            const std::string& row = state.solution[static_cast<std::size_t>(i)];
            if (static_cast<std::size_t>(j) >= row.size() ||
                CellLetter(state, i, j) != static_cast<unsigned char>(row[static_cast<std::size_t>(j)]))
                return kSolvedOther;
        }
    return kSolvedBuilt;
}

}  // namespace

unsigned char Fold(char key)
{
    const auto code = static_cast<unsigned char>(key);
    // Backspace and Delete empty a cell as a space does.
    if (code == 8 || code == 127) return ' ';
    return code | 0x20;  // NUL folds to a space, as in the original
}

void StartPuzzle(GameState& state, const Square& square)
{
    const int size = static_cast<int>(square.size());
    state.wordSize = size;
    state.cells.assign(static_cast<std::size_t>(size * size), ' ');
    state.solution = square;
    state.hasSquare = true;
    state.tally = CountLetters(square);
    for (int i = 0; i < size; ++i) {
        state.SetCell(i, 0, Upper(square[static_cast<std::size_t>(i)][0]));
        state.SetCell(0, i, Upper(square[0][static_cast<std::size_t>(i)]));
    }
    state.letters.clear();
    for (int i = 0; i < 26; ++i) {
        const std::int32_t count = state.tally[static_cast<std::size_t>(i)];
        if (count > 0) state.letters.push_back({static_cast<char>('A' + i), count, 0});
    }
}

void BlankPuzzle(GameState& state, int wordSize)
{
    state.wordSize = wordSize;
    state.cells.assign(static_cast<std::size_t>(wordSize * wordSize), ' ');
    state.hasSquare = false;
    // Kept from the original: the tally and the letters table stay those of
    // the last square, so its letters are still taken, though no message can
    // come (every column word now begins with a space).
}

KeyEffect Key(GameState& state, char key, int col, int row, const CandidateWords& candidates)
{
    const unsigned char k = Fold(key);
    if (k != ' ' && !IsLetter(k)) return {true};
    if (k != ' ' && Count(state, k) == 0) return {true};
    if (col <= 0 || row <= 0 || !state.Inside(col, row)) return {true};

    const bool diagonal = col == row;
    const int cells = diagonal ? 1 : 2;
    const unsigned char old = CellLetter(state, col, row);
    KeyEffect effect;
    // Kept from the original: a letter is emptied only while its count
    // allows, which after I give up can run a letter's count down to 0.
    if (old != ' ' && IsLetter(old) && Count(state, old) > cells - 1) {
        Count(state, old) -= cells;
        WriteBoth(state, col, row, ' ');
        effect.changed = true;
    }
    // Written whether or not the old letter could be emptied; the letter a
    // cell already shows empties it and is not written again.
    if (k != ' ' && k != old) {
        Count(state, k) += cells;
        WriteBoth(state, col, row, Upper(static_cast<char>(k)));
        effect.changed = true;
    }
    if (effect.changed && RecountUsed(state)) effect.message = CheckSquare(state, candidates);
    return effect;
}

KeyEffect RevealRow(GameState& state, int row, const CandidateWords& candidates)
{
    if (!state.hasSquare || row <= 0 || row >= state.wordSize) return {true};
    KeyEffect effect;
    for (int col = 1; col < state.wordSize; ++col) {
        // The cell (col, row) is letter `row` of word `col`.
        const std::string& word = state.solution[static_cast<std::size_t>(col)];
        if (static_cast<std::size_t>(row) >= word.size()) return {true};
        const char wanted = word[static_cast<std::size_t>(row)];
        // A letter typed where it already stands would empty the cell.
        if (CellLetter(state, col, row) == static_cast<unsigned char>(wanted)) continue;
        const KeyEffect key = Key(state, wanted, col, row, candidates);
        if (!key.changed) continue;
        effect.changed = true;
        effect.message = key.message;
    }
    return effect;
}

void Restart(GameState& state)
{
    // Kept from the original: the tally stays as it is.
    for (int c = 1; c < state.wordSize; ++c)
        for (int r = 1; r < state.wordSize; ++r) state.SetCell(c, r, ' ');
    for (LetterColumn& column : state.letters) column.used = 0;
}

void GiveUp(GameState& state)
{
    // Kept from the original: the tally and the "Used:" row stay as they
    // were, and row 0 and column 0 are written again with what they show.
    for (int c = 0; c < state.wordSize; ++c)
        for (int r = 0; r < state.wordSize; ++r)
            state.SetCell(c, r, Upper(state.solution[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]));
}

}  // namespace lexigrid::rules
