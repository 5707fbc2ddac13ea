#include "letter_grid_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace lexigrid {
namespace {

// Selected cells in the highlight colours, except the current cell while
// the grid has the keyboard: that one plain, with a dotted focus frame.
class LetterCellDelegate : public QStyledItemDelegate {
public:
    explicit LetterCellDelegate(LetterGridView* grid) : QStyledItemDelegate(grid), grid_(*grid) {}
    // An empty cell draws no text, so its layout needs no font of its own:
    // the grid's large one is not loaded for the first frame, whose cells
    // are all empty, but when the first letter shows.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!option->text.isEmpty()) return;
        option->font = QFont();
        option->fontMetrics = QFontMetrics(option->font);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        Draw(painter, option, index);
        if (!grid_.Marked(index.column(), index.row())) return;
        // What Check marked: a thick line under the letter, in the link colour.
        painter->save();
        const QRect line(option.rect.left() + 6, option.rect.bottom() - 7, option.rect.width() - 12, 3);
        painter->fillRect(line, option.palette.color(QPalette::Link));
        painter->restore();
    }

private:
    void Draw(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        if (!(option.state & QStyle::State_HasFocus)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem plain(option);
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, plain, index);
        painter->save();
        QPen dotted(option.palette.color(QPalette::Text), 1, Qt::DotLine);
        dotted.setCosmetic(true);
        painter->setPen(dotted);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }

    const LetterGridView& grid_;
};

}  // namespace

LetterGridView::LetterGridView(QWidget* parent) : StringGridView(48, 48, parent)
{
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setItemDelegate(new LetterCellDelegate(this));
}

void LetterGridView::MarkRows(std::vector<int> rows)
{
    if (rows == markedRows_) return;
    markedRows_ = std::move(rows);
    viewport()->update();
}

bool LetterGridView::Marked(int col, int row) const
{
    const auto marked = [&](int n) { return std::find(markedRows_.begin(), markedRows_.end(), n) != markedRows_.end(); };
    return marked(row) || marked(col);
}

void LetterGridView::keyPressEvent(QKeyEvent* event)
{
    // Backspace and Delete empty the cell as a space does, whatever text
    // the platform gives them.
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        event->accept();
        emit KeyTyped(event->key() == Qt::Key_Backspace ? U'\b' : U'\x7f');
        return;
    }
    const QString text = event->text();
    if (text.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        StringGridView::keyPressEvent(event);
        return;
    }
    event->accept();
    // Whole characters, a pair of surrogates as one.
    for (const char32_t c : text.toUcs4()) emit KeyTyped(c);
}

}  // namespace lexigrid
