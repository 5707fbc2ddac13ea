#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lexigrid {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 2;
inline constexpr int kExitUsage = 64;

// The word list tool, over the same core as the game. `args` excludes the
// program name; returns the exit status.
int RunDicTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lexigrid
