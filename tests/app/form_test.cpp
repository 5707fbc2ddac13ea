#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "desktop_themes.h"
#include "form_fixture.h"
#include "words/in_out_error.h"
#include "footer_label.h"
#include "letter_grid_view.h"
#include "puzzle_dump.h"
#include "qt_platform.h"
#include "test_support.h"
#include "u_lexigrid.h"
#include "words/udict.h"
#include "unusual_files.h"

namespace lexigrid {

using namespace test;

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutAWordList()
    {
        Program program;
        RecordingDesktop desktop;
        FixedSeedRandom random(1);
        auto form = MakeForm(program, desktop, random);
        const std::string expected = "Dictionary file " + program.dir.Path("General.dic") + " not found";
        QCOMPARE(desktop.messages, std::vector<std::string>{expected});
        QCOMPARE(form->StatsGridTexts().Cell(0, 0), std::string("Letters -->"));
        QCOMPARE(form->StatsGridTexts().Cell(0, 2), std::string("Used:"));
        QVERIFY(!form->ShowBtn->isEnabled());
        QVERIFY(form->Session().Dic().Entries().Empty());

        // New Puzzle with no words at all fails and says so.
        QTest::mouseClick(form->MakeBtn, Qt::LeftButton);
        QCOMPARE(desktop.messages.back(), std::string(kNoSquareFound));
        QVERIFY(!form->ShowBtn->isEnabled());
        QCOMPARE(test::Dump(form->LettergridTexts()), std::string("____|____|____|____"));
    }

    void aFolderNameOutsideAsciiIsShownAsItIs()
    {
#ifdef Q_OS_WIN
        QSKIP("the game's manifest makes UTF-8 the code page on Windows; this test program has none");
#endif
        // File names are bytes in the system's encoding, UTF-8 here.
        test::TempDir root;
        const std::string folder = root.Path("jeu \xc3\xa9");
        std::filesystem::create_directory(folder);
        RecordingDesktop desktop;
        FixedSeedRandom random(1);
        TForm1 form(desktop, random, QFile::decodeName(QByteArray::fromStdString(folder + "/lexigrid")));
        const std::string missing = folder + "/General.dic";
        QCOMPARE(desktop.messages, std::vector<std::string>{"Dictionary file " + missing + " not found"});
        const QString shownFolder = QFile::decodeName(QByteArray::fromStdString(root.Root().string())) +
                                    QStringLiteral("/jeu \u00e9/General.dic");
        const struct {
            std::string text;
            QString shown;
        } cases[] = {
            {desktop.messages.front(), QStringLiteral("Dictionary file ") + shownFolder + QStringLiteral(" not found")},
            {InOutError(missing, "Permission denied").what(), shownFolder + QStringLiteral(": Permission denied")},
        };
        for (const auto& c : cases) QCOMPARE(MessageText(c.text), c.shown);
    }

    void findsTheWordListBesideTheProgramFromAnotherFolder()
    {
        Program program(kCardSquare);
        test::TempDir elsewhere;
        elsewhere.Write("General.dic", "zzzz");
        const auto cwd = std::filesystem::current_path();
        std::filesystem::current_path(elsewhere.Root());
        RecordingDesktop desktop;
        FixedSeedRandom random(1);
        auto form = MakeForm(program, desktop, random);
        std::filesystem::current_path(cwd);
        QVERIFY(desktop.messages.empty());
        QCOMPARE(form->Session().Dic().Entries().Count(), std::size_t(4));
#ifdef Q_OS_WIN
        QCOMPARE(TForm1::DicFileName(QStringLiteral("C:/Games/Lexigrid/lexigrid.exe")),
                 QStringLiteral("C:\\Games\\Lexigrid\\General.dic"));
#else
        QCOMPARE(TForm1::DicFileName(QStringLiteral("/opt/lexigrid/lexigrid")),
                 QStringLiteral("/opt/lexigrid/General.dic"));
#endif
    }

    void inOutErrorAtStartUpIsShownAndSurvived()
    {
        Program program;
#ifdef Q_OS_WIN
        test::SparseFile(program.dir.Path("General.dic"), (std::uint64_t{4} << 30) + 1);
#else
        std::filesystem::create_symlink("/proc/self/mem", program.dir.Path("General.dic"));
#endif
        RecordingDesktop desktop;
        FixedSeedRandom random(1);
        auto form = MakeForm(program, desktop, random);
        QCOMPARE(desktop.errors.size(), std::size_t(1));
        QVERIFY(desktop.errors[0].find("General.dic") != std::string::npos);
        QVERIFY(!desktop.busyNow);
        // FormCreate ended there: no labels, column 0 as it was.
        QCOMPARE(form->StatsGridTexts().Cell(0, 0), std::string());
        QCOMPARE(form->StatsGrid->ColWidth(0), 24);
        QVERIFY(form->isVisible());
    }

