#include "game_session.h"

#include <chrono>
#include <set>
#include <sstream>

#include "frequency_file.h"
#include "hint.h"
#include "record_lines.h"
#include "spoken.h"
#include "todays_square.h"

namespace lexigrid {
namespace {

constexpr const char* kSaveHeader = "lexigrid-game 1";

std::int64_t WallClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::int64_t> ParseMs(const std::string& text)
{
    return text.size() > 18 ? std::nullopt : ParseCount<std::int64_t>(text);
}

// The lines, each with its line end.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// Each line of `lines` after `prefix`.
std::string Prefixed(const std::string& prefix, const std::string& lines)
{
    std::string out;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) out += prefix + line + "\n";
    return out;
}

}  // namespace

GameSession::GameSession() : nowMs_(WallClockMs), today_(LocalDate) {}

void GameSession::SetClock(std::function<std::int64_t()> nowMs, std::function<CalendarDate()> today)
{
    nowMs_ = std::move(nowMs);
    today_ = std::move(today);
}

void GameSession::ListChanged()
{
    fingerprint_ = lexigrid::ListFingerprint(dic_);
    draw_.reset();
    candidates_ = {};
    candidatesSize_ = 0;
}

void GameSession::LoadBeside(const std::string& fileName)
{
    const auto slash = fileName.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
    frequencies_ = LoadWordFrequencies(folder + "Frequencies.txt");
    definitionsFile_ = folder + "General.def";
    definitions_.reset();
}

const Definitions& GameSession::KnownDefinitions() const
{
    if (!definitions_) definitions_ = definitionsFile_.empty() ? Definitions() : Definitions::Load(definitionsFile_);
    return *definitions_;
}

void GameSession::LoadFile(const std::string& fileName, Platform& platform)
{
    state_.labelled = false;
    dic_.LoadDicFile(fileName, platform);
    ListChanged();
    LoadBeside(fileName);
    state_.labelled = true;
}

void GameSession::LoadBytes(std::string bytes, const std::string& name, Platform& platform)
{
    state_.labelled = false;
    dic_.LoadDicBytes(std::move(bytes), name, platform);
    ListChanged();
    state_.labelled = true;
}

Outcome GameSession::NewPuzzle(int size)
{
    size = size == 4 ? 4 : 5;
    chosenSize_ = size;
    const GameState before = state_;
    Candidates(size);
    // Each search runs on a seed drawn from the session's generator, so the
    // seed alone names the square; a square played before is drawn again,
    // and at last taken from the numbered squares by its number.
    Square square;
    DrawnFrom from;
    if (!draw_->Draw(random_, played_, square, &from)) return Start(before, std::nullopt, square, std::nullopt);
    return Start(before, PuzzleId{size, from.seed, fingerprint_, from.index}, square, std::nullopt);
}

Outcome GameSession::Today(const CalendarDate& date)
{
    Candidates(chosenSize_);
    const std::uint64_t index = TodaysSquareIndex(date, chosenSize_, draw_->Enumeration().Count());
    return Build(PuzzleId{chosenSize_, 0, fingerprint_, index}, date);
}

Outcome GameSession::OpenId(std::string_view text)
{
    Outcome refused;
    refused.possible = Allowed();
    std::string refusal;
    const auto id = IdOfList(text, fingerprint_, refusal);
    if (!id) {
        refused.messages.push_back(refusal);
        return refused;
    }
    chosenSize_ = id->size;
    return Build(*id);
}

void GameSession::Candidates(int size)
{
    if (candidatesSize_ == size) return;
    draw_.reset();
    candidates_ = {};  // released before the new list is made, not after
    candidates_ = CollectCandidates(dic_, size);
    candidatesSize_ = size;
    draw_ = std::make_unique<UnplayedDraw>(candidates_, size);
}

