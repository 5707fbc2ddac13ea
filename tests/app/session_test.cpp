// The window's menu bar, undo and redo, puzzle IDs and the game it keeps
// between runs in its state file.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenuBar>
#include <QTextBlock>
#include <QTest>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "form_fixture.h"
#include "menu_caption.h"
#include "puzzle_dump.h"

namespace lexigrid {

using namespace test;

class SessionTest : public QObject {
    Q_OBJECT

    // A window beside the card list that keeps its game in `state`.
    static std::unique_ptr<TForm1> Open(Program& program, RecordingDesktop& desktop, RandomSource& random,
                                        const QString& state)
    {
        auto form = std::make_unique<TForm1>(desktop, random, program.Path(), state);
        form->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(form.get());
        return form;
    }

    static QAction* Action(TForm1& form, const std::string& caption) { return MenuAction(form, caption); }
    static void Type(TForm1& form, int col, int row, const char* keys) { TypeAt(form, col, row, keys); }

private slots:
    void theMenusHoldTheGamesActionsWithTheirShortcuts()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
#ifdef Q_OS_WIN
        const char* quit = kExitCaption;  // as Windows' programs name it
#else
        const char* quit = kQuitCaption;
#endif
        for (const char* caption : {kMakeBtnCaption, kRestartBtnCaption, kShowBtnCaption, kCopyIdCaption,
                                    kOpenIdCaption, quit, kUndoCaption, kRedoCaption, kAboutCaption, kAboutQtCaption})
            QVERIFY2(Action(form, caption), caption);
        QVERIFY(!Action(form, quit == kExitCaption ? kQuitCaption : kExitCaption));
        QVERIFY(Action(form, kUndoCaption)->shortcuts().contains(QKeySequence(QKeySequence::Undo)));
        QVERIFY(Action(form, kRedoCaption)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        QVERIFY(!Action(form, kUndoCaption)->isEnabled());

        game.NewPuzzle();
        Type(form, 1, 1, "r");
        Type(form, 2, 1, "e");
        QVERIFY(Action(form, kUndoCaption)->isEnabled());
        // Ctrl+Z in the grid undoes the last letter, Ctrl+Y brings it back.
        QTest::keyClick(form.Lettergrid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Dump(form.LettergridTexts()), std::string("CARD|AR__|R___|D___"));
        QVERIFY(Action(form, kRedoCaption)->isEnabled());
        QTest::keyClick(form.Lettergrid, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Dump(form.LettergridTexts()), std::string("CARD|ARE_|RE__|D___"));
        QTest::keyClick(form.Lettergrid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // nothing to redo
        QCOMPARE(Dump(form.LettergridTexts()), std::string("CARD|ARE_|RE__|D___"));

        // Backspace and Delete empty a cell as a space does.
        Type(form, 1, 1, "");
        QTest::keyClick(form.Lettergrid, Qt::Key_Backspace);
        QCOMPARE(Dump(form.LettergridTexts()), std::string("CARD|A_E_|RE__|D___"));
        ClickCell(*form.Lettergrid, 2, 1);
        QTest::keyClick(form.Lettergrid, Qt::Key_Delete);
        QCOMPARE(Dump(form.LettergridTexts()), std::string("CARD|A___|R___|D___"));
    }

    void theMenusReadInTheGamesOrder()
    {
        Game game(kCardSquare);
        // Each menu as its title and items read, "|" for a separator.
        QStringList menus;
        for (QAction* menu : game.form->MenuBar->actions()) {
            QString line = menu->text() + QStringLiteral(":");
            for (QAction* action : menu->menu()->actions())
                line += action->isSeparator() ? QStringLiteral(" |") : QStringLiteral(" ") + action->text() + QStringLiteral(";");
            menus << line;
        }
#ifdef Q_OS_WIN
        const QString quit = QStringLiteral("E&xit");
#else
        const QString quit = QStringLiteral("&Quit");
#endif
        QCOMPARE(menus, (QStringList{
                            QStringLiteral("&Game: &New Puzzle; &Restart puzzle; I &give up; | &Copy puzzle ID; &Open puzzle ID...; | "
                                           "&Today's square; Chec&k; &Hint; Re&veal word; &Statistics...; Sh&are result; | ") + quit + QStringLiteral(";"),
                            QStringLiteral("&Edit: &Undo; &Redo;"),
                            QStringLiteral("&Help: &About Lexigrid; About &Qt;"),
                        }));
    }

    void everyMenuAndItemHasItsOwnAccessKey()
    {
        Game game(kCardSquare);
        QStringList clashes;
        const auto keyOf = [](const QString& text) { return QKeySequence::mnemonic(text); };
        QList<QKeySequence> titles;
        for (QAction* menu : game.form->MenuBar->actions()) {
            const QKeySequence title = keyOf(menu->text());
            if (title.isEmpty() || titles.contains(title)) clashes << menu->text();
            titles << title;
            QList<QKeySequence> items;
            for (QAction* action : menu->menu()->actions()) {
                if (action->isSeparator()) continue;
                const QKeySequence key = keyOf(action->text());
                // Alt and a letter of the caption itself.
                const QChar letter = action->text().at(action->text().indexOf(QLatin1Char('&')) + 1);
                if (key.isEmpty() || items.contains(key) || !letter.isLetter()) clashes << action->text();
                items << key;
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral(", "))));
        QCOMPARE(MenuCaption(kCheckCaption, 'k'), QStringLiteral("Chec&k"));
        QCOMPARE(MenuCaption("Fish & chips", 'c'), QStringLiteral("Fish && &chips"));
    }

