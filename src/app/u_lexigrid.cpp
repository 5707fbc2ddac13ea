#include "u_lexigrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QInputDialog>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTimer>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>
#include <cctype>
#include <cmath>
#include <exception>
#include <functional>
#include <utility>

#include "accessibility.h"
#include "caption_fit.h"
#include "cell_grid_model.h"
#include "choice_style.h"
#include "enter_presses_button.h"
#include "footer_label.h"
#include "group_frame_style.h"
#include "letter_grid_view.h"
#include "memo_edit.h"
#include "palette_colours.h"
#include "session/spoken.h"
#include "totals_dialog.h"
#include "string_grid_view.h"

namespace lexigrid {
namespace {

QFont SansSerif(int pixels, bool bold = false)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(false);  // set, so that the window's underline is not inherited
    return font;
}

// The caption colour for a control drawn on `surface` with `palette`, set
// for enabled controls only: a disabled one shows the palette's disabled
// text. Only these roles are set, so the rest follows the system.
void SetCaptionColour(QWidget& widget, const QPalette& palette, const QColor& surface)
{
    const QColor blue = CaptionBlue(palette, surface);
    QPalette caption;
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            caption.setColor(group, role, blue);
    widget.setPalette(caption);
}

// The lightest colour a style paints a button's face in, where a caption
// may stand: some styles shade the face well above the palette's button.
QColor PaintedFace(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    QImage face(button.size(), QImage::Format_RGB32);
    face.fill(button.palette().color(QPalette::Button));
    QPainter painter(&face);
    button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);
    painter.end();
    QColor lightest = button.palette().color(QPalette::Button);
    const QRect inside = face.rect().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (RelativeLuminance(face.pixelColor(x, y)) > RelativeLuminance(lightest)) lightest = face.pixelColor(x, y);
    return lightest;
}

// Keeps only the checked choice of a group in the tab chain, so that the
// group is one stop entered at its checked item (the arrow keys move the
// choice). Qt moves the tab stop itself when a choice takes the focus.
void KeepTabStopOnChecked(QButtonGroup& group)
{
    for (QAbstractButton* button : group.buttons()) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(button->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                   : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// Leaves every cell of the letters table to TForm1::StatsGridDrawCell.
class StatsCellDelegate : public QStyledItemDelegate {
public:
    explicit StatsCellDelegate(TForm1& form) : QStyledItemDelegate(&form), form_(form) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        form_.StatsGridDrawCell(*painter, index.column(), index.row(), option.rect);
    }

private:
    const TForm1& form_;
};

}  // namespace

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

QFont TForm1::StatsDrawingFont() { return SansSerif(11); }

