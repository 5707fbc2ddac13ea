#include "windows_instance.h"

#include <windows.h>

#include <string>

namespace lexigrid {

void MarkProgramFolderInUse()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L'\\');
    if (slash == std::wstring::npos) return;
    path.resize(slash);
    // The long form, as the installer's folder is written.
    if (const DWORD needed = GetLongPathNameW(path.c_str(), nullptr, 0); needed > 0) {
        std::wstring longPath(needed, L'\0');
        const DWORD length = GetLongPathNameW(path.c_str(), longPath.data(), needed);
        if (length > 0 && length < needed) path.assign(longPath.data(), length);
    }
    CharLowerBuffW(path.data(), static_cast<DWORD>(path.size()));
    for (wchar_t& c : path)
        if (c == L'\\') c = L'/';
    // A name longer than the system takes leaves no mark: the installer then
    // still finds the game's files in use when it tries them.
    CreateMutexW(nullptr, FALSE, (L"Local\\Lexigrid " + path).c_str());
}

}  // namespace lexigrid