Outcome GameSession::Build(const PuzzleId& id, std::optional<CalendarDate> day)
{
    const GameState before = state_;
    Candidates(id.size);
    Square square(static_cast<std::size_t>(id.size));
    const auto squares = [this]() -> const SquareEnumeration& { return draw_->Enumeration(); };
    if (!SquareOfId(id, candidates_, squares, square)) return Start(before, std::nullopt, square, std::nullopt);
    return Start(before, id, square, day);
}

Outcome GameSession::Start(const GameState& before, const std::optional<PuzzleId>& id, const Square& square,
                           std::optional<CalendarDate> day)
{
    const int size = id ? id->size : candidatesSize_;
    steps_.clear();
    at_ = 0;
    puzzle_ = {};
    Outcome outcome;
    if (!id) {
        rules::BlankPuzzle(state_, size);
        id_.reset();
        difficulty_.reset();
        outcome.messages.push_back(kNoSquareFound);
    } else {
        rules::StartPuzzle(state_, square);
        id_ = id;
        puzzle_.day = day;
        difficulty_ = RateDifficulty(square, frequencies_);
        if (!replaying_) {
            played_.Add(square);
            CountPlayed(stats_, size, difficulty_);
            outcome.kept = true;
        }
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
        if (!replaying_) {
            if (!puzzle_.clock.firstLetterMs) outcome.kept = true;
            puzzle_.clock.LetterPlaced(nowMs_());
            if (effect.message) Ended(End::Solved, outcome);
        }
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
        if (!replaying_) Ended(End::GivenUp, outcome);
        return !(state_ == before);
    }
    default: return false;
    }
}

