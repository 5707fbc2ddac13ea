#pragma once

#include <QString>
#include <string>

#include "session/game_session.h"

namespace lexigrid {

// The file the window keeps the game in, shared by every window and copy
// of the game the player runs: read whole or not at all, written whole or
// not at all, each store under a lock beside it.
class StateFile {
public:
    explicit StateFile(QString path);
    const QString& Path() const { return path_; }

    // What is there now. Nothing but a regular file is opened (a FIFO or a
    // device would block or never end), and none is read past kLongestSave.
    KeptText Read() const;
    // `text` in place of the file: written to a temporary file beside it,
    // every write and the flush to the disk checked, then renamed over it.
    // False when anything failed; the old file is then as it was.
    bool Write(const std::string& text) const;
    // The file's folder, made when it is not there; false when it cannot be.
    bool MakeFolder() const;

    // Held from the read before a store to its write, so that another
    // window's store cannot come between them and be lost: the system's own
    // lock on a file beside it ("game.txt.lock", empty), which it lets go
    // when the program ends, however it ends, so none is ever left behind.
    class Lock {
    public:
        // Waits for another window's store; after a while (that window has
        // hung) it goes ahead without the lock, as where there is none to
        // take (a folder that cannot be written).
        explicit Lock(const StateFile& file);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        bool Held() const { return held_; }

    private:
#ifdef _WIN32
        void* handle_;
#else
        int fd_ = -1;
#endif
        bool held_ = false;
    };

private:
    QString path_;
};

}  // namespace lexigrid
