#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QPushButton>
#include <QRegularExpression>
#include <utility>
#include <QTest>
#include <memory>

#include "accessibility.h"
#include "footer_label.h"
#include "grid_accessible.h"
#include "memo_edit.h"
#include "letter_grid_view.h"
#include "test_support.h"
#include "u_lexigrid.h"

namespace lexigrid {
namespace {

QAccessibleInterface* Cell(QWidget* grid, int col, int row)
{
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid))->Cell(col, row);
}

// What the window says, and each message box, in order.
struct Heard {
    Heard()
    {
        instance = this;
        SetAnnouncementHook([](const QString& text) { instance->said << text; });
    }
    ~Heard()
    {
        SetAnnouncementHook(nullptr);
        instance = nullptr;
    }
    // What was said since the last call.
    QStringList Take() { return std::exchange(said, {}); }

    static inline Heard* instance = nullptr;
    QStringList said;
};

// The name of the cell that a screen reader is told has the focus.
QString FocusedCell(QWidget* grid)
{
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(grid)->focusChild();
    return cell && cell->state().focused ? cell->text(QAccessible::Name) : QStringLiteral("none");
}

class QuietDesktop : public DesktopPlatform {
public:
    void ShowMessage(const std::string& text) override
    {
        if (Heard::instance) Heard::instance->said << QStringLiteral("message: ") + QString::fromStdString(text);
    }
    void SetBusy(bool) override {}
    void Beep() override {}
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    std::vector<std::string> urls;
    void ShowError(const std::string&) override {}
};

class FixedSeedRandom : public SeededRandom {
public:
    using SeededRandom::SeededRandom;
    void SeedFromClock() override {}
};

// The window beside a word list whose only square is card, area, rear, dart.
struct Game {
    Game()
    {
        dir.Write("General.dic", "area card dart rear");
        form = std::make_unique<TForm1>(desktop, random, QString::fromStdString(dir.Path("lexigrid")));
        form->show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(form.get());
    }

    test::TempDir dir;
    QuietDesktop desktop;
    FixedSeedRandom random{1};
    std::unique_ptr<TForm1> form;
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void cellNames()
    {
        const struct {
            int col, row;
            const char* text;
            const char* name;
        } cases[] = {
            {2, 1, "E", "row 2, column 3, E"},
            {0, 0, " ", "row 1, column 1, empty"},
            {4, 4, "", "row 5, column 5, empty"},
            {0, 1, "Number to use:", "row 2, column 1, Number to use:"},
            {0, 0, "Letters -->", "row 1, column 1, Letters"},
            {3, 2, "12", "row 3, column 4, 12"},
        };
        for (const auto& c : cases) QCOMPARE(CellAccessibleName(c.col, c.row, c.text), QString::fromLatin1(c.name));
    }