    void windowLayout()
    {
        Game game(kCardSquare);
        auto& form = game.form;
        auto& desktop = game.desktop;
        QCOMPARE(form->windowTitle(), QStringLiteral("Lexigrid"));
        // Below the menu bar, the client area keeps the game's size.
        QCOMPARE(form->Client->size(), QSize(kClientWidth, form->ClientHeight()));
        QCOMPARE(form->Client->y(), form->MenuBar->height());
        QCOMPARE(form->MakeBtn->geometry(), QRect(24, 360, 185, 25));
        QCOMPARE(form->RestartBtn->geometry(), QRect(24, 400, 185, 25));
        QCOMPARE(form->ShowBtn->geometry(), QRect(24, 440, 185, 25));
        QCOMPARE(form->WordSizegrp->geometry(), QRect(24, 280, 185, 65));
        QCOMPARE(form->Memo1->geometry(), QRect(328, 40, 329, 321));
        QVERIFY(form->WordSize4->isChecked());
        QCOMPARE(form->Memo1->document()->blockCount(), 18);
        QCOMPARE(form->Memo1->document()->lastBlock().text(), QStringLiteral(" "));
        QCOMPARE(form->Memo1->document()->findBlockByNumber(16).text(), QStringLiteral("  "));
        QCOMPARE(form->StatsGrid->ColWidth(0),
                 QFontMetrics(TForm1::StatsDrawingFont()).horizontalAdvance(QStringLiteral("Number to use:")) + 10);
        QVERIFY(form->Lettergrid->hasFocus());
        QCOMPARE(form->Lettergrid->currentIndex(), form->Lettergrid->model()->index(0, 0));

        // Below the controls, across their width, the status line and the
        // words' meanings; then the footer.
        QCOMPARE(form->StatusBand->geometry().topLeft(), QPoint(24, kBandTop));
        QCOMPARE(form->StatusBand->width(), 633);
        for (QWidget* above : {static_cast<QWidget*>(form->ShowBtn), static_cast<QWidget*>(form->StatsGrid)})
            QVERIFY(above->geometry().bottom() < kBandTop);
        QVERIFY(form->StatusBand->geometry().bottom() < form->StaticText1->y());

        // The footer stays along the bottom edge, across the whole width.
        QCOMPARE(form->StaticText1->geometry().bottom(), form->Client->height() - 1);
        form->resize(900, 700 + form->MenuBar->height());
        QCOMPARE(form->StaticText1->geometry(), QRect(0, 700 - form->StaticText1->height(), 900, form->StaticText1->height()));
        QCOMPARE(form->MakeBtn->geometry(), QRect(24, 360, 185, 25));
        // Never smaller than the controls need: the footer stays below them.
        QCOMPARE(form->minimumSize(), QSize(kClientWidth, form->ClientHeight() + form->MenuBar->height()));
        form->resize(420, 330);
        QCOMPARE(form->Client->size(), QSize(kClientWidth, form->ClientHeight()));
        QVERIFY(form->StaticText1->y() > form->StatusBand->geometry().bottom());

        QTest::mouseClick(form->StaticText1, Qt::LeftButton);
        QCOMPARE(desktop.urls, std::vector<std::string>{kCredit.url});
    }

    void gridsFitTheirCells()
    {
        Game game("area card dart rear aaaaa");
        auto& form = game.form;
        for (const bool five : {true, false, true}) {
            game.NewPuzzle(five);
            QCOMPARE(form->Lettergrid->model()->columnCount(), five ? 5 : 4);
            QVERIFY(EveryCellVisible(*form->Lettergrid));
            QVERIFY(EveryCellVisible(*form->StatsGrid));
        }
        // 5 x 5 cells of 48, each with the grid line after it, and the frame: not a pixel more.
        QCOMPARE(form->Lettergrid->width(), 5 * (48 + 1) + 2 * form->Lettergrid->frameWidth());
        QCOMPARE(form->Lettergrid->CellRect(form->Lettergrid->model()->index(4, 4)), QRect(4 * 49, 4 * 49, 48, 48));
    }

    void failingNewPuzzleFitsThePuzzleGridFirstAndKeepsTheTable()
    {
        Game game("abcd area card dart rear");
        auto& form = game.form;
        const int frame = 2 * form->Lettergrid->frameWidth();
        QSize underMessage;
        game.desktop.onMessage = [&] { underMessage = form->Lettergrid->size(); };
        const struct {
            bool five, found;
            int side;
        } steps[] = {{false, true, 4}, {true, false, 5}, {false, true, 4}};
        QCOMPARE(form->StatsGrid->size(), QSize(328, 81));  // as laid out
        for (const auto& step : steps) {
            const QSize table = form->StatsGrid->size();
            underMessage = {};
            game.NewPuzzle(step.five);
            const QSize fitted(step.side * 49 + frame, step.side * 49 + frame);
            QCOMPARE(form->Lettergrid->size(), fitted);
            if (step.found) {
                QVERIFY(EveryCellVisible(*form->StatsGrid));
                continue;
            }
            QCOMPARE(underMessage, fitted);
            QCOMPARE(form->StatsGrid->size(), table);  // what the last square left
        }
    }

