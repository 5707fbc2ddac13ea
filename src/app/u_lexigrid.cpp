#include "u_lexigrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWindow>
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
#include "spoken.h"
#include "string_grid_view.h"
#include "udict.h"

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

// Passes the rules' requests on, and says what a key changed before a
// message about the square takes the screen reader's attention.
class SpeakBeforeMessage : public Platform {
public:
    SpeakBeforeMessage(Platform& platform, std::function<void()> speak) : platform_(platform), speak_(std::move(speak)) {}
    void ShowMessage(const std::string& text) override
    {
        SpeakOnce();
        platform_.ShowMessage(text);
    }
    void SetBusy(bool busy) override { platform_.SetBusy(busy); }
    void Beep() override { platform_.Beep(); }
    void SpeakOnce()
    {
        if (speak_) std::exchange(speak_, nullptr)();
    }

private:
    Platform& platform_;
    std::function<void()> speak_;
};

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

TForm1::TForm1(DesktopPlatform& platform, RandomSource& random, QString programPath, QWidget* parent)
    : QWidget(parent), platform_(platform), random_(random), programPath_(std::move(programPath))
{
    BuildControls();
    FormCreate();
}

TForm1::~TForm1() = default;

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
    resize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    QFont formFont = SansSerif(16, true);
    formFont.setUnderline(true);
    setFont(formFont);
    setCursor(Qt::PointingHandCursor);

    const QFont buttonFont = SansSerif(16);
    auto* enterPresses = new EnterPressesButton(this);
    auto makeButton = [&](const char* caption, int top) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setFont(buttonFont);
        button->resize(185, 25);
        // Taller where the caption's font needs it, about the same middle.
        const int height = CaptionFittingHeight(*button, 25);
        button->setGeometry(24, top - (height - 25) / 2, 185, height);
        button->setCursor(Qt::ArrowCursor);
        button->installEventFilter(enterPresses);
        return button;
    };

    Lettergrid = new LetterGridView(this);
    Lettergrid->setObjectName(QStringLiteral("Lettergrid"));
    Lettergrid->setGeometry(24, 32, 201, 201);
    Lettergrid->setFont(SansSerif(24, true));
    Lettergrid->setCursor(Qt::ArrowCursor);
    letterModel_ = std::make_unique<CellGridModel>(puzzle_.Lettergrid);
    Lettergrid->setModel(letterModel_.get());
    MakeGridAccessible(*Lettergrid, QStringLiteral("Puzzle"));
    connect(Lettergrid, &LetterGridView::KeyTyped, this, [this](char key) { Guarded([&] { LettergridKeyPress(key); }); });
    connect(letterModel_.get(), &CellGridModel::FitToCellsRequested, this, [this] { FitGridToCells(*Lettergrid); });

    MakeBtn = makeButton(kMakeBtnCaption, 360);
    connect(MakeBtn, &QPushButton::clicked, this, [this] { Guarded([&] { MakeBtnClick(); }); });

    Memo1 = new MemoEdit(this);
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

    WordSizegrp = new QGroupBox(QString::fromLatin1(kWordSizeCaption), this);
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
    connect(group, &QButtonGroup::buttonToggled, this, [group] { KeepTabStopOnChecked(*group); });

    ShowBtn = makeButton(kShowBtnCaption, 440);
    ShowBtn->setEnabled(false);
    connect(ShowBtn, &QPushButton::clicked, this, [this] { Guarded([&] { ShowBtnClick(); }); });

    StatsGrid = new StringGridView(24, 24, this);
    StatsGrid->setObjectName(QStringLiteral("StatsGrid"));
    StatsGrid->setGeometry(328, 384, 328, 81);
    StatsGrid->setSelectionMode(QAbstractItemView::NoSelection);
    StatsGrid->setItemDelegate(new StatsCellDelegate(*this));
    StatsGrid->setCursor(Qt::ArrowCursor);
    statsModel_ = std::make_unique<CellGridModel>(puzzle_.StatsGrid);
    StatsGrid->setModel(statsModel_.get());
    MakeGridAccessible(*StatsGrid, QStringLiteral("Letters to place"));
    connect(statsModel_.get(), &CellGridModel::FitToCellsRequested, this, [this] { FitGridToCells(*StatsGrid); });

    RestartBtn = makeButton(kRestartBtnCaption, 400);
    connect(RestartBtn, &QPushButton::clicked, this, [this] { Guarded([&] { RestartBtnClick(); }); });

    StaticText1 = new FooterLabel(QString::fromLatin1(kCredit.text), this);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setCursor(Qt::ArrowCursor);
    connect(StaticText1, &FooterLabel::clicked, this, [this] { Guarded([&] { StaticText1Click(); }); });

    const QWidgetList chain{Lettergrid, MakeBtn, Memo1, WordSize4, WordSize5, ShowBtn, StatsGrid, RestartBtn, StaticText1};
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    ApplyColours();
    Lettergrid->setFocus();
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
        Dic.LoadDicFile(QFile::encodeName(DicFileName(programPath_)).toStdString(), platform_);
        puzzle_.LabelStatsGrid();
        StatsGrid->SetColWidth(0, QFontMetrics(StatsDrawingFont()).horizontalAdvance(QString::fromLatin1(kStatsLabels[1])) + 10);
        random_.SeedFromClock();
    });
}

void TForm1::MakeBtnClick()
{
    const int size = WordSize4->isChecked() ? 4 : 5;
    // The rules ask for each grid's fit at their own step.
    const bool found = puzzle_.NewPuzzle(size, Dic, random_, platform_);
    ShowBtn->setEnabled(found);
    if (!found) return;
    ReplaceLastMemoLine(SummaryLine(puzzle_.LetterTally()));
    Announce(SpokenNewPuzzle(puzzle_));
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
    const std::string before = puzzle_.Lettergrid.Cell(col, row);
    SpeakBeforeMessage platform(platform_, [&] { Announce(SpokenKey(puzzle_, col, row, before)); });
    puzzle_.KeyPress(key, col, row, platform);
    platform.SpeakOnce();
}

void TForm1::RestartBtnClick()
{
    puzzle_.Restart();
    Announce(SpokenRestart(puzzle_));
}

void TForm1::ShowBtnClick()
{
    puzzle_.GiveUp();
    Announce(SpokenGiveUp(puzzle_));
}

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
    const std::string& text = puzzle_.StatsGrid.Cell(ACol, ARow);
    const QPoint origin = rect.topLeft() + QPoint(2, 2);
    painter.drawText(QRect(origin, QSize(1000, 1000)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    painter.restore();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int footerHeight = StaticText1->fontMetrics().height() + 4;
    StaticText1->setGeometry(0, height() - footerHeight, width(), footerHeight);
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
    return done;
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (centredOnce_) return;
    CentreOnScreen();
    Lettergrid->setFocus();
}

}  // namespace lexigrid
