#pragma once

#include <QTableView>
#include <map>

namespace lexigrid {

// A table of fixed-size cells with no headers and no editor. Column widths
// set here survive a change of the grid's size.
class StringGridView : public QTableView {
    Q_OBJECT
public:
    StringGridView(int defaultColWidth, int defaultRowHeight, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void SetColWidth(int col, int width);
    int ColWidth(int col) const { return columnWidth(col); }

signals:
    void SizeChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ApplySizes();
    // A grid without selection has a current cell only while it has the
    // focus, so that its cell never claims the focus for assistive technology.
    bool HoldsCurrentCell() const { return selectionMode() != NoSelection || hasFocus(); }

    std::map<int, int> colWidths_;
    int keptRow_ = 0;
    int keptCol_ = 0;
};

// Sizes a grid so that every column and row is fully visible, with no
// scroll bar; it is never clamped to its window.
void FitGridToCells(QTableView& grid);

}  // namespace lexigrid
