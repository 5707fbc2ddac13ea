// What a front end shows and says of the game: the whole outcome, the
// status line, what is said, the meanings, the result to share and what is
// possible now.
#include "session/game_session.h"

#include <cctype>
#include <set>

namespace lexigrid {

// Completes an outcome for the front end from the state after the change. `meanings` are those
// from before it, so that unchanged ones need not be sent again.
Outcome GameSession::Whole(Outcome outcome, const std::vector<std::string>& meanings) const
{
    outcome.chosenSize = chosenSize_;
    outcome.said = Said(outcome);
    outcome.status = StatusLine(outcome);
    // A found square or a resized grid gets its meanings even when they are the same as before.
    if (std::vector<std::string> now = Meanings(); outcome.found || outcome.resized || now != meanings)
        outcome.meanings = std::move(now);
    outcome.marks = {};
    if (outcome.check) {
        outcome.marks.rows = outcome.check->rowsNotWords;
        // Marks each tile that bears an overused letter, not just the surplus ones, by columns
        // counted from 1. The bit 0x20 turns a capital into its small letter ('A' 0x41 into 'a'
        // 0x61), so the check's letters have to be small.
        for (const LetterOverused& letter : outcome.check->overused)
            for (std::size_t i = 0; i < State().letters.size(); ++i)
                if ((static_cast<unsigned char>(State().letters[i].letter) | 0x20) == static_cast<unsigned char>(letter.letter))
                    outcome.marks.letterColumns.push_back(static_cast<int>(i) + 1);
    }
    if (outcome.hinted) outcome.current = outcome.hinted;
    // Comes after the hint, so a found square decides the current cell; with no empty cell left
    // that is 1,1.
    if (outcome.found) outcome.current = FirstEmpty().value_or(CellAt{1, 1});
    outcome.possible = Allowed();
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
    // Each separator is added only after something: label and level are joined by a comma, the
    // finding follows a full stop. With no label and no level, the finding stands alone.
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
    // Nothing to share before the puzzle has ended, so the answer's state is never given out
    // early.
    if (!entry || entry->end == PuzzleEnd::None || !State().hasSquare) return {};
    PlayResult result;
    result.side = State().wordSize;
    result.day = entry->day;
    result.solved = entry->end == PuzzleEnd::Solved;
    result.helped = entry->helped;
    result.seconds = entry->clock.Seconds();
    result.id = IdText();
    // Without an address the link stays empty, and ShareText falls back on the ID.
    if (!address.empty() && !result.id.empty()) result.link = std::string(address) + "#" + result.id;
    return ShareText(result);
}

std::vector<std::string> GameSession::Meanings() const
{
    std::vector<std::string> lines;
    const PuzzleEntry* entry = Entry();
    if (!entry || entry->end == PuzzleEnd::None || !State().hasSquare) return lines;
    const Definitions& definitions = KnownDefinitions();
    // With no definitions loaded the list stays empty, rather than naming bare words.
    if (definitions.Size() == 0) return lines;
    // The words the player's grid holds, which may be another valid square
    // than the one built; none while a cell is empty (after Restart, say).
    std::set<std::string> seen;
    for (std::string row : puzzle_.Grid()) {
        // One empty cell drops the rows already gathered too.
        if (row.find(' ') != std::string::npos) return {};
        for (char& c : row) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Skips a row that is no word of the list, and a word that came before.
        if (!candidates_.Contains(row) || !seen.insert(row).second) continue;
        const std::string text = definitions.Text(row);
        // A word without a definition is shown by itself.
        lines.push_back(text.empty() ? row : text);
    }
    return lines;
}

std::vector<TotalsRow> GameSession::TotalsRows() const { return TotalsTable(record_.Totals(), today_()); }

bool GameSession::HasEnded() const
{
    const PuzzleEntry* entry = Entry();
    return State().hasSquare && entry && entry->end != PuzzleEnd::None;
}

bool GameSession::Playing() const { return State().hasSquare && !HasEnded(); }

Possible GameSession::Allowed() const
{
    // The defaults are set to true first and then overwritten, so the restricted actions must come
    // after the loop. at_ counts the steps in effect: with 3 steps and at_ at 2, both undo and
    // redo are possible.
    const bool ended = HasEnded();
    const bool playing = State().hasSquare && !ended;
    Possible possible;
    // What the state does not restrict is always possible, as its control
    // is always enabled.
    for (const ActionInfo& action : Actions()) possible[action.name] = true;
    possible["reset-statistics"] = true;
    possible["giveup"] = possible["check"] = possible["hint"] = possible["reveal"] = playing;
    possible["undo"] = at_ > 0;
    possible["redo"] = at_ < steps_.size();
    possible["share"] = ended;
    return possible;
}

// No earlier meanings are needed: Drawn sets `resized`, which makes Whole give them in any case.
Outcome GameSession::Everything() const { return Whole(Drawn(), {}); }

Outcome GameSession::Drawn() const
{
    Outcome outcome;
    outcome.changed = outcome.resized = true;
    // The summary as New Puzzle wrote it, before play changed the tally.
    if (State().hasSquare) outcome.summary = SummaryLine(CountLetters(State().solution));
    return outcome;
}

}  // namespace lexigrid
