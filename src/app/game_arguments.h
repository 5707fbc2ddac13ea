#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lexigrid {

// The game's command line, read as GNU programs read theirs, before any
// window or display is needed: --help (or -h), --version, --puzzle ID (or
// --puzzle=ID); Qt's own options (-style NAME, --platform NAME, ...) are
// left to Qt; anything else is refused.
struct GameArguments {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::optional<std::string> puzzle;  // the ID to open in place of the kept game
    std::string refusal;                // for Refuse: why, as one line
};

// `args` without the program's name.
GameArguments ParseGameArguments(const std::vector<std::string>& args);

// What the game prints, each ending in a line end: --help's text on
// standard output, --version's, and a refusal with the hint to --help on
// standard error.
std::string GameHelpText();
std::string GameVersionText();
std::string GameRefusalText(const std::string& refusal);

// The exit status of a refused command line, as lexigrid-dic's usage errors.
inline constexpr int kGameExitUsage = 64;

}  // namespace lexigrid
