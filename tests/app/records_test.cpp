// The window's Game menu for today's square, Check, Hint, the statistics
// and the result to share, its status line and what the words mean.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "form_fixture.h"
#include "puzzle_dump.h"
#include "totals_dialog.h"

namespace lexigrid {

using namespace test;

class RecordsTest : public QObject {
    Q_OBJECT

    static QAction* Action(TForm1& form, const std::string& caption) { return MenuAction(form, caption); }
    static void Type(TForm1& form, int col, int row, const char* keys) { TypeAt(form, col, row, keys); }

    static void Solve(TForm1& form)
    {
        for (const auto& [col, row, key] : {std::tuple{1, 1, "r"}, {2, 1, "e"}, {3, 1, "a"}, {2, 2, "a"}, {3, 2, "r"}, {3, 3, "t"}})
            Type(form, col, row, key);
    }

    // For a look: build/screenshots/NAME.png.
    static void Shoot(QWidget& widget, const char* name)
    {
        QDir().mkpath(QStringLiteral(LEXIGRID_SCREENSHOT_DIR));
        QVERIFY(widget.grab().save(QStringLiteral(LEXIGRID_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(name))));
    }

    static QString Cell(TForm1& form, int col, int row)
    {
        return QString::fromStdString(form.LettergridTexts().Cell(col, row));
    }

private slots:
    void theGameMenuHoldsTheNewActionsEnabledWhenTheyApply()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        for (const std::string caption : {kTodaysSquareCaption, kCheckCaption, kHintCaption, kShareCaption})
            QVERIFY2(Action(form, caption), caption.c_str());
        QVERIFY(Action(form, std::string(kStatisticsCaption) + "..."));
        QVERIFY(!Action(form, kCheckCaption)->isEnabled());  // no puzzle yet
        QVERIFY(!Action(form, kHintCaption)->isEnabled());
        game.NewPuzzle();
        QVERIFY(Action(form, kCheckCaption)->isEnabled());
        QVERIFY(Action(form, kHintCaption)->isEnabled());
        QVERIFY(!Action(form, kShareCaption)->isEnabled());  // not before the end
        QCOMPARE(form.StatusLine->text(), QString());  // neither today's square nor difficulties here
    }

