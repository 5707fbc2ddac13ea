// Where the window keeps the game: what it finds in the state file, what it
// writes there when the disk refuses, the lock that two windows share, and
// that nothing one window or copy does is lost by another.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "accessibility.h"
#include "form_fixture.h"
#include "puzzle_dump.h"
#include "session/saved_game.h"
#include "totals_dialog.h"
#include "unusual_files.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <csignal>
#include <unistd.h>
#endif

namespace lexigrid {

using namespace test;

namespace {

// What the window said to a screen reader.
QStringList said;

// What is at `path`, as a file manager tells it: a link and where to, a
// folder and what it holds, or a file and its bytes' hash.
std::string Snapshot(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) return "link to " + info.symLinkTarget().toStdString();
    if (!info.exists()) return "nothing";
    if (info.isDir())
        return "folder of " + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                                  .join(QLatin1Char(','))
                                  .toStdString();
    if (!info.isFile()) return "not a file";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "a file that cannot be read";
    return "file " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
}

std::string FileText(const QString& path) { return ReadFile(QFile::encodeName(path).toStdString()); }

// What a folder holds: no temporary file may stay behind.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// A value of the statistics dialog's table, by its row's label; 4 x 4.
QString Value(QTableWidget& table, const char* label)
{
    for (int r = 0; r < table.rowCount(); ++r)
        if (table.verticalHeaderItem(r)->text() == QString::fromLatin1(label)) return table.item(r, 0)->text();
    return QStringLiteral("missing");
}

std::string CrLf(const std::string& text)
{
    std::string out;
    for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The window's games in the state file `state`, beside the card list.
struct Windows {
    Windows() : program(kCardSquare) {}
    std::unique_ptr<TForm1> Open(const QString& state, std::uint64_t seed = 1)
    {
        randoms.push_back(std::make_unique<FixedSeedRandom>(seed));
        auto form = std::make_unique<TForm1>(desktop, *randoms.back(), program.Path(), state);
        form->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(form.get());
        return form;
    }
    Program program;
    RecordingDesktop desktop;
    std::vector<std::unique_ptr<FixedSeedRandom>> randoms;
};

void Activate(QWidget& window)
{
    window.activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window);
    QCoreApplication::processEvents();
}

// The moves of a window as the player makes them, each then stored as
// soon as the event loop is free.
void Type(TForm1& form, int col, int row, const char* keys)
{
    TypeAt(form, col, row, keys);
    QCoreApplication::processEvents();
}
void NewPuzzle(TForm1& form)
{
    QTest::mouseClick(form.MakeBtn, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// A save of the card square, two letters in.
std::string PlayedSave()
{
    TempDir data;
    const QString state = QString::fromStdString(data.Path("game.txt"));
    {
        Windows windows;
        auto form = windows.Open(state);
        NewPuzzle(*form);
        Type(*form, 1, 1, "r");
        Type(*form, 2, 1, "e");
    }
    return FileText(state);
}

#ifndef _WIN32
// A small disk of its own (tmpfs), where the test may mount one: as root
// with the right to mount.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& at) : at_(at)
    {
        ::mkdir(at.c_str(), 0700);
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    // Fills it with files of 4 KiB until it takes no more; then frees `room` bytes.
    void Fill(std::size_t room = 0)
    {
        for (int i = 0;; ++i) {
            const std::string name = at_ + "/filler" + std::to_string(i);
            QFile file(QString::fromStdString(name));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(std::string(4096, 'x').c_str(), 4096) != 4096) {
                file.remove();
                break;
            }
            fillers_.push_back(name);
        }
        for (; room >= 4096 && !fillers_.empty(); room -= 4096) {
            ::unlink(fillers_.back().c_str());
            fillers_.pop_back();
        }
    }
    void Free()
    {
        for (const std::string& name : fillers_) ::unlink(name.c_str());
        fillers_.clear();
    }
    bool ReadOnly(bool readOnly)
    {
        return ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), "size=256k") == 0;
    }

private:
    std::string at_;
    bool mounted_ = false;
    std::vector<std::string> fillers_;
};
#endif

}  // namespace

