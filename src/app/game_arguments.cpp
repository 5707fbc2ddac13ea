#include "game_arguments.h"

#include <algorithm>
#include <string_view>
#include <utility>


namespace lexigrid {
namespace {

// The options that Qt's application objects and platform plugins take out
// of the command line themselves, with one dash or two; those of `kQtValued`
// take the next argument as their value, and -style, -stylesheet and
// -qmljsdebugger may also take it after "=".
constexpr std::string_view kQtValued[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet", "qmljsdebugger",
    "display", "name", "visual",
};
constexpr std::string_view kQtFlags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb", "qdevel",
                                         "qdebug"};
constexpr std::string_view kQtWithEquals[] = {"style", "stylesheet", "qmljsdebugger"};

template <std::size_t N>
bool Among(const std::string_view (&names)[N], std::string_view name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

GameArguments Refused(std::string why)
{
    GameArguments refused;
    refused.action = GameArguments::Action::Refuse;
    refused.refusal = std::move(why);
    return refused;
}

}  // namespace

GameArguments ParseGameArguments(const std::vector<std::string>& args)
{
    // In order, as GNU programs read theirs: the first of --help, --version
    // or a refusal ends the reading.
    GameArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            if (i + 1 < args.size()) return Refused("extra operand '" + args[i + 1] + "'");
            break;
        }
        if (arg.size() < 2 || arg[0] != '-') return Refused("extra operand '" + arg + "'");
        const bool doubleDash = arg[1] == '-';
        const std::string_view word = std::string_view(arg).substr(doubleDash ? 2 : 1);
        const auto equals = word.find('=');
        const bool valued = equals != std::string_view::npos;
        const std::string_view name = word.substr(0, equals);
        if (arg == "-h" || (doubleDash && !valued && name == "help")) {
            parsed.action = GameArguments::Action::Help;
            return parsed;
        }
        if (doubleDash && !valued && name == "version") {
            parsed.action = GameArguments::Action::Version;
            return parsed;
        }
        if (doubleDash && valued && (name == "help" || name == "version"))
            return Refused("option '--" + std::string(name) + "' doesn't allow an argument");
        if (doubleDash && name == "puzzle") {
            if (valued)
                parsed.puzzle = std::string(word.substr(equals + 1));
            else if (i + 1 < args.size())
                parsed.puzzle = args[++i];
            else
                return Refused("option '--puzzle' requires an argument");
        } else if (!valued && Among(kQtValued, name)) {
            ++i;  // Qt takes its value, or finds none
        } else if (!(valued ? Among(kQtWithEquals, name) : Among(kQtFlags, name))) {
            return Refused("unrecognized option '" + arg + "'");
        }
    }
    return parsed;
}

std::string GameHelpText()
{
    return "Usage: lexigrid [--puzzle ID]\n"
           "Play Lexigrid, a word-square puzzle, in a window: fill in the square so that\n"
           "every row is a word and reads the same as the column of its number.\n"
           "\n"
           "  --puzzle ID  open the puzzle of that ID (such as 4-1234567-0a1b2c3d) in\n"
           "               place of the kept game; --puzzle=ID is the same\n"
           "  -h, --help   print this help and exit\n"
           "  --version    print the version and exit\n"
           "\n"
           "Qt's own options, such as -style NAME and -platform NAME, are passed on to Qt.\n"
           "The word list is General.dic in the program's folder.\n"
           "\n"
           "Exit status: 0, or 64 for a command line that is refused.\n";
}

std::string GameVersionText()
{
    return "lexigrid " LEXIGRID_VERSION
           "\n"
           "Copyright (C) 2026 the Lexigrid authors.\n"
           "License MIT: <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string GameRefusalText(const std::string& refusal)
{
    return "lexigrid: " + refusal + "\nTry 'lexigrid --help' for more information.\n";
}

}  // namespace lexigrid
