#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "squares/calendar_date.h"

namespace lexigrid {

// What the tool was asked to do, checked: the command has the operands and
// only the options that it takes, each within its range.
struct CommandLine {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    // list, stats, square, count, today, day, meaning, compile, schedule or compile-schedule
    std::string command;
    std::vector<std::string> operands;  // FILE, IN and OUT, FILE and WORDs, or FILE, SCHEDULE and OUT
    char first = 'a';
    char last = 'z';
    std::uint8_t minLen = 1;
    std::uint8_t maxLen = 255;
    int size = 0;
    unsigned long count = 1;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> id;  // square: the puzzle ID to build
    bool used = false;  // count: the words of the squares, not the numbers
    std::optional<CalendarDate> date;  // today, day: the day, else the local date
    std::optional<CalendarDate> from;  // schedule: the first day it may change
    std::optional<std::size_t> days;   // schedule: how many days it holds at least
};

// A command line that cannot be run; `message` says why, in a line of its own.
struct UsageError {
    std::string message;
};

// Parses the arguments after the program name with getopt_long: options
// may come before or after the operands, `--name=value` and `--name value`
// both work, and `--` ends the options. Raises UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;    // the usage lines
extern const char* const kTryHelp;  // what follows a usage error
std::string HelpText();           // the usage lines and what they mean

}  // namespace lexigrid