void TForm1::BuildControls()
{
    InstallAccessibleWindow();
    setWindowTitle(QString::fromLatin1(kTitle));
    MenuBar = new QMenuBar(this);
    Client = new QWidget(this);
    setAutoFillBackground(true);
    QFont formFont = SansSerif(16, true);
    formFont.setUnderline(true);
    setFont(formFont);
    setCursor(Qt::PointingHandCursor);

    const QFont buttonFont = SansSerif(16);
    auto* enterPresses = new EnterPressesButton(this);
    auto makeButton = [&](const char* caption, int top) {
        auto* button = new QPushButton(QString::fromLatin1(caption), Client);
        button->setFont(buttonFont);
        button->resize(185, 25);
        // Taller where the caption's font needs it, about the same middle.
        const int height = CaptionFittingHeight(*button, 25);
        button->setGeometry(24, top - (height - 25) / 2, 185, height);
        button->setCursor(Qt::ArrowCursor);
        button->installEventFilter(enterPresses);
        return button;
    };

    Lettergrid = new LetterGridView(Client);
    Lettergrid->setObjectName(QStringLiteral("Lettergrid"));
    Lettergrid->setGeometry(24, 32, 201, 201);
    Lettergrid->setFont(SansSerif(24, true));
    Lettergrid->setCursor(Qt::ArrowCursor);
    letterModel_ = std::make_unique<CellGridModel>(lettergridTexts_);
    Lettergrid->setModel(letterModel_.get());
    MakeGridAccessible(*Lettergrid, QStringLiteral("Puzzle"));
    connect(Lettergrid, &LetterGridView::KeyTyped, this, [this](char key) { Guarded([&] { LettergridKeyPress(key); }); });

    MakeBtn = makeButton(kMakeBtnCaption, 360);
    connect(MakeBtn, &QPushButton::clicked, this, [this] { Guarded([&] { MakeBtnClick(); }); });

    Memo1 = new MemoEdit(Client);
    Memo1->setAccessibleName(QStringLiteral("Instructions"));
    Memo1->setGeometry(328, 40, 329, 321);
    Memo1->setTabChangesFocus(true);
    // A memo's text starts close to its frame; Qt's default margin of 4
    // would take the room the widest line needs.
    Memo1->document()->setDocumentMargin(2);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The player may type more than fits.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QStringList lines;
    for (const char* line : kMemoLines) lines << QString::fromLatin1(line);
    // Room for a summary that wraps once.
    Memo1->setFont(MemoEdit::FittingFont(lines, static_cast<int>(lines.size()) + 1, Memo1->TextRoom()));
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));

    WordSizegrp = new QGroupBox(QString::fromLatin1(kWordSizeCaption), Client);
    WordSizegrp->setGeometry(24, 280, 185, 65);
    WordSizegrp->setFont(buttonFont);
    WordSizegrp->setCursor(Qt::ArrowCursor);
    if (WordSizegrp->style()->name() == QLatin1String("fusion")) {
        auto* style = new GroupFrameStyle;
        style->setParent(WordSizegrp);
        WordSizegrp->setStyle(style);
    }
    WordSize4 = new QRadioButton(QString::fromLatin1(kWordSizeItems[0]), WordSizegrp);
    WordSize5 = new QRadioButton(QString::fromLatin1(kWordSizeItems[1]), WordSizegrp);
    auto* choices = new QVBoxLayout(WordSizegrp);
    choices->setContentsMargins(8, 2, 8, 2);
    choices->setSpacing(0);
    choices->addWidget(WordSize4);
    choices->addWidget(WordSize5);
    for (QRadioButton* choice : {WordSize4, WordSize5}) {
        auto* style = new ChoiceStyle(choice->style()->name());
        style->setParent(choice);
        choice->setStyle(style);
    }
    auto* group = new QButtonGroup(WordSizegrp);
    group->addButton(WordSize4, 0);
    group->addButton(WordSize5, 1);
    WordSize4->setChecked(true);
    KeepTabStopOnChecked(*group);
    connect(group, &QButtonGroup::buttonToggled, this, [this, group] {
        KeepTabStopOnChecked(*group);
        Keep(session_.ChooseSize(WordSize4->isChecked() ? 4 : 5));
    });

    ShowBtn = makeButton(kShowBtnCaption, 440);
    ShowBtn->setEnabled(false);
    connect(ShowBtn, &QPushButton::clicked, this, [this] { Guarded([&] { ShowBtnClick(); }); });

    StatsGrid = new StringGridView(24, 24, Client);
    StatsGrid->setObjectName(QStringLiteral("StatsGrid"));
    StatsGrid->setGeometry(328, 384, 328, 81);
    StatsGrid->setSelectionMode(QAbstractItemView::NoSelection);
    StatsGrid->setItemDelegate(new StatsCellDelegate(*this));
    StatsGrid->setCursor(Qt::ArrowCursor);
    statsModel_ = std::make_unique<CellGridModel>(statsGridTexts_);
    StatsGrid->setModel(statsModel_.get());
    MakeGridAccessible(*StatsGrid, QStringLiteral("Letters to place"));

    RestartBtn = makeButton(kRestartBtnCaption, 400);
    connect(RestartBtn, &QPushButton::clicked, this, [this] { Guarded([&] { RestartBtnClick(); }); });

    StaticText1 = new FooterLabel(QString::fromLatin1(kCredit.text), Client);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setCursor(Qt::ArrowCursor);
    connect(StaticText1, &FooterLabel::clicked, this, [this] { Guarded([&] { StaticText1Click(); }); });

    // The band spans the controls' width; the status line takes the lines
    // its text needs, and the meanings the rest.
    StatusBand = new QWidget(Client);
    StatusBand->setCursor(Qt::ArrowCursor);
    StatusLine = new QLabel(StatusBand);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setFont(SansSerif(14));
    StatusLine->setWordWrap(true);
    StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A text edit's scroll bars follow the text's height wherever it is
    // set; a plain one's are worked out wrong when the text comes while it
    // is hidden, as the meanings do.
    Meanings = new QTextEdit(StatusBand);
    Meanings->setObjectName(QStringLiteral("Meanings"));
    Meanings->setAccessibleName(QStringLiteral("What the words mean"));
    Meanings->setReadOnly(true);
    Meanings->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Meanings->setTabChangesFocus(true);
    Meanings->setFont(SansSerif(12));
    Meanings->setLineWrapMode(QTextEdit::WidgetWidth);
    Meanings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Meanings->document()->setDocumentMargin(2);
    Meanings->hide();
    // What the player is told about keeping the game, under the status
    // line while there is something to tell.
    Notice = new QLabel(StatusBand);
    Notice->setObjectName(QStringLiteral("Notice"));
    Notice->setFont(SansSerif(13));
    Notice->setWordWrap(true);
    Notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Notice->hide();
    auto* band = new QVBoxLayout(StatusBand);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(4);
    band->addWidget(StatusLine);
    band->addWidget(Notice);
    band->addWidget(Meanings, 1);
    band->addStretch(0);  // the room the meanings leave while they are hidden
    // One line of the status line, as it is after the end, and the
    // meanings' room under it; the footer below the band.
    const int statusHeight = qCeil(QFontMetricsF(StatusLine->font()).lineSpacing()) + 1;
    const int meaningsHeight = qCeil(kMeaningsLines * QFontMetricsF(Meanings->font()).lineSpacing()) +
                               2 * qCeil(Meanings->document()->documentMargin()) + 2 * Meanings->frameWidth() + 2;
    StatusBand->setGeometry(24, kBandTop, 633, statusHeight + band->spacing() + meaningsHeight);
    clientHeight_ = StatusBand->geometry().bottom() + 1 + 4 + StaticText1->fontMetrics().height() + 4;

    // The order a player reads the window in: the left column from the
    // puzzle down, then the right one, then the band and the footer.
    const QWidgetList chain{Lettergrid, WordSize4, WordSize5, MakeBtn,  RestartBtn, ShowBtn,
                            Memo1,      StatsGrid, Meanings,  StaticText1};
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    BuildMenus();
    // The client area below the menu bar keeps the game's size, and the
    // window never gets smaller: its controls stay where they are.
    resize(kClientWidth, clientHeight_ + MenuBarHeight());
    setMinimumSize(size());
    ApplyColours();
    Lettergrid->setFocus();
}

