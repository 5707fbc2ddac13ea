#include "statistics_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game_texts.h"

namespace lexigrid {

StatisticsDialog::StatisticsDialog(std::function<std::vector<StatisticsRow>()> rows, std::function<void()> reset,
                                   QWidget* parent)
    : QDialog(parent), rows_(std::move(rows))
{
    setWindowTitle(QString::fromLatin1(kStatisticsCaption));
    Table = new QTableWidget(this);
    Table->setAccessibleName(QString::fromLatin1(kStatisticsCaption));
    Table->setColumnCount(2);
    Table->setHorizontalHeaderLabels({QString::fromLatin1(kStatisticsSizes[0]), QString::fromLatin1(kStatisticsSizes[1])});
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* resetButton = buttons->addButton(QString::fromLatin1(kStatisticsReset), QDialogButtonBox::ResetRole);
    connect(resetButton, &QPushButton::clicked, this, [this, reset] {
        reset();
        Refresh();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    layout->addWidget(buttons);
    resize(460, 400);
    Refresh();
}

void StatisticsDialog::Refresh()
{
    const std::vector<StatisticsRow> rows = rows_();
    Table->setRowCount(static_cast<int>(rows.size()));
    QStringList labels;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const StatisticsRow& row = rows[static_cast<std::size_t>(r)];
        labels << QString::fromStdString(row.label);
        Table->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.four)));
        Table->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.five)));
    }
    Table->setVerticalHeaderLabels(labels);
}

}  // namespace lexigrid
