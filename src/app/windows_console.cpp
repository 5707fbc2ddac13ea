/*
 * Gives standard output and standard error a console to write to when they have none.
 */
#include "windows_console.h"

#include <windows.h>

#include <cstdio>

namespace lexigrid {

void ReachParentConsole()
{
    const auto missing = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    // Tested before attaching, so that a stream already redirected is left alone.
    const bool out = missing(STD_OUTPUT_HANDLE), err = missing(STD_ERROR_HANDLE);
    if (!(out || err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (out) std::freopen("CONOUT$", "w", stdout);
    if (err) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace lexigrid
