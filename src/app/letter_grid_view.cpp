#include "letter_grid_view.h"

#include <QKeyEvent>

namespace lexigrid {

LetterGridView::LetterGridView(QWidget* parent) : StringGridView(48, 48, parent)
{
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

char LetterGridView::KeyByte(QChar c)
{
    return c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
}

void LetterGridView::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        StringGridView::keyPressEvent(event);
        return;
    }
    event->accept();
    for (const QChar c : text) emit KeyTyped(KeyByte(c));
}

}  // namespace lexigrid
