#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "accessibility.h"
#include "letter_grid_view.h"
#include "test_support.h"
#include "u_lexigrid.h"

namespace lexigrid {
namespace {

class QuietDesktop : public DesktopPlatform {
public:
    void ShowMessage(const std::string&) override {}
    void SetBusy(bool) override {}
    void Beep() override {}
    void OpenUrl(const std::string&) override {}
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

QAccessibleInterface* Cell(QWidget* grid, int col, int row)
{
    return QAccessible::queryAccessibleInterface(grid)->tableInterface()->cellAt(row, col);
}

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
        QCOMPARE(form.Puzzle().Lettergrid.Cell(2, 1), std::string("R"));
    }
};

}  // namespace lexigrid

QTEST_MAIN(lexigrid::AccessibilityTest)
#include "accessibility_test.moc"
