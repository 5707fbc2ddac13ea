#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_date.h"
#include "candidate_words.h"
#include "definitions.h"
#include "difficulty.h"
#include "game_state.h"
#include "grid_check.h"
#include "move_text.h"
#include "platform.h"
#include "played_squares.h"
#include "player_record.h"
#include "puzzle_id.h"
#include "random_source.h"
#include "saved_game.h"
#include "share_text.h"
#include "statistics.h"
#include "udict.h"
#include "unplayed_draw.h"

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
    bool help = false;   // Check and Hint: there is a square
    bool share = false;  // Share result: the puzzle has ended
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
    bool kept = false;  // what the player keeps changed (statistics, squares played, help)
    bool save = false;  // the game or what the player keeps changed: store it (GameSession::Store)
    // A line for the player about keeping the game, shown until the next
    // one replaces it; "" takes it away. Nothing: leave it as it is.
    std::optional<std::string> notice;
    std::optional<GridCheck> check;  // Check's finding, for the front end to mark
    std::optional<CellAt> hinted;    // the cell a hint filled, the new current cell
    // The puzzle has just ended ("Solved" or I give up): its words with their
    // meanings (Meanings) are to be shown.
    bool ended = false;
};

// What a front end found where the game is kept, for the session to read:
// nothing yet, the text (at most kLongestSave bytes), or why not.
struct KeptText {
    enum class Kind { Missing, Text, TooLarge, NotAFile, Unreadable };
    Kind kind = Kind::Missing;
    std::string text;
};

// One game as every front end plays it: the word list, the puzzle, the
// random source and the history of moves since the last New Puzzle. Each
// player action is one call that returns what happened; an action the
// state does not allow is refused, whatever the controls show.
class GameSession {
public:
    GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The word list, as the window loads it: a missing file is reported
    // through `platform`; an input/output error is raised (InOutError) and
    // leaves the letters table unlabelled.
    void LoadFile(const std::string& fileName, Platform& platform);
    // The same from the list's bytes, as the page has them.
    void LoadBytes(std::string bytes, const std::string& name, Platform& platform);
    const TDic& Dic() const { return dic_; }
    std::uint32_t ListFingerprint() const { return fingerprint_; }

    void Seed(std::uint64_t seed) { random_.Seed(seed); }
    void SeedFromClock() { random_.SeedFromClock(); }

    // `size` 4 gives 4 x 4, any other 5 x 5, as the word size choice does.
    Outcome NewPuzzle(int size);
    // The puzzle of an ID, as a New Puzzle; a malformed ID, one of another
    // word list or of a later version, or one that names no square is a
    // message, and nothing changes. A puzzle played before and kept comes
    // back as it was left; the one open stays as it is.
    Outcome OpenId(std::string_view text);
    // A character (a byte) typed with the current cell at (col, row).
    Outcome Key(char key, int col, int row);
    Outcome Restart();
    Outcome GiveUp();
    Outcome Undo();
    Outcome Redo();
    // The square of `date` (the player's local date) for the chosen size;
    // back to it as it was left when it was played before.
    Outcome Today(const CalendarDate& date);
    // Marks the complete rows that are no words and the letters placed too
    // often; counts as help.
    Outcome Check();
    // The square's letter in the current cell (col, row), or in the first
    // empty one, typed as a key (so its mirror fills and Undo takes it
    // back); counts as help.
    Outcome Hint(int col, int row);
    Outcome Play(const Move& move);

    // The clock and the calendar of the player (wall-clock milliseconds, so
    // that a game kept between runs keeps its time; the local date).
    void SetClock(std::function<std::int64_t()> nowMs, std::function<CalendarDate()> today);
    // The words' familiarity and meanings; LoadFile reads them from
    // Frequencies.txt and General.def beside the list, none when missing.
    void SetFrequencies(WordFrequencies frequencies) { frequencies_ = std::move(frequencies); }
    void SetDefinitions(Definitions definitions) { definitions_ = std::move(definitions); }
    // The definitions, read from the file beside the list when first asked for.
    const Definitions& KnownDefinitions() const;

    // "Today's square, 2026-12-25" while that day's square is played, else "".
    std::string TodaysSquareLabel() const;
    std::optional<Difficulty> PuzzleDifficulty() const { return state_.hasSquare ? difficulty_ : std::nullopt; }
    // "Easy", "Medium", "Hard", or "" without frequencies.
    std::string DifficultyName() const;
    // The status line after `outcome`: today's square and the difficulty,
    // then what Check found ("Today's square, 2026-12-25, Easy. ...").
    std::string StatusLine(const Outcome& outcome) const;
    // What a screen reader is told of `outcome`: what changed, and when the
    // puzzle has just ended, what its words mean.
    std::string Said(const Outcome& outcome) const;
    // Once the puzzle has ended: the text to share, without the answer; "" before.
    std::string ShareResult() const;
    // Once the puzzle has ended, each word of the square with its meaning
    // ("rests: rest, ..."), or alone when it has none; nothing without
    // definitions.
    std::vector<std::string> Meanings() const;
    Statistics Stats() const { return record_.Stats(); }
    std::vector<StatisticsRow> StatisticsRows() const;
    // Front ends ask first (kResetStatisticsQuestion).
    Outcome ResetStatistics();
    const PlayedSquares& Played() const { return record_.Played(); }
    const PlayerRecord& Record() const { return record_; }

