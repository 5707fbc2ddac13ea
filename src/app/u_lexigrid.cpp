// The main window: its handlers hand each event to the game session and
// show what it did.
#include "u_lexigrid.h"

#include <QApplication>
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
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "about_box.h"
#include "accessibility.h"
#include "cell_grid_model.h"
#include "letter_grid_view.h"
#include "memo_edit.h"
#include "string_grid_view.h"
#include "session/game_texts.h"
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
        const std::string fileName = QFile::encodeName(DicFileName(programPath_)).toStdString();
        Outcome loaded;
        {
            const BusyScope busy(platform_);
            loaded = session_.LoadFile(fileName);
        }
        // A missing list is a message; an input/output error is for the
        // error box, and ends the start there.
        const auto error = std::stable_partition(loaded.messages.begin(), loaded.messages.end(),
                                                 [](const Message& message) { return !message.error; });
        std::vector<Message> errors(error, loaded.messages.end());
        loaded.messages.erase(error, loaded.messages.end());
        ShowOutcome(loaded, true);
        for (const Message& message : errors) platform_.ShowError(message.text);
        if (!errors.empty()) return;
        const std::string& widest = statsGridTexts_.Cell(0, 1);
        StatsGrid->SetColWidth(0, QFontMetrics(StatsDrawingFont()).horizontalAdvance(QString::fromLatin1(widest.data(), static_cast<qsizetype>(widest.size()))) + 10);
        random_.SeedFromClock();
        session_.Seed(random_.Below(0xffffffffu));
        Restore();
    });
}

void TForm1::Act(const std::string& move) { ShowOutcome(session_.Act(move)); }

std::string TForm1::AtCurrentCell(const std::string& name) const
{
    const QModelIndex current = Lettergrid->currentIndex();
    const int col = current.isValid() ? current.column() : 0, row = current.isValid() ? current.row() : 0;
    return name + "@" + std::to_string(col) + "," + std::to_string(row);
}

void TForm1::Perform(const ActionInfo& action)
{
    if (action.move) {
        Act(action.atCell ? AtCurrentCell(action.name) : action.name);
        return;
    }
    // The window's own actions.
    static const std::map<std::string, void (TForm1::*)()> own = {
        {"copy-id", &TForm1::CopyIdClick}, {"open-id", &TForm1::OpenIdClick}, {"totals", &TForm1::TotalsClick},
        {"share", &TForm1::ShareClick},    {"about", &TForm1::AboutClick},
    };
    if (const auto found = own.find(action.name); found != own.end())
        (this->*found->second)();
    else if (action.name == "quit")
        close();
    else if (action.name == "about-qt")
        QApplication::aboutQt();
}

void TForm1::MakeBtnClick() { Act("new"); }

void TForm1::OpenPuzzleId(const QString& id) { Act("open:" + id.toStdString()); }

void TForm1::ShowTexts()
{
    const auto copy = [](const GridTexts& texts, CellGrid& grid) {
        grid.SetSize(texts.cols, texts.rows);
        for (int row = 0; row < texts.rows; ++row)
            for (int col = 0; col < texts.cols; ++col) grid.SetCell(col, row, texts.At(col, row));
    };
    copy(session_.LettergridTexts(), lettergridTexts_);
    copy(session_.StatsGridTexts(), statsGridTexts_);
}

void TForm1::ShowOutcome(const Outcome& outcome, bool atStart)
{
    ShowTexts();
    // The puzzle grid fitted to a puzzle put on the board, to a grid of a
    // new size, and before a message covers it (New Puzzle's "No square
    // found" leaves a blank grid of the size chosen); the letters table when
    // a square was found.
    if (outcome.found || (!atStart && (outcome.resized || !outcome.messages.empty()))) FitGridToCells(*Lettergrid);
    if (!outcome.summary.empty()) {
        FitGridToCells(*StatsGrid);
        Memo1->ReplaceLastLine(QString::fromLatin1(outcome.summary.data(), static_cast<qsizetype>(outcome.summary.size())));
    }
    QRadioButton* chosen = outcome.chosenSize == 4 ? WordSize4 : WordSize5;
    if (!chosen->isChecked()) chosen->setChecked(true);
    ShowPossible(outcome.possible);
    // The current cell moves while the player is in the grid; one who left
    // it comes back to the cell left.
    if (outcome.current && Lettergrid->hasFocus())
        Lettergrid->setCurrentIndex(Lettergrid->model()->index(outcome.current->row, outcome.current->col));
    ShowStatus(outcome);
    Lettergrid->MarkRows(outcome.marks.rows);
    MarkColumns(outcome.marks.letterColumns);
    Keep(outcome);
    // What changed is said before a message takes the screen reader's attention.
    Announce(outcome.said);
    for (int i = 0; i < outcome.beeps; ++i) platform_.Beep();
    for (const Message& message : outcome.messages) platform_.ShowMessage(message.text);
}

void TForm1::ShowPossible(const Possible& possible)
{
    for (const ActionControl& control : actionControls_) {
        const bool enabled = possible.Can(control.name);
        if (control.action) control.action->setEnabled(enabled);
        if (control.widget) control.widget->setEnabled(enabled);
    }
}

QAction* TForm1::ActionNamed(const std::string& name) const
{
    for (const ActionControl& control : actionControls_)
        if (control.name == name && control.action) return control.action;
    return nullptr;
}

void TForm1::ShowStatus(const Outcome& outcome)
{
    StatusLine->setText(QString::fromStdString(outcome.status));
    if (outcome.meanings) {
        QStringList meanings;
        for (const std::string& meaning : *outcome.meanings) meanings << QString::fromStdString(meaning);
        const QString text = meanings.join(QLatin1Char('\n'));
        if (Meanings->toPlainText() != text) Meanings->setPlainText(text);
        Meanings->setVisible(!text.isEmpty());
    }
    StatusBand->layout()->activate();  // each shows whole as soon as it is set
}

void TForm1::UndoClick() { Act("undo"); }
void TForm1::RedoClick() { Act("redo"); }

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

void TForm1::TodayClick() { Act("today"); }

void TForm1::CheckClick() { Act("check"); }

void TForm1::HintClick() { Act(AtCurrentCell("hint")); }

void TForm1::TotalsClick()
{
    TakeInOthers();
    if (!totalsDialog_)
        totalsDialog_ = new TotalsDialog([this] { return session_.TotalsRows(); }, [this] { Act("reset-statistics"); }, this);
    totalsDialog_->Refresh();
    totalsDialog_->open();
}

void TForm1::ShareClick()
{
    const std::string text = session_.ShareResult();
    if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TForm1::AboutClick() { OpenAboutBox(this); }

void TForm1::LettergridKeyPress(char32_t key)
{
    const QModelIndex current = Lettergrid->currentIndex();
    Move move;
    move.kind = Move::Kind::Key;
    move.key = key;
    move.col = current.isValid() ? current.column() : -1;
    move.row = current.isValid() ? current.row() : -1;
    ShowOutcome(session_.Act(move));
}

void TForm1::RestartBtnClick() { Act("restart"); }

void TForm1::ShowBtnClick() { Act("giveup"); }

void TForm1::StaticText1Click() { platform_.OpenUrl(kCredit.url); }

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !applyingColours_) ApplyColours();
    // The puzzle's time stops while the window is minimized.
    if (event->type() == QEvent::WindowStateChange) Keep(session_.Act(isMinimized() ? "hide" : "show"));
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
    if (session_.Act("hide").save) savePending_ = true;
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
