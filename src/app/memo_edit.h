#pragma once

#include <QPlainTextEdit>

namespace lexigrid {

// The instructions memo. A paste or a middle click inserts text only when
// the clipboard really holds some: on an X session where no client owns the
// selection, Qt 6.4 would otherwise read through a missing source and crash.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace lexigrid