    void windowAndGridsAreNamed()
    {
        Game game;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(game.form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Lexigrid"));

        const struct {
            QWidget* grid;
            const char* name;
        } grids[] = {{game.form->Lettergrid, "Puzzle"}, {game.form->StatsGrid, "Letters to place"}};
        for (const auto& g : grids) {
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(g.grid);
            QCOMPARE(table->role(), QAccessible::Table);
            QCOMPARE(table->text(QAccessible::Name), QString::fromLatin1(g.name));
        }

        QTest::mouseClick(game.form->MakeBtn, Qt::LeftButton);
        const struct {
            QWidget* grid;
            int col, row;
            const char* name;
        } cells[] = {
            {game.form->Lettergrid, 1, 0, "row 1, column 2, A"},
            {game.form->Lettergrid, 1, 1, "row 2, column 2, empty"},
            {game.form->StatsGrid, 0, 2, "row 3, column 1, Used:"},
            {game.form->StatsGrid, 1, 0, "row 1, column 2, A"},
            {game.form->StatsGrid, 1, 1, "row 2, column 2, 3"},
        };
        for (const auto& c : cells) QCOMPARE(Cell(c.grid, c.col, c.row)->text(QAccessible::Name), QString::fromLatin1(c.name));

        // The cells are the grid's only children, row by row: no header.
        QAccessibleInterface* puzzle = QAccessible::queryAccessibleInterface(game.form->Lettergrid);
        QCOMPARE(puzzle->childCount(), 16);
        for (int i = 0; i < puzzle->childCount(); ++i) {
            QCOMPARE(puzzle->child(i)->role(), QAccessible::Cell);
            QCOMPARE(puzzle->indexOfChild(puzzle->child(i)), i);
            QCOMPARE(puzzle->child(i)->parent(), puzzle);
        }
        QCOMPARE(puzzle->child(5)->text(QAccessible::Name), QStringLiteral("row 2, column 2, empty"));
        QVERIFY(!puzzle->child(16));
    }

    void theOtherControlsAreNamedOnce()
    {
        Game game;
        const struct {
            QWidget* widget;
            QAccessible::Role role;
            const char* name;
        } controls[] = {
            {game.form->WordSize4, QAccessible::RadioButton, "4 characters"},
            {game.form->WordSize5, QAccessible::RadioButton, "5 characters"},
            {game.form->WordSizegrp, QAccessible::Grouping, "Word size"},
            {game.form->StaticText1, QAccessible::Link, kCredit.text},
            {game.form->Memo1, QAccessible::EditableText, "Instructions"},
        };
        for (const auto& c : controls) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.widget);
            QCOMPARE(iface->role(), c.role);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromLatin1(c.name));
            // A choice is not labelled by its group as well: that would be
            // said with every choice.
            QVERIFY(iface->relations(QAccessible::Label).isEmpty());
        }
        QAccessibleInterface* four = QAccessible::queryAccessibleInterface(game.form->WordSize4);
        QVERIFY(four->state().checkable && four->state().checked);
        QAccessibleInterface* five = QAccessible::queryAccessibleInterface(game.form->WordSize5);
        five->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(game.form->WordSize5->isChecked() && five->state().checked && !four->state().checked);

        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(game.form->StaticText1);
        QVERIFY(link->state().focusable);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(game.desktop.urls, std::vector<std::string>{kCredit.url});
    }

    void eachChangeIsSaidOnceAndTheFocusFollowsTheCell()
    {
        Game game;
        Heard heard;
        TForm1& form = *game.form;
        form.MakeBtn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.MakeBtn, Qt::Key_Return);
        QCOMPARE(heard.Take(),
                 QStringList{"New puzzle, 4 by 4. Given word C A R D. Letters to place: A 3, E 2, R 3, T 1."});

        form.Lettergrid->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(FocusedCell(form.Lettergrid), QStringLiteral("row 1, column 1, C"));
        const struct {
            Qt::Key key;
            const char* focused;
            QStringList said;
        } steps[] = {
            {Qt::Key_Down, "row 2, column 1, A", {}},
            {Qt::Key_Right, "row 2, column 2, empty", {}},
            {Qt::Key_R, "row 2, column 2, R", {"R, row 2 column 2; R 1 of 3"}},
            {Qt::Key_Z, "row 2, column 2, R", {}},  // not in the square
            {Qt::Key_5, "row 2, column 2, R", {}},  // not a letter
            {Qt::Key_Right, "row 2, column 3, empty", {}},
            {Qt::Key_Space, "row 2, column 3, empty", {}},  // beeps, changes nothing
            {Qt::Key_E, "row 2, column 3, E", {"E, row 2 column 3 and row 3 column 2; E 2 of 2"}},
            {Qt::Key_Up, "row 1, column 3, R", {}},
            {Qt::Key_E, "row 1, column 3, R", {}},  // the given word
        };
        for (const auto& s : steps) {
            QTest::keyClick(form.Lettergrid, s.key);
            QCOMPARE(FocusedCell(form.Lettergrid), QString::fromLatin1(s.focused));
            QCOMPARE(heard.Take(), s.said);
        }

        QTest::keyClick(form.RestartBtn, Qt::Key_Return);
        QCOMPARE(heard.Take(), QStringList{"Restarted, given word C A R D, 9 cells empty."});
        QTest::keyClick(form.ShowBtn, Qt::Key_Return);
        QCOMPARE(heard.Take(), QStringList{"The square: card, area, rear, dart."});
    }

    void theLastLetterIsSaidBeforeTheMessage()
    {
        Game game;
        Heard heard;
        TForm1& form = *game.form;
        QTest::mouseClick(form.MakeBtn, Qt::LeftButton);
        form.Lettergrid->setFocus(Qt::TabFocusReason);
        const struct {
            int col, row;
            Qt::Key key;
        } moves[] = {{1, 1, Qt::Key_R}, {2, 1, Qt::Key_E}, {3, 1, Qt::Key_A},
                     {2, 2, Qt::Key_A}, {3, 2, Qt::Key_R}, {3, 3, Qt::Key_T}};
        for (const auto& m : moves) {
            form.Lettergrid->setCurrentIndex(form.Lettergrid->model()->index(m.row, m.col));
            heard.Take();
            QTest::keyClick(form.Lettergrid, m.key);
        }
        QCOMPARE(heard.Take(), (QStringList{"T, row 4 column 4; T 1 of 1", "message: Solved, congratulations!"}));
    }

    void memoTextStaysWithinItself()
    {
        Game game;
        QTest::mouseClick(game.form->MakeBtn, Qt::LeftButton);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("out of range")));
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(game.form->Memo1)->textInterface();
        const int end = text->characterCount();
        QCOMPARE(end, game.form->Memo1->toPlainText().size());
        int start = 0, stop = 0;
        // At the end and past it, as a screen reader asks with the caret there.
        QCOMPARE(text->text(end, end + 1), QString());
        QCOMPARE(text->text(end - 3, end), QStringLiteral(" T,"));
        QVERIFY(text->characterRect(end).isValid());
        QCOMPARE(text->textAtOffset(end, QAccessible::LineBoundary, &start, &stop), QStringLiteral("3 As, 2 Es, 3 Rs, 1 T,"));
        QCOMPARE(stop, end);
        QCOMPARE(text->textAtOffset(end + 5, QAccessible::SentenceBoundary, &start, &stop).isEmpty(), false);
        QCOMPARE(text->textAfterOffset(end, QAccessible::LineBoundary, &start, &stop), QString());
        QCOMPARE(text->textBeforeOffset(end, QAccessible::LineBoundary, &start, &stop), QStringLiteral("  \n"));
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &stop),
                 QStringLiteral("Click \"New puzzle\" button to create the initial word for a \n"));
        text->setCursorPosition(end + 10);
        QCOMPARE(text->cursorPosition(), end);
        text->setSelection(0, end - 3, end + 10);
        QCOMPARE(game.form->Memo1->textCursor().selectedText(), QStringLiteral(" T,"));
    }

    void emptiedMemoAnswersEveryQuestion()
    {
        // The player may delete every line: a screen reader then still asks
        // about the caret's character, word, sentence and line.
        Game game;
        game.form->Memo1->clear();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("out of range")));
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(game.form->Memo1)->textInterface();
        QCOMPARE(text->characterCount(), 0);
        for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary})
            for (const int offset : {0, 1, -1}) {
                int start = 0, stop = 0;
                const QString what = QStringLiteral("boundary %1 at %2").arg(boundary).arg(offset);
                QVERIFY2(text->textAtOffset(offset, boundary, &start, &stop).isEmpty(), qPrintable(what));
                QVERIFY2(text->textBeforeOffset(offset, boundary, &start, &stop).isEmpty(), qPrintable(what));
                QVERIFY2(text->textAfterOffset(offset, boundary, &start, &stop).isEmpty(), qPrintable(what));
            }
        QVERIFY(text->characterRect(0).isValid());
    }

    void lettersTableClaimsNoFocusWithoutIt()
    {
        auto focusedOrSelected = [](TForm1& form) {
            const QAccessible::State state = Cell(form.StatsGrid, 0, 0)->state();
            return QStringLiteral("%1%2").arg(state.focused ? "focused " : "").arg(state.selected ? "selected" : "");
        };
        {
            Game game;  // the puzzle grid has the focus at start
            QCOMPARE(focusedOrSelected(*game.form), QString());
        }
        Game game;
        auto& form = *game.form;
        // Each letter column of the table is a change of its size.
        QTest::mouseClick(form.MakeBtn, Qt::LeftButton);
        form.MakeBtn->setFocus(Qt::MouseFocusReason);
        QCOMPARE(focusedOrSelected(form), QString());

        form.StatsGrid->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusedOrSelected(form), QStringLiteral("focused "));
        QTest::keyClick(form.StatsGrid, Qt::Key_Right);
        QVERIFY(Cell(form.StatsGrid, 1, 0)->state().focused);

        form.RestartBtn->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusedOrSelected(form), QString());
        QVERIFY(!Cell(form.StatsGrid, 1, 0)->state().focused);
    }

    void puzzleClaimsNoFocusWithoutItAndKeepsItsCell()
    {
        Game game;
        auto& form = *game.form;
        QTest::mouseClick(form.MakeBtn, Qt::LeftButton);
        LetterGridView& grid = *form.Lettergrid;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(grid.model()->index(1, 2)).center());
        QVERIFY(Cell(&grid, 2, 1)->state().focused);

        form.RestartBtn->setFocus(Qt::TabFocusReason);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) QVERIFY(!Cell(&grid, col, row)->state().focused);
        // The clicked cell is still the selection, drawn in the highlight colours.
        QVERIFY(Cell(&grid, 2, 1)->state().selected);

        // Back by keyboard: the next letter goes where the player left off.
        grid.setFocus(Qt::BacktabFocusReason);
        QCOMPARE(grid.currentIndex(), grid.model()->index(1, 2));
        QTest::keyClick(&grid, Qt::Key_R);
        QCOMPARE(form.LettergridTexts().Cell(2, 1), std::string("R"));
    }
};

}  // namespace lexigrid

QTEST_MAIN(lexigrid::AccessibilityTest)
#include "accessibility_test.moc"
