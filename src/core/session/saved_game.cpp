/*
 * Reads the text of a save into a SavedGame, writes one back as text, and merges two saves into
 * one. Reading cuts the text into lines and words, offers each line to version 1's reader when the
 * header says 1, and otherwise tries it by its first word; what nobody accepts goes to the unknown
 * lines, which writing puts last. A damaged known field makes its whole line unknown, so a line is
 * never half read. Version 1's game and the totals are spread over several lines, so both are
 * settled only after the last line has been seen.
 */
#include "session/saved_game.h"

#include <algorithm>
#include <set>

#include "session/puzzle_id.h"
#include "words/record_lines.h"

namespace lexigrid {
namespace {

constexpr std::string_view kHeader = "lexigrid-game ";
// Indexed by Difficulty's value both ways, in ReadEntry and EntryText, so the order must follow
// the enum. The words themselves stand in written saves: changing one makes the lines that hold it
// unreadable.
constexpr const char* kLevels[kDifficulties] = {"easy", "medium", "hard"};

// The header's major version; nothing for a line that is no header.
std::optional<int> HeaderVersion(std::string_view line)
{
    // substr stops at the line's end, so a line shorter than the header compares unequal instead
    // of failing.
    if (line.substr(0, kHeader.size()) != kHeader) return std::nullopt;
    line.remove_prefix(kHeader.size());
    const std::size_t dot = line.find('.');
    // With no dot, `dot` is npos and substr takes the whole rest, so "2" and "2.1" both give 2.
    const auto major = ParseCount(line.substr(0, dot));
    // Major version 0 is refused, and so is a minor part that does not parse; either makes the
    // line no header at all.
    if (!major || *major == 0 || (dot != std::string_view::npos && !ParseCount(line.substr(dot + 1))))
        return std::nullopt;
    return major;
}

// Lines ended by LF or CR LF; a last line without its end is a line too.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // A last line without LF ends where the text ends: min turns npos into the size.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Only a CR before an LF belongs to the line's end. A CR at the very end of the text stays
        // part of the line, and WriteSavedGame counts on that to give it back.
        if (end < text.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // Held to the size because remove_prefix must not go past the end: for a last line "abc",
        // end is 3 and 3 characters go, not 4. A text ending in LF yields no extra empty line.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// The words are views into `line` and live no longer than its text. Runs of spaces yield no empty
// words, so "a  b" gives two.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t space = std::min(line.find(' '), line.size());
        if (space > 0) words.push_back(line.substr(0, space));
        line.remove_prefix(std::min(space + 1, line.size()));
    }
    return words;
}

// "key=value" as its key and value; nothing for a word without "=".
std::optional<std::pair<std::string_view, std::string_view>> Field(std::string_view word)
{
    // The first "=" divides, so "a=b=c" is key "a" with value "b=c".
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return std::pair{word.substr(0, equals), word.substr(equals + 1)};
}

// At most 18 characters, so a time stays below 10^18. An int64 holds about 9.2 * 10^18, which
// leaves room for the sums and differences PlayClock makes of such times.
std::optional<std::int64_t> ParseMs(std::string_view text)
{
    return text.size() > 18 ? std::nullopt : ParseCount<std::int64_t>(text);
}

// An ID as the record names it, whatever spaces it was written with.
std::optional<std::string> IdKey(std::string_view text)
{
    const auto id = ParseId(text);
    return id ? std::optional(IdText(*id)) : std::nullopt;
}

// The words after the ID of a "puzzle" line; nothing when a known field is damaged.
std::optional<PuzzleEntry> ReadEntry(const PuzzleId& id, const std::vector<std::string_view>& words)
{
    PuzzleEntry entry;
    entry.size = id.size;
    bool whole = true;
    // Words 0 and 1 are "puzzle" and the ID. The loop stops at the first damaged field, as the
    // entry is thrown away then.
    for (std::size_t i = 2; i < words.size() && whole; ++i) {
        const std::string_view word = words[i];
        const auto field = Field(word);
        if (word == "onday")
            entry.onItsDay = true;
        else if (word == "helped")
            entry.helped = true;
        else if (!field)
            entry.unknown.emplace_back(word);
        else if (const auto [key, value] = *field; key == "opened") {
            const auto ms = ParseMs(value);
            whole = ms.has_value();
            entry.openedMs = ms.value_or(0);
        } else if (key == "level") {
            // The position found is the enum's value: "medium" stands at 1. The end of the array
            // means an unknown level, and must not be cast.
            const auto level = std::find(std::begin(kLevels), std::end(kLevels), value);
            whole = level != std::end(kLevels);
            if (whole) entry.difficulty = static_cast<Difficulty>(level - std::begin(kLevels));
        } else if (key == "day") {
            entry.day = ParseDate(value);
            whole = entry.day.has_value();
        } else if (key == "end") {
            // Any other value also sets GivenUp below, but `whole` is false then and the entry is
            // never returned.
            whole = value == "solved" || value == "givenup";
            entry.end = value == "solved" ? PuzzleEnd::Solved : PuzzleEnd::GivenUp;
        } else if (key == "first" || key == "ended" || key == "hidden") {
            // Three keys share one parse; the nested conditional picks the clock field that is
            // assigned. A missing key leaves its field empty, which differs from a time of 0.
            const auto ms = ParseMs(value);
            whole = ms.has_value();
            (key == "first" ? entry.clock.firstLetterMs : key == "ended" ? entry.clock.endMs : entry.clock.hiddenMs) = ms;
        } else if (key == "away") {
            const auto ms = ParseMs(value);
            whole = ms.has_value();
            entry.clock.awayMs = ms.value_or(0);
        } else if (key == "counted") {
            whole = value == "played" || value == "ended";
            entry.counted = value == "played" ? PuzzleEntry::Counted::Played : PuzzleEntry::Counted::Ended;
        } else {
            // A later version's key=value field stays with its entry, and EntryText writes it back
            // after the known ones.
            entry.unknown.emplace_back(word);
        }
    }
    if (!whole) return std::nullopt;
    return entry;
}

// The words after "game"; nothing when a known field is damaged.
std::optional<KeptGame> ReadGame(const std::vector<std::string_view>& words, bool fields)
{
    // `fields` tells the two forms apart. With it, words holding "=" are fields and at= is
    // required; without it, as in version 1, each word after the ID is a move and the place in the
    // history comes from an "at" line.
    if (words.size() < 2) return std::nullopt;
    // Parsed and written again, the ID has one spelling, so it matches the keys made from "puzzle"
    // lines.
    const auto id = IdKey(words[1]);
    if (!id) return std::nullopt;
    KeptGame game;
    game.id = *id;
    bool at = false;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto field = fields ? Field(words[i]) : std::nullopt;
        if (!field) {
            // Moves are joined by single spaces and not checked here; whoever replays them has to.
            game.moves += (game.moves.empty() ? "" : " ") + std::string(words[i]);
        } else if (field->first == "at" && !at) {
            // Fewer than 7 characters, so at most 999999. It is not compared with the number of
            // moves. A second at= becomes an unknown field, and since GameText writes its own at=
            // first, the next read picks the same one.
            const auto step = field->second.size() < 7 ? ParseCount<std::size_t>(field->second) : std::nullopt;
            if (!step) return std::nullopt;
            game.at = *step;
            at = true;
        } else if (field->first == "changed") {
            const auto ms = ParseMs(field->second);
            if (!ms) return std::nullopt;
            game.changedMs = *ms;
        } else {
            game.unknown.emplace_back(words[i]);
        }
    }
    // A version 2 line without its place in the history is no whole game, and the caller keeps it
    // as an unknown line.
    if (fields && !at) return std::nullopt;
    return game;
}

