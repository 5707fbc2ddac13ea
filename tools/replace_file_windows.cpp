#include <windows.h>
#undef ReplaceFile  // the system's ReplaceFileA, not ours

#include "replace_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "words/descriptor.h"
#include "words/in_out_error.h"
#include "replace_file_parts.h"
#include "words/text_input.h"

namespace lexigrid {
namespace {

namespace fs = std::filesystem;

// The one temporary file, for the Ctrl+C handler.
char gTempName[MAX_PATH * 4];
volatile std::sig_atomic_t gTempArmed = 0;

extern "C" void RemoveTempAndResignal(int signal)
{
    if (gTempArmed) ::_unlink(gTempName);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A temporary file beside the target, removed on every way out of the
// scope and on Ctrl+C, unless it was moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& folder, const std::string& target)
    {
        for (int tries = 0; tries < 100; ++tries) {
            const std::string name = TempNameIn(folder, RandomSuffix());
            if (name.size() >= sizeof gTempName) Fail(target, ENAMETOOLONG);
            std::memcpy(gTempName, name.c_str(), name.size() + 1);
            fd_.Reset(::_open(gTempName, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                              _S_IREAD | _S_IWRITE));
            if (fd_.Get() >= 0) {
                gTempArmed = 1;
                oldInt_ = std::signal(SIGINT, RemoveTempAndResignal);
                oldTerm_ = std::signal(SIGTERM, RemoveTempAndResignal);
                return;
            }
            if (errno != EEXIST) Fail(target, errno);
        }
        Fail(target, EEXIST);
    }
    ~TemporaryFile()
    {
        if (fd_.Get() >= 0) fd_.Close();
        if (gTempArmed) ::_unlink(gTempName);
        Disarm();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Get() const { return fd_.Get(); }
    int Close() { return fd_.Close(); }

    // Moves the file over `path` in one step, through to the disk; false,
    // with the system's error, when that failed.
    bool MoveTo(const std::string& path, DWORD& error)
    {
        if (!::MoveFileExA(gTempName, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            error = ::GetLastError();
            return false;
        }
        gTempArmed = 0;
        Disarm();
        return true;
    }

private:
    void Disarm()
    {
        if (oldInt_ != SIG_ERR) std::signal(SIGINT, oldInt_);
        if (oldTerm_ != SIG_ERR) std::signal(SIGTERM, oldTerm_);
        oldInt_ = oldTerm_ = SIG_ERR;
    }

    Descriptor fd_;
    void (*oldInt_)(int) = SIG_ERR;
    void (*oldTerm_)(int) = SIG_ERR;
};

}  // namespace

std::string ResolveTarget(const std::string& target)
{
    struct _stat64 st;
    if (::_stat64(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) throw InOutError(target, NotRegularFile(st.st_mode));
    } else if (errno != ENOENT) {
        Fail(target, errno);
    }
    return target;
}

void ReplaceFile(const std::string& target, const std::function<void(int fd)>& write, Temporary)
{
    const std::string path = ResolveTarget(target);
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    TemporaryFile temp(folder, target);
    write(temp.Get());
    if (::_commit(temp.Get()) != 0) Fail(target, errno);
    if (temp.Close() != 0) Fail(target, errno);
    DWORD error = 0;
    if (!temp.MoveTo(path, error)) throw InOutError(target, std::system_category().message(static_cast<int>(error)));
}

}  // namespace lexigrid
