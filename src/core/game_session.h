#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "candidate_words.h"
#include "game_state.h"
#include "move_text.h"
#include "platform.h"
#include "puzzle_id.h"
#include "random_source.h"
#include "udict.h"

namespace lexigrid {

struct CellAt {
    int col = 0;
    int row = 0;
    bool operator==(const CellAt&) const = default;
};

// The actions the state allows now, for the front ends' controls.
struct Possible {
    bool giveUp = false;
    bool undo = false;
    bool redo = false;
    bool operator==(const Possible&) const = default;
};

// What one call did, for a front end to show: nothing of it is drawn here.
struct Outcome {
    bool changed = false;   // the state changed
    bool resized = false;   // the grid's side or the letters table's columns changed: draw both anew
    std::vector<CellAt> cells;       // puzzle cells whose letter changed
    std::vector<int> letterColumns;  // letters-table columns (1 for the first letter) whose counts changed
    std::vector<std::string> messages;  // modal messages, in order
    int beeps = 0;
    std::string spoken;   // what a screen reader is told; "" for nothing
    std::string summary;  // replaces the instructions' last line when not empty
    Possible possible;
};

// One game as every front end plays it: the word list, the puzzle, the
// random source and the history of moves since the last New Puzzle. Each
// player action is one call that returns what happened; an action the
// state does not allow is refused, whatever the controls show.
class GameSession {
public:
    // The word list, as the window loads it: a missing file is reported
    // through `platform`; an input/output error is raised (InOutError) and
    // leaves the letters table unlabelled.
    void LoadFile(const std::string& fileName, Platform& platform);
    void LoadStream(int fd, const std::string& name, Platform& platform);
    // The same from the list's bytes, as the page has them.
    void LoadBytes(std::string bytes, const std::string& name, Platform& platform);
    const TDic& Dic() const { return dic_; }
    std::uint32_t ListFingerprint() const { return fingerprint_; }

    void Seed(std::uint64_t seed) { random_.Seed(seed); }
    void SeedFromClock() { random_.SeedFromClock(); }

    // `size` 4 gives 4 x 4, any other 5 x 5, as the word size choice does.
    Outcome NewPuzzle(int size);
    // The puzzle of an ID, as a New Puzzle; a malformed ID or one of another
    // word list is a message, and nothing changes.
    Outcome OpenId(std::string_view text);
    // A character (a byte) typed with the current cell at (col, row).
    Outcome Key(char key, int col, int row);
    Outcome Restart();
    Outcome GiveUp();
    Outcome Undo();
    Outcome Redo();
    Outcome Play(const Move& move);

    // The word size chosen (4 or 5), kept with the game.
    void ChooseSize(int size) { chosenSize_ = size == 4 ? 4 : 5; }
    int ChosenSize() const { return chosenSize_; }

    const GameState& State() const { return state_; }
    const CandidateWords& Candidates() const { return candidates_; }
    // The current puzzle's ID; empty before the first square.
    std::optional<PuzzleId> Id() const { return id_; }
    std::string IdText() const;
    // The puzzle's ID and the moves that are now in effect ("" before the
    // first square).
    std::string GameText() const;
    Possible Allowed() const;
    // Everything a front end shows, as after a change of size.
    Outcome Everything() const;

    // The game and its history as text lines, and back; a text that is not
    // a whole game of this word list gives a fresh game and false.
    std::string SaveText() const;
    bool Restore(std::string_view text);

private:
    struct Step {
        Move move;
        GameState before;
    };
    Outcome Build(const PuzzleId& id);
    // Applies a move to the state; `effect` gets its messages and beeps.
    bool Apply(const Move& move, Outcome& effect);
    Outcome Record(const Move& move);
    Outcome Finish(const GameState& before, Outcome outcome) const;
    void Fresh();

    TDic dic_;
    std::uint32_t fingerprint_ = 0;
    SeededRandom random_;
    CandidateWords candidates_;
    GameState state_;
    std::optional<PuzzleId> id_;
    std::vector<Step> steps_;
    std::size_t at_ = 0;  // steps_[0, at_) are in effect, the rest can be redone
    int chosenSize_ = 4;
};

}  // namespace lexigrid
