#include "session/game_session.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <set>

#include "words/frequency_file.h"
#include "game/hint.h"
#include "words/record_lines.h"
#include "session/spoken.h"
#include "squares/todays_square.h"
#include "words/in_out_error.h"

namespace lexigrid {
namespace {

std::int64_t WallClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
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
    scheduleFile_ = folder + "Schedule.txt";
    schedule_.reset();
    scheduleUnreachable_ = false;
}

const DailySchedule* GameSession::KnownSchedule() const
{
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
    puzzle_.SetLabelled(true);
}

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

template <class Load>
Outcome GameSession::Loaded(Load&& load)
{
    CollectingPlatform platform;
    std::vector<std::string> messages;
    try {
        load(platform);
        messages = std::move(platform.messages);
    } catch (const InOutError& error) {
        messages = std::move(platform.messages);
        messages.push_back(error.what());
    }
    Outcome outcome = Everything();
    for (std::string& message : messages) outcome.messages.push_back(MessageOf(std::move(message)));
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
        outcome.found = State().hasSquare && outcome.messages.empty();
        break;
    }
    return Whole(std::move(outcome), meanings);
}

Outcome GameSession::TypeKey(const Move& move)
{
    // A character beyond a byte is none of the game's: refused, as any
    // refused key is.
    if (move.key > 0xff) return Finish(State(), {});
    const auto empty = [this](int col, int row) {
        return MayFill(col, row) && CellText(State().Cell(col, row)).find_first_not_of(' ') == std::string::npos;
    };
    const bool wasEmpty = empty(move.col, move.row);
    Outcome outcome = PlayStep(move);
    if (advanceAfterLetter_ && wasEmpty && !empty(move.col, move.row)) outcome.current = NextEmpty(move.col, move.row);
    return outcome;
}

Outcome GameSession::Whole(Outcome outcome, const std::vector<std::string>& meanings) const
{
    outcome.chosenSize = chosenSize_;
    outcome.said = Said(outcome);
    outcome.status = StatusLine(outcome);
    if (std::vector<std::string> now = Meanings(); outcome.found || outcome.resized || now != meanings)
        outcome.meanings = std::move(now);
    outcome.marks = {};
    if (outcome.check) {
        outcome.marks.rows = outcome.check->rowsNotWords;
        for (const LetterOverused& letter : outcome.check->overused)
            for (std::size_t i = 0; i < State().letters.size(); ++i)
                if ((static_cast<unsigned char>(State().letters[i].letter) | 0x20) == static_cast<unsigned char>(letter.letter))
                    outcome.marks.letterColumns.push_back(static_cast<int>(i) + 1);
    }
    if (outcome.hinted) outcome.current = outcome.hinted;
    if (outcome.found) outcome.current = FirstEmpty().value_or(CellAt{1, 1});
    outcome.possible = Allowed();
    return outcome;
}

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
        refused.possible = Allowed();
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
        if (effect.message) outcome.messages.push_back(MessageOf(effect.message));
        if (PuzzleEntry* entry = Entry(); entry && !replaying_) {
            if (!entry->clock.firstLetterMs) outcome.kept = true;
            entry->clock.LetterPlaced(nowMs_());
            if (effect.message) Ended(PuzzleEnd::Solved, outcome);
        }
        return true;
    case Move::Kind::Restart:
        outcome.spoken = SpokenRestart(State());
        return effect.changed;
    case Move::Kind::GiveUp:
        outcome.spoken = SpokenGiveUp(State());
        if (!replaying_) Ended(PuzzleEnd::GivenUp, outcome);
        return effect.changed;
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
    if (!Allowed().giveUp) return Finish(State(), {});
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
    if (Allowed().help) {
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
    if (!Allowed().help) return Finish(State(), {});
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

std::string GameSession::TodaysSquareLabel() const
{
    const PuzzleEntry* entry = Entry();
    return State().hasSquare && entry && entry->day ? lexigrid::TodaysSquareLabel(FormatDate(*entry->day)) : std::string();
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
    if (!outcome.finding.empty()) line += (line.empty() ? "" : ". ") + outcome.finding;
    return line;
}

std::string GameSession::Said(const Outcome& outcome) const
{
    std::string said = outcome.spoken;
    if (outcome.ended)
        for (const std::string& meaning : Meanings()) said += (said.empty() ? "" : " ") + meaning;
    return said;
}

std::string GameSession::ShareResult(std::string_view address) const
{
    const PuzzleEntry* entry = Entry();
    if (!entry || entry->end == PuzzleEnd::None || !State().hasSquare) return {};
    PlayResult result;
    result.side = State().wordSize;
    result.day = entry->day;
    result.solved = entry->end == PuzzleEnd::Solved;
    result.helped = entry->helped;
    result.seconds = entry->clock.Seconds();
    result.id = IdText();
    if (!address.empty() && !result.id.empty()) result.link = std::string(address) + "#" + result.id;
    return ShareText(result);
}

bool GameSession::SetHidden(bool hidden)
{
    PuzzleEntry* entry = Entry();
    if (!entry) return false;
    return hidden ? entry->clock.Hidden(nowMs_()) : entry->clock.Shown(nowMs_());
}

std::vector<std::string> GameSession::Meanings() const
{
    std::vector<std::string> lines;
    const PuzzleEntry* entry = Entry();
    if (!entry || entry->end == PuzzleEnd::None || !State().hasSquare) return lines;
    const Definitions& definitions = KnownDefinitions();
    if (definitions.Size() == 0) return lines;
    // The words the player's grid holds, which may be another valid square
    // than the one built; none while a cell is empty (after Restart, say).
    std::set<std::string> seen;
    for (std::string row : puzzle_.Grid()) {
        if (row.find(' ') != std::string::npos) return {};
        for (char& c : row) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!candidates_.Contains(row) || !seen.insert(row).second) continue;
        const std::string text = definitions.Text(row);
        lines.push_back(text.empty() ? row : text);
    }
    return lines;
}

