#include "string_grid_view.h"

#include <QFocusEvent>
#include <QHeaderView>

namespace lexigrid {

StringGridView::StringGridView(int defaultColWidth, int defaultRowHeight, QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setDefaultSectionSize(defaultColWidth);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The grids are always fitted to their cells, never clamped: a scroll
    // bar would only ever show for the moment between a resize and the fit.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void StringGridView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    // The current cell stays where it was (within the new size) across a
    // change of size, as a string grid's does.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        keptRow_ = std::max(currentIndex().row(), 0);
        keptCol_ = std::max(currentIndex().column(), 0);
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        ApplySizes();
        const QModelIndex cell = this->model()->index(std::min(keptRow_, this->model()->rowCount() - 1),
                                                      std::min(keptCol_, this->model()->columnCount() - 1));
        const auto command = selectionMode() == NoSelection ? QItemSelectionModel::NoUpdate
                                                            : QItemSelectionModel::ClearAndSelect;
        if (cell.isValid() && HoldsCurrentCell()) selectionModel()->setCurrentIndex(cell, command);
        emit SizeChanged();
    });
    ApplySizes();
    if (HoldsCurrentCell()) setCurrentIndex(model->index(0, 0));
}

void StringGridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // A click sets the current cell itself.
    if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason && model())
        setCurrentIndex(model()->index(0, 0));
}

void StringGridView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    if (selectionMode() == NoSelection) selectionModel()->clearCurrentIndex();
}

void StringGridView::SetColWidth(int col, int width)
{
    colWidths_[col] = width;
    setColumnWidth(col, width);
}

void StringGridView::ApplySizes()
{
    for (const auto& [col, width] : colWidths_) setColumnWidth(col, width);
}

void FitGridToCells(QTableView& grid)
{
    const int frame = 2 * grid.frameWidth();
    grid.resize(grid.horizontalHeader()->length() + frame, grid.verticalHeader()->length() + frame);
    grid.viewport()->update();
}

}  // namespace lexigrid
