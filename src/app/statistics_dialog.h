#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "records/statistics.h"

class QPushButton;
class QTableWidget;

namespace lexigrid {

// The player's statistics as the session's table: a row a field, a column
// a size; Reset statistics asks the player (Cancel is the default answer),
// then the session, to start the record afresh. Close is the default button.
class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    StatisticsDialog(std::function<std::vector<StatisticsRow>()> rows, std::function<void()> reset, QWidget* parent);

    void Refresh();
    QTableWidget* Table;
    QPushButton* ResetButton;

private:
    // The question before a reset, open over the dialog until it is answered.
    void AskReset();

    std::function<std::vector<StatisticsRow>()> rows_;
    std::function<void()> reset_;
};

}  // namespace lexigrid