    // The word size chosen (4 or 5), kept with the game.
    Outcome ChooseSize(int size);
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

    // Keeping the game between runs (the format: saved_game.h). At start,
    // what was kept: the record, and the game played last comes back with
    // its history. A save of a later version, one too large, or anything
    // but a file is not read, and Store then leaves it as it is; the
    // outcome's notice says so.
    Outcome Resume(const KeptText& kept);
    // Writes the game through `write` (whole or not at all: false when the
    // old copy stays), after taking in what `kept`, read just before under
    // the front end's lock, holds that this session lacks: other windows'
    // and tabs' plays are never lost. A failure is told once (the notice)
    // and the next Store tries again.
    Outcome Store(const KeptText& kept, const std::function<bool(const std::string&)>& write);
    // Takes in another window's or tab's record, writing nothing.
    Outcome Merge(const KeptText& kept);
    // The game and what the player keeps as text, and back (as Resume,
    // true when a game came back).
    std::string SaveText() const;
    bool Restore(std::string_view text);

private:
    struct Step {
        Move move;
        GameState before;
    };
    // Goes to the puzzle of `id`: back to it when it is open or kept, else a
    // fresh start; `day` when it is that day's square.
    Outcome Open(const PuzzleId& id, std::optional<CalendarDate> day);
    Outcome Start(const GameState& before, const std::optional<PuzzleId>& id, const Square& square,
                  std::optional<CalendarDate> day);
    bool SquareOf(const PuzzleId& id, Square& square);
    // The current puzzle's record; null without a square.
    PuzzleEntry* Entry();
    const PuzzleEntry* Entry() const;
    void MarkDay(std::optional<CalendarDate> day, Outcome& outcome);
    void Candidates(int size);
    // Applies a move to the state; `effect` gets its messages and beeps.
    bool Apply(const Move& move, Outcome& effect);
    void Ended(PuzzleEnd end, Outcome& outcome);
    Outcome Record(const Move& move);
    Outcome Finish(const GameState& before, Outcome outcome);
    // No puzzle, as before the first.
    void ClearGame();
    // The current game among the kept ones, before another takes its place.
    void Keep();
    KeptGame CurrentGame() const;
    // Plays a kept game again up to where it stood, counting nothing; false
    // when it is not a whole game of this list.
    bool Replay(const KeptGame& game);
    SavedGame Saved() const;
    // Another window's or tab's records and kept games, the current game left as it is.
    void TakeIn(const SavedGame& saved);
    // Why the kept text must be left as it is; nothing when it can be read.
    std::optional<std::string> Refusal(const KeptText& kept) const;
    void Notice(const std::string& notice, Outcome& outcome);
    void ListChanged();
    void LoadBeside(const std::string& fileName);
    PlayerGrid Grid() const;

    TDic dic_;
    std::uint32_t fingerprint_ = 0;
    SeededRandom random_;
    CandidateWords candidates_;
    int candidatesSize_ = 0;  // the size candidates_ and draw_ are for; 0 for none
    std::unique_ptr<UnplayedDraw> draw_;  // reads candidates_
    GameState state_;
    std::optional<PuzzleId> id_;
    std::vector<Step> steps_;
    std::size_t at_ = 0;  // steps_[0, at_) are in effect, the rest can be redone
    int chosenSize_ = 4;
    std::optional<Difficulty> difficulty_;
    bool replaying_ = false;  // restoring a saved game: nothing is counted again
    std::int64_t lastChangeMs_ = 0;  // when the current game last changed
    std::vector<std::string> gameUnknown_;  // its fields of a later version, kept
    PlayerRecord record_;
    std::map<std::string, KeptGame> games_;  // the kept games but the current one, by ID
    std::vector<std::string> unknown_;       // lines of the kept text this session does not read
    std::string notice_;                     // the notice last given
    std::string lastStored_;                 // the text last read or written where the game is kept
    WordFrequencies frequencies_;
    // Read when a puzzle first ends, not at start-up: most of a session never needs them.
    mutable std::optional<Definitions> definitions_;
    std::string definitionsFile_;
    std::function<std::int64_t()> nowMs_;
    std::function<CalendarDate()> today_;
};

}  // namespace lexigrid