class StateFileTest : public QObject {
    Q_OBJECT

    // The announcements from now on.
    static QStringList Heard() { return std::exchange(said, {}); }

private slots:
    void initTestCase()
    {
        SetAnnouncementHook([](const QString& text) { said << text; });
    }
    void cleanupTestCase() { SetAnnouncementHook(nullptr); }

    // Whatever is where the game is kept, the window starts at once, says
    // what it must, and never writes over what it cannot read in full.
    void whatTheWindowFindsWhereTheGameIsKept_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(Found().size()); ++row)
            QTest::newRow(Found()[static_cast<std::size_t>(row)].name) << row;
    }
    void whatTheWindowFindsWhereTheGameIsKept()
    {
        QFETCH(int, row);
        const FoundCase& found = Found()[static_cast<std::size_t>(row)];
        TempDir data;
        const QString folder = QString::fromStdString(data.Path("lexigrid"));
        const QString state = folder + QStringLiteral("/game.txt");
        QDir().mkpath(folder);
        if (!found.make(data, state.toStdString())) QSKIP("this system cannot make it");
        const std::string before = Snapshot(state);

        Heard();
        Windows windows;
        auto form = windows.Open(state);
        QCOMPARE(QString::fromStdString(Dump(form->LettergridTexts())), QString::fromLatin1(found.grid));
        QCOMPARE(form->Notice->text().toStdString(), found.notice);
        QCOMPARE(form->Notice->isVisible(), !found.notice.empty());
        Activate(*form);
        QCOMPARE(Heard(), found.notice.empty() ? QStringList() : QStringList{QString::fromStdString(found.notice)});

        // A new puzzle is stored: over what could be read, never over the rest.
        NewPuzzle(*form);
        QCOMPARE(form->Notice->text().toStdString(), found.notice);
        QVERIFY(!Heard().contains(QString::fromStdString(found.notice)) || found.notice.empty());  // told once
        form.reset();
        if (found.leftAsItIs) {
            QCOMPARE(Snapshot(state), before);
        } else {
            const std::string written = FileText(state);
            QVERIFY2(written.starts_with("lexigrid-game 2\n"), written.substr(0, 40).c_str());
            for (const std::string& kept : found.kept) QVERIFY2(written.find(kept) != std::string::npos, kept.c_str());
        }
        QCOMPARE(Entries(folder), (QStringList{QStringLiteral("game.txt"), QStringLiteral("game.txt.lock")}));
        QVERIFY(windows.desktop.messages.empty() && windows.desktop.errors.empty());
    }

    // A write the disk refuses leaves the old file byte for byte, is told
    // once in the window and to a screen reader, and the game plays on; the
    // next store, once the disk takes it, says it is saved again.
    void aWriteThatFailsLeavesTheOldFileAndIsToldOnce_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(Failing().size()); ++row)
            QTest::newRow(Failing()[static_cast<std::size_t>(row)].name) << row;
    }
    void aWriteThatFailsLeavesTheOldFileAndIsToldOnce()
    {
        QFETCH(int, row);
        const FailingCase& failing = Failing()[static_cast<std::size_t>(row)];
        TempDir data;
        const std::string folder = data.Path("lexigrid");
        const QString state = QString::fromStdString(folder + "/game.txt");
        Disk disk(folder);
        stateFolder = QString::fromStdString(folder);
        std::string old = PlayedSave();
        // A line it does not know, long enough for a disk or a limit with
        // room for part of the save to cut it short.
        old += "note " + std::string(failing.padding, 'n') + "\n";
        QDir().mkpath(QString::fromStdString(folder));
        QFile file(state);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old.data(), static_cast<qint64>(old.size())) == static_cast<qint64>(old.size()));
        file.close();

        Windows windows;
        auto form = windows.Open(state);
        QCOMPARE(Dump(form->LettergridTexts()), std::string("CARD|ARE_|RE__|D___"));
        Activate(*form);
        if (!failing.fail(disk)) QSKIP("this system cannot make that failure here");
        // Mended whatever happens: a limit left would fail every case after.
        struct Mend {
            std::function<void()> mend;
            ~Mend()
            {
                if (mend) mend();
            }
        } mending{[&] { failing.mend(disk); }};
        Heard();
        Type(*form, 3, 1, "a");
        QCOMPARE(Dump(form->LettergridTexts()), std::string("CARD|AREA|RE__|DA__"));  // it plays on
        QCOMPARE(form->Notice->text(), QString::fromLatin1(kSaveFailed));
        QVERIFY(form->Notice->isVisible());
        QCOMPARE(Heard().count(QString::fromLatin1(kSaveFailed)), 1);
        QCOMPARE(FileText(state), old);
        Type(*form, 2, 2, "a");
        QCOMPARE(form->Notice->text(), QString::fromLatin1(kSaveFailed));
        QCOMPARE(Heard().count(QString::fromLatin1(kSaveFailed)), 0);  // told once
        QCOMPARE(FileText(state), old);
        QCOMPARE(Entries(QString::fromStdString(folder)),
                 failing.others(disk) << QStringLiteral("game.txt") << QStringLiteral("game.txt.lock"));

        std::exchange(mending.mend, {})();
        Type(*form, 3, 2, "r");
        QCOMPARE(form->Notice->text(), QString::fromLatin1(kSavedAgain));
        QCOMPARE(Heard().count(QString::fromLatin1(kSavedAgain)), 1);
        form.reset();
        const std::string written = FileText(state);
        QVERIFY(written.find(" r@1,1 e@2,1 a@3,1 a@2,2 r@3,2\n") != std::string::npos);
        QVERIFY(written.find(old.substr(old.find("note "))) != std::string::npos);  // what it did not know, kept
        auto back = windows.Open(state);
        QCOMPARE(Dump(back->LettergridTexts()), std::string("CARD|AREA|REAR|DAR_"));
        QVERIFY(windows.desktop.messages.empty() && windows.desktop.errors.empty());
    }

    // Two windows on one folder, as two copies of the game run by one
    // player: each store reads what the other stored first, and each window
    // takes in the other's plays as it is activated.
    void twoWindowsOnOneFolderLoseNothing()
    {
        TempDir data;
        const QString state = QString::fromStdString(data.Path("lexigrid/game.txt"));
        Windows windows;
        auto a = windows.Open(state, 1);
        auto b = windows.Open(state, 2);
        NewPuzzle(*a);
        NewPuzzle(*b);
        QVERIFY(a->Session().IdText() != b->Session().IdText());
        QTest::mouseClick(b->ShowBtn, Qt::LeftButton);
        QCoreApplication::processEvents();
        Activate(*b);
        Activate(*a);
        QCOMPARE(a->Session().Totals().four.played, 2);  // b's, taken in as a is activated
        QCOMPARE(a->Session().Totals().four.givenUp, 1);
        Type(*a, 1, 1, "r");
        for (const auto& [col, row, key] : {std::tuple{2, 1, "e"}, {3, 1, "a"}, {2, 2, "a"}, {3, 2, "r"}, {3, 3, "t"}})
            Type(*a, col, row, key);
        QCOMPARE(windows.desktop.messages, std::vector<std::string>{kSolvedBuilt});
        // b's statistics, as it shows them when they are opened.
        b->TotalsClick();
        QCOMPARE(Value(*b->TotalsView()->Table, kTotalsLabels[0]), QStringLiteral("2"));  // played
        QCOMPARE(Value(*b->TotalsView()->Table, kTotalsLabels[1]), QStringLiteral("1"));  // solved
        b->TotalsView()->close();
        const std::string aId = a->Session().IdText(), bId = b->Session().IdText();
        b.reset();
        a.reset();

        auto later = windows.Open(state, 3);
        QCOMPARE(later->Session().Totals().four.played, 2);
        QCOMPARE(later->Session().Totals().four.solved, 1);
        QCOMPARE(later->Session().Totals().four.givenUp, 1);
        // Both games are kept, each to be gone back to as it was left.
        QCOMPARE(later->Session().IdText(), aId);
        later->OpenPuzzleId(QString::fromStdString(bId));
        QCOMPARE(Dump(later->LettergridTexts()), std::string("CARD|AREA|REAR|DART"));
    }

    // The lock is held by one store at a time, and let go with it; a store
    // that finds it held too long (a window that hung) goes ahead.
    void theLockIsHeldByOneStoreAtATime()
    {
        TempDir data;
        const QString state = QString::fromStdString(data.Path("lexigrid/game.txt"));
        const StateFile file(state);
        QVERIFY(file.MakeFolder());
        Windows windows;
        auto form = windows.Open(state);
        {
            const StateFile::Lock first(file);
            QVERIFY(first.Held());
            QVERIFY(!StateFile::Lock(file).Held());
            NewPuzzle(*form);
            QVERIFY(FileText(state).find("game " + form->Session().IdText()) != std::string::npos);
        }
        QVERIFY(StateFile::Lock(file).Held());
        // Left for the next store, empty.
        QCOMPARE(Entries(QFileInfo(state).absolutePath()), (QStringList{QStringLiteral("game.txt"), QStringLiteral("game.txt.lock")}));
        QCOMPARE(QFileInfo(state + QStringLiteral(".lock")).size(), 0);
    }

    // Opening another puzzle (lexigrid --puzzle ID does) keeps the game
    // being played: opened again, it is as it was left.
    void anotherPuzzleKeepsTheGameBeingPlayed()
    {
        TempDir data;
        const QString state = QString::fromStdString(data.Path("lexigrid/game.txt"));
        Windows windows;
        std::string kept;
        {
            auto form = windows.Open(state, 1);
            NewPuzzle(*form);
            Type(*form, 1, 1, "r");
            kept = form->Session().IdText();
        }
        auto form = windows.Open(state, 2);
        QCOMPARE(form->Session().IdText(), kept);
        Game other(kCardSquare, 7);
        other.NewPuzzle();
        form->OpenPuzzleId(QString::fromStdString(other.form->Session().IdText()));
        QCOMPARE(Dump(form->LettergridTexts()), std::string("CARD|A___|R___|D___"));
        form->OpenPuzzleId(QString::fromStdString(kept));
        QCOMPARE(Dump(form->LettergridTexts()), std::string("CARD|AR__|R___|D___"));
        QVERIFY(form->ActionNamed("undo")->isEnabled());
        form.reset();
        auto later = windows.Open(state, 3);
        QCOMPARE(later->Session().Totals().four.played, 2);  // each counted once
    }

    // Minimized or closed, the puzzle's time stops: the kept game says since
    // when, so that the time until it is seen again counts for nothing.
    void theTimeOutOfSightIsNoneOfThePuzzles()
    {
        TempDir data;
        const QString state = QString::fromStdString(data.Path("lexigrid/game.txt"));
        Windows windows;
        auto form = windows.Open(state, 1);
        NewPuzzle(*form);
        Type(*form, 1, 1, "r");
        const auto kept = [&] { return ReadFile(state.toStdString()); };
        form->showMinimized();
        QTRY_VERIFY(kept().find(" hidden=") != std::string::npos);
        form->showNormal();
        QTRY_VERIFY(kept().find(" hidden=") == std::string::npos);
        form->close();
        QVERIFY(kept().find(" hidden=") != std::string::npos);
    }

    // Reset statistics is never the default button, and asks first (Cancel
    // the default answer); the reset is said to a screen reader.
    void resetStatisticsAsksFirst()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        game.NewPuzzle();
        QTest::mouseClick(form.ShowBtn, Qt::LeftButton);
        form.TotalsClick();
        TotalsDialog& dialog = *form.TotalsView();
        Activate(dialog);
        QCOMPARE(Value(*dialog.Table, kTotalsLabels[0]), QStringLiteral("1"));
        QVERIFY(!dialog.ResetButton->isDefault() && !dialog.ResetButton->autoDefault());
        // Enter, even with Reset statistics focused, closes the dialog.
        dialog.ResetButton->setFocus();
        QTest::keyClick(dialog.ResetButton, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(form.Session().Totals().four.played, 1);

        const auto question = [&dialog] { return dialog.findChild<QMessageBox*>(QStringLiteral("ResetQuestion")); };
        const auto answer = [&](const char* caption) {
            form.TotalsClick();
            Activate(dialog);
            dialog.ResetButton->click();
            QMessageBox* box = question();
            QVERIFY(box && box->isVisible());
            QCOMPARE(box->text(), QString::fromLatin1(kResetStatisticsQuestion));
            QCOMPARE(box->defaultButton()->text(), QString::fromLatin1(kCancelCaption));
            QVERIFY(QTest::qWaitForWindowExposed(box));
            if (caption) {
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QString::fromLatin1(caption)) button->click();
            } else {
                QTest::keyClick(box, Qt::Key_Return);
            }
            QTRY_VERIFY(!question());
            // As the window manager gives the dialog the keyboard back.
            Activate(dialog);
        };
        answer(nullptr);  // Enter: Cancel
        QCOMPARE(form.Session().Totals().four.played, 1);
        answer(kCancelCaption);
        QCOMPARE(form.Session().Totals().four.played, 1);
        Heard();
        answer(kResetCaption);
        QCOMPARE(form.Session().Totals().four.played, 0);
        QCOMPARE(Value(*dialog.Table, kTotalsLabels[0]), QStringLiteral("0"));
        QTRY_COMPARE(said, QStringList{QString::fromLatin1(kStatisticsResetSaid)});
        dialog.close();
    }

