// Keeping the game between runs: the kept games, the saved text, and
// taking in what other windows and tabs kept.
#include "session/game_session.h"

#include <algorithm>

namespace lexigrid {

std::string GameSession::IdText() const { return id_ ? lexigrid::IdText(*id_) : std::string(); }

KeptGame GameSession::CurrentGame() const
{
    KeptGame game;
    game.id = IdText();
    for (const PlayedMove& step : steps_) {
        if (!game.moves.empty()) game.moves += ' ';
        game.moves += MoveText(step.ToMove());
    }
    game.at = at_;
    game.changedMs = lastChangeMs_;
    game.unknown = gameUnknown_;
    return game;
}

void GameSession::Keep()
{
    if (!id_) return;
    // Its time stops while another puzzle is played.
    if (PuzzleEntry* entry = Entry()) entry->clock.Hidden(nowMs_());
    // A puzzle left untouched needs nothing kept: its ID makes it again.
    if (steps_.empty()) {
        games_.erase(IdText());
        return;
    }
    games_[IdText()] = CurrentGame();
    if (games_.size() < kKeptGames) return;
    // The game played longest ago makes room.
    const auto oldest = std::min_element(games_.begin(), games_.end(), [](const auto& a, const auto& b) {
        return a.second.changedMs < b.second.changedMs;
    });
    games_.erase(oldest);
}

SavedGame GameSession::Saved() const
{
    SavedGame saved;
    saved.size = chosenSize_;
    saved.record = record_;
    saved.games = games_;
    if (id_) saved.games[IdText()] = CurrentGame();
    saved.unknown = unknown_;
    return saved;
}

std::string GameSession::SaveText() const { return WriteSavedGame(Saved()); }

void GameSession::TakeIn(const SavedGame& saved)
{
    record_ = saved.record;
    games_ = saved.games;
    if (id_) games_.erase(IdText());
    unknown_ = saved.unknown;
}

void GameSession::ClearGame()
{
    puzzle_.Clear();
    id_.reset();
    steps_.clear();
    at_ = 0;
    difficulty_.reset();
    lastChangeMs_ = 0;
    gameUnknown_.clear();
}

bool GameSession::Replay(const KeptGame& game)
{
    const auto id = ParseId(game.id);
    const auto moves = ParseMoves(game.moves);
    Square square;
    if (!id || id->list != fingerprint_ || id->version > kIdVersion || !moves || game.at > moves->size() ||
        !SquareOf(*id, square))
        return false;
    // The moves are played again as they were, and nothing of them counted again.
    replaying_ = true;
    Start(State(), id, square, std::nullopt);
    bool whole = true;
    for (const Move& move : *moves) {
        // Only moves that changed the game are kept; any other is damage.
        const std::size_t before = steps_.size();
        if (move.kind != Move::Kind::Key && move.kind != Move::Kind::Restart && move.kind != Move::Kind::GiveUp &&
            move.kind != Move::Kind::Reveal)
            whole = false;
        else
            whole = (PlayStep(move), steps_.size() != before);
        if (!whole) break;
    }
    replaying_ = false;
    if (!whole) {
        ClearGame();
        return false;
    }
    // Where it stood: the moves after it can be redone.
    if (game.at != at_) {
        at_ = game.at;
        Rebuild();
    }
    lastChangeMs_ = game.changedMs;
    gameUnknown_ = game.unknown;
    return true;
}

std::optional<std::string> GameSession::Refusal(const KeptText& kept) const
{
    switch (kept.kind) {
    case KeptText::Kind::Missing: return std::nullopt;
    case KeptText::Kind::TooLarge: return SaveTooLarge(kLongestSave >> 20);
    case KeptText::Kind::NotAFile: return kSaveNotAFile;
    case KeptText::Kind::Unreadable: return kSaveUnreadable;
    case KeptText::Kind::Text: break;
    }
    if (kept.text.size() > kLongestSave) return SaveTooLarge(kLongestSave >> 20);
    if (const auto newer = NewerSaveVersion(kept.text)) return NewerSave(*newer);
    return std::nullopt;
}

void GameSession::Notice(const std::string& notice, Outcome& outcome)
{
    if (notice == notice_) return;
    notice_ = notice;
    outcome.notice = notice;
}

Outcome GameSession::Resume(const KeptText& kept)
{
    ClearGame();
    const auto refusal = Refusal(kept);
    if (!refusal && kept.kind == KeptText::Kind::Text) {
        lastStored_ = kept.text;
        const SavedGame saved = ReadSavedGame(kept.text);
        record_ = saved.record;
        games_ = saved.games;
        unknown_ = saved.unknown;
        if (saved.size != 0) chosenSize_ = saved.size;
        // The game played last comes back; one that does not play again
        // (of another list, or of moves a later version added) stays kept.
        std::vector<const KeptGame*> latest;
        for (const auto& [id, game] : saved.games) latest.push_back(&game);
        std::stable_sort(latest.begin(), latest.end(),
                         [](const KeptGame* a, const KeptGame* b) { return a->changedMs > b->changedMs; });
        for (const KeptGame* game : latest)
            if (Replay(*game)) {
                games_.erase(game->id);
                // Closed out of sight: the time until now was away too.
                if (PuzzleEntry* entry = Entry()) entry->clock.Shown(nowMs_());
                break;
            }
        if (saved.size != 0) chosenSize_ = saved.size;
    }
    Outcome outcome = Drawn();
    outcome.found = id_.has_value();
    outcome.current = FirstEmpty().value_or(CellAt{1, 1});
    Notice(refusal.value_or(""), outcome);
    return Whole(std::move(outcome), {});
}

Outcome GameSession::Store(const KeptText& kept, const std::function<bool(const std::string&)>& write)
{
    Outcome outcome = Finish(State(), {});
    outcome.save = false;
    const auto refusal = Refusal(kept);
    if (refusal) {
        Notice(*refusal, outcome);
        return Whole(std::move(outcome), Meanings());
    }
    // What this session wrote last needs no reading: it holds nothing new.
    const bool another = kept.kind == KeptText::Kind::Text && kept.text != lastStored_;
    const SavedGame saved = another ? MergedSave(ReadSavedGame(kept.text), Saved()) : Saved();
    if (another) TakeIn(saved);
    std::string text = WriteSavedGame(saved);
    // Never more than a later start would read back.
    if (text.size() > kLongestSave) {
        Notice(SaveTooLarge(kLongestSave >> 20), outcome);
        return Whole(std::move(outcome), Meanings());
    }
    const bool written = write(text);
    if (written) lastStored_ = std::move(text);
    const bool failedBefore = !notice_.empty() && notice_ != kSavedAgain;
    Notice(written ? (failedBefore ? kSavedAgain : "") : kSaveFailed, outcome);
    return Whole(std::move(outcome), Meanings());
}

Outcome GameSession::Merge(const KeptText& kept)
{
    Outcome outcome = Finish(State(), {});
    outcome.save = false;
    if (kept.kind == KeptText::Kind::Text && !Refusal(kept)) TakeIn(MergedSave(ReadSavedGame(kept.text), Saved()));
    return Whole(std::move(outcome), Meanings());
}

bool GameSession::Restore(std::string_view text)
{
    Resume({KeptText::Kind::Text, std::string(text)});
    return id_.has_value();
}

}  // namespace lexigrid
