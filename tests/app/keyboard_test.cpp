#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "footer_label.h"
#include "form_fixture.h"
#include "puzzle_dump.h"

namespace lexigrid {

using namespace test;

namespace {

QString NameOf(const TForm1& form, const QWidget* widget)
{
    const std::pair<const QWidget*, const char*> names[] = {
        {form.Lettergrid, "Lettergrid"}, {form.MakeBtn, "MakeBtn"},       {form.Memo1, "Memo1"},
        {form.WordSize4, "4 characters"}, {form.WordSize5, "5 characters"}, {form.ShowBtn, "ShowBtn"},
        {form.StatsGrid, "StatsGrid"},   {form.RestartBtn, "RestartBtn"},   {form.StaticText1, "StaticText1"},
    };
    for (const auto& [w, name] : names)
        if (w == widget) return QString::fromLatin1(name);
    return widget ? widget->metaObject()->className() : QStringLiteral("nothing");
}

// Where the focus goes, stop by stop, pressing `key` `count` times from `start`.
QString Walk(TForm1& form, QWidget* start, Qt::Key key, int count)
{
    start->setFocus(Qt::OtherFocusReason);
    QStringList stops{NameOf(form, QApplication::focusWidget())};
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key == Qt::Key_Backtab ? Qt::Key_Tab : key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        stops << NameOf(form, QApplication::focusWidget());
    }
    return stops.join(QStringLiteral(" > "));
}

QColor PixelAt(QWidget& widget, QPoint point)
{
    const QImage image = widget.grab().toImage();
    return image.pixelColor(point * image.devicePixelRatio());
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void tabAndShiftTabGoRoundTheWholeChain()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.MakeBtn, Qt::LeftButton);  // "I give up" is enabled from here on
        // As the window reads: the left column down, the right column down, the footer.
        QCOMPARE(Walk(form, form.Lettergrid, Qt::Key_Tab, 8),
                 QStringLiteral("Lettergrid > 4 characters > MakeBtn > RestartBtn > ShowBtn > Memo1 > StatsGrid > "
                                "StaticText1 > Lettergrid"));
        QCOMPARE(Walk(form, form.Lettergrid, Qt::Key_Backtab, 8),
                 QStringLiteral("Lettergrid > StaticText1 > StatsGrid > Memo1 > ShowBtn > RestartBtn > MakeBtn > "
                                "4 characters > Lettergrid"));
        QVERIFY(!form.Memo1->toPlainText().contains(QLatin1Char('\t')));
    }

    void f10OpensTheFirstMenu()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.Lettergrid, Qt::Key_F10);
        QMenu* first = form.MenuBar->actions().constFirst()->menu();
        QCOMPARE(form.MenuBar->activeAction(), form.MenuBar->actions().constFirst());
        QTRY_VERIFY(first->isVisible());
        QCOMPARE(first->activeAction(), first->actions().constFirst());  // New Puzzle, as Alt+G gives it
        QTest::keyClick(first, Qt::Key_Escape);
        QTRY_VERIFY(!first->isVisible());
    }

    void wordSizeIsOneStopAtItsCheckedItem()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.MakeBtn, Qt::LeftButton);
        // The arrows move the choice, and the stop moves with it.
        form.WordSize4->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.WordSize4, Qt::Key_Down);
        QVERIFY(form.WordSize5->isChecked());
        QCOMPARE(NameOf(form, QApplication::focusWidget()), QStringLiteral("5 characters"));
        QCOMPARE(Walk(form, form.Lettergrid, Qt::Key_Tab, 2), QStringLiteral("Lettergrid > 5 characters > MakeBtn"));
        QCOMPARE(Walk(form, form.MakeBtn, Qt::Key_Backtab, 2), QStringLiteral("MakeBtn > 5 characters > Lettergrid"));
        form.WordSize5->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.WordSize5, Qt::Key_Up);
        QVERIFY(form.WordSize4->isChecked());
        QCOMPARE(Walk(form, form.MakeBtn, Qt::Key_Backtab, 1), QStringLiteral("MakeBtn > 4 characters"));
        // A choice made by mouse, or set from code, moves the stop too.
        QTest::mouseClick(form.WordSize5, Qt::LeftButton);
        QCOMPARE(Walk(form, form.MakeBtn, Qt::Key_Backtab, 1), QStringLiteral("MakeBtn > 5 characters"));
        form.WordSize4->setChecked(true);
        QCOMPARE(Walk(form, form.Lettergrid, Qt::Key_Tab, 1), QStringLiteral("Lettergrid > 4 characters"));
    }

    void enterPressesTheFocusedButton()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.MakeBtn, Qt::LeftButton);
        const struct {
            QPushButton* button;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } cases[] = {
            // I give up ends the puzzle, and New Puzzle starts the next.
            {form.ShowBtn, Qt::Key_Return, Qt::NoModifier},  {form.MakeBtn, Qt::Key_Return, Qt::NoModifier},
            {form.ShowBtn, Qt::Key_Enter, Qt::KeypadModifier}, {form.MakeBtn, Qt::Key_Enter, Qt::KeypadModifier},
            {form.RestartBtn, Qt::Key_Return, Qt::NoModifier}, {form.RestartBtn, Qt::Key_Enter, Qt::KeypadModifier},
            {form.RestartBtn, Qt::Key_Space, Qt::NoModifier},
        };
        for (const auto& c : cases) {
            c.button->setFocus(Qt::TabFocusReason);
            QSignalSpy clicked(c.button, &QPushButton::clicked);
            QTest::keyClick(c.button, c.key, c.modifiers);
            QVERIFY2(clicked.count() == 1, qPrintable(c.button->text()));
        }
    }

    void theFooterLinkOpensByKeyAndShowsItsFocus()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        FooterLabel& footer = *form.StaticText1;
        form.MakeBtn->setFocus(Qt::TabFocusReason);
        const QImage unfocused = footer.grab().toImage();
        footer.setFocus(Qt::TabFocusReason);
        QVERIFY(footer.grab().toImage() != unfocused);  // the focus frame around the text
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            std::size_t opened;
        } cases[] = {
            {Qt::Key_Return, Qt::NoModifier, 1}, {Qt::Key_Enter, Qt::KeypadModifier, 2},
            {Qt::Key_Space, Qt::NoModifier, 3},  {Qt::Key_A, Qt::NoModifier, 3},
        };
        for (const auto& c : cases) {
            QTest::keyClick(&footer, c.key, c.modifiers);
            QCOMPARE(game.desktop.urls.size(), c.opened);
        }
        QCOMPARE(game.desktop.urls.front(), std::string(kCredit.url));
    }

    void aNewPuzzleFromTheGridGoesToItsFirstEmptyCell()
    {
        // From the grid, the player types on at once; from a button, the
        // grid keeps the cell the player left (see the accessibility tests).
        Game game(kCardSquare);
        TForm1& form = *game.form;
        LetterGridView& grid = *form.Lettergrid;
        grid.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&grid, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(grid.currentIndex(), grid.model()->index(1, 1));
        QTest::keyClick(&grid, Qt::Key_R);
        QCOMPARE(test::Dump(form.LettergridTexts()), std::string("CARD|AR__|R___|D___"));
    }

    void currentCellIsPlainWithAFocusFrameWhileTheGridHasTheKeyboard()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.MakeBtn, Qt::LeftButton);
        LetterGridView& grid = *form.Lettergrid;
        // Select (1, 1) to (2, 2) by dragging; the current cell is (2, 2).
        const QRect from = grid.CellRect(grid.model()->index(1, 1)), to = grid.CellRect(grid.model()->index(2, 2));
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from.center());
        QMouseEvent drag(QEvent::MouseMove, to.center(), grid.viewport()->mapToGlobal(to.center()), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &drag);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to.center());
        QCOMPARE(grid.currentIndex(), grid.model()->index(2, 2));
        QCOMPARE(grid.selectionModel()->selectedIndexes().size(), 4);
        QVERIFY(grid.hasFocus());

        const QPalette& colours = grid.palette();
        const QColor highlight = colours.color(QPalette::Active, QPalette::Highlight);
        const QColor base = colours.color(QPalette::Active, QPalette::Base);
        // A point inside a cell, clear of its letter and of a focus frame.
        auto inside = [&](int col, int row) { return grid.CellRect(grid.model()->index(row, col)).bottomRight() - QPoint(6, 6); };
        QCOMPARE(PixelAt(*grid.viewport(), inside(1, 1)), highlight);
        QCOMPARE(PixelAt(*grid.viewport(), inside(2, 2)), base);
        // The dotted frame along the current cell's bottom edge: some dots, some gaps.
        const QImage image = grid.viewport()->grab().toImage();
        const QRect current = grid.CellRect(grid.model()->index(2, 2));
        const int y = qRound((current.bottom() - 1) * image.devicePixelRatio());
        int dots = 0, gaps = 0;
        for (int x = qRound((current.left() + 4) * image.devicePixelRatio());
             x < qRound((current.right() - 4) * image.devicePixelRatio()); ++x)
            (image.pixelColor(x, y) == base ? gaps : dots)++;
        QVERIFY(dots > 5);
        QVERIFY(gaps > 5);

        // With the keyboard elsewhere, the current cell is selected like the others.
        form.MakeBtn->setFocus();
        QCOMPARE(PixelAt(*grid.viewport(), inside(2, 2)), highlight);
    }
};

}  // namespace lexigrid

QTEST_MAIN(lexigrid::KeyboardTest)
#include "keyboard_test.moc"