    void todaysSquareSaysWhichDay()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        Action(form, kTodaysSquareCaption)->trigger();
        QCOMPARE(Dump(form.LettergridTexts()), std::string("CARD|A___|R___|D___"));
        QCOMPARE(form.StatusLine->text(), QString::fromStdString(TodaysSquareLabel(FormatDate(LocalDate()))));
        QVERIFY(form.Session().IdText().rfind("4-n0-", 0) == 0);
        game.NewPuzzle();
        QCOMPARE(form.StatusLine->text(), QString());
    }

    void checkSaysWhatItFoundAndHintFillsTheCurrentCell()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        game.NewPuzzle();
        Type(form, 1, 1, "t");
        Type(form, 2, 2, "t");
        Action(form, kCheckCaption)->trigger();
        QCOMPARE(form.StatusLine->text(), QStringLiteral("Check. Placed too often: T 2 of 1."));
        Shoot(form, "lexigrid-check");
        QVERIFY(!form.Lettergrid->Marked(1, 1));  // no complete row: nothing marked
        // The letter placed too often: its column of the letters table, and no other.
        const auto marked = [&form] {
            std::string letters;
            for (int col = 0; col < form.StatsGridTexts().ColCount(); ++col)
                if (form.StatsGridMarked(col)) letters += form.StatsGridTexts().Cell(col, 0);
            return letters;
        };
        QCOMPARE(marked(), std::string("T"));

        ClickCell(*form.Lettergrid, 2, 1);
        Action(form, kHintCaption)->trigger();
        QCOMPARE(Cell(form, 2, 1), QStringLiteral("E"));
        QCOMPARE(Cell(form, 1, 2), QStringLiteral("E"));  // and its mirror
        QCOMPARE(form.StatusLine->text(), QString());  // the check's line goes with the next move
        QCOMPARE(marked(), std::string());
        QVERIFY(form.ActionNamed("undo")->isEnabled());
        form.ActionNamed("undo")->trigger();
        QCOMPARE(Cell(form, 2, 1), QStringLiteral(" "));
        // From a given cell, the first empty one; the current cell moves there.
        ClickCell(*form.Lettergrid, 0, 0);
        Action(form, kHintCaption)->trigger();
        QCOMPARE(Cell(form, 2, 1), QStringLiteral("E"));
        QCOMPARE(form.Lettergrid->currentIndex().column(), 2);
        QCOMPARE(form.Lettergrid->currentIndex().row(), 1);

        // Complete rows that are no words: their cells are marked, and the mark goes with the next move.
        form.RestartBtnClick();
        for (const auto& [col, row, key] : {std::tuple{1, 1, "a"}, {2, 1, "e"}, {3, 1, "r"}, {2, 2, "r"}, {3, 2, "a"}, {3, 3, "t"}})
            Type(form, col, row, key);
        Action(form, kCheckCaption)->trigger();
        QCOMPARE(form.StatusLine->text(), QStringLiteral("Check. Not words: row 2, row 3, row 4."));
        QVERIFY(form.Lettergrid->Marked(1, 1) && form.Lettergrid->Marked(3, 0) && form.Lettergrid->Marked(0, 2));
        QVERIFY(!form.Lettergrid->Marked(0, 0));
        Shoot(form, "lexigrid-check-rows");
        Type(form, 3, 3, "t");
        QVERIFY(!form.Lettergrid->Marked(1, 1));
    }

    void revealFillsTheWordThroughTheCurrentCell()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        QVERIFY(!Action(form, kRevealCaption)->isEnabled());  // no puzzle yet
        game.NewPuzzle();
        ClickCell(*form.Lettergrid, 2, 2);
        Action(form, kRevealCaption)->trigger();
        QCOMPARE(Dump(form.LettergridTexts()), std::string("CARD|A_E_|REAR|D_R_"));  // its row and so its column
        form.ActionNamed("undo")->trigger();  // one step
        QCOMPARE(Dump(form.LettergridTexts()), std::string("CARD|A___|R___|D___"));
    }

    void theTotalsDialogShowsTheCountsAndResets()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        game.NewPuzzle();
        Solve(form);
        QCOMPARE(game.desktop.messages, std::vector<std::string>{kSolvedBuilt});
        game.NewPuzzle();
        QTest::mouseClick(form.ShowBtn, Qt::LeftButton);
        Action(form, std::string(kStatisticsCaption) + "...")->trigger();
        QVERIFY(form.TotalsView() && form.TotalsView()->isVisible());
        QTableWidget& table = *form.TotalsView()->Table;
        const auto value = [&](const char* label, int column) {
            for (int r = 0; r < table.rowCount(); ++r)
                if (table.verticalHeaderItem(r)->text() == QString::fromLatin1(label)) return table.item(r, column)->text();
            return QStringLiteral("missing");
        };
        QCOMPARE(value(kTotalsLabels[0], 0), QStringLiteral("2"));  // played, 4 x 4
        QCOMPARE(value(kTotalsLabels[1], 0), QStringLiteral("1"));
        QCOMPARE(value(kTotalsLabels[2], 0), QStringLiteral("1"));
        QCOMPARE(value(kTotalsLabels[3], 0), QStringLiteral("1"));
        QCOMPARE(value(kTotalsLabels[0], 1), QStringLiteral("0"));  // 5 x 5
        Shoot(*form.TotalsView(), "lexigrid-statistics");
        form.TotalsView()->ResetButton->click();
        // It asks first.
        QCOMPARE(value(kTotalsLabels[0], 0), QStringLiteral("2"));
        auto* question = form.TotalsView()->findChild<QMessageBox*>(QStringLiteral("ResetQuestion"));
        QVERIFY(question);
        for (QAbstractButton* button : question->buttons())
            if (button->text() == QString::fromLatin1(kResetCaption)) button->click();
        QTRY_COMPARE(value(kTotalsLabels[0], 0), QStringLiteral("0"));
        QVERIFY(form.Session().Totals() == lexigrid::PlayTotals{});
        form.TotalsView()->close();
    }

    void shareCopiesTheResultWithoutTheAnswer()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        game.NewPuzzle();
        Solve(form);
        QVERIFY(Action(form, kShareCaption)->isEnabled());
        Action(form, kShareCaption)->trigger();
        const QString shared = QGuiApplication::clipboard()->text();
        QVERIFY2(shared.startsWith(QStringLiteral("Lexigrid 4x4 solved in 0:")), qPrintable(shared));
        // Then, on a line of its own, what opens the same puzzle: its ID.
        const QStringList lines = shared.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].endsWith(QStringLiteral(", no help")));
        QCOMPARE(lines[1], QStringLiteral("Puzzle ") + QString::fromStdString(form.Session().IdText()));
        QVERIFY(!shared.contains(QStringLiteral("area")));
    }

    void afterTheEndNoGivingUpCheckOrHint()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        game.NewPuzzle();
        Solve(form);
        for (const std::string caption : {kShowBtnCaption, kCheckCaption, kHintCaption})
            QVERIFY2(!Action(form, caption)->isEnabled(), caption.c_str());
        QVERIFY(!form.ShowBtn->isEnabled());
        Type(form, 3, 3, "t");  // the solved square taken apart: still over
        QVERIFY(!form.ShowBtn->isEnabled() && !Action(form, kHintCaption)->isEnabled());
        QVERIFY(Action(form, kShareCaption)->isEnabled());
        form.ShowBtnClick();  // refused by the game whatever the controls show
        form.HintClick();
        QCOMPARE(Dump(form.LettergridTexts()), std::string("CARD|AREA|REAR|DAR_"));
    }

    void aboutShowsTheVersionTheCreditsAndTheLicences()
    {
        Game game(kCardSquare);
        TForm1& form = *game.form;
        Action(form, kAboutCaption)->trigger();
        auto* box = form.findChild<QMessageBox*>(QStringLiteral("About"));
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowTitle(), QString::fromLatin1(kAboutCaption));
        for (const char* text : {"Lexigrid " LEXIGRID_TEST_VERSION, "MIT", "SCOWL", "Kevin Atkinson", "SUBTLEX-US",
                                 "Brysbaert", "WordNet 3.0", "Princeton"})
            QVERIFY2(box->text().contains(QLatin1String(text)), text);
        // The whole licences, as shipped beside the game.
        for (const char* text : {"Permission is hereby granted, free of charge", "Copyright 2000-2011 by Kevin Atkinson",
                                 "ISC License", "WordNet 3.0 Copyright 2006 by Princeton University"})
            QVERIFY2(box->detailedText().contains(QLatin1String(text)), text);
        Shoot(*box, "lexigrid-about");
        box->accept();
    }

    void theWordsMeaningsAppearAfterTheEnd()
    {
        Program program(kCardSquare);
        program.dir.Write("General.def", std::string(kDefinitionsHeader) +
                                             "\narea\tarea\ta part of a surface\ncard\tcard\ta piece of stiff paper\n");
        RecordingDesktop desktop;
        FixedSeedRandom random(1);
        auto form = MakeForm(program, desktop, random);
        form->MakeBtnClick();
        QVERIFY(!form->Meanings->isVisible());
        QTest::mouseClick(form->ShowBtn, Qt::LeftButton);
        QVERIFY(form->Meanings->isVisible());
        QCOMPARE(form->Meanings->toPlainText(),
                 QStringLiteral("card: a piece of stiff paper\narea: a part of a surface\nrear\ndart"));
        QVERIFY(form->Meanings->isReadOnly());
        Shoot(*form, "lexigrid-meanings");
        QVERIFY(!form->Meanings->accessibleName().isEmpty());
        form->MakeBtnClick();
        QVERIFY(!form->Meanings->isVisible());

        // Whatever the game's end and the moves after it, the box shows
        // what the game gives: the words of the grid, once it is over.
        form->MakeBtnClick();
        const auto follows = [&form](const char* after) {
            QStringList given;
            for (const std::string& meaning : form->Session().Everything().meanings.value_or(std::vector<std::string>{}))
                given << QString::fromStdString(meaning);
            const QString shown = form->Meanings->isVisible() ? form->Meanings->toPlainText() : QString();
            return shown == given.join(QLatin1Char('\n')) ? QString() : QString::fromLatin1(after) + QStringLiteral(": ") + shown;
        };
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"I give up", [&] { QTest::mouseClick(form->ShowBtn, Qt::LeftButton); }},
            {"Restart puzzle", [&] { QTest::mouseClick(form->RestartBtn, Qt::LeftButton); }},
            {"a letter", [&] { Type(*form, 1, 1, "r"); }},
            {"Undo", [&] { form->UndoClick(); }},
            {"Undo again", [&] { form->UndoClick(); }},
            {"Redo", [&] { form->RedoClick(); }},
            {"New Puzzle", [&] { form->MakeBtnClick(); }},
        };
        for (const auto& [name, step] : steps) {
            step();
            QCOMPARE(follows(name), QString());
            // The answers' meanings never stay beside the grid Restart emptied.
            if (QLatin1String(name) == QLatin1String("Restart puzzle")) QVERIFY(!form->Meanings->isVisible());
        }
        QVERIFY(!form->Meanings->isVisible());

        // Without the file, none.
        Game plain(kCardSquare);
        plain.NewPuzzle();
        QTest::mouseClick(plain.form->ShowBtn, Qt::LeftButton);
        QVERIFY(!plain.form->Meanings->isVisible());
    }
};

}  // namespace lexigrid

QTEST_MAIN(lexigrid::RecordsTest)
#include "records_test.moc"
