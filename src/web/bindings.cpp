// The JavaScript face of the game session; README.md beside this file
// describes it. It only translates: every rule and text is the core's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "session/game_session.h"
#include "session/game_texts.h"
#include "words/in_out_error.h"
#include "session/spoken.h"

namespace lexigrid {
namespace {

using emscripten::val;

// A list's load says nothing itself: the page shows the message its call
// returns, and the busy pointer and the beep are the page's business too.
class SilentPlatform : public Platform {
public:
    void ShowMessage(const std::string&) override {}
    void SetBusy(bool) override {}
    void Beep() override {}
};

template <class Strings>
val Array(const Strings& strings)
{
    val out = val::array();
    for (const auto& text : strings) out.call<void>("push", std::string(text));
    return out;
}

// Rows of cell texts: rows[r][c] is cell (c, r).
val Lettergrid(const GameSession& game)
{
    const GameState& state = game.State();
    val rows = val::array();
    for (int r = 0; r < state.wordSize; ++r) {
        val row = val::array();
        for (int c = 0; c < state.wordSize; ++c) row.call<void>("push", CellText(state.Cell(c, r)));
        rows.call<void>("push", row);
    }
    return rows;
}

val StatsGrid(const GameSession& game)
{
    const GameState& state = game.State();
    val rows = val::array();
    for (int r = 0; r < 3; ++r) {
        val row = val::array();
        row.call<void>("push", std::string(state.labelled ? kStatsLabels[r] : ""));
        for (const LetterColumn& column : state.letters)
            row.call<void>("push", r == 0 ? CellText(column.letter) : CountText(r == 1 ? column.needed : column.used));
        rows.call<void>("push", row);
    }
    return rows;
}

val Possibles(const Possible& possible)
{
    val out = val::object();
    out.set("giveUp", possible.giveUp);
    out.set("undo", possible.undo);
    out.set("redo", possible.redo);
    out.set("help", possible.help);
    out.set("share", possible.share);
    return out;
}

val CheckOf(const GridCheck& check)
{
    val out = val::object();
    val rows = val::array();
    for (const int row : check.rowsNotWords) rows.call<void>("push", row);
    val overused = val::array();
    for (const LetterOverused& letter : check.overused) {
        val one = val::object();
        one.set("letter", std::string(1, letter.letter));
        one.set("placed", letter.placed);
        one.set("needed", letter.needed);
        overused.call<void>("push", one);
    }
    out.set("rowsNotWords", rows);
    out.set("overused", overused);
    return out;
}

val OutcomeOf(const GameSession& game, const Outcome& outcome, bool newPuzzle = false)
{
    val out = val::object();
    out.set("messages", Array(outcome.messages));
    out.set("beeps", outcome.beeps);
    out.set("spoken", outcome.spoken);
    out.set("changed", outcome.changed);
    out.set("summary", outcome.summary);
    out.set("possible", Possibles(outcome.possible));
    out.set("kept", outcome.kept);
    out.set("save", outcome.save);
    out.set("notice", outcome.notice ? val(*outcome.notice) : val::null());
    out.set("ended", outcome.ended);
    if (outcome.hinted) {
        val cell = val::object();
        cell.set("col", outcome.hinted->col);
        cell.set("row", outcome.hinted->row);
        out.set("hinted", cell);
    } else {
        out.set("hinted", val::null());
    }
    out.set("check", outcome.check ? CheckOf(*outcome.check) : val::null());
    out.set("status", game.StatusLine(outcome));
    if (newPuzzle) out.set("found", game.State().hasSquare && outcome.messages.empty());
    return out;
}

// The list's bytes are copied once, straight from the page's array into the
// string the core takes, where running out of memory is the core's error
// like any other: a copy made by the binding itself would fail outside it.
std::string LoadList(GameSession& game, val bytes, const std::string& name)
{
    std::string copy;
    try {
        copy.resize(bytes["length"].as<std::size_t>());
    } catch (const std::bad_alloc&) {
        return InOutError(name, std::strerror(ENOMEM)).what();
    }
    val(emscripten::typed_memory_view(copy.size(), reinterpret_cast<unsigned char*>(copy.data())))
        .call<void>("set", bytes);
    SilentPlatform platform;
    try {
        game.LoadBytes(std::move(copy), name, platform);
    } catch (const InOutError& error) {
        return error.what();
    }
    return {};
}

std::string MissingList(GameSession& game, const std::string& name)
{
    SilentPlatform platform;
    game.LoadBytes({}, name, platform);
    return DictionaryNotFound(name);
}

// What the page found in its storage: kind as KeptText::Kind counts them
// (0 nothing, 1 the text, 2 too large, 3 not a file, 4 unreadable).
KeptText KeptOf(int kind, const std::string& text)
{
    return {static_cast<KeptText::Kind>(kind < 0 || kind > 4 ? 4 : kind), text};
}

// `write` takes the text and answers whether the storage took it; it must
// not throw (a JavaScript exception would unwind past the core).
val Store(GameSession& game, int kind, const std::string& text, val write)
{
    return OutcomeOf(game, game.Store(KeptOf(kind, text), [&](const std::string& bytes) {
        return write(bytes).as<bool>();
    }));
}

// A move in the game's notation; null for a text that is no move.
val Play(GameSession& game, const std::string& text)
{
    const auto move = ParseMove(text);
    if (!move) return val::null();
    return OutcomeOf(game, game.Play(*move), move->kind == Move::Kind::NewPuzzle || move->kind == Move::Kind::Today);
}

val Texts()
{
    val texts = val::object();
    texts.set("title", std::string(kTitle));
    texts.set("makeButton", std::string(kMakeBtnCaption));
    texts.set("showButton", std::string(kShowBtnCaption));
    texts.set("restartButton", std::string(kRestartBtnCaption));
    texts.set("undoButton", std::string(kUndoCaption));
    texts.set("redoButton", std::string(kRedoCaption));
    texts.set("wordSize", std::string(kWordSizeCaption));
    texts.set("wordSizeItems", Array(kWordSizeItems));
    texts.set("statsLabels", Array(kStatsLabels));
    texts.set("memoLines", Array(kMemoLines));
    texts.set("creditUrl", std::string(kCredit.url));
    texts.set("creditText", std::string(kCredit.text));
    texts.set("todaysSquare", std::string(kTodaysSquareCaption));
    texts.set("check", std::string(kCheckCaption));
    texts.set("hint", std::string(kHintCaption));
    texts.set("share", std::string(kShareCaption));
    texts.set("shareCopied", std::string(kShareCopied));
    texts.set("shareNotCopied", std::string(kShareNotCopied));
    texts.set("giveUpQuestion", std::string(kGiveUpQuestion));
    texts.set("giveUpConfirm", std::string(kGiveUpConfirm));
    texts.set("giveUpCancel", std::string(kGiveUpCancel));
    texts.set("statistics", std::string(kStatisticsCaption));
    texts.set("totalsSizes", Array(kTotalsSizes));
    texts.set("statisticsReset", std::string(kStatisticsReset));
    texts.set("resetStatisticsQuestion", std::string(kResetStatisticsQuestion));
    texts.set("reset", std::string(kResetCaption));
    texts.set("cancel", std::string(kCancelCaption));
    return texts;
}

val TotalsRowsOf(const GameSession& game)
{
    val rows = val::array();
    for (const TotalsRow& row : game.TotalsRows()) {
        val one = val::object();
        one.set("label", row.label);
        one.set("four", row.four);
        one.set("five", row.five);
        rows.call<void>("push", one);
    }
    return rows;
}

EMSCRIPTEN_BINDINGS(lexigrid)
{
    emscripten::function("texts", &Texts);
    emscripten::function("spokenCell", &SpokenCell);
    emscripten::class_<GameSession>("Game")
        .constructor<>()
        .function("loadList", &LoadList)
        .function("missingList", &MissingList)
        .function("seed", +[](GameSession& game, double seed) { game.Seed(static_cast<std::uint64_t>(seed)); })
        .function("seedFromClock", +[](GameSession& game) { game.SeedFromClock(); })
        .function("newPuzzle", +[](GameSession& game, int size) { return OutcomeOf(game, game.NewPuzzle(size), true); })
        .function("openId", +[](GameSession& game, const std::string& id) { return OutcomeOf(game, game.OpenId(id), true); })
        .function("key", +[](GameSession& game, int code, int col, int row) {
            // A code beyond a byte is no character of the game's.
            if (code < 0 || code > 255) return OutcomeOf(game, Outcome{.possible = game.Allowed()});
            return OutcomeOf(game, game.Key(static_cast<char>(static_cast<unsigned char>(code)), col, row));
        })
        .function("restart", +[](GameSession& game) { return OutcomeOf(game, game.Restart()); })
        .function("giveUp", +[](GameSession& game) { return OutcomeOf(game, game.GiveUp()); })
        .function("undo", +[](GameSession& game) { return OutcomeOf(game, game.Undo()); })
        .function("redo", +[](GameSession& game) { return OutcomeOf(game, game.Redo()); })
        .function("play", &Play)
        .function("today", +[](GameSession& game, int year, int month, int day) {
            return OutcomeOf(game, game.Today({year, month, day}), true);
        })
        .function("todayLocal", +[](GameSession& game) { return OutcomeOf(game, game.Today(LocalDate()), true); })
        .function("check", +[](GameSession& game) { return OutcomeOf(game, game.Check()); })
        .function("hint", +[](GameSession& game, int col, int row) { return OutcomeOf(game, game.Hint(col, row)); })
        .function("todaysSquareLabel", +[](const GameSession& game) { return game.TodaysSquareLabel(); })
        .function("difficultyName", +[](const GameSession& game) { return game.DifficultyName(); })
        .function("shareResult", +[](const GameSession& game, const std::string& address) { return game.ShareResult(address); })
        .function("setHidden", +[](GameSession& game, bool hidden) { return game.SetHidden(hidden); })
        .function("meanings", +[](const GameSession& game) { return Array(game.Meanings()); })
        .function("totalsRows", &TotalsRowsOf)
        .function("resetStatistics", +[](GameSession& game) { return OutcomeOf(game, game.ResetStatistics()); })
        // Frequencies.txt and General.def as the page fetched them; false or 0 when damaged.
        .function("setFrequencies", +[](GameSession& game, const std::string& text) {
            auto frequencies = WordFrequencies::FromText(text);
            const bool read = frequencies.has_value();
            game.SetFrequencies(std::move(frequencies).value_or(WordFrequencies{}));
            return read;
        })
        .function("setDefinitions", +[](GameSession& game, const std::string& bytes) {
            Definitions definitions = Definitions::Parse(bytes);
            const auto count = static_cast<double>(definitions.Size());
            game.SetDefinitions(std::move(definitions));
            return count;
        })
        // Schedule.txt as the page fetched it (false when damaged: the shuffle's
        // squares then), or could not for want of a network.
        .function("setSchedule", +[](GameSession& game, const std::string& text) {
            auto schedule = DailySchedule::Parse(text);
            const bool read = schedule.has_value();
            game.SetSchedule(std::move(schedule));
            return read;
        })
        .function("scheduleUnreachable", +[](GameSession& game) { game.ScheduleUnreachable(); })
        .function("everything", +[](const GameSession& game) { return OutcomeOf(game, game.Everything()); })
        .function("possible", +[](const GameSession& game) { return Possibles(game.Allowed()); })
        .function("id", +[](const GameSession& game) { return game.IdText(); })
        .function("gameText", +[](const GameSession& game) { return game.GameText(); })
        .function("chooseSize", +[](GameSession& game, int size) { return OutcomeOf(game, game.ChooseSize(size)); })
        .function("chosenSize", +[](const GameSession& game) { return game.ChosenSize(); })
        .function("saveText", +[](const GameSession& game) { return game.SaveText(); })
        .function("restore", +[](GameSession& game, const std::string& text) { return game.Restore(text); })
        .function("resume", +[](GameSession& game, int kind, const std::string& text) {
            return OutcomeOf(game, game.Resume(KeptOf(kind, text)));
        })
        .function("store", &Store)
        .function("merge", +[](GameSession& game, int kind, const std::string& text) {
            return OutcomeOf(game, game.Merge(KeptOf(kind, text)));
        })
        .function("wordSize", +[](const GameSession& game) { return game.State().wordSize; })
        .function("lettergrid", &Lettergrid)
        .function("statsGrid", &StatsGrid)
        .function("summaryLine", +[](const GameSession& game) { return SummaryLine(game.State().tally); })
        .function("solution", +[](const GameSession& game) { return Array(game.State().solution); });
}

}  // namespace
}  // namespace lexigrid