// The lines of a version 1 save: one game, whose puzzle its totals count.
class FirstVersion {
public:
    // False for a line that is none of version 1's game lines.
    bool Read(std::string_view line, const std::vector<std::string_view>& words)
    {
        // key=value fields are this version's.
        if (std::any_of(words.begin(), words.end(), [](std::string_view word) { return Field(word).has_value(); }))
            return false;
        // Only a two-word line has a count: "at 3" gives 3, "at 3 4" nothing.
        const auto count = [&]() { return words.size() == 2 ? ParseCount<std::size_t>(words[1]) : std::nullopt; };
        if (words.empty()) return false;
        // Only the first readable game is taken. A second one without fields is refused by
        // ReadSavedGame's own branch as well, for want of at=, and ends up unknown.
        if (words[0] == "game" && !game_) {
            game_ = ReadGame(words, false);
            if (!game_) return false;
        } else if (words[0] == "at" && !at_ && count()) {
            at_ = count();
        } else if (words[0] == "day" && !entry_.day && words.size() == 2 && ParseDate(words[1])) {
            entry_.day = ParseDate(words[1]);
            entry_.onItsDay = true;  // the only day that version gave a square
        } else if (line == "helped") {
            entry_.helped = true;
        } else if ((line == "end solved" || line == "end givenup") && entry_.end == PuzzleEnd::None) {
            entry_.end = line == "end solved" ? PuzzleEnd::Solved : PuzzleEnd::GivenUp;
        } else if (words[0] == "clock" && !entry_.clock.firstLetterMs && (words.size() == 2 || words.size() == 3)) {
            entry_.clock.firstLetterMs = ParseMs(words[1]);
            if (words.size() == 3) entry_.clock.endMs = ParseMs(words[2]);
            if (!entry_.clock.firstLetterMs || (words.size() == 3 && !entry_.clock.endMs)) return false;
        } else {
            return false;
        }
        // Reached only by accepted lines; a refused one has returned already and is left to
        // ReadSavedGame, so no line is kept twice.
        lines_.emplace_back(line);
        return true;
    }

