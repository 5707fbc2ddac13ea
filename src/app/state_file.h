#pragma once

#include <QLockFile>
#include <QString>
#include <string>

#include "game_session.h"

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
    // window's store cannot come between them and be lost. A lock left by
    // a window that ended without its unlock is taken over.
    class Lock {
    public:
        explicit Lock(const StateFile& file);
        // Whether it is held: false when there is no folder or it cannot be
        // written, or when another window holds it for longer than it should.
        bool Held() const { return held_; }

    private:
        QLockFile lock_;
        bool held_ = false;
    };

private:
    QString path_;
};

}  // namespace lexigrid
