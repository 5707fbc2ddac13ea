// The session: its clock, its word list and what lies beside it, and the
// one way to act, which hands each move to the part that does it.
#include "session/game_session.h"

#include <chrono>

#include "words/frequency_file.h"
#include "words/in_out_error.h"

namespace lexigrid {

namespace {

// Counts from the system clock's epoch and not from the program's start, so times kept by one run
// still compare with those of the next.
std::int64_t WallClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Both clocks get working defaults because the moves call them unchecked, and an empty
// std::function would throw.
GameSession::GameSession() : nowMs_(WallClockMs), today_(LocalDate) {}

void GameSession::SetClock(std::function<std::int64_t()> nowMs, std::function<CalendarDate()> today)
{
    nowMs_ = std::move(nowMs);
    today_ = std::move(today);
}

// Drops what was derived from the former list; draw_ reads candidates_, so it goes first.
void GameSession::ListChanged()
{
    fingerprint_ = lexigrid::ListFingerprint(dic_);
    draw_.reset();
    candidates_ = {};
    candidatesSize_ = 0;
}

// Keeps the path through its last slash of either kind: "lists/words.txt" gives "lists/", and a
// bare name gives an empty folder, so the working directory is used. Only the frequencies are read
// here; the resets make the other two load from the new folder when next asked for.
void GameSession::LoadBeside(const std::string& fileName)
{
    const auto slash = fileName.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
    frequencies_ = LoadWordFrequencies(folder + "Frequencies.txt");
    definitionsFile_ = folder + "General.def";
    definitions_.reset();
    scheduleFile_ = folder + "Schedule.txt";
    schedule_.reset();
    scheduleUnreachable_ = false;
}

const DailySchedule* GameSession::KnownSchedule() const
{
    // The outer optional says whether a schedule was looked for, the inner whether there is one,
    // so a missing file is not tried again. The pointer holds until schedule_ is next set or
    // reset.
    if (!schedule_) schedule_ = scheduleFile_.empty() ? std::nullopt : LoadSchedule(scheduleFile_);
    return *schedule_ ? &**schedule_ : nullptr;
}

const Definitions& GameSession::KnownDefinitions() const
{
    if (!definitions_) definitions_ = definitionsFile_.empty() ? Definitions() : Definitions::Load(definitionsFile_);
    return *definitions_;
}

void GameSession::LoadFile(const std::string& fileName, Platform& platform)
{
    puzzle_.SetLabelled(false);
    dic_.LoadDicFile(fileName, platform);
    ListChanged();
    LoadBeside(fileName);
    // Comes last because an InOutError from the load skips it, which leaves the labels off.
    puzzle_.SetLabelled(true);
}

// Bytes come without a folder, so nothing is read beside them: frequencies, definitions and
// schedule stay as they were.
void GameSession::LoadBytes(std::string bytes, const std::string& name, Platform& platform)
{
    puzzle_.SetLabelled(false);
    dic_.LoadDicBytes(std::move(bytes), name, platform);
    ListChanged();
    puzzle_.SetLabelled(true);
}

namespace {

// What a list's load says, kept for its outcome.
class CollectingPlatform : public Platform {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void SetBusy(bool) override {}
    void Beep() override {}
    std::vector<std::string> messages;
};

}  // namespace

// Calls Everything only after the load, so the outcome shows the state the load left. The
// failure's text follows the collected messages; exceptions other than InOutError pass through to
// the caller.
template <class Load>
Outcome GameSession::Loaded(Load&& load)
{
    CollectingPlatform platform;
    std::optional<std::string> failure;
    try {
        load(platform);
    } catch (const InOutError& error) {
        failure = error.what();
    }
    Outcome outcome = Everything();
    for (std::string& message : platform.messages) outcome.messages.push_back(MessageOf(std::move(message)));
    if (failure) {
        outcome.messages.push_back(MessageOf(std::move(*failure)));
        outcome.messages.back().error = true;
    }
    return outcome;
}

Outcome GameSession::LoadFile(const std::string& fileName)
{
    return Loaded([&](Platform& platform) { LoadFile(fileName, platform); });
}

Outcome GameSession::LoadBytes(std::string bytes, const std::string& name)
{
    return Loaded([&](Platform& platform) { LoadBytes(std::move(bytes), name, platform); });
}

Outcome GameSession::Act(std::string_view moveText)
{
    if (const auto move = ParseMove(moveText)) return Act(*move);
    return Whole(Finish(State(), {}), Meanings());
}

Outcome GameSession::Act(const Move& move)
{
    // Taken before the switch, since the move may change the grid they are made from.
    const std::vector<std::string> meanings = Meanings();
    Outcome outcome;
    switch (move.kind) {
    case Move::Kind::Key: outcome = TypeKey(move); break;
    case Move::Kind::Restart: outcome = Restart(); break;
    case Move::Kind::GiveUp: outcome = GiveUp(); break;
    case Move::Kind::Undo: outcome = Undo(); break;
    case Move::Kind::Redo: outcome = Redo(); break;
    case Move::Kind::Check: outcome = Check(); break;
    case Move::Kind::Hint: outcome = Hint(move.col, move.row); break;
    case Move::Kind::Reveal: outcome = Reveal(move.col, move.row); break;
    case Move::Kind::Size: outcome = ChooseSize(move.size); break;
    case Move::Kind::ResetStatistics: outcome = ResetStatistics(); break;
    case Move::Kind::Hide:
    case Move::Kind::Show: {
        Outcome seen;
        seen.kept = SetHidden(move.kind == Move::Kind::Hide);
        outcome = Finish(State(), std::move(seen));
        break;
    }
    case Move::Kind::NewPuzzle:
    case Move::Kind::Today:
    case Move::Kind::Open:
        if (move.kind == Move::Kind::NewPuzzle)
            outcome = NewPuzzle(move.size == 0 ? chosenSize_ : move.size);
        else if (move.kind == Move::Kind::Today)
            outcome = Today(move.date.value_or(today_()));
        else
            outcome = OpenId(move.id);
        // A square alone is not enough: a malformed ID leaves the former puzzle on the board, and
        // only the message tells that nothing was found.
        outcome.found = State().hasSquare && outcome.messages.empty();
        break;
    }
    return Whole(std::move(outcome), meanings);
}

Outcome GameSession::TypeKey(const Move& move)
{
    const bool wasEmpty = puzzle_.EmptyAt(move.col, move.row);
    Outcome outcome = PlayStep(move);
    // A refused key leaves the cell empty, and a letter typed over another finds it filled
    // beforehand, so neither moves the current cell.
    if (advanceAfterLetter_ && wasEmpty && !puzzle_.EmptyAt(move.col, move.row))
        outcome.current = NextEmpty(move.col, move.row);
    return outcome;
}

bool GameSession::SetHidden(bool hidden)
{
    PuzzleEntry* entry = Entry();
    if (!entry) return false;
    return hidden ? entry->clock.Hidden(nowMs_()) : entry->clock.Shown(nowMs_());
}

Outcome GameSession::ResetStatistics()
{
    Outcome outcome;
    // Compared before the reset below, so kept is true only when there were totals to clear.
    outcome.kept = !(record_.Totals() == PlayTotals{});
    record_.ResetStatistics(nowMs_());
    outcome.spoken = kStatisticsResetSaid;
    return Finish(State(), std::move(outcome));
}

Outcome GameSession::ChooseSize(int size)
{
    const int chosen = size == 4 ? 4 : 5;
    Outcome outcome = Finish(State(), {});
    // Must come before the assignment, or the sizes would always match; choosing 4 when it is
    // already 4 asks for no save.
    outcome.save = chosen != chosenSize_;
    chosenSize_ = chosen;
    return outcome;
}

}  // namespace lexigrid
