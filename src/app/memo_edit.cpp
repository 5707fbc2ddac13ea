#include "memo_edit.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace lexigrid {

namespace {

constexpr int kLargestPixels = 13;
constexpr int kSmallestPixels = 11;  // smaller is no longer comfortable to read

// A line's width as laid out: spaces at its end may run past the edge.
QString WithoutTrailingSpaces(QString line)
{
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    return line;
}

}  // namespace

QFont MemoEdit::FittingFont(const QStringList& lines, int rows, QSize room)
{
    QStringList families{QStringLiteral("Liberation Sans")};
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (!families.contains(system)) families << system;
    QFont font;
    for (int pixels = kLargestPixels; pixels >= kSmallestPixels; --pixels) {
        for (const QString& family : families) {
            font = QFont(family);
            font.setStyleHint(QFont::SansSerif);
            font.setPixelSize(pixels);
            // Set, so that the window's bold underlined font is not inherited.
            font.setBold(false);
            font.setUnderline(false);
            if (QFontInfo(font).family() != family && family != families.back()) continue;
            const QFontMetricsF metrics(font);
            qreal widest = 0;
            for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(WithoutTrailingSpaces(line)));
            if (widest <= room.width() && metrics.lineSpacing() * rows <= room.height()) return font;
        }
    }
    return font;  // the smallest in the system's font: the best there is
}

QSize MemoEdit::TextRoom() const
{
    const int margins = static_cast<int>(2 * document()->documentMargin());
    return contentsRect().size() - QSize(margins, margins);
}

void MemoEdit::ReplaceLastLine(const QString& line)
{
    QTextBlock block = document()->lastBlock();
    if (block.text().isEmpty() && block.previous().isValid()) block = block.previous();
    QTextCursor cursor(block);  // at the line's start
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // Made with the undo history off: with it on, each line would stay in
    // the history and in the document's text buffer, and a window open all
    // day would grow with every puzzle. Turning it off also clears the
    // history, whose steps would no longer match the text.
    QTextDocument& text = *document();
    text.setUndoRedoEnabled(false);
    cursor.insertText(line);
    text.setUndoRedoEnabled(true);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool MemoEdit::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void MemoEdit::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source)) return;
    textCursor().insertText(source->text());
    ensureCursorVisible();
}

}  // namespace lexigrid
