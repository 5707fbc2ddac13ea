#pragma once

namespace lexigrid {

// A program of the Windows subsystem starts without a console, so what it
// prints would be lost: each of standard output and standard error that
// leads nowhere (no pipe or file was handed to the program) is pointed at
// the console of the Command Prompt that started it, where there is one.
void ReachParentConsole();

}  // namespace lexigrid
