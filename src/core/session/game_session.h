#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "squares/calendar_date.h"
#include "words/candidate_words.h"
#include "squares/daily_schedule.h"
#include "words/definitions.h"
#include "words/difficulty.h"
#include "game/game_state.h"
#include "game/grid_check.h"
#include "game/grid_texts.h"
#include "game/move_text.h"
#include "game/puzzle.h"
#include "words/platform.h"
#include "squares/played_squares.h"
#include "records/player_record.h"
#include "session/actions.h"
#include "session/history.h"
#include "session/outcome.h"
#include "session/puzzle_id.h"
#include "squares/random_source.h"
#include "session/saved_game.h"
#include "session/share_text.h"
#include "records/totals.h"
#include "words/udict.h"
#include "squares/unplayed_draw.h"

namespace lexigrid {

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
// state does not allow is refused, whatever the controls show. Made in
// parts: acting and the list (game_session.cpp), which puzzle is played
// (puzzles.cpp), the moves and their history (moves.cpp), keeping and
// saving (keeping.cpp), what is shown and said (shown.cpp).
class GameSession {
public:
    GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The word list, as the window loads it: the outcome draws everything,
    // and its message tells of a missing file or an input/output error
    // (which leaves the letters table unlabelled).
    Outcome LoadFile(const std::string& fileName);
    // The same from the list's bytes, as the page has them.
    Outcome LoadBytes(std::string bytes, const std::string& name);
    const TDic& Dic() const { return dic_; }
    std::uint32_t ListFingerprint() const { return fingerprint_; }

    void Seed(std::uint64_t seed) { random_.Seed(seed); }
    void SeedFromClock() { random_.SeedFromClock(); }

    // The one way to act: a move (game/move_text.h) and all that a front
    // end then shows and says. A text that is no move changes nothing.
    Outcome Act(const Move& move);
    Outcome Act(std::string_view moveText);

    // What a front end draws, made here once: the puzzle grid's and the
    // letters table's cell texts, the cells the player may type into, and
    // the empty ones in reading order (rules::FirstEmpty, NextEmpty).
    GridTexts LettergridTexts() const { return puzzle_.LettergridTexts(); }
    GridTexts StatsGridTexts() const { return puzzle_.StatsGridTexts(); }
    bool MayFill(int col, int row) const { return puzzle_.MayFill(col, row); }
    std::optional<CellAt> FirstEmpty() const { return puzzle_.FirstEmpty(); }
    std::optional<CellAt> NextEmpty(int col, int row) const { return puzzle_.NextEmpty(col, row); }
    // After a letter typed into an empty cell, Outcome::current is the next
    // empty cell (the page asks for it: letters typed in a row fill cells in
    // a row); off, the current cell stays where the letter went.
    void SetAdvanceAfterLetter(bool advance) { advanceAfterLetter_ = advance; }

    // The clock and the calendar of the player (wall-clock milliseconds, so
    // that a game kept between runs keeps its time; the local date).
    void SetClock(std::function<std::int64_t()> nowMs, std::function<CalendarDate()> today);
    // The words' familiarity and meanings; LoadFile reads them from
    // Frequencies.txt and General.def beside the list, none when missing.
    void SetFrequencies(WordFrequencies frequencies) { frequencies_ = std::move(frequencies); }
    void SetDefinitions(Definitions definitions) { definitions_ = std::move(definitions); }
    // The definitions, read from the file beside the list when first asked for.
    const Definitions& KnownDefinitions() const;
    // The days' schedule (LoadFile reads Schedule.txt beside the list at the
    // first Today's square); none, or one of another list, gives the
    // shuffle's squares. Unreachable: the page could not fetch it, and
    // Today's square says so rather than give another square than the
    // window's.
    void SetSchedule(std::optional<DailySchedule> schedule)
    {
        schedule_ = std::move(schedule);
        scheduleUnreachable_ = false;
    }
    void ScheduleUnreachable() { scheduleUnreachable_ = true; }
    const DailySchedule* KnownSchedule() const;

