// The JavaScript face of the game session; README.md beside this file
// describes it. It only translates: every rule, text and decision is the
// core's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "session/game_session.h"
#include "session/game_texts.h"
#include "session/spoken.h"
#include "words/in_out_error.h"

namespace lexigrid {
namespace {

using emscripten::val;

template <class Items>
val Array(const Items& items)
{
    val out = val::array();
    for (const auto& item : items) out.call<void>("push", item);
    return out;
}

template <class Strings>
val Strings(const Strings& strings)
{
    val out = val::array();
    for (const auto& text : strings) out.call<void>("push", std::string(text));
    return out;
}

val Cell(const CellAt& cell)
{
    val out = val::object();
    out.set("col", cell.col);
    out.set("row", cell.row);
    return out;
}

// Rows of cell texts: rows[r][c] is cell (c, r).
val Rows(const GridTexts& grid)
{
    val rows = val::array();
    for (int r = 0; r < grid.rows; ++r) {
        val row = val::array();
        for (int c = 0; c < grid.cols; ++c) row.call<void>("push", grid.At(c, r));
        rows.call<void>("push", row);
    }
    return rows;
}

val OutcomeOf(const Outcome& outcome)
{
    val out = val::object();
    out.set("changed", outcome.changed);
    out.set("resized", outcome.resized);
    out.set("found", outcome.found);
    out.set("chosenSize", outcome.chosenSize);
    val cells = val::array();
    for (const CellAt& cell : outcome.cells) cells.call<void>("push", Cell(cell));
    out.set("cells", cells);
    out.set("letterColumns", Array(outcome.letterColumns));
    val messages = val::array();
    for (const Message& message : outcome.messages) {
        val one = val::object();
        one.set("text", message.text);
        one.set("lines", Strings(message.lines));
        messages.call<void>("push", one);
    }
    out.set("messages", messages);
    out.set("beeps", outcome.beeps);
    out.set("said", outcome.said);
    out.set("status", outcome.status);
    out.set("summary", outcome.summary);
    out.set("meanings", outcome.meanings ? Strings(*outcome.meanings) : val::null());
    val marks = val::object();
    marks.set("rows", Array(outcome.marks.rows));
    marks.set("letterColumns", Array(outcome.marks.letterColumns));
    out.set("marks", marks);
    out.set("current", outcome.current ? Cell(*outcome.current) : val::null());
    val possible = val::object();
    for (const auto& [name, enabled] : outcome.possible) possible.set(name, enabled);
    out.set("possible", possible);
    out.set("save", outcome.save);
    out.set("notice", outcome.notice ? val(*outcome.notice) : val::null());
    out.set("ended", outcome.ended);
    return out;
}

// The list's bytes are copied once, straight from the page's array into the
// string the core takes, where running out of memory is the core's error
// like any other: a copy made by the binding itself would fail outside it.
val LoadList(GameSession& game, val bytes, const std::string& name)
{
    std::string copy;
    try {
        copy.resize(bytes["length"].as<std::size_t>());
    } catch (const std::bad_alloc&) {
        // The list as it was, and the core's error for the memory wanting.
        Outcome failed = game.Everything();
        failed.messages.push_back(MessageOf(InOutError(name, std::strerror(ENOMEM)).what()));
        return OutcomeOf(failed);
    }
    val(emscripten::typed_memory_view(copy.size(), reinterpret_cast<unsigned char*>(copy.data())))
        .call<void>("set", bytes);
    return OutcomeOf(game.LoadBytes(std::move(copy), name));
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
    return OutcomeOf(game.Store(KeptOf(kind, text), [&](const std::string& bytes) {
        return write(bytes).as<bool>();
    }));
}

val Texts()
{
    val texts = val::object();
    texts.set("title", std::string(kTitle));
    texts.set("wordSize", std::string(kWordSizeCaption));
    texts.set("wordSizeItems", Strings(kWordSizeItems));
    texts.set("memoParagraphs", Strings(MemoParagraphs()));
    texts.set("creditUrl", std::string(kCredit.url));
    texts.set("creditText", std::string(kCredit.text));
    texts.set("shareCopied", std::string(kShareCopied));
    texts.set("shareNotCopied", std::string(kShareNotCopied));
    texts.set("giveUpQuestion", std::string(kGiveUpQuestion));
    texts.set("giveUpConfirm", std::string(kGiveUpConfirm));
    texts.set("giveUpCancel", std::string(kGiveUpCancel));
    texts.set("statistics", std::string(kStatisticsCaption));
    texts.set("totalsSizes", Strings(kTotalsSizes));
    texts.set("statisticsReset", std::string(kStatisticsReset));
    texts.set("resetStatisticsQuestion", std::string(kResetStatisticsQuestion));
    texts.set("reset", std::string(kResetCaption));
    texts.set("cancel", std::string(kCancelCaption));
    return texts;
}

val ActionsOf()
{
    val out = val::array();
    for (const ActionInfo& action : Actions()) {
        val one = val::object();
        one.set("name", action.name);
        one.set("caption", action.caption);
        one.set("accessKey", action.accessKey ? std::string(1, action.accessKey) : std::string());
        one.set("menu", action.menu);
        one.set("separatorBefore", action.separatorBefore);
        one.set("atCell", action.atCell);
        one.set("move", action.move);
        out.call<void>("push", one);
    }
    return out;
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
    emscripten::function("actions", &ActionsOf);
    emscripten::function("spokenCell", &SpokenCell);
    emscripten::class_<GameSession>("Game")
        .constructor<>()
        .function("loadList", &LoadList)
        // No list came (the page has no files to look for): an empty one, and
        // what the window says of a missing file.
        .function("missingList", +[](GameSession& game, const std::string& name) {
            Outcome outcome = game.LoadBytes({}, name);
            outcome.messages.insert(outcome.messages.begin(), MessageOf(DictionaryNotFound(name)));
            return OutcomeOf(outcome);
        })
        .function("seed", +[](GameSession& game, double seed) { game.Seed(static_cast<std::uint64_t>(seed)); })
        .function("seedFromClock", +[](GameSession& game) { game.SeedFromClock(); })
        .function("act", +[](GameSession& game, const std::string& move) { return OutcomeOf(game.Act(move)); })
        // A typed character as its code point; a number that is none is
        // taken as past every one, which the game refuses as it does them.
        .function("key", +[](GameSession& game, int code, int col, int row) {
            Move move;
            move.kind = Move::Kind::Key;
            move.key = static_cast<char32_t>(code >= 0 && code <= 0x10FFFF ? code : 0x110000);
            move.col = col;
            move.row = row;
            return OutcomeOf(game.Act(move));
        })
        .function("everything", +[](const GameSession& game) { return OutcomeOf(game.Everything()); })
        .function("lettergrid", +[](const GameSession& game) { return Rows(game.LettergridTexts()); })
        .function("statsGrid", +[](const GameSession& game) { return Rows(game.StatsGridTexts()); })
        .function("mayFill", +[](const GameSession& game, int col, int row) { return game.MayFill(col, row); })
        .function("setAdvanceAfterLetter", +[](GameSession& game, bool on) { game.SetAdvanceAfterLetter(on); })
        .function("id", +[](const GameSession& game) { return game.IdText(); })
        .function("gameText", +[](const GameSession& game) { return game.GameText(); })
        .function("saveText", +[](const GameSession& game) { return game.SaveText(); })
        .function("restore", +[](GameSession& game, const std::string& text) { return game.Restore(text); })
        .function("resume", +[](GameSession& game, int kind, const std::string& text) {
            return OutcomeOf(game.Resume(KeptOf(kind, text)));
        })
        .function("store", &Store)
        .function("merge", +[](GameSession& game, int kind, const std::string& text) {
            return OutcomeOf(game.Merge(KeptOf(kind, text)));
        })
        .function("shareResult", +[](const GameSession& game, const std::string& address) { return game.ShareResult(address); })
        .function("totalsRows", &TotalsRowsOf)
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
        .function("solution", +[](const GameSession& game) { return Strings(game.State().solution); });
}

}  // namespace
}  // namespace lexigrid