std::vector<TotalsRow> GameSession::TotalsRows() const { return TotalsTable(record_.Totals(), today_()); }

Outcome GameSession::ResetStatistics()
{
    Outcome outcome;
    outcome.kept = !(record_.Totals() == PlayTotals{});
    record_.ResetStatistics(nowMs_());
    outcome.spoken = kStatisticsResetSaid;
    return Finish(State(), std::move(outcome));
}

Outcome GameSession::ChooseSize(int size)
{
    const int chosen = size == 4 ? 4 : 5;
    Outcome outcome = Finish(State(), {});
    outcome.save = chosen != chosenSize_;
    chosenSize_ = chosen;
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
    outcome.possible = Allowed();
    return outcome;
}

Possible GameSession::Allowed() const
{
    // Once the puzzle has ended ("Solved" or I give up), for good: no more
    // giving up, checking or hints.
    const PuzzleEntry* entry = Entry();
    const bool ended = State().hasSquare && entry && entry->end != PuzzleEnd::None;
    const bool playing = State().hasSquare && !ended;
    Possible possible;
    // What the state does not restrict is always possible, as its control
    // is always enabled.
    for (const ActionInfo& action : Actions()) possible[action.name] = true;
    possible["reset-statistics"] = true;
    possible["giveup"] = possible["check"] = possible["hint"] = possible.giveUp = possible.help = playing;
    possible["undo"] = possible.undo = at_ > 0;
    possible["redo"] = possible.redo = at_ < steps_.size();
    possible["share"] = possible.share = ended;
    return possible;
}

Outcome GameSession::Everything() const { return Whole(Drawn(), {}); }

Outcome GameSession::Drawn() const
{
    Outcome outcome;
    outcome.changed = outcome.resized = true;
    // The summary as New Puzzle wrote it, before play changed the tally.
    if (State().hasSquare) outcome.summary = SummaryLine(CountLetters(State().solution));
    outcome.possible = Allowed();
    return outcome;
}

std::string GameSession::IdText() const { return id_ ? lexigrid::IdText(*id_) : std::string(); }

std::string GameSession::GameText() const
{
    if (!id_) return {};
    std::string out = IdText();
    for (std::size_t i = 0; i < at_; ++i) out.append(" ").append(MoveText(steps_[i].ToMove()));
    return out;
}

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
        if (move.kind != Move::Kind::Key && move.kind != Move::Kind::Restart && move.kind != Move::Kind::GiveUp)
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
    at_ = game.at;
    Rebuild();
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
    outcome.possible = Allowed();
    return Whole(std::move(outcome), Meanings());
}

bool GameSession::Restore(std::string_view text)
{
    Resume({KeptText::Kind::Text, std::string(text)});
    return id_.has_value();
}

}  // namespace lexigrid