void TForm1::BuildMenus()
{
    // The menus in the desktop's own menu font: not the window's bold,
    // underlined one, under which their access keys would not show.
    const auto menuFont = [](const char* className) {
        QFont font = QApplication::font(className);
        font.setBold(false);
        font.setUnderline(false);
        font.setResolveMask(QFont::AllPropertiesResolved);
        return font;
    };
    MenuBar->setFont(menuFont("QMenuBar"));
    const auto addMenu = [&](const char* title) {
        QMenu* menu = MenuBar->addMenu(QString::fromLatin1(title));
        menu->setFont(menuFont("QMenu"));
        return menu;
    };
    const auto add = [this](QMenu* menu, const MenuItem& item, auto handler, QList<QKeySequence> keys = {}) {
        QAction* action = menu->addAction(QString::fromStdString(MenuText(item)));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
        return action;
    };
    QMenu* game = addMenu(kGameMenu);
    add(game, kNewPuzzleItem, &TForm1::MakeBtnClick, QKeySequence::keyBindings(QKeySequence::New));
    add(game, kRestartItem, &TForm1::RestartBtnClick);
    GiveUpAction = add(game, kGiveUpItem, &TForm1::ShowBtnClick);
    game->addSeparator();
    add(game, kCopyIdItem, &TForm1::CopyIdClick);
    add(game, kOpenIdItem, &TForm1::OpenIdClick, QKeySequence::keyBindings(QKeySequence::Open));
    game->addSeparator();
    add(game, kTodaysSquareItem, &TForm1::TodayClick);
    CheckAction = add(game, kCheckItem, &TForm1::CheckClick);
    HintAction = add(game, kHintItem, &TForm1::HintClick);
    add(game, kStatisticsItem, &TForm1::TotalsClick);
    ShareAction = add(game, kShareItem, &TForm1::ShareClick);
    for (QAction* action : {GiveUpAction, CheckAction, HintAction, ShareAction}) action->setEnabled(false);
    game->addSeparator();
#ifdef Q_OS_WIN
    // Windows' own name; Alt+F4 closes the window there.
    game->addAction(QString::fromStdString(MenuText(kExitItem)), this, &QWidget::close);
#else
    QAction* quit = game->addAction(QString::fromStdString(MenuText(kQuitItem)), this, &QWidget::close);
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!quitKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q))) quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    quit->setShortcuts(quitKeys);
#endif

    QMenu* edit = addMenu(kEditMenu);
    UndoAction = add(edit, kUndoItem, &TForm1::UndoClick, QKeySequence::keyBindings(QKeySequence::Undo));
    // The platform's Redo keys, and both common ones wherever they are not
    // among them: a key held twice by one action would trigger nothing.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(key)) redoKeys << key;
    RedoAction = add(edit, kRedoItem, &TForm1::RedoClick, redoKeys);
    UndoAction->setEnabled(false);
    RedoAction->setEnabled(false);

    QMenu* help = addMenu(kHelpMenu);
    add(help, kAboutItem, &TForm1::AboutClick);
    help->addAction(QString::fromStdString(MenuText(kAboutQtItem)), qApp, &QApplication::aboutQt);

    // F10 opens the first menu at its first item, as Alt and its letter do.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, MenuBar, [this, game] {
        MenuBar->setActiveAction(game->menuAction());
        for (QAction* item : game->actions())
            if (!item->isSeparator() && item->isEnabled()) {
                game->setActiveAction(item);
                break;
            }
    });
}

