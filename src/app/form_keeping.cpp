// Keeping the game between runs: the state file, read and written under
// its lock, and what the player is told about it.
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <utility>

#include "accessibility.h"
#include "totals_dialog.h"
#include "u_lexigrid.h"

namespace lexigrid {

void TForm1::Keep(const Outcome& outcome)
{
    if (outcome.save) SaveSoon();
    if (outcome.notice) ShowNotice(*outcome.notice);
}

void TForm1::ShowNotice(const std::string& text)
{
    Notice->setText(QString::fromStdString(text));
    Notice->setVisible(!text.empty());
    Announce(text);
}

QString TForm1::StandardStateFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/game.txt");
}

void TForm1::SaveSoon()
{
    // Once the move is shown, and once for the moves of one event's turn.
    if (std::exchange(savePending_, true)) return;
    QTimer::singleShot(0, this, [this] {
        if (savePending_) Save();
    });
}

void TForm1::Save()
{
    const Outcome stored = Store();
    if (stored.notice) ShowNotice(*stored.notice);
    if (totalsDialog_ && totalsDialog_->isVisible()) totalsDialog_->Refresh();
}

Outcome TForm1::Store()
{
    savePending_ = false;
    if (stateFile_.Path().isEmpty()) return {};
    // The lock lives beside the file; a folder that cannot be made fails the write.
    stateFile_.MakeFolder();
    const StateFile::Lock lock(stateFile_);
    bool written = false;
    const Outcome stored = session_.Store(stateFile_.Read(), [&](const std::string& text) {
        return written = stateFile_.Write(text);
    });
    unsaved_ = !written;
    return stored;
}

KeptText TForm1::ReadKept() const
{
    // Under the lock, so that no store renames a file over it while it is
    // read (Windows refuses the rename then).
    const StateFile::Lock lock(stateFile_);
    return stateFile_.Read();
}

void TForm1::Restore()
{
    if (stateFile_.Path().isEmpty()) return;
    // A damaged or foreign file gives the fresh game the window opens with;
    // one that must not be written over says so.
    ShowOutcome(session_.Resume(ReadKept()));
}

void TForm1::TakeInOthers()
{
    if (stateFile_.Path().isEmpty()) return;
    const Outcome merged = session_.Merge(ReadKept());
    ShowPossible(merged.possible);
    if (totalsDialog_ && totalsDialog_->isVisible()) totalsDialog_->Refresh();
}

}  // namespace lexigrid
