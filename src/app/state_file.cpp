#include "state_file.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <utility>

#include "session/saved_game.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace lexigrid {
namespace {

// A store takes milliseconds: a window that holds the lock for longer than
// this has hung. Going ahead without it at worst leaves that window's plays
// to its own next store.
constexpr int kLockWaitMs = 2'000;
constexpr int kLockRetryMs = 5;

// Reads `file` to its end: the text, or TooLarge past kLongestSave (of
// which it reads one byte more, whatever the file has grown to since it
// was looked at), or Unreadable on an error.
KeptText ReadWhole(QFile& file)
{
    KeptText kept{KeptText::Kind::Text, {}};
    char buffer[1 << 16];
    for (;;) {
        const std::size_t room = kLongestSave + 1 - kept.text.size();
        const qint64 got = file.read(buffer, static_cast<qint64>(std::min(room, sizeof buffer)));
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

StateFile::Lock::Lock(const StateFile& file)
{
    const QString name = file.Path() + QStringLiteral(".lock");
    const QDeadlineTimer deadline(kLockWaitMs);
#ifdef _WIN32
    // Opened by one process at a time: another's open is a sharing violation.
    const std::wstring path = QDir::toNativeSeparators(name).toStdWString();
    for (;;) {
        handle_ = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle_ != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_SHARING_VIOLATION || deadline.hasExpired()) break;
        QThread::msleep(kLockRetryMs);
    }
    held_ = handle_ != INVALID_HANDLE_VALUE;
#else
    fd_ = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd_ < 0) return;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || deadline.hasExpired()) return;
        QThread::msleep(kLockRetryMs);
    }
#endif
}

StateFile::Lock::~Lock()
{
#ifdef _WIN32
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
#else
    if (fd_ >= 0) ::close(fd_);
#endif
}

}  // namespace lexigrid