template <class Handler>
void TForm1::Guarded(Handler&& handler)
{
    // No exception may reach Qt's event loop: show it, and go on.
    try {
        handler();
    } catch (const std::exception& error) {
        platform_.ShowError(error.what());
    }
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
        ReplaceLastMemoLine(outcome.summary);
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

void TForm1::Keep(const Outcome& outcome)
{
    if (outcome.save) SaveSoon();
    if (outcome.notice) ShowNotice(*outcome.notice);
}

void TForm1::ShowNotice(const std::string& text)
{
    Notice->setText(QString::fromStdString(text));
    Notice->setVisible(!text.empty());
    Announce(text);
}

void TForm1::MarkOverused(const std::vector<LetterOverused>& overused)
{
    std::string letters;
    for (const LetterOverused& letter : overused) letters += letter.letter;
    if (letters == overusedLetters_) return;
    overusedLetters_ = std::move(letters);
    StatsGrid->viewport()->update();
}

bool TForm1::StatsGridMarked(int col) const
{
    const std::string& text = statsGridTexts_.Cell(col, 0);
    return col > 0 && text.size() == 1 &&
           overusedLetters_.find(static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])))) != std::string::npos;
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

QString TForm1::StandardStateFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/game.txt");
}

void TForm1::SaveSoon()
{
    // Once the move is shown, and once for the moves of one event's turn.
    if (std::exchange(savePending_, true)) return;
    QTimer::singleShot(0, this, [this] {
        if (savePending_) Save();
    });
}

