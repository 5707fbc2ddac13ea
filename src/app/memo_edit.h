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

    // The memo's font: the largest pixel size from 13 down to 11 at which
    // each of `lines` shows unwrapped and `rows` lines fit the memo's
    // height, preferring Liberation Sans (a metric twin of the platform's
    // sans-serif on Windows) to the system's own sans-serif at one size.
    static QFont FittingFont(const QStringList& lines, int rows, QSize room);
    // Room for text inside the frame and the document's margins, when no
    // scroll bar shows.
    QSize TextRoom() const;
    // Replaces the last line (an empty one after the final break does not
    // count) and shows it, as the line the player needs now.
    void ReplaceLastLine(const QString& line);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace lexigrid
