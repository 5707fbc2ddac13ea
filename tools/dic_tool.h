#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <unistd.h>

namespace lexigrid {

inline constexpr int kExitOk = 0;
inline constexpr int kExitNoSquare = 1;
inline constexpr int kExitFileError = 2;
inline constexpr int kExitUsage = 64;

// The word list tool, over the same core as the game. `args` excludes the
// program name; `in` is what FILE or IN "-" reads. Returns the exit status.
// A failed write to `out` is reported with its reason when `out` writes
// through an FdOutput.
int RunDicTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               int in = STDIN_FILENO);

}  // namespace lexigrid
