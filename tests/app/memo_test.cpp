#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "form_fixture.h"

namespace lexigrid {

using namespace test;

namespace {

// The memo as the player sees it: one entry per paragraph, each giving
// how many displayed lines it takes, and whether all of them show.
struct Shown {
    QList<int> linesPerParagraph;
    bool allVisible;
};

Shown WhatShows(MemoEdit& memo)
{
    Shown shown{{}, true};
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        shown.linesPerParagraph << block.layout()->lineCount();
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        QTextCursor start(block);
        const QRect viewport = memo.viewport()->rect();
        if (!viewport.contains(memo.cursorRect(start)) || !viewport.contains(memo.cursorRect(end)))
            shown.allVisible = false;
    }
    if (memo.verticalScrollBar()->isVisible()) shown.allVisible = false;
    return shown;
}

// Opens the memo's paste hooks to the test.
class OpenMemo : public MemoEdit {
public:
    using MemoEdit::canInsertFromMimeData;
    using MemoEdit::insertFromMimeData;
};

}  // namespace

class MemoTest : public QObject {
    Q_OBJECT

private slots:
    void instructionsShowAsEighteenLinesWithTheSummary()
    {
        // The longest summary there can be (ten letters) and a short one.
        Game game("area card dart rear abcde bfghi cgjkl dhkmn eilno");
        MemoEdit& memo = *game.form->Memo1;
        const QList<int> oneLineEach(18, 1);
        QCOMPARE(WhatShows(memo).linesPerParagraph, oneLineEach);
        QVERIFY(WhatShows(memo).allVisible);
        QVERIFY2(memo.font().pixelSize() >= 11, qPrintable(memo.font().family()));

        for (const bool five : {true, false}) {
            game.NewPuzzle(five);
            const Shown shown = WhatShows(memo);
            QCOMPARE(shown.linesPerParagraph.mid(0, 17), oneLineEach.mid(0, 17));
            QVERIFY(shown.allVisible);
            QCOMPARE(memo.verticalScrollBar()->value(), 0);
        }
        QCOMPARE(memo.document()->lastBlock().text(), QStringLiteral("3 As, 2 Es, 3 Rs, 1 T,"));
    }

    void playersTypingWrapsAtTheMemosWidth()
    {
        Game game(kCardSquare);
        MemoEdit& memo = *game.form->Memo1;
        memo.setFocus();
        memo.moveCursor(QTextCursor::End);
        QTest::keyClicks(&memo, QStringLiteral(" and a note of my own that is much longer than the memo is wide"));
        QVERIFY(memo.document()->lastBlock().layout()->lineCount() > 1);
        QVERIFY(!memo.horizontalScrollBar()->isVisible());
    }

    void fontIsTheLargestThatFits()
    {
        const QStringList lines{QStringLiteral("a line of some length, as wide as instructions are")};
        const QFont roomy = MemoEdit::FittingFont(lines, 18, {1000, 1000});
        QCOMPARE(roomy.pixelSize(), 13);
        QVERIFY(!roomy.bold());
        QVERIFY(!roomy.underline());
        // Narrower and narrower rooms: the size falls, never below 11.
        const qreal wide = QFontMetricsF(roomy).horizontalAdvance(lines[0]);
        int last = 13;
        for (const qreal share : {1.0, 0.95, 0.9, 0.85, 0.8, 0.5}) {
            const int width = static_cast<int>(wide * share);
            const QFont font = MemoEdit::FittingFont(lines, 18, {width, 1000});
            QVERIFY(font.pixelSize() <= last);
            QVERIFY(font.pixelSize() >= 11);
            if (font.pixelSize() > 11) QVERIFY(QFontMetricsF(font).horizontalAdvance(lines[0]) <= width);
            last = font.pixelSize();
        }
        QCOMPARE(last, 11);
        // Height counts too: 18 lines must fit.
        QVERIFY(MemoEdit::FittingFont(lines, 18, {1000, 18 * 13}).pixelSize() < 13);
    }

    void undoHistoryStaysFlatOverThousandPuzzles()
    {
        Game game(kCardSquare);
        MemoEdit& memo = *game.form->Memo1;
        memo.setFocus();
        QTest::keyClicks(&memo, QStringLiteral("notes"));
        QVERIFY(memo.document()->availableUndoSteps() > 0);
        for (int i = 0; i < 1000; ++i) {
            game.form->MakeBtn->click();
            QCOMPARE(memo.document()->availableUndoSteps(), 0);
        }
        QCOMPARE(memo.document()->blockCount(), 18);
        QCOMPARE(memo.document()->lastBlock().text(), QStringLiteral("3 As, 2 Es, 3 Rs, 1 T,"));
    }

    void pasteInsertsOnlyText()
    {
        // What each source leaves in an empty memo.
        auto withText = std::make_unique<QMimeData>();
        withText->setText(QStringLiteral("pasted"));
        auto htmlOnly = std::make_unique<QMimeData>();
        htmlOnly->setHtml(QStringLiteral("<b>x</b>"));
        htmlOnly->removeFormat(QStringLiteral("text/plain"));
        auto empty = std::make_unique<QMimeData>();
        const struct {
            const char* name;
            const QMimeData* source;
            bool accepted;
            const char* text;
        } cases[] = {
            {"no source", nullptr, false, ""},
            {"no formats", empty.get(), false, ""},
            {"html only", htmlOnly.get(), false, ""},
            {"text", withText.get(), true, "pasted"},
        };
        for (const auto& c : cases) {
            OpenMemo memo;
            QCOMPARE(memo.canInsertFromMimeData(c.source), c.accepted);
            memo.insertFromMimeData(c.source);
            QVERIFY2(memo.toPlainText() == QLatin1String(c.text), c.name);
        }
    }
};

}  // namespace lexigrid

QTEST_MAIN(lexigrid::MemoTest)
#include "memo_test.moc"
