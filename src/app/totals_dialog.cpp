#include "totals_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "session/game_texts.h"

namespace lexigrid {

TotalsDialog::TotalsDialog(std::function<std::vector<TotalsRow>()> rows, std::function<void()> reset,
                                   QWidget* parent)
    : QDialog(parent), rows_(std::move(rows)), reset_(std::move(reset))
{
    setWindowTitle(QString::fromLatin1(kStatisticsCaption));
    Table = new QTableWidget(this);
    Table->setAccessibleName(QString::fromLatin1(kStatisticsCaption));
    Table->setColumnCount(2);
    Table->setHorizontalHeaderLabels({QString::fromLatin1(kTotalsSizes[0]), QString::fromLatin1(kTotalsSizes[1])});
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Enter closes the dialog, wherever the focus is: Reset statistics is
    // pressed only by itself, and asks first.
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    ResetButton = buttons->addButton(QString::fromLatin1(kStatisticsReset), QDialogButtonBox::ResetRole);
    ResetButton->setAutoDefault(false);
    connect(ResetButton, &QPushButton::clicked, this, &TotalsDialog::AskReset);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    layout->addWidget(buttons);
    resize(460, 400);
    Refresh();
}

void TotalsDialog::AskReset()
{
    auto* question = new QMessageBox(QMessageBox::Question, QString::fromLatin1(kStatisticsReset),
                                     QString::fromLatin1(kResetStatisticsQuestion), QMessageBox::NoButton, this);
    question->setObjectName(QStringLiteral("ResetQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* confirm = question->addButton(QString::fromLatin1(kResetCaption), QMessageBox::DestructiveRole);
    QPushButton* cancel = question->addButton(QString::fromLatin1(kCancelCaption), QMessageBox::RejectRole);
    question->setDefaultButton(cancel);
    question->setEscapeButton(cancel);
    connect(question, &QDialog::finished, this, [this, question, confirm] {
        if (question->clickedButton() != confirm) return;
        // Once the question has gone and the focus is back here, so that
        // what a screen reader is told of the reset is said in this dialog.
        QTimer::singleShot(0, this, [this] {
            reset_();
            Refresh();
        });
    });
    question->open();
}

void TotalsDialog::Refresh()
{
    const std::vector<TotalsRow> rows = rows_();
    Table->setRowCount(static_cast<int>(rows.size()));
    QStringList labels;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TotalsRow& row = rows[static_cast<std::size_t>(r)];
        labels << QString::fromStdString(row.label);
        Table->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.four)));
        Table->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.five)));
    }
    Table->setVerticalHeaderLabels(labels);
}

}  // namespace lexigrid
