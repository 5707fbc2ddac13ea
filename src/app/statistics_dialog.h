#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "statistics.h"

class QTableWidget;

namespace lexigrid {

// The player's statistics as the session's table: a row a field, a column
// a size; Reset statistics asks the session to start the record afresh.
class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    StatisticsDialog(std::function<std::vector<StatisticsRow>()> rows, std::function<void()> reset, QWidget* parent);

    void Refresh();
    QTableWidget* Table;

private:
    std::function<std::vector<StatisticsRow>()> rows_;
};

}  // namespace lexigrid