    // The game and its puzzle into `saved`; when they do not make one whole
    // game, their lines are kept as they came.
    void Into(SavedGame& saved) const
    {
        if (lines_.empty()) return;
        // Both the "game" and the "at" line are needed. A lone "helped", for one, goes back to the
        // unknown lines.
        if (!game_ || !at_) {
            saved.unknown.insert(saved.unknown.end(), lines_.begin(), lines_.end());
            return;
        }
        KeptGame game = *game_;
        game.at = *at_;
        // Version 1 wrote no time of change, so the end stands in for it, else the first letter,
        // else 0, which makes the game the oldest in MergedSave.
        game.changedMs = entry_.clock.endMs.value_or(entry_.clock.firstLetterMs.value_or(0));
        PuzzleEntry entry = entry_;
        // Read without a check because IdKey wrote this ID from one that had parsed.
        entry.size = ParseId(game.id)->size;
        // Marked as counted already, since the save's totals include this puzzle: as played while
        // it has no end, as ended otherwise.
        entry.counted = entry.end == PuzzleEnd::None ? PuzzleEntry::Counted::Played : PuzzleEntry::Counted::Ended;
        saved.record.Put(game.id, entry);
        // std::move is only a cast, so game.id is still intact when it picks the slot; the
        // contents move in the assignment after that.
        saved.games[game.id] = std::move(game);
    }

private:
    std::optional<KeptGame> game_;
    std::optional<std::size_t> at_;
    PuzzleEntry entry_;
    // Copies of the accepted lines, for Into to hand back when no whole game comes of them.
    std::vector<std::string> lines_;
};

// Fields at their default are left out, and ReadEntry gives the same default for a missing one.
// Optional times are written whenever set, so first=0 does appear.
std::string EntryText(const std::string& id, const PuzzleEntry& entry)
{
    std::string out = "puzzle " + id;
    if (entry.openedMs != 0) out += " opened=" + std::to_string(entry.openedMs);
    if (entry.difficulty) out += std::string(" level=") + kLevels[static_cast<int>(*entry.difficulty)];
    if (entry.day) out += " day=" + FormatDate(*entry.day);
    if (entry.onItsDay) out += " onday";
    if (entry.helped) out += " helped";
    if (entry.end != PuzzleEnd::None) out += entry.end == PuzzleEnd::Solved ? " end=solved" : " end=givenup";
    if (entry.clock.firstLetterMs) out += " first=" + std::to_string(*entry.clock.firstLetterMs);
    if (entry.clock.endMs) out += " ended=" + std::to_string(*entry.clock.endMs);
    if (entry.clock.awayMs != 0) out += " away=" + std::to_string(entry.clock.awayMs);
    if (entry.clock.hiddenMs) out += " hidden=" + std::to_string(*entry.clock.hiddenMs);
    if (entry.counted != PuzzleEntry::Counted::No)
        out += entry.counted == PuzzleEntry::Counted::Played ? " counted=played" : " counted=ended";
    for (const std::string& field : entry.unknown) out += " " + field;
    return out + "\n";
}

