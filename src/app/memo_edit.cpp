#include "memo_edit.h"

#include <QMimeData>

namespace lexigrid {

bool MemoEdit::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void MemoEdit::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source)) return;
    textCursor().insertText(source->text());
    ensureCursorVisible();
}

}  // namespace lexigrid
