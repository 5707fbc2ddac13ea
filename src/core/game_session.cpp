#include "game_session.h"

#include <sstream>

#include "spoken.h"

namespace lexigrid {
namespace {

constexpr const char* kSaveHeader = "lexigrid-game 1";

}  // namespace

void GameSession::LoadFile(const std::string& fileName, Platform& platform)
{
    state_.labelled = false;
    dic_.LoadDicFile(fileName, platform);
    fingerprint_ = lexigrid::ListFingerprint(dic_);
    state_.labelled = true;
}

void GameSession::LoadStream(int fd, const std::string& name, Platform& platform)
{
    state_.labelled = false;
    dic_.LoadDicStream(fd, name, platform);
    fingerprint_ = lexigrid::ListFingerprint(dic_);
    state_.labelled = true;
}

void GameSession::LoadBytes(std::string bytes, const std::string& name, Platform& platform)
{
    state_.labelled = false;
    dic_.LoadDicBytes(std::move(bytes), name, platform);
    fingerprint_ = lexigrid::ListFingerprint(dic_);
    state_.labelled = true;
}

Outcome GameSession::NewPuzzle(int size)
{
    size = size == 4 ? 4 : 5;
    chosenSize_ = size;
    // The seed is drawn from the session's generator, the square from a
    // generator of its own seeded with it: so the seed alone names the square.
    return Build({size, DrawSeed(random_), fingerprint_});
}

Outcome GameSession::OpenId(std::string_view text)
{
    Outcome refused;
    refused.possible = Allowed();
    const auto id = ParseId(text);
    if (!id) {
        refused.messages.push_back(MalformedId(std::string(text)));
        return refused;
    }
    if (id->list != fingerprint_) {
        refused.messages.push_back(kOtherListId);
        return refused;
    }
    chosenSize_ = id->size;
    return Build(*id);
}

Outcome GameSession::Build(const PuzzleId& id)
{
    const GameState before = state_;
    candidates_ = {};  // released before the new list is made, not after
    candidates_ = CollectCandidates(dic_, id.size);
    Square square(static_cast<std::size_t>(id.size));
    steps_.clear();
    at_ = 0;
    Outcome outcome;
    if (!SearchSeeded(candidates_, id.seed, square)) {
        rules::BlankPuzzle(state_, id.size);
        id_.reset();
        outcome.messages.push_back(kNoSquareFound);
    } else {
        rules::StartPuzzle(state_, square);
        id_ = id;
        outcome.summary = SummaryLine(state_.tally);
        outcome.spoken = SpokenNewPuzzle(state_);
    }
    return Finish(before, std::move(outcome));
}

bool GameSession::Apply(const Move& move, Outcome& outcome)
{
    switch (move.kind) {
    case Move::Kind::Key: {
        const char before = state_.Cell(move.col, move.row);
        const KeyEffect effect = rules::Key(state_, move.key, move.col, move.row, candidates_);
        if (effect.refused) return false;
        if (!effect.changed) {
            ++outcome.beeps;
            return false;
        }
        outcome.spoken = SpokenKey(state_, move.col, move.row, before);
        if (effect.message) outcome.messages.push_back(effect.message);
        return true;
    }
    case Move::Kind::Restart: {
        const GameState before = state_;
        rules::Restart(state_);
        outcome.spoken = SpokenRestart(state_);
        return !(state_ == before);
    }
    case Move::Kind::GiveUp: {
        if (!state_.hasSquare) return false;  // refused: there is no square to show
        const GameState before = state_;
        rules::GiveUp(state_);
        outcome.spoken = SpokenGiveUp(state_);
        return !(state_ == before);
    }
    default: return false;
    }
}

Outcome GameSession::Record(const Move& move)
{
    const GameState before = state_;
    Outcome outcome;
    if (Apply(move, outcome) && id_) {
        // A new move drops what could be redone.
        steps_.resize(at_);
        steps_.push_back({move, before});
        ++at_;
    }
    return Finish(before, std::move(outcome));
}

Outcome GameSession::Key(char key, int col, int row) { return Record({Move::Kind::Key, key, col, row}); }
Outcome GameSession::Restart() { return Record({Move::Kind::Restart}); }
Outcome GameSession::GiveUp() { return Record({Move::Kind::GiveUp}); }

Outcome GameSession::Undo()
{
    const GameState before = state_;
    Outcome outcome;
    if (at_ > 0) {
        state_ = steps_[--at_].before;
        outcome.spoken = SpokenHistory(kUndone, state_);
    }
    return Finish(before, std::move(outcome));
}

Outcome GameSession::Redo()
{
    const GameState before = state_;
    Outcome outcome;
    if (at_ < steps_.size()) {
        // Played again, so that its message comes again too.
        Apply(steps_[at_++].move, outcome);
        outcome.spoken = SpokenHistory(kRedone, state_);
    }
    return Finish(before, std::move(outcome));
}

Outcome GameSession::Play(const Move& move)
{
    switch (move.kind) {
    case Move::Kind::Undo: return Undo();
    case Move::Kind::Redo: return Redo();
    case Move::Kind::NewPuzzle: return NewPuzzle(move.size);
    default: return Record(move);
    }
}

Outcome GameSession::Finish(const GameState& before, Outcome outcome) const
{
    outcome.changed = !(state_ == before);
    outcome.resized = state_.wordSize != before.wordSize || state_.letters.size() != before.letters.size();
    if (!outcome.resized) {
        for (int r = 0; r < state_.wordSize; ++r)
            for (int c = 0; c < state_.wordSize; ++c)
                if (state_.Cell(c, r) != before.Cell(c, r)) outcome.cells.push_back({c, r});
        for (std::size_t i = 0; i < state_.letters.size(); ++i)
            if (!(state_.letters[i] == before.letters[i])) outcome.letterColumns.push_back(static_cast<int>(i) + 1);
    }
    outcome.possible = Allowed();
    return outcome;
}

Possible GameSession::Allowed() const { return {state_.hasSquare, at_ > 0, at_ < steps_.size()}; }

Outcome GameSession::Everything() const
{
    Outcome outcome;
    outcome.changed = outcome.resized = true;
    // The summary as New Puzzle wrote it, before play changed the tally.
    if (state_.hasSquare) outcome.summary = SummaryLine(CountLetters(state_.solution));
    outcome.possible = Allowed();
    return outcome;
}

std::string GameSession::IdText() const { return id_ ? lexigrid::IdText(*id_) : std::string(); }

std::string GameSession::GameText() const
{
    if (!id_) return {};
    std::string out = IdText();
    for (std::size_t i = 0; i < at_; ++i) out += " " + MoveText(steps_[i].move);
    return out;
}

std::string GameSession::SaveText() const
{
    std::string out = std::string(kSaveHeader) + "\nsize " + std::to_string(chosenSize_) + "\n";
    if (!id_) return out;
    out += "game " + IdText();
    for (const Step& step : steps_) out += " " + MoveText(step.move);
    out += "\nat " + std::to_string(at_) + "\n";
    return out;
}

void GameSession::Fresh()
{
    const bool labelled = state_.labelled;
    state_ = {};
    state_.labelled = labelled;
    candidates_ = {};
    id_.reset();
    steps_.clear();
    at_ = 0;
    chosenSize_ = 4;
}

bool GameSession::Restore(std::string_view text)
{
    std::istringstream in{std::string(text)};
    std::string header, line;
    int size = 0;
    std::string game;
    long at = -1;
    bool ok = std::getline(in, header) && header == kSaveHeader;
    while (ok && std::getline(in, line)) {
        if (line.rfind("size ", 0) == 0 && (line == "size 4" || line == "size 5"))
            size = line[5] - '0';
        else if (line.rfind("game ", 0) == 0 && game.empty())
            game = line.substr(5);
        else if (line.rfind("at ", 0) == 0 && at < 0 && line.size() > 3 && line.size() < 10 &&
                 line.find_first_not_of("0123456789", 3) == std::string::npos)
            at = std::stol(line.substr(3));
        else
            ok = false;
    }
    ok = ok && size != 0 && game.empty() == (at < 0);
    Fresh();
    if (!ok) return false;
    chosenSize_ = size;
    if (game.empty()) return true;

    const auto space = game.find(' ');
    const auto moves = ParseMoves(space == std::string::npos ? std::string_view() : std::string_view(game).substr(space));
    const auto id = ParseId(game.substr(0, space));
    if (!moves || !id || id->list != fingerprint_ || static_cast<std::size_t>(at) > moves->size()) {
        Fresh();
        return false;
    }
    Build(*id);
    for (const Move& move : *moves) {
        // Only moves that changed the game are kept; any other is damage.
        const std::size_t before = steps_.size();
        if (move.kind == Move::Kind::Undo || move.kind == Move::Kind::Redo || move.kind == Move::Kind::NewPuzzle ||
            (Record(move), steps_.size() == before)) {
            Fresh();
            return false;
        }
    }
    chosenSize_ = size;
    while (at_ > static_cast<std::size_t>(at)) Undo();
    return true;
}

}  // namespace lexigrid
