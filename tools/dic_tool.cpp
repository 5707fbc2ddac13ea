#include "dic_tool.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <ostream>
#include <set>

#include "command_line.h"
#include "squares/daily_schedule.h"
#include "words/definitions.h"
#include "words/entry.h"
#include "fd_output.h"
#include "words/in_out_error.h"
#include "words/letter_run.h"
#include "words/platform.h"
#include "session/game_session.h"
#include "session/game_texts.h"
#include "session/puzzle_id.h"
#include "squares/random_source.h"
#include "replace_file.h"
#include "schedule_plan.h"
#include "squares/square_count.h"
#include "squares/square_enumeration.h"
#include "squares/square_search.h"
#include "words/text_input.h"
#include "squares/todays_square.h"
#include "words/udict.h"

namespace lexigrid {
namespace {

constexpr const char* kStandardInput = "standard input";
constexpr const char* kStandardOutput = "standard output";

// The game's messages go to standard error after the program's name, as
// every other error does; a missing file is remembered.
class ToolPlatform : public Platform {
public:
    ToolPlatform(std::ostream& err, std::string note) : err_(err), note_(std::move(note)) {}
    void ShowMessage(const std::string& text) override
    {
        err_ << "lexigrid-dic: " << text << note_ << '\n';
        reported_ = true;
    }
    void SetBusy(bool) override {}
    void Beep() override {}
    bool Reported() const { return reported_; }

private:
    std::ostream& err_;
    std::string note_;  // what the message leaves unsaid
    bool reported_ = false;
};

struct Context {
    const CommandLine& line;
    std::ostream& out;
    std::ostream& err;
    int in;
};

// Loads as the game loads, or from `in` for "-"; false when the file was
// missing (already reported).
bool Load(TDic& dic, const std::string& fileName, const Context& context)
{
    // A folder is no word list and counts as missing, as in the game; the
    // message says why it is missing all the same.
    std::error_code ec;
    const bool folder = fileName != "-" && std::filesystem::is_directory(fileName, ec);
    ToolPlatform platform(context.err, folder ? " (it is a folder)" : "");
    if (fileName == "-")
        dic.LoadDicStream(context.in, kStandardInput, platform);
    else
        dic.LoadDicFile(fileName, platform);
    return !platform.Reported();
}

int List(const Context& c)
{
    TDic dic;
    if (!Load(dic, c.line.operands[0], c)) return kExitFileError;
    dic.SetWordFilter(c.line.first, c.line.minLen, c.line.last, c.line.maxLen);
    std::string word;
    while (c.out && dic.NextFilteredWord(word)) c.out << word << '\n';
    return kExitOk;
}

int Stats(const Context& c)
{
    TDic dic;
    if (!Load(dic, c.line.operands[0], c)) return kExitFileError;

    std::map<std::size_t, std::size_t> byLength;
    // A front-coded list is taken as it stands, so any file whose first
    // byte is 128 or more loads; this tells a word list from other bytes.
    std::size_t notLetters = 0;
    std::string word;
    const EntryStore& entries = dic.Entries();
    for (std::size_t offset = 0; offset < entries.EndOffset();) {
        DecodeInPlace(word, entries.Read(offset));
        ++byLength[word.size()];
        if (!std::all_of(word.begin(), word.end(), IsLowerLetter)) ++notLetters;
    }
    c.out << "entries: " << entries.Count() << '\n';
    c.out << "entries with bytes outside a to z: " << notLetters << '\n';
    for (const auto& [length, count] : byLength) c.out << "words of length " << length << ": " << count << '\n';
    const auto& index = dic.LetterIndex();
    for (int slot = 0; slot < TDic::kSlots; ++slot) {
        c.out << "slot ";
        if (slot < 26)
            c.out << static_cast<char>('a' + slot);
        else
            c.out << "end";
        c.out << ": " << index[static_cast<std::size_t>(slot)] << '\n';
    }
    c.out << "store bytes: " << entries.Bytes() << '\n';
    return kExitOk;
}

// A square's rows on one line, separated by spaces.
void PrintRows(const Square& square, std::ostream& out, const std::string& after = {})
{
    for (std::size_t r = 0; r < square.size(); ++r) out << (r ? " " : "") << square[r];
    if (!after.empty()) out << ' ' << after;
    out << '\n';
}

// Loads the list into a session as the game does, or from `in` for "-";
// false when the file was missing or could not be read (already reported).
bool Load(GameSession& session, const std::string& fileName, const Context& context)
{
    std::error_code ec;
    const bool folder = fileName != "-" && std::filesystem::is_directory(fileName, ec);
    const Outcome loaded = fileName == "-"
                               ? session.LoadBytes(ReadWholeStream(context.in, kStandardInput), kStandardInput)
                               : session.LoadFile(fileName);
    for (const Message& message : loaded.messages) {
        // A folder is no word list and counts as missing, as in the game; the
        // message says why it is missing all the same.
        const bool missing = message.text == DictionaryNotFound(fileName);
        context.err << "lexigrid-dic: " << message.text << (missing && folder ? " (it is a folder)" : "") << '\n';
    }
    return loaded.messages.empty();
}

// The squares of the game's sizes come from the game's session, as New
// Puzzle and Open puzzle ID make them, with their IDs.
int GameSquares(const Context& c)
{
    GameSession session;
    if (c.line.seed)
        session.Seed(*c.line.seed);
    else
        session.SeedFromClock();
    if (!Load(session, c.line.operands[0], c)) return kExitFileError;
    if (c.line.id) {
        std::string refusal;
        if (!IdOfList(*c.line.id, session.ListFingerprint(), refusal)) {
            c.err << "lexigrid-dic: " << refusal << '\n';
            return kExitUsage;
        }
        if (!session.Act("open:" + *c.line.id).found) {
            c.out << kNoSquareFound << '\n';
            return kExitNoSquare;
        }
        PrintRows(session.State().solution, c.out, session.IdText());
        return kExitOk;
    }
    const std::string newPuzzle = c.line.size == 4 ? "new4" : "new5";
    int status = kExitOk;
    for (unsigned long i = 0; i < c.line.count && c.out; ++i) {
        // Each square as a player's first New Puzzle draws it (with nothing
        // kept, none was played before), on the next seed of the session's
        // generator.
        session.Resume({KeptText::Kind::Text, {}});
        if (!session.Act(newPuzzle).found) {
            c.out << kNoSquareFound << '\n';
            status = kExitNoSquare;
            continue;
        }
        PrintRows(session.State().solution, c.out, session.IdText());
    }
    return status;
}

int SquareCommand(const Context& c)
{
    if (c.line.id || c.line.size == 4 || c.line.size == 5) return GameSquares(c);
    SeededRandom random;
    if (c.line.seed)
        random.Seed(*c.line.seed);
    else
        random.SeedFromClock();

    // Other sizes: the same search, each square from a seed of its own, with no ID.
    TDic dic;
    if (!Load(dic, c.line.operands[0], c)) return kExitFileError;
    const int size = c.line.size;
    const CandidateWords words = CollectCandidates(dic, size);
    Square square(static_cast<std::size_t>(size));
    int status = kExitOk;
    for (unsigned long i = 0; i < c.line.count && c.out; ++i) {
        if (!SquareOfId(PuzzleId{size, DrawSeed(random), ListFingerprint(dic)}, words,
                        [&] { return SquareEnumeration(words, size); }, square)) {
            c.out << kNoSquareFound << '\n';
            status = kExitNoSquare;
            continue;
        }
        PrintRows(square, c.out);
    }
    return status;
}

int Count(const Context& c)
{
    TDic dic;
    if (!Load(dic, c.line.operands[0], c)) return kExitFileError;
    const CandidateWords words = CollectCandidates(dic, c.line.size);
    const SquareCount count = CountSquares(words, c.line.size, c.line.used);
    if (c.line.used) {
        for (std::size_t at = 0; at < words.Count() && c.out; ++at)
            if (count.used[at]) c.out << words[at] << '\n';
        return kExitOk;
    }
    c.out << "words of length " << c.line.size << ": " << count.words << '\n'
          << "squares: " << count.squares << '\n'
          << "words that begin no square: " << count.beginNone << '\n';
    return kExitOk;
}

// A file beside the list, as the game finds it (none beside standard input).
std::string Beside(const std::string& list, const std::string& name)
{
    if (list == "-") return {};
    const auto slash = list.find_last_of("/\\");
    return (slash == std::string::npos ? std::string() : list.substr(0, slash + 1)) + name;
}

int Today(const Context& c)
{
    // The day's square as the game's Today's square opens it: from the
    // schedule beside the list, else the shuffle.
    GameSession session;
    if (!Load(session, c.line.operands[0], c)) return kExitFileError;
    const CalendarDate date = c.line.date.value_or(LocalDate());
    session.Act(c.line.size == 4 ? "size4" : "size5");
    const bool found = session.Act("today:" + FormatDate(date)).found;
    const Square& square = session.State().solution;
    if (!found) {
        // No search to try again: the list has no such square at all.
        c.err << "lexigrid-dic: " << (c.line.operands[0] == "-" ? kStandardInput : c.line.operands[0])
              << ": no square of " << c.line.size << " letters a side can be made from this list\n";
        return kExitNoSquare;
    }
    if (c.line.command == "today") {
        PrintRows(square, c.out);
        return kExitOk;
    }
    // day: the square with its ID, then what its words mean, as the game shows them after the end.
    PrintRows(square, c.out, session.IdText());
    const Definitions definitions = Definitions::Load(Beside(c.line.operands[0], "General.def"));
    std::set<std::string> seen;
    for (const std::string& word : square)
        if (seen.insert(word).second) {
            const std::string text = definitions.Text(word);
            c.out << (text.empty() ? word : text) << '\n';
        }
    return kExitOk;
}

// meaning: each word as the game shows it, from General.def beside the list.
int Meaning(const Context& c)
{
    const std::string file = Beside(c.line.operands[0], "General.def");
    const Definitions definitions = Definitions::Load(file);
    if (definitions.Size() == 0) {
        c.err << "lexigrid-dic: " << (file.empty() ? "General.def" : file) << ": no definitions (missing or damaged)\n";
        return kExitFileError;
    }
    int status = kExitOk;
    for (std::size_t at = 1; at < c.line.operands.size() && c.out; ++at) {
        const std::string& word = c.line.operands[at];
        const std::string text = definitions.Text(word);
        if (text.empty()) status = kExitNoSquare;
        c.out << (text.empty() ? word + ": no meaning" : text) << '\n';
    }
    return status;
}

// The game's sides, 4 and 5: their squares of the list.
std::map<int, ListSquares> SidesOf(TDic& dic, std::vector<CandidateWords>& words)
{
    std::map<int, ListSquares> lists;
    words.reserve(2);
    for (const int side : {4, 5}) {
        words.push_back(CollectCandidates(dic, side));
        lists.emplace(side, ListSquares::Of(words.back(), side));
    }
    return lists;
}

// The first day that no time zone has reached: two days after the UTC date.
CalendarDate FirstUnshownDay()
{
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return DateOfDay(now.time_since_epoch().count() + 2);
}

std::optional<SchedulePlan> ReadPlan(const std::string& fileName, const Context& c, bool& failed)
{
    std::error_code ec;
    if (!std::filesystem::exists(fileName, ec)) return std::nullopt;
    std::vector<std::string> faults;
    SchedulePlan plan = SchedulePlan::Parse(ReadWholeFile(fileName), faults);
    for (const std::string& fault : faults) c.err << "lexigrid-dic: " << fileName << ": " << fault << '\n';
    failed = !faults.empty();
    return plan;
}

int Schedule(const Context& c)
{
    TDic dic;
    if (!Load(dic, c.line.operands[0], c)) return kExitFileError;
    const std::string& file = c.line.operands[1];
    bool failed = false;
    const auto plan = ReadPlan(file, c, failed);
    if (failed) return kExitFileError;
    std::vector<CandidateWords> words;
    const auto lists = SidesOf(dic, words);
    std::map<int, PlanFigures> figures;
    const CalendarDate from = c.line.from.value_or(FirstUnshownDay());
    const auto next = UpdatePlan(plan, lists, from, c.line.days, figures);
    if (!next) {
        c.err << "lexigrid-dic: the list's squares do not fill the schedule; give fewer --days\n";
        return kExitNoSquare;
    }
    for (const std::string& fault : CheckPlan(*next, lists)) c.err << "lexigrid-dic: " << fault << '\n';
    const std::string text = next->Text();
    ReplaceFile(file, [&](int fd) { WriteAll(fd, text, file); });
    for (const auto& [side, f] : figures) {
        const CalendarDate last = DateOfDay(DayNumber(next->first) + static_cast<std::int64_t>(f.days) - 1);
        c.out << side << 'x' << side << ": " << f.days << " days, " << FormatDate(next->first) << " to "
              << FormatDate(last) << "; " << f.keptShown << " shown kept, " << f.kept << " kept, " << f.replaced
              << " replaced, " << f.added << " added; " << f.unused << " squares left for replacements; of the "
              << f.laterDays << " days after " << FormatDate(next->shown) << ", " << f.nearRepeats
              << " share 3 words or more and " << f.sharingTwo << " share 2 with a square of the 30 days before\n";
    }
    return kExitOk;
}

// compile-schedule: the check of the build, and the game's form of the schedule.
int CompileSchedule(const Context& c)
{
    TDic dic;
    if (!Load(dic, c.line.operands[0], c)) return kExitFileError;
    const std::string& file = c.line.operands[1];
    const std::string& out = c.line.operands[2];
    bool failed = false;
    const auto plan = ReadPlan(file, c, failed);
    if (!plan) {
        c.err << "lexigrid-dic: " << file << ": " << std::strerror(ENOENT) << '\n';
        return kExitFileError;
    }
    std::vector<CandidateWords> words;
    const auto lists = SidesOf(dic, words);
    const auto faults = CheckPlan(*plan, lists);
    for (const std::string& fault : faults) c.err << "lexigrid-dic: " << file << ": " << fault << '\n';
    if (failed || !faults.empty()) {
        c.err << "lexigrid-dic: " << file << " breaks its rules for this list: run lexigrid-dic schedule to update it\n";
        return kExitNoSquare;
    }
    const std::string text = CompilePlan(*plan, lists, ListFingerprint(dic)).Text();
    ReplaceFile(out, [&](int fd) { WriteAll(fd, text, out); });
    return kExitOk;
}

int Compile(const Context& c)
{
    const std::string& in = c.line.operands[0];
    const std::string& out = c.line.operands[1];
    if (out != "-") {
        std::error_code ec;
        if (in == out || (in != "-" && std::filesystem::equivalent(in, out, ec))) {
            c.err << "lexigrid-dic: " << out << ": will not write over the input\n";
            return kExitUsage;
        }
        ResolveTarget(out);  // refuses a device, FIFO, socket or folder before the work
    }
    TDic dic;
    if (!Load(dic, in, c)) return kExitFileError;
    const std::string_view text = dic.Entries().Text();
    if (out == "-")
        c.out.write(text.data(), static_cast<std::streamsize>(text.size()));
    else
        ReplaceFile(out, [&](int fd) { WriteAll(fd, text, out); });
    return kExitOk;
}

int Run(const CommandLine& line, std::ostream& out, std::ostream& err, int in)
{
    switch (line.action) {
    case CommandLine::Action::Help: out << HelpText(); return kExitOk;
    case CommandLine::Action::Version: out << "lexigrid-dic " LEXIGRID_VERSION "\n"; return kExitOk;
    case CommandLine::Action::Run: break;
    }
    const Context context{line, out, err, in};
    if (line.command == "list") return List(context);
    if (line.command == "stats") return Stats(context);
    if (line.command == "square") return SquareCommand(context);
    if (line.command == "count") return Count(context);
    if (line.command == "today" || line.command == "day") return Today(context);
    if (line.command == "meaning") return Meaning(context);
    if (line.command == "schedule") return Schedule(context);
    if (line.command == "compile-schedule") return CompileSchedule(context);
    return Compile(context);
}

}  // namespace

int RunDicTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, int in)
{
    int status;
    try {
        status = Run(ParseCommandLine(args), out, err, in);
    } catch (const UsageError& e) {
        err << "lexigrid-dic: " << e.message << '\n' << kTryHelp;
        return kExitUsage;
    } catch (const InOutError& e) {
        err << "lexigrid-dic: " << e.FileName() << ": " << e.Reason() << '\n';
        return kExitFileError;
    } catch (const std::bad_alloc&) {
        err << "lexigrid-dic: " << std::strerror(ENOMEM) << '\n';
        return kExitFileError;
    }
    if (!out.flush()) {
        const auto* fd = dynamic_cast<const FdOutput*>(out.rdbuf());
        err << "lexigrid-dic: " << kStandardOutput << ": " << std::strerror(fd && fd->Error() ? fd->Error() : EIO)
            << '\n';
        return kExitFileError;
    }
    return status;
}

}  // namespace lexigrid
