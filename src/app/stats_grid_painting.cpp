#include "stats_grid_painting.h"

#include <QPainter>
#include <algorithm>

#include "palette_colours.h"
#include "string_grid_view.h"
#include "u_lexigrid.h"
#include "window_fonts.h"

namespace lexigrid {

StatsCellDelegate::StatsCellDelegate(TForm1& form) : QStyledItemDelegate(&form), form_(form) {}

void StatsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    form_.StatsGridDrawCell(*painter, index.column(), index.row(), option.rect);
}

QFont TForm1::StatsDrawingFont() { return SansSerif(11); }

void TForm1::StatsGridDrawCell(QPainter& painter, int ACol, int ARow, const QRect& rect) const
{
    const QPalette& colours = StatsGrid->palette();
    painter.save();
    // The rectangle in the grid-line colour around the fill, each side one
    // grid line wide in device pixels (see DevicePixels).
    const DevicePixels pixels(StatsGrid->devicePixelRatioF());
    const QRect inside = pixels.Inside(rect);
    const int line = pixels.LineWidth();
    painter.fillRect(pixels.Logical(inside), GridLineColour(colours));
    painter.fillRect(pixels.Logical(inside.adjusted(line, line, -line, -line)), colours.color(QPalette::Base));
    painter.setFont(StatsDrawingFont());
    painter.setPen(colours.color(QPalette::Text));
    const std::string& text = statsGridTexts_.Cell(ACol, ARow);
    const QPoint origin = rect.topLeft() + QPoint(2, 2);
    painter.drawText(QRect(origin, QSize(1000, 1000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    // What Check found placed too often: a line under the count, as the puzzle grid marks its rows.
    if (StatsGridMarked(ACol)) painter.fillRect(QRect(rect.left() + 2, rect.bottom() - 3, rect.width() - 4, 2), colours.color(QPalette::Link));
    painter.restore();
}

void TForm1::MarkColumns(const std::vector<int>& columns)
{
    if (columns == markedColumns_) return;
    markedColumns_ = columns;
    StatsGrid->viewport()->update();
}

bool TForm1::StatsGridMarked(int col) const
{
    return std::find(markedColumns_.begin(), markedColumns_.end(), col) != markedColumns_.end();
}

}  // namespace lexigrid
