#include "command_line.h"

#include <charconv>
#include <cstring>
#include <limits>

#include <getopt.h>

namespace lexigrid {
namespace {

enum Option : int {
    kFirst = 256,
    kLast,
    kMin,
    kMax,
    kSize,
    kCount,
    kSeed,
    kUsed,
    kId,
    kDate,
    kFrom,
    kDays,
    kVersion,
    kHelpOption = 'h',
};

const option kOptions[] = {
    {"first", required_argument, nullptr, kFirst},
    {"last", required_argument, nullptr, kLast},
    {"min", required_argument, nullptr, kMin},
    {"max", required_argument, nullptr, kMax},
    {"size", required_argument, nullptr, kSize},
    {"count", required_argument, nullptr, kCount},
    {"seed", required_argument, nullptr, kSeed},
    {"used", no_argument, nullptr, kUsed},
    {"id", required_argument, nullptr, kId},
    {"date", required_argument, nullptr, kDate},
    {"from", required_argument, nullptr, kFrom},
    {"days", required_argument, nullptr, kDays},
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

const option* Find(int value)
{
    for (const option* o = kOptions; o->name; ++o)
        if (o->val == value) return o;
    return nullptr;
}

std::string Dashed(int value) { return std::string("--") + Find(value)->name; }

// The options each command takes.
bool Takes(const std::string& command, int value)
{
    if (command == "list") return value == kFirst || value == kLast || value == kMin || value == kMax;
    if (command == "square") return value == kSize || value == kCount || value == kSeed || value == kId;
    if (command == "count") return value == kSize || value == kUsed;
    if (command == "today" || command == "day") return value == kSize || value == kDate;
    if (command == "schedule") return value == kFrom || value == kDays;
    return false;
}

[[noreturn]] void Refuse(std::string message) { throw UsageError{std::move(message)}; }

struct Range {
    std::uint64_t low, high;
};

Range RangeOf(int value)
{
    switch (value) {
    case kCount: return {1, 100000000};
    case kSeed: return {0, std::numeric_limits<std::uint64_t>::max()};
    case kDays: return {1, 100000};
    default: return {1, 255};
    }
}

// What an option's value must be; a value that is missing or out of place
// gets the same words.
std::string Needs(int value)
{
    if (value == kFirst || value == kLast) return Dashed(value) + " needs a single character";
    if (value == kDate || value == kFrom) return Dashed(value) + " needs a date YYYY-MM-DD";
    const Range range = RangeOf(value);
    return Dashed(value) + " needs a number from " + std::to_string(range.low) + " to " + std::to_string(range.high);
}

std::uint64_t Number(int value, const char* text)
{
    const Range range = RangeOf(value);
    std::uint64_t number = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, ec] = std::from_chars(text, end, number);
    if (ec != std::errc() || stop != end || number < range.low || number > range.high) Refuse(Needs(value));
    return number;
}

char Character(int value, const char* text)
{
    if (std::strlen(text) != 1) Refuse(Needs(value));
    return text[0];
}

// getopt_long's own messages are turned off; these say the same in the
// tool's words.
[[noreturn]] void RefuseOption(const char* arg, int shortOption)
{
    // A short option has its letter; a long one that is unknown has 0, one
    // given a value that it does not take has its own code.
    const bool isLong = shortOption == 0 || shortOption == kHelpOption || shortOption >= kFirst;
    if (!isLong) Refuse(std::string("unknown option -") + static_cast<char>(shortOption));
    const std::string given(arg + 2, std::strcspn(arg + 2, "="));
    std::string matches;
    int count = 0;
    for (const option* o = kOptions; o->name; ++o) {
        if (given == o->name && o->has_arg == no_argument) Refuse("--" + given + " takes no value");
        if (std::strncmp(o->name, given.c_str(), given.size()) == 0) {
            matches += std::string(count++ ? ", --" : "--") + o->name;
        }
    }
    if (count > 1) Refuse("ambiguous option --" + given + " (" + matches + ")");
    Refuse("unknown option --" + given);
}

void Check(const CommandLine& line, const std::vector<int>& given)
{
    const std::string& command = line.command;
    const std::size_t operands = command == "compile" || command == "schedule" || command == "meaning" ? 2
                                 : command == "compile-schedule"                                   ? 3
                                                                                                   : 1;
    if (command.empty()) Refuse("missing command");
    if (command != "list" && command != "stats" && command != "square" && command != "count" && command != "today" &&
        command != "compile" && command != "meaning" && command != "day" && command != "schedule" &&
        command != "compile-schedule")
        Refuse("unknown command " + command);
    for (const int value : given)
        if (!Takes(command, value)) Refuse(Dashed(value) + " does not apply to " + command);
    if (command == "meaning" || command == "schedule" || command == "compile-schedule") {
        static const char* const kNames[][3] = {{"FILE", "WORD", ""}, {"FILE", "SCHEDULE", ""}, {"FILE", "SCHEDULE", "OUT"}};
        const auto& names = kNames[command == "meaning" ? 0 : command == "schedule" ? 1 : 2];
        if (line.operands.size() < operands) Refuse(std::string("missing ") + names[line.operands.size()]);
        if (command != "meaning" && line.operands.size() > operands)
            Refuse("unexpected argument " + line.operands[operands]);
        return;
    }
    if (line.operands.size() < operands) {
        if (operands == 1) Refuse("missing FILE");
        Refuse(line.operands.empty() ? "missing IN" : "missing OUT");
    }
    if (line.operands.size() > operands) Refuse("unexpected argument " + line.operands[operands]);
    if ((command == "square" || command == "count" || command == "today" || command == "day") && line.size == 0 &&
        !line.id)
        Refuse(command + " needs --size N");
    // The game has a square of the day of 4 and of 5 letters, and no other.
    if ((command == "today" || command == "day") && line.size != 4 && line.size != 5)
        Refuse(command + " needs --size 4 or 5");
    if (line.id && (line.size != 0 || line.seed || line.count != 1)) Refuse("--id names one square: no --size, --seed or --count");
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    std::vector<std::string> storage{"lexigrid-dic"};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    argv.push_back(nullptr);

    CommandLine line;
    std::vector<std::string> positional;
    std::vector<int> given;
    // "-" first: operands come back in place, as 1, whatever
    // POSIXLY_CORRECT says; ":" second: a missing value is told apart.
    optind = 0;
    opterr = 0;
    for (;;) {
        const int value = getopt_long(static_cast<int>(argv.size() - 1), argv.data(), "-:h", kOptions, nullptr);
        if (value == -1) break;
        switch (value) {
        case 1: positional.emplace_back(optarg); continue;
        case '?': RefuseOption(argv[static_cast<std::size_t>(optind) - 1], optopt);
        case ':':  // BSD's getopt_long (MinGW's) says ':' for a value given to --help too
            if (const option* o = Find(optopt); o && o->has_arg == no_argument) Refuse(Dashed(optopt) + " takes no value");
            Refuse(Needs(optopt));
        case kHelpOption: line.action = CommandLine::Action::Help; return line;
        case kVersion: line.action = CommandLine::Action::Version; return line;
        case kFirst: line.first = Character(value, optarg); break;
        case kLast: line.last = Character(value, optarg); break;
        case kMin: line.minLen = static_cast<std::uint8_t>(Number(value, optarg)); break;
        case kMax: line.maxLen = static_cast<std::uint8_t>(Number(value, optarg)); break;
        case kSize: line.size = static_cast<int>(Number(value, optarg)); break;
        case kCount: line.count = Number(value, optarg); break;
        case kSeed: line.seed = Number(value, optarg); break;
        case kUsed: line.used = true; break;
        case kId: line.id = optarg; break;
        case kDate:
            line.date = ParseDate(optarg);
            if (!line.date) Refuse(Needs(value));
            break;
        case kFrom:
            line.from = ParseDate(optarg);
            if (!line.from) Refuse(Needs(value));
            break;
        case kDays: line.days = Number(value, optarg); break;
        }
        given.push_back(value);
    }
    for (std::size_t i = static_cast<std::size_t>(optind); i + 1 < argv.size(); ++i) positional.emplace_back(argv[i]);
    if (!positional.empty()) {
        line.command = positional.front();
        line.operands.assign(positional.begin() + 1, positional.end());
    }
    Check(line, given);
    return line;
}

}  // namespace lexigrid