    void firstFailingNewPuzzleLeavesTheTableAsLaidOut()
    {
        Game game("abcd");
        QSize underMessage;
        game.desktop.onMessage = [&] { underMessage = game.form->Lettergrid->size(); };
        game.NewPuzzle(false);
        const int fitted = 4 * 49 + 2 * game.form->Lettergrid->frameWidth();
        QCOMPARE(underMessage, QSize(fitted, fitted));
        QCOMPARE(game.form->Lettergrid->size(), QSize(fitted, fitted));
        QCOMPARE(game.form->StatsGrid->size(), QSize(328, 81));
    }

    void lettersTableIsNotClampedToTheWindow()
    {
        // Ten different letters in the player's cells of a 5 x 5 square, the most there can be.
        Game game("abcde bfghi cgjkl dhkmn eilno");
        auto& form = game.form;
        game.NewPuzzle(true);
        QCOMPARE(form->StatsGrid->model()->columnCount(), 11);
        QVERIFY(EveryCellVisible(*form->StatsGrid));
        game.NewPuzzle(false);  // no square: the table stays
        game.NewPuzzle(true);
        QVERIFY(EveryCellVisible(*form->StatsGrid));  // whole, wherever the window's edge is
    }

    void typedKeysReachTheRulesAndOpenNoEditor()
    {
        Game game(kCardSquare);
        auto& form = game.form;
        auto& desktop = game.desktop;
        QTest::mouseClick(form->MakeBtn, Qt::LeftButton);
        LetterGridView& grid = *form->Lettergrid;
        ClickCell(grid, 1, 1);
        QTest::keyClick(&grid, Qt::Key_R);
        QCOMPARE(form->LettergridTexts().Cell(1, 1), std::string("R"));
        QCOMPARE(grid.currentIndex(), grid.model()->index(1, 1));  // no keyboard search

        for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2}) QTest::keyClick(&grid, key);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 1)).center());
        QTest::keyClick(&grid, Qt::Key_A);
        QVERIFY(grid.findChildren<QLineEdit*>().isEmpty());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&grid));
        QCOMPARE(form->LettergridTexts().Cell(1, 1), std::string("A"));

        // Arrow keys move the current cell.
        QTest::keyClick(&grid, Qt::Key_Right);
        QCOMPARE(grid.currentIndex(), grid.model()->index(1, 2));

        // A character that is no letter a to z is refused silently, never
        // folded into one: a Cyrillic a, an accented a, one beyond 16 bits.
        for (const char32_t c : {U'\u0430', U'\u00e1', U'\U0001F600'}) {
            QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
            QApplication::sendEvent(&grid, &typed);
            QCOMPARE(test::Dump(form->LettergridTexts()), std::string("CARD|AA__|R___|D___"));
            QCOMPARE(desktop.beeps, 0);
        }
    }

    void memoEndsWithTheCurrentSummary()
    {
        Game game("area card dart rear abcde bfghi cgjkl dhkmn eilno");
        auto& form = game.form;
        QTextCursor start(form->Memo1->document());
        start.insertText(QStringLiteral("my notes\n"));
        form->Memo1->resize(200, form->Memo1->height());  // so that a long summary wraps
        game.NewPuzzle(true);
        // A long summary that wraps, then a short one: nothing of the first stays.
        const QTextBlock longSummary = form->Memo1->document()->lastBlock();
        QCOMPARE(longSummary.text(), QStringLiteral("1 F, 2 Gs, 2 Hs, 2 Is, 1 J, 2 Ks, 2 Ls, 1 M, 2 Ns, 1 O,"));
        QVERIFY(longSummary.layout()->lineCount() > 1);
        game.NewPuzzle(false);
        QCOMPARE(form->Memo1->document()->lastBlock().text(), QStringLiteral("3 As, 2 Es, 3 Rs, 1 T,"));
        QCOMPARE(form->Memo1->document()->blockCount(), 19);
        QCOMPARE(form->Memo1->document()->firstBlock().text(), QStringLiteral("my notes"));
    }

    void wholeGameThroughTheWindow()
    {
        Game game(kCardSquare, 7);
        auto& form = game.form;
        auto& desktop = game.desktop;
        QTest::mouseClick(form->MakeBtn, Qt::LeftButton);
        QVERIFY(form->ShowBtn->isEnabled());
        QCOMPARE(form->Memo1->document()->lastBlock().text(), QStringLiteral("3 As, 2 Es, 3 Rs, 1 T,"));
        const struct {
            int col, row;
            Qt::Key key;
        } moves[] = {{1, 1, Qt::Key_R}, {2, 1, Qt::Key_E}, {3, 1, Qt::Key_A},
                     {2, 2, Qt::Key_A}, {3, 2, Qt::Key_R}, {3, 3, Qt::Key_T}};
        for (const auto& move : moves) {
            ClickCell(*form->Lettergrid, move.col, move.row);
            QTest::keyClick(form->Lettergrid, move.key);
        }
        QCOMPARE(desktop.messages, std::vector<std::string>{kSolvedBuilt});
        QCOMPARE(test::DumpTable(form->StatsGridTexts()), std::string("A3/3 E2/2 R3/3 T1/1"));

        // Solved: giving up is over, Restart still empties the grid.
        QVERIFY(!form->ShowBtn->isEnabled());
        QTest::mouseClick(form->RestartBtn, Qt::LeftButton);
        QCOMPARE(test::Dump(form->LettergridTexts()), std::string("CARD|A___|R___|D___"));
        QVERIFY(!form->ShowBtn->isEnabled());
        QTest::mouseClick(form->MakeBtn, Qt::LeftButton);
        QTest::mouseClick(form->ShowBtn, Qt::LeftButton);
        QCOMPARE(test::Dump(form->LettergridTexts()), std::string("CARD|AREA|REAR|DART"));
        QCOMPARE(form->Lettergrid->model()->data(form->Lettergrid->model()->index(3, 3)).toString(), QStringLiteral("T"));
    }

    void screenshot()
    {
        Game game("area card dart rear");
        auto& form = game.form;
        QTest::mouseClick(form->MakeBtn, Qt::LeftButton);
        ClickCell(*form->Lettergrid, 2, 1);
        QTest::keyClick(form->Lettergrid, Qt::Key_E);
        // The README's pictures: LEXIGRID_SCREENSHOT_DIR=docs puts them there.
        const QString dir = qEnvironmentVariable("LEXIGRID_SCREENSHOT_DIR", QStringLiteral(LEXIGRID_SCREENSHOT_DIR));
        QDir().mkpath(dir);
        QVERIFY(form->grab().save(dir + QStringLiteral("/lexigrid.png")));
        ChangeTheme(DarkerScheme());
        QVERIFY(form->grab().save(dir + QStringLiteral("/lexigrid-dark.png")));
        ChangeTheme(QPalette());
    }

    void platformTitleAndMessages()
    {
        const std::pair<const char*, const char*> titles[] = {
            {"/usr/lib/lexigrid/lexigrid", "Lexigrid"},
            {"C:/Games/LEXIGRID.EXE", "Lexigrid"},
            {"C:/Games/Lexigrid.exe", "Lexigrid"},
            {"/x/lexi.grid.bin", "Lexi"},
            {"/x/.hidden", ""},
            {"/x/\u00e9cran", "\u00c9cran"},
        };
        for (const auto& [path, title] : titles)
            QCOMPARE(ApplicationTitle(QString::fromUtf8(path)), QString::fromUtf8(title));
        QCOMPARE(MessageText(kSolvedOther),
                 QStringLiteral("Solved, your solution is valid, but not the one I found\nCongratulations!"));

        // The real message box: caption, text with the line break, one OK,
        // and the icon of what it tells: good news, or a warning.
        QtPlatform platform(QStringLiteral("Lexigrid"));
        const struct {
            std::string text;
            QMessageBox::Icon icon;
        } boxes[] = {
            {kSolvedOther, QMessageBox::Information},
            {kSolvedBuilt, QMessageBox::Information},
            {kNoSquareFound, QMessageBox::Warning},
            {DictionaryNotFound("General.dic"), QMessageBox::Warning},
            {MalformedId("x"), QMessageBox::Warning},
        };
        for (const auto& c : boxes) {
            QString shown, caption;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                shown = box->text();
                caption = box->windowTitle();
                icon = box->icon();
                QCOMPARE(box->buttons().size(), 1);
                box->button(QMessageBox::Ok)->click();
            });
            platform.ShowMessage(c.text);
            QCOMPARE(shown, MessageText(c.text));
            QCOMPARE(caption, QStringLiteral("Lexigrid"));
            QCOMPARE(icon, c.icon);
        }

        platform.SetBusy(true);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        platform.SetBusy(false);
        QVERIFY(!QApplication::overrideCursor());
    }
};

}  // namespace lexigrid

QTEST_MAIN(lexigrid::FormTest)
#include "form_test.moc"
