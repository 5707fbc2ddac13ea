#include "cell_grid_model.h"

#include "accessibility.h"

namespace lexigrid {

CellGridModel::CellGridModel(CellGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid)
{
    grid_.SetListener(this);
}

CellGridModel::~CellGridModel() { grid_.SetListener(nullptr); }

int CellGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.RowCount(); }

int CellGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.ColCount();
}

QVariant CellGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const std::string& text = grid_.Cell(index.column(), index.row());
    if (role == Qt::DisplayRole) return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    if (role == Qt::AccessibleTextRole) return CellAccessibleName(index.column(), index.row(), text);
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignTop);
    return {};
}

Qt::ItemFlags CellGridModel::flags(const QModelIndex& index) const
{
    // Selectable, never editable: the cells change only through the rules.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void CellGridModel::CellChanged(int col, int row)
{
    const QModelIndex cell = index(row, col);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void CellGridModel::SizeChanging() { beginResetModel(); }

void CellGridModel::SizeChanged() { endResetModel(); }

}  // namespace lexigrid
