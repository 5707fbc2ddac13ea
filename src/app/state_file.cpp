#include "state_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

#include "saved_game.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace lexigrid {
namespace {

// A store takes milliseconds: a window that holds the lock for longer
// than this has hung, and its lock is taken over.
constexpr int kStaleLockMs = 10'000;
// How long a store waits for another window's; it then goes ahead unlocked,
// which at worst leaves the other's plays to its own next store.
constexpr int kLockWaitMs = 2'000;

// Reads `file` to its end: the text, or TooLarge past kLongestSave, or
// Unreadable on an error.
KeptText ReadWhole(QFile& file)
{
    KeptText kept{KeptText::Kind::Text, {}};
    char buffer[1 << 16];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0) return {KeptText::Kind::Unreadable, {}};
        if (got == 0) return kept;
        kept.text.append(buffer, static_cast<std::size_t>(got));
        if (kept.text.size() > kLongestSave) return {KeptText::Kind::TooLarge, {}};
    }
}

}  // namespace

StateFile::StateFile(QString path) : path_(std::move(path)) {}

KeptText StateFile::Read() const
{
    // Following links, as the write does: a link to the player's file is
    // their file, a link to a device is not a file.
    const QFileInfo info(path_);
    if (!info.exists()) return {};
    if (!info.isFile()) return {KeptText::Kind::NotAFile, {}};
    if (static_cast<std::size_t>(info.size()) > kLongestSave) return {KeptText::Kind::TooLarge, {}};
#ifdef _WIN32
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return {file.exists() ? KeptText::Kind::Unreadable : KeptText::Kind::Missing, {}};
    return ReadWhole(file);
#else
    // Opened without blocking, and looked at again once open: what is there
    // may have changed since, into a FIFO whose open would wait for a writer.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {errno == ENOENT ? KeptText::Kind::Missing : KeptText::Kind::Unreadable, {}};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return {KeptText::Kind::NotAFile, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {KeptText::Kind::Unreadable, {}};
    }
    return ReadWhole(file);
#endif
}

bool StateFile::Write(const std::string& text) const
{
    if (!MakeFolder()) return false;
    // Unbuffered, so that each write reaches the file at once and its error
    // is seen: a buffered write's error shows only in the flush that
    // commit() makes, which QSaveFile does not count, and it would rename
    // the empty temporary file over the player's game.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    // A write cut short (a disk with room for part of it, a size limit) is
    // no error to QSaveFile either.
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
#ifndef _WIN32
    // On the disk before the rename: an error that a file system reports
    // only here (a quota over the network) keeps the old file too.
    if (::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
#endif
    return file.commit();
}

bool StateFile::MakeFolder() const { return QDir().mkpath(QFileInfo(path_).absolutePath()); }

StateFile::Lock::Lock(const StateFile& file) : lock_(file.Path() + QStringLiteral(".lock"))
{
    lock_.setStaleLockTime(kStaleLockMs);
    held_ = lock_.tryLock(kLockWaitMs);
}

}  // namespace lexigrid