// at= is written even when 0, because ReadGame refuses a version 2 line without it. Unknown fields
// may stand before the moves, as reading tells them apart by the "=".
std::string GameText(const KeptGame& game)
{
    std::string out = "game " + game.id + " at=" + std::to_string(game.at);
    if (game.changedMs != 0) out += " changed=" + std::to_string(game.changedMs);
    for (const std::string& field : game.unknown) out += " " + field;
    if (!game.moves.empty()) out += " " + game.moves;
    return out + "\n";
}

}  // namespace

std::optional<int> NewerSaveVersion(std::string_view text)
{
    const std::size_t end = text.find('\n');
    // The first line is cut with its LF, because Lines drops a CR only before one; otherwise
    // "lexigrid-game 3" ended by CR LF would not parse. The npos case is apart since npos + 1
    // wraps to 0 and would leave nothing.
    const std::vector<std::string_view> first = Lines(end == std::string_view::npos ? text : text.substr(0, end + 1));
    const auto version = first.empty() ? std::nullopt : HeaderVersion(first.front());
    return version && *version > kSaveMajorVersion ? version : std::nullopt;
}

SavedGame ReadSavedGame(std::string_view text)
{
    SavedGame saved;
    const std::vector<std::string_view> lines = Lines(text);
    const auto version = lines.empty() ? std::nullopt : HeaderVersion(lines.front());
    if (version && *version > kSaveMajorVersion) {
        // Not read: a later version's lines may mean something else.
        saved.unknown.assign(lines.begin(), lines.end());
        return saved;
    }
    // A text without a header is read as this version's lines, so that
    // nothing of it reads otherwise once it is written back with one.
    const bool firstVersion = version.value_or(kSaveMajorVersion) == 1;
    FirstVersion first;
    PlayTotals base;
    std::vector<std::size_t> statsAt;  // where the totals' lines stand among the unknown ones
    // Views into `text`, which outlives them.
    std::set<std::string_view> statsFields;
    // The header is skipped only if there was one; without it the first line is content like the
    // others.
    for (std::size_t i = version ? 1 : 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::vector<std::string_view> words = Words(line);
        bool read = false;
        if (words.empty()) {
            // A line of spaces alone has no words but is not empty, so it is kept.
            read = line.empty();  // an empty line holds nothing to keep
        } else if (firstVersion && first.Read(line, words)) {
            read = true;
        } else if (words[0] == "size" && words.size() == 2 && (words[1] == "4" || words[1] == "5") && saved.size == 0) {
            // One digit, checked above, so '5' - '0' gives 5. A second "size" line fails the
            // condition and is kept as unknown.
            saved.size = words[1][0] - '0';
            read = true;
        } else if (words[0] == "played" && words.size() == 2) {
            read = saved.record.Played().AddKeyText(words[1]);
        } else if (words[0] == "stats" && line.size() > 6) {
            // Each field once: a second one is kept as it came.
            const std::string_view field = line.substr(6, line.rfind(' ') - 6);
            // The field is what stands between "stats " and the last space: "stats 4 played 12"
            // gives "4 played".
            if (!statsFields.count(field) && ReadTotalsLine(base, line.substr(6))) {
                // Kept in place until the totals are known to agree.
                statsFields.insert(field);
                // `read` stays false, so the push at the loop's end puts this very line at the
                // index noted here.
                statsAt.push_back(saved.unknown.size());
            }
        } else if (words[0] == "reset" && words.size() == 2 && ParseMs(words[1]) && !saved.record.ResetMs()) {
            saved.record.SetResetMs(ParseMs(words[1]));
            read = true;
        } else if (words[0] == "puzzle" && words.size() >= 2) {
            const auto id = ParseId(words[1]);
            const auto entry = id ? ReadEntry(*id, words) : std::nullopt;
            // The first line for an ID wins; a later one is kept as unknown rather than dropped or
            // merged. Games below follow the same rule.
            read = entry && !saved.record.Find(IdText(*id));
            if (read) saved.record.Put(IdText(*id), *entry);
        } else if (words[0] == "game") {
            const auto game = ReadGame(words, true);
            read = game && !saved.games.count(game->id);
            if (read) saved.games[game->id] = *game;
        }
        if (!read && !line.empty()) saved.unknown.emplace_back(line);
    }
    // Done after the loop because version 1's lines may come in any order. It only appends to the
    // unknown lines, so the places in statsAt still hold.
    first.Into(saved);
    // Totals that do not agree are kept as they came, and count for nothing.
    if (!statsAt.empty() && TotalsAgree(base)) {
        saved.record.SetBase(base);
        // From the back, so that the places still to come stay right: with 1 and 3, erasing 1
        // first would move the other to 2.
        for (auto at = statsAt.rbegin(); at != statsAt.rend(); ++at)
            saved.unknown.erase(saved.unknown.begin() + static_cast<std::ptrdiff_t>(*at));
    }
    return saved;
}

