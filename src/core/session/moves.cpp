// The moves of a puzzle and their history: each move the rules take is
// kept, and Undo plays the moves still in effect again from the start.
#include "session/game_session.h"

#include "session/spoken.h"

namespace lexigrid {

// Letters placed by a key or a revealed word: the puzzle's clock starts
// with the first, and the one that completes a square of words solves it.
void GameSession::LettersPlaced(const KeyEffect& effect, Outcome& outcome)
{
    if (effect.message) outcome.messages.push_back(MessageOf(effect.message));
    PuzzleEntry* entry = Entry();
    if (!entry || replaying_) return;
    if (!entry->clock.firstLetterMs) outcome.kept = true;
    entry->clock.LetterPlaced(nowMs_());
    if (effect.message) Ended(PuzzleEnd::Solved, outcome);
}

bool GameSession::Apply(const Move& move, Outcome& outcome)
{
    const char before = State().Cell(move.col, move.row);
    const KeyEffect effect = puzzle_.Apply(move, candidates_);
    if (effect.refused) return false;
    switch (move.kind) {
    case Move::Kind::Key:
        if (!effect.changed) {
            ++outcome.beeps;
            return false;
        }
        outcome.spoken = SpokenKey(State(), move.col, move.row, before);
        LettersPlaced(effect, outcome);
        return true;
    case Move::Kind::Restart:
        outcome.spoken = SpokenRestart(State());
        return effect.changed;
    case Move::Kind::GiveUp:
        outcome.spoken = SpokenGiveUp(State());
        if (!replaying_) Ended(PuzzleEnd::GivenUp, outcome);
        return effect.changed;
    case Move::Kind::Reveal:
        if (!effect.changed) return false;
        outcome.spoken = SpokenReveal(State(), move.row);
        LettersPlaced(effect, outcome);
        return true;
    default: return false;
    }
}

// The first end of a puzzle is counted and timed; a later one (after Undo)
// changes nothing.
void GameSession::Ended(PuzzleEnd end, Outcome& outcome)
{
    PuzzleEntry* entry = Entry();
    if (!entry || entry->end != PuzzleEnd::None) return;
    entry->end = end;
    entry->clock.Ended(nowMs_());
    outcome.kept = true;
    outcome.ended = true;
}

Outcome GameSession::PlayStep(const Move& move)
{
    const GameState before = State();
    Outcome outcome;
    if (Apply(move, outcome) && id_) {
        // A new move drops what could be redone.
        steps_.resize(at_);
        steps_.push_back(PlayedMove::Of(move));
        ++at_;
    }
    return Finish(before, std::move(outcome));
}

Outcome GameSession::Key(char key, int col, int row) { return PlayStep(lexigrid::KeyMove(key, col, row)); }

Outcome GameSession::Restart() { return PlayStep({Move::Kind::Restart}); }

Outcome GameSession::GiveUp()
{
    // Once the puzzle has ended, the game's square never replaces the
    // player's: a give-up is refused, though Redo may still bring back one
    // that ended it.
    if (!Playing()) return Finish(State(), {});
    return PlayStep({Move::Kind::GiveUp});
}

Outcome GameSession::Undo()
{
    const GameState before = State();
    Outcome outcome;
    if (at_ > 0) {
        --at_;
        Rebuild();
        outcome.spoken = SpokenHistory(kUndone, State());
    }
    return Finish(before, std::move(outcome));
}

Outcome GameSession::Redo()
{
    const GameState before = State();
    Outcome outcome;
    if (at_ < steps_.size()) {
        // Played again, so that its message comes again too.
        Apply(steps_[at_++].ToMove(), outcome);
        outcome.spoken = SpokenHistory(kRedone, State());
    }
    return Finish(before, std::move(outcome));
}

void GameSession::Rebuild()
{
    // The moves in effect played again from the puzzle's start, as they
    // were played: each changed the game then, and does again.
    puzzle_.Again();
    for (std::size_t i = 0; i < at_; ++i) puzzle_.Apply(steps_[i].ToMove(), candidates_);
}

Outcome GameSession::Check()
{
    Outcome outcome;
    if (Playing()) {
        const GridCheck check = puzzle_.Check(candidates_);
        outcome.spoken = CheckSaid(check);
        outcome.finding = outcome.spoken;
        outcome.check = check;
        if (PuzzleEntry* entry = Entry()) {
            outcome.kept = !entry->helped;
            entry->helped = true;
        }
    }
    return Finish(State(), std::move(outcome));
}

Outcome GameSession::Hint(int col, int row)
{
    if (!Playing()) return Finish(State(), {});
    const auto hint = puzzle_.HintAt(col, row);
    if (!hint) {
        Outcome none;
        none.spoken = none.finding = kHintNone;
        return Finish(State(), std::move(none));
    }
    // Help before the key, so that a hint that solves the square is a solve with help.
    PuzzleEntry* entry = Entry();
    const bool helped = entry && entry->helped;
    if (entry) entry->helped = true;
    Outcome outcome = PlayStep(lexigrid::KeyMove(hint->letter, hint->col, hint->row));
    if (!outcome.changed) {
        if (entry) entry->helped = helped;
        return outcome;
    }
    outcome.kept = outcome.save = true;
    outcome.hinted = CellAt{hint->col, hint->row};
    if (!outcome.spoken.empty()) outcome.spoken = HintSaid(outcome.spoken);
    return outcome;
}

Outcome GameSession::Reveal(int col, int row)
{
    if (!Playing()) return Finish(State(), {});
    if (!puzzle_.MayFill(col, row)) {
        const auto hint = puzzle_.HintAt(col, row);
        if (!hint) return Finish(State(), {});
        col = hint->col;
        row = hint->row;
    }
    // Help before the letters, as a hint's: a word that solves the square is a solve with help.
    PuzzleEntry* entry = Entry();
    const bool helped = entry && entry->helped;
    if (entry) entry->helped = true;
    Move reveal{Move::Kind::Reveal};
    reveal.col = col;
    reveal.row = row;
    Outcome outcome = PlayStep(reveal);
    if (!outcome.changed) {
        // The row was right already: nothing happened, and no help was taken.
        if (entry) entry->helped = helped;
        return outcome;
    }
    outcome.kept = outcome.save = true;
    return outcome;
}

Outcome GameSession::Finish(const GameState& before, Outcome outcome)
{
    outcome.changed = !(State() == before);
    outcome.resized = State().wordSize != before.wordSize || State().letters.size() != before.letters.size();
    if (!outcome.resized) {
        for (int r = 0; r < State().wordSize; ++r)
            for (int c = 0; c < State().wordSize; ++c)
                if (State().Cell(c, r) != before.Cell(c, r)) outcome.cells.push_back({c, r});
        for (std::size_t i = 0; i < State().letters.size(); ++i)
            if (!(State().letters[i] == before.letters[i])) outcome.letterColumns.push_back(static_cast<int>(i) + 1);
    }
    if (outcome.changed && !replaying_) lastChangeMs_ = nowMs_();
    outcome.save = outcome.save || outcome.changed || outcome.kept;
    return outcome;
}

std::string GameSession::GameText() const
{
    if (!id_) return {};
    std::string out = IdText();
    for (std::size_t i = 0; i < at_; ++i) out.append(" ").append(MoveText(steps_[i].ToMove()));
    return out;
}

}  // namespace lexigrid
