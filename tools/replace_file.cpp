#include "replace_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "words/descriptor.h"
#include "words/in_out_error.h"
#include "replace_file_parts.h"
#include "words/text_input.h"

namespace lexigrid {
namespace {

namespace fs = std::filesystem;

constexpr int kLinkHops = 40;  // as the kernel allows, before ELOOP
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = std::size(kSignals);

// The one temporary file that has a name, for the signal handler.
char gTempName[PATH_MAX];
volatile std::sig_atomic_t gTempArmed = 0;

extern "C" void RemoveTempAndResignal(int signal)
{
    if (gTempArmed) ::unlink(gTempName);
    std::signal(signal, SIG_DFL);
    std::raise(signal);  // delivered when the handler returns, with the default action
}

// Holds SIGINT, SIGTERM and SIGHUP back for a scope.
class HoldSignals {
public:
    HoldSignals()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : kSignals) sigaddset(&set, signal);
        pthread_sigmask(SIG_BLOCK, &set, &old_);
    }
    ~HoldSignals() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    HoldSignals(const HoldSignals&) = delete;
    HoldSignals& operator=(const HoldSignals&) = delete;

private:
    sigset_t old_;
};

// A named temporary file, removed on every way out of the scope and on
// those signals. It is made, and moved away, with the signals held, so no
// signal finds it half-registered.
class TemporaryName {
public:
    TemporaryName() = default;
    ~TemporaryName() { Disarm(true); }
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;

    // `create` makes the file under the name it is given (and may change
    // the name, as mkstemp does); false, with errno, when it did not.
    template <class Create>
    bool Make(const std::string& name, Create&& create)
    {
        if (name.size() >= sizeof gTempName) {
            errno = ENAMETOOLONG;
            return false;
        }
        HoldSignals hold;
        std::memcpy(gTempName, name.c_str(), name.size() + 1);
        if (!create(gTempName)) return false;
        gTempArmed = 1;
        struct sigaction action {};
        action.sa_handler = RemoveTempAndResignal;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kSignalCount; ++i) {
            sigaction(kSignals[i], nullptr, &old_[i]);
            installed_[i] = old_[i].sa_handler != SIG_IGN;  // one ignored stays ignored
            if (installed_[i]) sigaction(kSignals[i], &action, nullptr);
        }
        return true;
    }

    // Renames the file to `path`; false, with errno, when that failed.
    bool MoveTo(const fs::path& path)
    {
        HoldSignals hold;
        if (std::rename(gTempName, path.c_str()) != 0) return false;
        Disarm(false);
        return true;
    }

private:
    void Disarm(bool remove)
    {
        if (!gTempArmed) return;
        HoldSignals hold;
        const int saved = errno;
        if (remove) ::unlink(gTempName);
        gTempArmed = 0;
        for (std::size_t i = 0; i < kSignalCount; ++i)
            if (installed_[i]) sigaction(kSignals[i], &old_[i], nullptr);
        errno = saved;
    }

    struct sigaction old_[kSignalCount] {};
    bool installed_[kSignalCount] = {};
};

// What the new file takes over from the one it replaces.
struct Keep {
    bool exists = false;
    struct stat old {};

    void Apply(int fd, const std::string& target) const
    {
        mode_t mode;
        if (exists) {
            // An owner may not always be kept (only root gives files away).
            [[maybe_unused]] const int kept = ::fchown(fd, old.st_uid, old.st_gid);
            // A word list is data: only the read and write bits carry over,
            // never set-user-id, set-group-id or execute bits.
            mode = old.st_mode & 0666;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) Fail(target, errno);
    }
};

void SyncFolder(const fs::path& folder, const std::string& target)
{
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) Fail(target, errno);
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) Fail(target, errno);  // EINVAL: cannot be synced
}

#ifdef O_TMPFILE
// Gives the complete unnamed file its name: at once where nothing stands
// at `path`, else at a temporary name from which it is renamed over the
// old file. False, with errno, when it cannot be linked at all.
bool LinkIntoPlace(int fd, const fs::path& path, const fs::path& folder, const std::string& target)
{
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    auto link = [&](const char* name) { return ::linkat(AT_FDCWD, self, AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0; };
    if (link(path.c_str())) return true;
    if (errno != EEXIST) return false;
    for (int tries = 0; tries < 100; ++tries) {
        TemporaryName temp;
        if (temp.Make(TempNameIn(folder, RandomSuffix()), link)) {
            if (!temp.MoveTo(path)) Fail(target, errno);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}
#endif

}  // namespace

std::string ResolveTarget(const std::string& target)
{
    // What the links lead to, as the system follows them: /dev/stdout
    // names the pipe or terminal behind it, which no link text tells.
    struct stat final;
    if (::stat(target.c_str(), &final) == 0 && !S_ISREG(final.st_mode))
        throw InOutError(target, NotRegularFile(final.st_mode));
    fs::path path = target;
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return path.string();  // a new file
            Fail(target, errno);
        }
        if (!S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode)) throw InOutError(target, NotRegularFile(st.st_mode));
            return path.string();
        }
        if (hops == kLinkHops) Fail(target, ELOOP);
        std::error_code ec;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) Fail(target, ec.value());
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
}

void ReplaceFile(const std::string& target, const std::function<void(int fd)>& write, Temporary temporary)
{
    const fs::path path = ResolveTarget(target);
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    Keep keep;
    keep.exists = ::stat(path.c_str(), &keep.old) == 0;
    if (!keep.exists && errno != ENOENT) Fail(target, errno);
    if (keep.exists && !S_ISREG(keep.old.st_mode)) throw InOutError(target, NotRegularFile(keep.old.st_mode));

#ifdef O_TMPFILE
    // Nothing of an unnamed file outlives the program, however it ends.
    if (temporary == Temporary::Unnamed) {
        Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (fd.Get() >= 0) {
            write(fd.Get());
            keep.Apply(fd.Get(), target);
            if (LinkIntoPlace(fd.Get(), path, folder, target)) {
                if (fd.Close() != 0) Fail(target, errno);
                SyncFolder(folder, target);
                return;
            }
        }
    }
#else
    (void)temporary;
#endif

    TemporaryName temp;
    Descriptor fd;
    const bool made = temp.Make(TempNameIn(folder, "XXXXXX"), [&](char* name) {
        fd.Reset(::mkostemp(name, O_CLOEXEC));
        return fd.Get() >= 0;
    });
    if (!made) Fail(target, errno);
    write(fd.Get());
    keep.Apply(fd.Get(), target);
    if (fd.Close() != 0) Fail(target, errno);
    if (!temp.MoveTo(path)) Fail(target, errno);
    SyncFolder(folder, target);
}

}  // namespace lexigrid
