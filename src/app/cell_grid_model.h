#pragma once

#include <QAbstractTableModel>

#include "game/cell_grid.h"

namespace lexigrid {

// Shows a CellGrid to a Qt view; the grid stays the one record of the texts.
class CellGridModel : public QAbstractTableModel, private GridListener {
    Q_OBJECT
public:
    explicit CellGridModel(CellGrid& grid, QObject* parent = nullptr);
    ~CellGridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void CellChanged(int col, int row) override;
    void SizeChanging() override;
    void SizeChanged() override;

    CellGrid& grid_;
};

}  // namespace lexigrid