    void anIdIsCopiedAndOpened()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        game.NewPuzzle();
        Action(form, kCopyIdCaption)->trigger();
        const QString id = QGuiApplication::clipboard()->text();
        QCOMPARE(id.toStdString(), form.Session().IdText());

        Game other(kCardSquare, 99);
        other.form->OpenPuzzleId(id);
        QCOMPARE(other.form->Session().IdText(), form.Session().IdText());
        QCOMPARE(Dump(other.form->LettergridTexts()), std::string("CARD|A___|R___|D___"));
        QVERIFY(other.form->ShowBtn->isEnabled());

        // A malformed ID says so and changes nothing.
        Type(*other.form, 1, 1, "r");
        other.form->OpenPuzzleId(QStringLiteral("4-x"));
        QCOMPARE(other.desktop.messages, std::vector<std::string>{MalformedId("4-x")});
        QCOMPARE(Dump(other.form->LettergridTexts()), std::string("CARD|AR__|R___|D___"));
    }

    void theGameComesBackInTheNextWindow()
    {
        Program program(kCardSquare);
        TempDir data;
        const QString state = QString::fromStdString(data.Path("lexigrid/game.txt"));
        {
            RecordingDesktop desktop;
            FixedSeedRandom random(1);
            auto form = Open(program, desktop, random, state);
            QTest::mouseClick(form->MakeBtn, Qt::LeftButton);
            Type(*form, 1, 1, "r");
            Type(*form, 2, 1, "e");
            QTest::keyClick(form->Lettergrid, Qt::Key_Z, Qt::ControlModifier);
            form->WordSize5->setChecked(true);
        }
        RecordingDesktop desktop;
        FixedSeedRandom random(2);
#ifndef _WIN32
        struct stat kept {};
        ::stat(state.toLocal8Bit().constData(), &kept);
#endif
        auto form = Open(program, desktop, random, state);
#ifndef _WIN32
        QCoreApplication::processEvents();
        struct stat read {};
        ::stat(state.toLocal8Bit().constData(), &read);
        QCOMPARE(read.st_ino, kept.st_ino);  // read, not written again
#endif
        QCOMPARE(Dump(form->LettergridTexts()), std::string("CARD|AR__|R___|D___"));
        QCOMPARE(DumpTable(form->StatsGridTexts()), std::string("A3/0 E2/0 R3/1 T1/0"));
        QCOMPARE(form->Memo1->document()->lastBlock().text(), QStringLiteral("3 As, 2 Es, 3 Rs, 1 T,"));
        QVERIFY(form->WordSize5->isChecked());
        QVERIFY(form->ShowBtn->isEnabled());
        QVERIFY(form->ActionNamed("redo")->isEnabled());
        form->RedoClick();
        QCOMPARE(Dump(form->LettergridTexts()), std::string("CARD|ARE_|RE__|D___"));
        QVERIFY(desktop.messages.empty());
    }

    void aDamagedStateFileOrAnUnwritableFolderGivesAFreshGame()
    {
        Program program(kCardSquare);
        TempDir data;
        const std::string damaged[] = {"", "lexigrid-game 1\nsize 4\ngame 4-1-00000000\nat 0\n", std::string(5000, '\xff')};
        for (const std::string& text : damaged) {
            const QString state = QString::fromStdString(data.Write("game.txt", text));
            RecordingDesktop desktop;
            FixedSeedRandom random(1);
            auto form = Open(program, desktop, random, state);
            QCOMPARE(Dump(form->LettergridTexts()), std::string("....|....|....|...."));
            QVERIFY(!form->ShowBtn->isEnabled());
            QVERIFY(desktop.messages.empty());
            QVERIFY(desktop.errors.empty());
        }

#ifndef _WIN32
        // A folder the game may not write to: it plays on, and keeps nothing.
        const std::string locked = data.Path("locked");
        ::mkdir(locked.c_str(), 0500);
        const QString state = QString::fromStdString(locked + "/sub/game.txt");
        {
            RecordingDesktop desktop;
            FixedSeedRandom random(1);
            auto form = Open(program, desktop, random, state);
            QTest::mouseClick(form->MakeBtn, Qt::LeftButton);
            Type(*form, 1, 1, "r");
            QCOMPARE(Dump(form->LettergridTexts()), std::string("CARD|AR__|R___|D___"));
            QVERIFY(desktop.messages.empty() && desktop.errors.empty());
        }
        if (::geteuid() != 0) QVERIFY(!QFile::exists(state));  // root writes anywhere
        ::chmod(locked.c_str(), 0700);
#endif
    }
};

}  // namespace lexigrid

QTEST_MAIN(lexigrid::SessionTest)
#include "session_test.moc"
