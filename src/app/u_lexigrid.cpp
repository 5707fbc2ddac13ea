// The main window: its handlers hand each event to the game session and
// show what it did.
#include "u_lexigrid.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <utility>

#include "about_box.h"
#include "accessibility.h"
#include "cell_grid_model.h"
#include "letter_grid_view.h"
#include "memo_edit.h"
#include "string_grid_view.h"
#include "totals_dialog.h"

namespace lexigrid {

TForm1::TForm1(DesktopPlatform& platform, RandomSource& random, QString programPath, QString stateFile,
               QWidget* parent)
    : QWidget(parent),
      platform_(platform),
      random_(random),
      programPath_(std::move(programPath)),
      stateFile_(std::move(stateFile))
{
    BuildControls();
    FormCreate();
}

TForm1::~TForm1()
{
    // A window that goes without being closed (closeEvent) still keeps its game.
    if (savePending_ || unsaved_) Store();
}

QString TForm1::DicFileName(const QString& programPath)
{
    // Qt's paths use "/" everywhere; the message names the file as the
    // system writes it.
    return QDir::toNativeSeparators(QFileInfo(programPath).absolutePath() + QStringLiteral("/General.dic"));
}

void TForm1::FormCreate()
{
    Guarded([&] {
        session_.LoadFile(QFile::encodeName(DicFileName(programPath_)).toStdString(), platform_);
        ShowTexts();
        StatsGrid->SetColWidth(0, QFontMetrics(StatsDrawingFont()).horizontalAdvance(QString::fromLatin1(kStatsLabels[1])) + 10);
        random_.SeedFromClock();
        session_.Seed(random_.Below(0xffffffffu));
        Restore();
    });
}

void TForm1::MakeBtnClick() { ShowOutcome(session_.NewPuzzle(WordSize4->isChecked() ? 4 : 5), true); }

void TForm1::OpenPuzzleId(const QString& id) { ShowOutcome(session_.OpenId(id.toStdString()), true); }

void TForm1::ShowTexts()
{
    const GameState& state = session_.State();
    lettergridTexts_.SetSize(state.wordSize, state.wordSize);
    for (int r = 0; r < state.wordSize; ++r)
        for (int c = 0; c < state.wordSize; ++c) lettergridTexts_.SetCell(c, r, CellText(state.Cell(c, r)));
    statsGridTexts_.SetSize(static_cast<int>(state.letters.size()) + 1, 3);
    for (int row = 0; row < 3; ++row) statsGridTexts_.SetCell(0, row, state.labelled ? kStatsLabels[row] : "");
    for (std::size_t i = 0; i < state.letters.size(); ++i) {
        const LetterColumn& column = state.letters[i];
        const int col = static_cast<int>(i) + 1;
        statsGridTexts_.SetCell(col, 0, CellText(column.letter));
        statsGridTexts_.SetCell(col, 1, CountText(column.needed));
        statsGridTexts_.SetCell(col, 2, CountText(column.used));
    }
}

void TForm1::ShowOutcome(const Outcome& outcome, bool newPuzzle)
{
    ShowTexts();
    // As New Puzzle fits the grids: the puzzle grid always, the letters
    // table when a square was found.
    if (newPuzzle) FitGridToCells(*Lettergrid);
    if (!outcome.summary.empty()) {
        FitGridToCells(*StatsGrid);
        Memo1->ReplaceLastLine(QString::fromLatin1(outcome.summary.data(), static_cast<qsizetype>(outcome.summary.size())));
    }
    if (newPuzzle) (session_.ChosenSize() == 4 ? WordSize4 : WordSize5)->setChecked(true);
    ShowPossible(outcome.possible);
    if (outcome.hinted) Lettergrid->setCurrentIndex(Lettergrid->model()->index(outcome.hinted->row, outcome.hinted->col));
    ShowStatus(outcome);
    Lettergrid->MarkRows(outcome.check ? outcome.check->rowsNotWords : std::vector<int>{});
    MarkOverused(outcome.check ? outcome.check->overused : std::vector<LetterOverused>{});
    Keep(outcome);
    // What changed is said before a message takes the screen reader's attention.
    if (const std::string said = session_.Said(outcome); !said.empty()) Announce(said);
    for (int i = 0; i < outcome.beeps; ++i) platform_.Beep();
    for (const std::string& message : outcome.messages) platform_.ShowMessage(message);
}

void TForm1::ShowPossible(const Possible& possible)
{
    ShowBtn->setEnabled(possible.giveUp);
    GiveUpAction->setEnabled(possible.giveUp);
    UndoAction->setEnabled(possible.undo);
    RedoAction->setEnabled(possible.redo);
    CheckAction->setEnabled(possible.help);
    HintAction->setEnabled(possible.help);
    ShareAction->setEnabled(possible.share);
}

void TForm1::ShowStatus(const Outcome& outcome)
{
    StatusLine->setText(QString::fromStdString(session_.StatusLine(outcome)));

    QStringList meanings;
    for (const std::string& meaning : session_.Meanings()) meanings << QString::fromStdString(meaning);
    const QString text = meanings.join(QLatin1Char('\n'));
    if (Meanings->toPlainText() != text) Meanings->setPlainText(text);
    Meanings->setVisible(!text.isEmpty());
    StatusBand->layout()->activate();  // each shows whole as soon as it is set
}

void TForm1::UndoClick() { ShowOutcome(session_.Undo()); }
void TForm1::RedoClick() { ShowOutcome(session_.Redo()); }

void TForm1::CopyIdClick()
{
    const std::string id = session_.IdText();
    if (!id.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(id));
}

void TForm1::OpenIdClick()
{
    bool ok = false;
    const QString id = QInputDialog::getText(this, QString::fromLatin1(kTitle), QString::fromLatin1(kOpenIdPrompt),
                                             QLineEdit::Normal, QString::fromStdString(session_.IdText()), &ok);
    if (ok) OpenPuzzleId(id);
}

void TForm1::TodayClick() { ShowOutcome(session_.Today(LocalDate()), true); }

void TForm1::CheckClick() { ShowOutcome(session_.Check()); }

void TForm1::HintClick()
{
    const QModelIndex current = Lettergrid->currentIndex();
    ShowOutcome(session_.Hint(current.isValid() ? current.column() : 0, current.isValid() ? current.row() : 0));
}

void TForm1::TotalsClick()
{
    TakeInOthers();
    if (!totalsDialog_)
        totalsDialog_ = new TotalsDialog([this] { return session_.TotalsRows(); },
                                          [this] { ShowOutcome(session_.ResetStatistics()); }, this);
    totalsDialog_->Refresh();
    totalsDialog_->open();
}

void TForm1::ShareClick()
{
    const std::string text = session_.ShareResult();
    if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TForm1::AboutClick() { OpenAboutBox(this); }

void TForm1::LettergridKeyPress(char key)
{
    const QModelIndex current = Lettergrid->currentIndex();
    const int col = current.isValid() ? current.column() : -1, row = current.isValid() ? current.row() : -1;
    ShowOutcome(session_.Key(key, col, row));
}

void TForm1::RestartBtnClick() { ShowOutcome(session_.Restart()); }

void TForm1::ShowBtnClick() { ShowOutcome(session_.GiveUp()); }

void TForm1::StaticText1Click() { platform_.OpenUrl(kCredit.url); }

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !applyingColours_) ApplyColours();
    // The puzzle's time stops while the window is minimized.
    if (event->type() == QEvent::WindowStateChange && session_.SetHidden(isMinimized())) SaveSoon();
}

bool TForm1::event(QEvent* event)
{
    const bool done = QWidget::event(event);
    // The frame's size may come with any of these, once the window is framed.
    const auto type = event->type();
    if (isVisible() && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate))
        CentreOnScreen();
    if (type == QEvent::WindowActivate) Guarded([&] { TakeInOthers(); });
    return done;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closed, the game is out of sight until it comes back: that time is
    // none of the puzzle's. The last store now, while its notice can still
    // be shown; one that failed before is tried once more.
    if (session_.SetHidden(true)) savePending_ = true;
    if (savePending_ || unsaved_) Save();
    QWidget::closeEvent(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (centredOnce_) return;
    CentreOnScreen();
    Lettergrid->setFocus();
}

}  // namespace lexigrid
