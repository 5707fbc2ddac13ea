#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "records/totals.h"

class QPushButton;
class QTableWidget;

namespace lexigrid {

// The player's statistics as the session's table: a row a field, a column
// a size; Reset statistics asks the player (Cancel is the default answer),
// then the session, to start the record afresh. Close is the default button.
class TotalsDialog : public QDialog {
    Q_OBJECT
public:
    TotalsDialog(std::function<std::vector<TotalsRow>()> rows, std::function<void()> reset, QWidget* parent);

    void Refresh();
    QTableWidget* Table;
    QPushButton* ResetButton;

private:
    // The question before a reset, open over the dialog until it is answered.
    void AskReset();

    std::function<std::vector<TotalsRow>()> rows_;
    std::function<void()> reset_;
};

}  // namespace lexigrid
