// Which puzzle is played: New Puzzle's draw, today's square, an ID, and
// the start of a puzzle with its record.
#include "session/game_session.h"

#include "squares/todays_square.h"
#include "session/spoken.h"

namespace lexigrid {

Outcome GameSession::NewPuzzle(int size)
{
    size = size == 4 ? 4 : 5;
    chosenSize_ = size;
    const GameState before = State();
    Candidates(size);
    // Each search runs on a seed drawn from the session's generator, so the
    // seed alone names the square; a square played before is drawn again,
    // and at last taken from the numbered squares by its number.
    Square square;
    DrawnFrom from;
    if (!draw_->Draw(random_, record_.Played(), square, &from)) return Start(before, std::nullopt, square, std::nullopt);
    const PuzzleId id{size, from.seed, fingerprint_, from.index};
    // A square played before and kept comes back as it was left.
    if (games_.count(lexigrid::IdText(id))) return Open(id, std::nullopt);
    return Start(before, id, square, std::nullopt);
}

Outcome GameSession::Today(const CalendarDate& date)
{
    if (scheduleUnreachable_) {
        Outcome refused;
        refused.messages.push_back(MessageOf(kScheduleUnreachable));
        return refused;
    }
    Candidates(chosenSize_);
    const std::uint64_t squares = draw_->Enumeration().Count();
    if (squares == 0) {
        const GameState before = State();
        return Start(before, std::nullopt, {}, std::nullopt);
    }
    const std::uint64_t index = TodaysSquareIndex(date, chosenSize_, squares, KnownSchedule(), fingerprint_);
    return Open(PuzzleId{chosenSize_, 0, fingerprint_, index}, date);
}

Outcome GameSession::OpenId(std::string_view text)
{
    std::string refusal;
    const auto id = IdOfList(text, fingerprint_, refusal);
    if (id) return Open(*id, std::nullopt);
    Outcome refused;
    refused.messages.push_back(MessageOf(refusal));
    return Finish(State(), std::move(refused));
}

bool GameSession::SquareOf(const PuzzleId& id, Square& square)
{
    Candidates(id.size);
    square.assign(static_cast<std::size_t>(id.size), {});
    const auto squares = [this]() -> const SquareEnumeration& { return draw_->Enumeration(); };
    return SquareOfId(id, candidates_, squares, square);
}

Outcome GameSession::Open(const PuzzleId& id, std::optional<CalendarDate> day)
{
    const std::string key = lexigrid::IdText(id);
    if (id_ && IdText() == key) {
        // The puzzle open already stays as it is.
        Outcome open = Drawn();
        MarkDay(day, open);
        open.save = open.kept;
        return open;
    }
    Square square;
    if (!SquareOf(id, square)) {
        Outcome refused;
        refused.messages.push_back(MessageOf(NoSuchPuzzle(key)));
        return Finish(State(), std::move(refused));
    }
    chosenSize_ = id.size;
    const GameState before = State();
    Keep();
    if (const auto kept = games_.find(key); kept != games_.end()) {
        const KeptGame game = kept->second;
        games_.erase(kept);
        if (Replay(game)) {
            lastChangeMs_ = nowMs_();  // the game played last is the one to come back next time
            if (PuzzleEntry* entry = Entry()) entry->clock.Shown(nowMs_());
            Outcome back = Drawn();
            back.spoken = SpokenResumed(State());
            MarkDay(day, back);
            back.save = true;
            return back;
        }
    }
    return Start(before, id, square, day);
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

PuzzleEntry* GameSession::Entry() { return id_ ? record_.Find(IdText()) : nullptr; }

const PuzzleEntry* GameSession::Entry() const { return id_ ? record_.Find(IdText()) : nullptr; }

void GameSession::MarkDay(std::optional<CalendarDate> day, Outcome& outcome)
{
    PuzzleEntry* entry = Entry();
    if (!day || !entry) return;
    if (!entry->day) {
        entry->day = day;
        outcome.kept = true;
    }
    // Its solve counts for the day's run when it was opened on that day,
    // whenever it is solved.
    if (entry->day == day && *day == today_() && !entry->onItsDay) {
        entry->onItsDay = true;
        outcome.kept = true;
    }
}

Outcome GameSession::Start(const GameState& before, const std::optional<PuzzleId>& id, const Square& square,
                           std::optional<CalendarDate> day)
{
    if (!replaying_) Keep();
    const int size = id ? id->size : candidatesSize_;
    steps_.clear();
    at_ = 0;
    gameUnknown_.clear();
    // The game played last, even when it looks as the one before did (a
    // list of one square): it is the one to come back next time.
    if (!replaying_) lastChangeMs_ = nowMs_();
    Outcome outcome;
    if (!id) {
        puzzle_.Blank(size);
        id_.reset();
        difficulty_.reset();
        outcome.messages.push_back(MessageOf(kNoSquareFound));
    } else {
        puzzle_.Start(square);
        id_ = id;
        difficulty_ = RateDifficulty(square, frequencies_);
        record_.Played().Add(square);
        PuzzleEntry entry;
        entry.size = size;
        entry.openedMs = nowMs_();
        entry.difficulty = difficulty_;
        // Counted once, however often it is opened.
        if (record_.Open(IdText(), entry) && !replaying_) outcome.kept = true;
        MarkDay(day, outcome);
        outcome.summary = SummaryLine(State().tally);
        outcome.spoken = SpokenNewPuzzle(State());
    }
    return Finish(before, std::move(outcome));
}

}  // namespace lexigrid
