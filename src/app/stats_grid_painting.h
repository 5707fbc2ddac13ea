#pragma once

#include <QStyledItemDelegate>

namespace lexigrid {

class TForm1;

// Leaves every cell of the letters table to TForm1::StatsGridDrawCell.
class StatsCellDelegate : public QStyledItemDelegate {
public:
    explicit StatsCellDelegate(TForm1& form);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TForm1& form_;
};

}  // namespace lexigrid