// The first end of a puzzle is counted and timed; a later one (after Undo)
// changes nothing.
void GameSession::Ended(End end, Outcome& outcome)
{
    if (puzzle_.end != End::None || !id_) return;
    puzzle_.end = end;
    puzzle_.clock.Ended(nowMs_());
    const int size = state_.wordSize;
    if (end == End::Solved) {
        const CalendarDate today = today_();
        const bool onItsDay = puzzle_.day && *puzzle_.day == today;
        CountSolved(stats_, size, difficulty_, puzzle_.helped, onItsDay ? std::optional(today) : std::nullopt);
    } else {
        CountGivenUp(stats_, size);
    }
    outcome.kept = true;
    outcome.ended = true;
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

PlayerGrid GameSession::Grid() const
{
    PlayerGrid grid(static_cast<std::size_t>(state_.wordSize));
    for (int r = 0; r < state_.wordSize; ++r)
        for (int c = 0; c < state_.wordSize; ++c) {
            const char cell = state_.Cell(c, r);
            grid[static_cast<std::size_t>(r)] += cell == kNeverWritten ? ' ' : cell;
        }
    return grid;
}

Outcome GameSession::Check()
{
    Outcome outcome;
    if (state_.hasSquare) {
        const GridCheck check = CheckGrid(Grid(), CountLetters(state_.solution), candidates_);
        outcome.spoken = CheckSaid(check);
        outcome.check = check;
        // Help once the puzzle has ended changes nothing of its result.
        if (puzzle_.end == End::None) {
            outcome.kept = !puzzle_.helped;
            puzzle_.helped = true;
        }
    }
    return Finish(state_, std::move(outcome));
}

Outcome GameSession::Hint(int col, int row)
{
    if (!state_.hasSquare) return Finish(state_, {});
    const auto hint = HintFor(Grid(), col, row, state_.solution);
    if (!hint) {
        Outcome none;
        none.spoken = kHintNone;
        return Finish(state_, std::move(none));
    }
    // Help before the key, so that a hint that solves the square is a solve with help.
    const bool helped = puzzle_.helped;
    if (puzzle_.end == End::None) puzzle_.helped = true;
    Outcome outcome = Record({Move::Kind::Key, hint->letter, hint->col, hint->row});
    if (!outcome.changed) {
        puzzle_.helped = helped;
        return outcome;
    }
    outcome.kept = true;
    outcome.hinted = CellAt{hint->col, hint->row};
    if (!outcome.spoken.empty()) outcome.spoken = HintSaid(outcome.spoken);
    return outcome;
}

Outcome GameSession::Play(const Move& move)
{
    switch (move.kind) {
    case Move::Kind::Undo: return Undo();
    case Move::Kind::Redo: return Redo();
    case Move::Kind::NewPuzzle: return NewPuzzle(move.size);
    case Move::Kind::Today: return Today(move.date);
    case Move::Kind::Check: return Check();
    case Move::Kind::Hint: return Hint(move.col, move.row);
    default: return Record(move);
    }
}

std::string GameSession::TodaysSquareLabel() const
{
    return state_.hasSquare && puzzle_.day ? lexigrid::TodaysSquareLabel(FormatDate(*puzzle_.day)) : std::string();
}

std::string GameSession::DifficultyName() const
{
    const auto difficulty = PuzzleDifficulty();
    return difficulty ? kDifficultyNames[static_cast<int>(*difficulty)] : "";
}

std::string GameSession::StatusLine(const Outcome& outcome) const
{
    std::string line = TodaysSquareLabel();
    const std::string difficulty = DifficultyName();
    if (!difficulty.empty()) line += (line.empty() ? "" : ", ") + difficulty;
    if (outcome.check && !outcome.spoken.empty()) line += (line.empty() ? "" : ". ") + outcome.spoken;
    return line;
}

std::string GameSession::Said(const Outcome& outcome) const
{
    std::string said = outcome.spoken;
    if (outcome.ended)
        for (const std::string& meaning : Meanings()) said += (said.empty() ? "" : " ") + meaning;
    return said;
}

std::string GameSession::ShareResult() const
{
    if (puzzle_.end == End::None || !state_.hasSquare) return {};
    return ShareText({state_.wordSize, puzzle_.day, puzzle_.end == End::Solved, puzzle_.helped, puzzle_.clock.Seconds()});
}

std::vector<std::string> GameSession::Meanings() const
{
    std::vector<std::string> lines;
    if (puzzle_.end == End::None || !state_.hasSquare) return lines;
    const Definitions& definitions = KnownDefinitions();
    if (definitions.Size() == 0) return lines;
    std::set<std::string> seen;
    for (const std::string& word : state_.solution) {
        if (!seen.insert(word).second) continue;
        const std::string text = definitions.Text(word);
        lines.push_back(text.empty() ? word : text);
    }
    return lines;
}

std::vector<StatisticsRow> GameSession::StatisticsRows() const { return StatisticsTable(stats_, today_()); }

Outcome GameSession::ResetStatistics()
{
    Outcome outcome;
    outcome.kept = !(stats_ == Statistics{});
    stats_ = {};
    return Finish(state_, std::move(outcome));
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

Possible GameSession::Allowed() const
{
    return {state_.hasSquare, at_ > 0, at_ < steps_.size(), state_.hasSquare,
            state_.hasSquare && puzzle_.end != End::None};
}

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
    for (std::size_t i = 0; i < at_; ++i) out.append(" ").append(MoveText(steps_[i].move));
    return out;
}

std::string GameSession::SaveText() const
{
    // The records first: a save cut short then loses its game as well.
    std::string out = std::string(kSaveHeader) + "\n";
    out += Prefixed("played ", played_.ToText());
    out += Prefixed("stats ", StatisticsToText(stats_));
    out += "size " + std::to_string(chosenSize_) + "\n";
    if (id_) {
        out += "game " + IdText();
        for (const Step& step : steps_) out += " " + MoveText(step.move);
        out += "\nat " + std::to_string(at_) + "\n";
        if (puzzle_.day) out += "day " + FormatDate(*puzzle_.day) + "\n";
        if (puzzle_.helped) out += "helped\n";
        if (puzzle_.end != End::None) out += puzzle_.end == End::Solved ? "end solved\n" : "end givenup\n";
        if (puzzle_.clock.firstLetterMs) {
            out += "clock " + std::to_string(*puzzle_.clock.firstLetterMs);
            if (puzzle_.clock.endMs) out += " " + std::to_string(*puzzle_.clock.endMs);
            out += "\n";
        }
    }
    return out;
}

void GameSession::Fresh()
{
    const bool labelled = state_.labelled;
    state_ = {};
    state_.labelled = labelled;
    draw_.reset();
    candidates_ = {};
    candidatesSize_ = 0;
    id_.reset();
    steps_.clear();
    at_ = 0;
    chosenSize_ = 4;
    puzzle_ = {};
    difficulty_.reset();
}

bool GameSession::Restore(std::string_view text)
{
    std::istringstream in{std::string(text)};
    std::string header, line;
    int size = 0;
    std::string game;
    long at = -1;
    std::vector<std::string> playedLines, statsLines;
    PuzzleRecord record;
    bool recorded = false;  // a line of the puzzle's record was read
    const bool saved = std::getline(in, header) && header == kSaveHeader;
    bool ok = saved;
    const auto after = [&](const char* prefix) {
        return line.rfind(prefix, 0) == 0 ? std::optional(line.substr(std::string_view(prefix).size())) : std::nullopt;
    };
    while (saved && std::getline(in, line)) {
        // The records are read whatever the game's lines hold, and the game whatever theirs hold.
        if (const auto key = after("played ")) {
            playedLines.push_back(*key);
            continue;
        }
        if (const auto field = after("stats ")) {
            statsLines.push_back(*field);
            continue;
        }
        const auto date = after("day ");
        const auto clock = after("clock ");
        const auto step = after("at ");
        const auto stepCount = step && step->size() < 7 ? ParseCount(*step) : std::nullopt;
        if (line == "size 4" || line == "size 5")
            size = line[5] - '0';
        else if (line.rfind("game ", 0) == 0 && game.empty())
            game = line.substr(5);
        else if (stepCount && at < 0)
            at = *stepCount;
        else if (date && !record.day && ParseDate(*date))
            record.day = ParseDate(*date);
        else if (line == "helped" && !record.helped)
            record.helped = true;
        else if ((line == "end solved" || line == "end givenup") && record.end == End::None)
            record.end = line == "end solved" ? End::Solved : End::GivenUp;
        else if (clock && !record.clock.firstLetterMs) {
            const auto space = clock->find(' ');
            record.clock.firstLetterMs = ParseMs(clock->substr(0, space));
            if (space != std::string::npos) record.clock.endMs = ParseMs(clock->substr(space + 1));
            ok = ok && record.clock.firstLetterMs && (space == std::string::npos || record.clock.endMs);
        } else
            ok = false;
        recorded = recorded || date || clock || line == "helped" || line.rfind("end ", 0) == 0;
    }
    played_ = saved ? PlayedSquares::FromText(Joined(playedLines)).value_or(PlayedSquares{}) : PlayedSquares{};
    stats_ = saved ? ReadStatistics(Joined(statsLines)) : Statistics{};
    ok = ok && size != 0 && game.empty() == (at < 0) && !(game.empty() && recorded);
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
    // The moves are played again as they were, and nothing of them counted again.
    replaying_ = true;
    Build(*id);
    bool whole = id_.has_value();
    for (const Move& move : *moves) {
        // Only moves that changed the game are kept; any other is damage.
        const std::size_t before = steps_.size();
        if (!whole || (move.kind != Move::Kind::Key && move.kind != Move::Kind::Restart && move.kind != Move::Kind::GiveUp))
            whole = false;
        else
            whole = (Record(move), steps_.size() != before);
        if (!whole) break;
    }
    replaying_ = false;
    if (!whole) {
        Fresh();
        return false;
    }
    chosenSize_ = size;
    puzzle_ = record;
    while (at_ > static_cast<std::size_t>(at)) Undo();
    return true;
}

}  // namespace lexigrid