    // "Today's square, 2026-12-25" while that day's square is played, else "".
    std::string TodaysSquareLabel() const;
    std::optional<Difficulty> PuzzleDifficulty() const { return State().hasSquare ? difficulty_ : std::nullopt; }
    // "Easy", "Medium", "Hard", or "" without frequencies.
    std::string DifficultyName() const;
    // The status line after `outcome`: today's square and the difficulty,
    // then what Check found or that no hint is left ("Today's square,
    // 2026-12-25, Easy. ...").
    std::string StatusLine(const Outcome& outcome) const;
    // What a screen reader is told of `outcome`: what changed, and when the
    // puzzle has just ended, what its words mean.
    std::string Said(const Outcome& outcome) const;
    // Once the puzzle has ended: the text to share, without the answer,
    // ending with what opens the same puzzle: `address` (the page's, without
    // a fragment) + "#" + its ID, or its ID without one; "" before.
    std::string ShareResult(std::string_view address = {}) const;
    // The game out of sight or back (another tab, the window minimized or
    // closed): the puzzle's time stops meanwhile, and a game kept while out
    // of sight counts none of the time until it is seen again. True when
    // what is kept changed.
    bool SetHidden(bool hidden);
    // Once the puzzle has ended, each word of the player's grid with its
    // meaning ("rests (rest): ..."), or alone when it has none, in row order,
    // once each: the words of another valid square when the player filled
    // one; nothing while a cell is empty, nor without definitions.
    std::vector<std::string> Meanings() const;
    PlayTotals Totals() const { return record_.Totals(); }
    std::vector<TotalsRow> TotalsRows() const;
    // Front ends ask first (kResetStatisticsQuestion).
    Outcome ResetStatistics();
    const PlayedSquares& Played() const { return record_.Played(); }
    const PlayerRecord& Record() const { return record_; }

    // The word size chosen (4 or 5), kept with the game.
    Outcome ChooseSize(int size);
    int ChosenSize() const { return chosenSize_; }

    const GameState& State() const { return puzzle_.State(); }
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
    // The moves one by one, as Act plays them.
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
    // The square of `date` (the player's local date) for the chosen size:
    // the schedule's (TodaysSquareIndex), named by its number; back to it
    // as it was left when it was played before.
    Outcome Today(const CalendarDate& date);
    // Marks the complete rows that are no words and the letters placed too
    // often; counts as help.
    Outcome Check();
    // The square's letter in the current cell (col, row), or in the first
    // empty one, typed as a key (so its mirror fills and Undo takes it
    // back); counts as help.
    Outcome Hint(int col, int row);
    // The list's load as the word list itself reports it: a missing file
    // through `platform`; an input/output error raised (InOutError).
    void LoadFile(const std::string& fileName, Platform& platform);
    void LoadBytes(std::string bytes, const std::string& name, Platform& platform);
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
    void LettersPlaced(const KeyEffect& effect, Outcome& outcome);
    void Ended(PuzzleEnd end, Outcome& outcome);
    // The puzzle has ended ("Solved" or I give up), for good: no more giving
    // up, checking or hints.
    bool HasEnded() const;
    // A puzzle on the board that has not ended: giving up, Check, hints and
    // revealing a word are possible.
    bool Playing() const;
    // The square's word through the current cell (col, row), or through the
    // cell a hint would fill when that is none of the player's; counts as
    // help, and is one step of the history.
    Outcome Reveal(int col, int row);
    // A key move, and where the current cell goes after it (a character
    // beyond a byte is refused by the puzzle, as any refused key is).
    Outcome TypeKey(const Move& move);
    // The outcome made whole: what is said and shown of it, from the state
    // it left; `meanings` were shown before the action.
    Outcome Whole(Outcome outcome, const std::vector<std::string>& meanings) const;
    // All a front end draws, not yet whole.
    Outcome Drawn() const;
    // A list's load through `load`, its messages and error in the outcome.
    template <class Load>
    Outcome Loaded(Load&& load);
    Outcome PlayStep(const Move& move);
    // The state of the moves in effect, made again from the puzzle's start.
    void Rebuild();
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

    TDic dic_;
    std::uint32_t fingerprint_ = 0;
    SeededRandom random_;
    CandidateWords candidates_;
    int candidatesSize_ = 0;  // the size candidates_ and draw_ are for; 0 for none
    std::unique_ptr<UnplayedDraw> draw_;  // reads candidates_
    Puzzle puzzle_;
    std::optional<PuzzleId> id_;
    // The history: the moves since the puzzle's start; steps_[0, at_) are in
    // effect, the rest can be redone.
    std::vector<PlayedMove> steps_;
    std::size_t at_ = 0;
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
    mutable std::optional<std::optional<DailySchedule>> schedule_;  // read once: a schedule, or none
    bool scheduleUnreachable_ = false;
    bool advanceAfterLetter_ = false;
    std::string scheduleFile_;
    std::function<std::int64_t()> nowMs_;
    std::function<CalendarDate()> today_;
};

}  // namespace lexigrid