private:
    // What can stand where the game is kept.
    struct FoundCase {
        const char* name;
        std::function<bool(const TempDir& data, const std::string& path)> make;
        const char* grid;                // the puzzle grid at start
        std::string notice;              // the window's notice, "" for none
        bool leftAsItIs;                 // never written over
        std::vector<std::string> kept;   // else, what the file holds afterwards
    };
    static const std::vector<FoundCase>& Found()
    {
        static const std::string save = PlayedSave();
        const auto text = [](std::string bytes) {
            return [bytes](const TempDir&, const std::string& path) {
                QFile file(QString::fromStdString(path));
                return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                                                              static_cast<qint64>(bytes.size());
            };
        };
        constexpr const char* kEmpty = "....|....|....|....";
        constexpr const char* kPlayed = "CARD|ARE_|RE__|D___";
        const std::string cut = save.substr(0, save.size() - 3);
        const std::string gameLine = save.substr(save.find("\ngame ") + 1);
        static const std::vector<FoundCase> cases = {
            {"nothing", [](const TempDir&, const std::string&) { return true; }, kEmpty, "", false, {}},
            {"a save", text(save), kPlayed, "", false, {gameLine.substr(0, gameLine.find(" at="))}},
            {"a save with CR LF line ends", text(CrLf(save)), kPlayed, "", false, {"played cardreaart\n"}},
            {"a save with a line of a later version", text(save + "theme dark\n"), kPlayed, "", false, {"theme dark\n"}},
            {"a damaged save", text(cut), kEmpty, "", false, {gameLine.substr(0, gameLine.size() - 3)}},
            {"a file that is not a save", text(std::string(5000, '\xff')), kEmpty, "", false, {std::string(5000, '\xff')}},
            {"a save of a later version", text("lexigrid-game 3\nsomething new\n"), kEmpty, NewerSave(3), true, {}},
            {"a file over 16 MiB",
             [](const TempDir&, const std::string& path) { return !SparseFile(path, kLongestSave + 1).empty(); }, kEmpty,
             SaveTooLarge(16), true, {}},
            {"a folder", [](const TempDir&, const std::string& path) { return QDir().mkdir(QString::fromStdString(path)); },
             kEmpty, kSaveNotAFile, true, {}},
#ifndef _WIN32
            {"a FIFO", [](const TempDir&, const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }, kEmpty,
             kSaveNotAFile, true, {}},
            // Root may write over a device: its own one then, the same as /dev/zero, so
            // that a fault here can never replace the system's.
            {"a link to /dev/zero",
             [](const TempDir& data, const std::string& path) {
                 const std::string zero = ::geteuid() == 0 ? data.Path("zero") : "/dev/zero";
                 if (::geteuid() == 0 && ::mknod(zero.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) return false;
                 return ::symlink(zero.c_str(), path.c_str()) == 0;
             },
             kEmpty, kSaveNotAFile, true, {}},
            // A file whose read fails: reading /proc/self/mem at 0 is an input/output error.
            {"a file that cannot be read",
             [](const TempDir&, const std::string& path) { return ::symlink("/proc/self/mem", path.c_str()) == 0; },
             kEmpty, kSaveUnreadable, true, {}},
            // The player's own link to a save of theirs elsewhere: it stays a link, to the new game.
            {"a link to a save",
             [text](const TempDir& data, const std::string& path) {
                 return text(save)(data, data.Path("elsewhere.txt")) && ::symlink(data.Path("elsewhere.txt").c_str(), path.c_str()) == 0;
             },
             kPlayed, "", false, {"played cardreaart\n"}},
#endif
        };
        return cases;
    }

#ifndef _WIN32
    using Disk = SmallDisk;
#else
    struct Disk {
        explicit Disk(const std::string&) {}
    };
#endif
    // A way a write fails, and its mend.
    struct FailingCase {
        const char* name;
        std::function<bool(Disk&)> fail;  // false: it cannot be made here
        std::function<void(Disk&)> mend;
        std::function<QStringList(Disk&)> others = [](Disk&) { return QStringList{}; };  // what else the folder holds
        std::size_t padding = 0;  // the old save's unknown line: long, so that part of it can be written
    };
    static const std::vector<FailingCase>& Failing()
    {
        static const std::vector<FailingCase> cases = {
#ifndef _WIN32
            {"a full disk",
             [](Disk& disk) {
                 if (!disk.Mounted()) return false;
                 disk.Fill();
                 return true;
             },
             [](Disk& disk) { disk.Free(); }, FillerNames},
            // Room for 12 KiB beside the lock.
            {"a disk with room for part of the save",
             [](Disk& disk) {
                 if (!disk.Mounted()) return false;
                 disk.Fill(16384);
                 return true;
             },
             [](Disk& disk) { disk.Free(); }, FillerNames, 40000},
            {"a read-only disk", [](Disk& disk) { return disk.Mounted() && disk.ReadOnly(true); },
             [](Disk& disk) { disk.ReadOnly(false); }},
            {"a file size limit",
             [](Disk&) {
                 std::signal(SIGXFSZ, SIG_IGN);
                 rlimit limit{};
                 ::getrlimit(RLIMIT_FSIZE, &limit);
                 limit.rlim_cur = 20000;
                 return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
             },
             [](Disk&) {
                 rlimit limit{};
                 ::getrlimit(RLIMIT_FSIZE, &limit);
                 limit.rlim_cur = limit.rlim_max;
                 ::setrlimit(RLIMIT_FSIZE, &limit);
             },
             [](Disk&) { return QStringList{}; }, 40000},
            // Root writes to any folder and file: these are for a player's own
            // rights (Windows has none for a folder).
            {"a read-only folder",
             [](Disk&) { return !RunsAsRoot() && QFile::setPermissions(StateFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner); },
             [](Disk&) { QFile::setPermissions(StateFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }},
#endif
            {"a read-only file",
             [](Disk&) { return !RunsAsRoot() && QFile::setPermissions(StateFolder() + QStringLiteral("/game.txt"), QFileDevice::ReadOwner); },
             [](Disk&) { QFile::setPermissions(StateFolder() + QStringLiteral("/game.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner); }},
        };
        return cases;
    }
#ifndef _WIN32
    static QStringList FillerNames(Disk&)
    {
        QStringList names = QDir(StateFolder()).entryList({QStringLiteral("filler*")}, QDir::Files);
        return names;
    }
    static bool RunsAsRoot() { return ::geteuid() == 0; }
#else
    static bool RunsAsRoot() { return false; }
#endif
    // The failing case's folder, as the running case made it.
    static QString StateFolder() { return stateFolder; }
    static inline QString stateFolder;
};

}  // namespace lexigrid

QTEST_MAIN(lexigrid::StateFileTest)
#include "state_file_test.moc"