void TForm1::Save()
{
    const Outcome stored = Store();
    if (stored.notice) ShowNotice(*stored.notice);
    if (totalsDialog_ && totalsDialog_->isVisible()) totalsDialog_->Refresh();
}

Outcome TForm1::Store()
{
    savePending_ = false;
    if (stateFile_.Path().isEmpty()) return {};
    // The lock lives beside the file; a folder that cannot be made fails the write.
    stateFile_.MakeFolder();
    const StateFile::Lock lock(stateFile_);
    bool written = false;
    const Outcome stored = session_.Store(stateFile_.Read(), [&](const std::string& text) {
        return written = stateFile_.Write(text);
    });
    unsaved_ = !written;
    return stored;
}

KeptText TForm1::ReadKept() const
{
    // Under the lock, so that no store renames a file over it while it is
    // read (Windows refuses the rename then).
    const StateFile::Lock lock(stateFile_);
    return stateFile_.Read();
}

void TForm1::Restore()
{
    if (stateFile_.Path().isEmpty()) return;
    // A damaged or foreign file gives the fresh game the window opens with;
    // one that must not be written over says so.
    ShowOutcome(session_.Resume(ReadKept()), true);
}

void TForm1::TakeInOthers()
{
    if (stateFile_.Path().isEmpty()) return;
    const Outcome merged = session_.Merge(ReadKept());
    ShowPossible(merged.possible);
    if (totalsDialog_ && totalsDialog_->isVisible()) totalsDialog_->Refresh();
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

void TForm1::AboutClick()
{
    QString text = QStringLiteral("<h3>%1</h3>").arg(QString::fromStdString(AboutHeading(LEXIGRID_VERSION)).toHtmlEscaped());
    for (const char* line : kAboutLines) text += QStringLiteral("<p>%1</p>").arg(QString::fromUtf8(line).toHtmlEscaped());
    QString licences;
    for (const char* name : {"Lexigrid-MIT.txt", "SCOWL.txt", "SUBTLEX-US.txt", "WordNet.txt"}) {
        QFile file(QStringLiteral(":/licences/") + QLatin1String(name));
        if (file.open(QIODevice::ReadOnly))
            licences += QStringLiteral("%1\n\n%2\n\n").arg(QLatin1String(name), QString::fromUtf8(file.readAll()).trimmed());
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromLatin1(kAboutCaption), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("About"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::RichText);
    box->setIconPixmap(QApplication::windowIcon().pixmap(64));
    box->setDetailedText(licences.trimmed());
    box->open();
}

void TForm1::ReplaceLastMemoLine(const std::string& line)
{
    // The last paragraph, not counting an empty one after the final break.
    QTextBlock block = Memo1->document()->lastBlock();
    if (block.text().isEmpty() && block.previous().isValid()) block = block.previous();
    QTextCursor cursor(block);
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // Made with the undo history off: with it on, each summary would stay
    // in the history and in the document's text buffer, and a window open
    // all day would grow with every puzzle. Turning it off also clears the
    // history, whose steps would no longer match the text.
    QTextDocument& text = *Memo1->document();
    text.setUndoRedoEnabled(false);
    cursor.insertText(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    text.setUndoRedoEnabled(true);
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();  // the summary is what the player needs now
}

void TForm1::LettergridKeyPress(char key)
{
    const QModelIndex current = Lettergrid->currentIndex();
    const int col = current.isValid() ? current.column() : -1, row = current.isValid() ? current.row() : -1;
    ShowOutcome(session_.Key(key, col, row));
}

void TForm1::RestartBtnClick() { ShowOutcome(session_.Restart()); }

void TForm1::ShowBtnClick() { ShowOutcome(session_.GiveUp()); }

void TForm1::StaticText1Click() { platform_.OpenUrl(kCredit.url); }

void TForm1::StatsGridDrawCell(QPainter& painter, int ACol, int ARow, const QRect& rect) const
{
    const QPalette& colours = StatsGrid->palette();
    painter.save();
    // The rectangle in the grid-line colour around the fill, each side one
    // grid line wide in device pixels (see DevicePixels).
    const DevicePixels pixels(StatsGrid->devicePixelRatioF());
    const QRect inside = pixels.Inside(rect);
    const int line = pixels.LineWidth();
    painter.fillRect(pixels.Logical(inside), GridLineColour(colours));
    painter.fillRect(pixels.Logical(inside.adjusted(line, line, -line, -line)), colours.color(QPalette::Base));
    painter.setFont(StatsDrawingFont());
    painter.setPen(colours.color(QPalette::Text));
    const std::string& text = statsGridTexts_.Cell(ACol, ARow);
    const QPoint origin = rect.topLeft() + QPoint(2, 2);
    painter.drawText(QRect(origin, QSize(1000, 1000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    // What Check found placed too often: a line under the count, as the puzzle grid marks its rows.
    if (StatsGridMarked(ACol)) painter.fillRect(QRect(rect.left() + 2, rect.bottom() - 3, rect.width() - 4, 2), colours.color(QPalette::Link));
    painter.restore();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int menuHeight = MenuBarHeight();
    MenuBar->setGeometry(0, 0, width(), menuHeight);
    Client->setGeometry(0, menuHeight, width(), height() - menuHeight);
    const int footerHeight = StaticText1->fontMetrics().height() + 4;
    StaticText1->setGeometry(0, Client->height() - footerHeight, Client->width(), footerHeight);
}

int TForm1::MenuBarHeight() const
{
    // The client area starts on a whole device pixel, also where a logical
    // pixel is 1.25 or 1.5 of them: the controls' frames, on whole logical
    // pixels, then fall on whole device pixels and none is lost.
    const qreal ratio = devicePixelRatioF();
    int height = MenuBar->sizeHint().height();
    for (int more = 0; more < 4 && std::abs(height * ratio - std::round(height * ratio)) > 0.01; ++more) ++height;
    return height;
}

void TForm1::ApplyColours()
{
    // Set from the system's palette each time, never from what was set
    // here before, so that a change of theme is followed.
    applyingColours_ = true;
    const QPalette system = QApplication::palette();
    QPalette face;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        face.setColor(group, QPalette::Window, system.color(group, QPalette::Button));
    setPalette(face);
    const QPalette& resolved = palette();
    for (QPushButton* button : {MakeBtn, ShowBtn, RestartBtn})
        SetCaptionColour(*button, resolved, IsDark(resolved) ? PaintedFace(*button) : resolved.color(QPalette::Button));
    SetCaptionColour(*WordSizegrp, resolved, resolved.color(QPalette::Window));
    SetCaptionColour(*StaticText1, resolved, resolved.color(QPalette::Window));
    applyingColours_ = false;
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !applyingColours_) ApplyColours();
    // The puzzle's time stops while the window is minimized.
    if (event->type() == QEvent::WindowStateChange && session_.SetHidden(isMinimized())) SaveSoon();
}

void TForm1::CentreOnScreen()
{
    // The frame's size is known only once a window manager has framed the
    // window: centre again as soon as it is.
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (centred_ || (centredOnce_ && margins == centredFor_)) return;
    centredOnce_ = true;
    centredFor_ = margins;
    centred_ = !margins.isNull();
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        QRect frame = geometry().marginsAdded(margins);
        frame.moveCenter(room.center());
        // A window larger than the screen keeps its title bar within reach.
        move(std::max(frame.left(), room.left()), std::max(frame.top(), room.top()));
    }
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