std::string WriteSavedGame(const SavedGame& saved)
{
    std::string out = std::string(kHeader) + std::to_string(kSaveMajorVersion) + "\n";
    if (saved.size != 0) out += "size " + std::to_string(saved.size) + "\n";
    const std::string played = saved.record.Played().ToText();
    // Puts "played " before each line and copies the line with its LF. ToText must end its last
    // line with LF too: without one, end + 1 would wrap to 0 and the loop would begin again.
    for (std::size_t at = 0; at < played.size();) {
        const std::size_t end = played.find('\n', at);
        out += "played ";
        out.append(played, at, end + 1 - at);
        at = end + 1;
    }
    if (saved.record.Base()) {
        const std::string totals = TotalsToText(*saved.record.Base());
        // As with the played squares, each line must end with LF.
        for (std::size_t at = 0; at < totals.size();) {
            const std::size_t end = totals.find('\n', at);
            out += "stats ";
            out.append(totals, at, end + 1 - at);
            at = end + 1;
        }
    }
    if (saved.record.ResetMs()) out += "reset " + std::to_string(*saved.record.ResetMs()) + "\n";
    for (const auto& [id, entry] : saved.record.Puzzles()) out += EntryText(id, entry);
    for (const auto& [id, game] : saved.games) out += GameText(game);
    // A line that ends with CR keeps it: written with CR LF, it reads back as it came.
    for (const std::string& line : saved.unknown) out += line + (line.ends_with('\r') ? "\r\n" : "\n");
    return out;
}

SavedGame MergedSave(SavedGame stored, const SavedGame& mine)
{
    if (mine.size != 0) stored.size = mine.size;
    stored.record.Merge(mine.record);
    for (const auto& [id, game] : mine.games) {
        const auto [at, added] = stored.games.emplace(id, game);
        // emplace leaves a game already there alone and returns its place. On equal times `mine`
        // wins.
        if (!added && game.changedMs >= at->second.changedMs) at->second = game;
    }
    if (stored.games.size() > kKeptGames) {
        std::vector<std::pair<std::int64_t, std::string>> byAge;
        for (const auto& [id, game] : stored.games) byAge.emplace_back(game.changedMs, id);
        // Oldest first, and by ID among equal times, so the same games go whatever the order they
        // came in.
        std::sort(byAge.begin(), byAge.end());
        // With 23 games and 20 kept, i runs over 0, 1 and 2. Only the games go; their entries in
        // the record stay.
        for (std::size_t i = 0; i + kKeptGames < byAge.size(); ++i) stored.games.erase(byAge[i].second);
    }
    return stored;
}

}  // namespace lexigrid
