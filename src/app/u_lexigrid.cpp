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
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QVBoxLayout>
#include <exception>

#include "cell_grid_model.h"
#include "footer_label.h"
#include "letter_grid_view.h"
#include "memo_edit.h"
#include "string_grid_view.h"
#include "udict.h"

namespace lexigrid {
namespace {

const char* const kMemoLines[] = {
    "Click \"New puzzle\" button to create the initial word for a ",
    "new Lexigrid puzzle.   ",
    "",
    "Complete the square using the letters in the table ",
    "below so that each word can be read across and ",
    "down.",
    "",
    "To enter letters, click the desired square  (excluding ",
    "the initial word row and column) and enter the new ",
    "letter.",
    "",
    "The \"Restart Puzzle\" will clear the entered data for the ",
    "current puzzle so you can start over.  The \"Give up\" ",
    "button will fill in the correct letters.",
    "",
    "",
    "  ",
    " ",
};

QFont SansSerif(int pixels, bool bold = false)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(false);  // set, so that the window's underline is not inherited
    return font;
}

void SetTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, colour);
    widget.setPalette(palette);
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

TForm1::TForm1(DesktopPlatform& platform, RandomSource& random, QString programPath, QWidget* parent)
    : QWidget(parent), platform_(platform), random_(random), programPath_(std::move(programPath))
{
    BuildControls();
    FormCreate();
}

TForm1::~TForm1() = default;

QString TForm1::DicFileName(const QString& programPath)
{
    return QFileInfo(programPath).absolutePath() + QDir::separator() + QStringLiteral("General.dic");
}

QFont TForm1::StatsDrawingFont() { return SansSerif(11); }

void TForm1::BuildControls()
{
    setWindowTitle(QStringLiteral("Lexigrid"));
    resize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    QFont formFont = SansSerif(16, true);
    formFont.setUnderline(true);
    setFont(formFont);
    setCursor(Qt::PointingHandCursor);

    const QFont buttonFont = SansSerif(16);
    auto makeButton = [&](const char* caption, int top) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setGeometry(24, top, 185, 25);
        button->setFont(buttonFont);
        SetTextColour(*button, Qt::blue);
        button->setCursor(Qt::ArrowCursor);
        return button;
    };

    Lettergrid = new LetterGridView(this);
    Lettergrid->setObjectName(QStringLiteral("Lettergrid"));
    Lettergrid->setGeometry(24, 32, 201, 201);
    Lettergrid->setFont(SansSerif(24, true));
    Lettergrid->setCursor(Qt::ArrowCursor);
    letterModel_ = std::make_unique<CellGridModel>(puzzle_.Lettergrid);
    Lettergrid->setModel(letterModel_.get());
    connect(Lettergrid, &LetterGridView::KeyTyped, this, [this](char key) { Guarded([&] { LettergridKeyPress(key); }); });
    connect(Lettergrid, &StringGridView::SizeChanged, this, [this] { FitGridToCells(*Lettergrid); });

    MakeBtn = makeButton("New Puzzle", 360);
    connect(MakeBtn, &QPushButton::clicked, this, [this] { Guarded([&] { MakeBtnClick(); }); });

    Memo1 = new MemoEdit(this);
    Memo1->setGeometry(328, 40, 329, 321);
    Memo1->setFont(SansSerif(13));
    SetTextColour(*Memo1, palette().color(QPalette::Active, QPalette::Text));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The instructions wrap more in this font than they were laid out for,
    // so a scroll bar shows when they run past the bottom.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QStringList lines;
    for (const char* line : kMemoLines) lines << QString::fromLatin1(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));

    WordSizegrp = new QGroupBox(QStringLiteral("Word size"), this);
    WordSizegrp->setGeometry(24, 280, 185, 65);
    WordSizegrp->setFont(buttonFont);
    SetTextColour(*WordSizegrp, Qt::blue);
    WordSizegrp->setCursor(Qt::ArrowCursor);
    WordSize4 = new QRadioButton(QStringLiteral("4 characters"), WordSizegrp);
    WordSize5 = new QRadioButton(QStringLiteral("5 characters"), WordSizegrp);
    auto* choices = new QVBoxLayout(WordSizegrp);
    choices->setContentsMargins(8, 2, 8, 2);
    choices->setSpacing(0);
    choices->addWidget(WordSize4);
    choices->addWidget(WordSize5);
    auto* group = new QButtonGroup(WordSizegrp);
    group->addButton(WordSize4, 0);
    group->addButton(WordSize5, 1);
    WordSize4->setChecked(true);

    ShowBtn = makeButton("I give up", 440);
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

    RestartBtn = makeButton("Restart puzzle", 400);
    connect(RestartBtn, &QPushButton::clicked, this, [this] { Guarded([&] { RestartBtnClick(); }); });

    StaticText1 = new FooterLabel(QString::fromLatin1(kCredit.text), this);
    StaticText1->setAlignment(Qt::AlignCenter);
    SetTextColour(*StaticText1, Qt::blue);
    StaticText1->setCursor(Qt::ArrowCursor);
    StaticText1->setFocusPolicy(Qt::NoFocus);
    connect(StaticText1, &FooterLabel::clicked, this, [this] { Guarded([&] { StaticText1Click(); }); });

    QWidget::setTabOrder(Lettergrid, MakeBtn);
    QWidget::setTabOrder(MakeBtn, Memo1);
    QWidget::setTabOrder(Memo1, WordSize4);
    QWidget::setTabOrder(WordSize4, ShowBtn);
    QWidget::setTabOrder(ShowBtn, StatsGrid);
    QWidget::setTabOrder(StatsGrid, RestartBtn);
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
        StatsGrid->SetColWidth(0, QFontMetrics(StatsDrawingFont()).horizontalAdvance(QStringLiteral("Number to use:")) + 10);
        random_.SeedFromClock();
    });
}

void TForm1::MakeBtnClick()
{
    const int size = WordSize4->isChecked() ? 4 : 5;
    const bool found = puzzle_.NewPuzzle(size, Dic, random_, platform_);
    // The puzzle grid is fitted as soon as its size changes (before any
    // message); this covers a first puzzle of the starting size.
    FitGridToCells(*Lettergrid);
    FitGridToCells(*StatsGrid);
    ShowBtn->setEnabled(found);
    if (found) ReplaceLastMemoLine(SummaryLine(puzzle_.LetterTally()));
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
    cursor.insertText(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();  // the summary is what the player needs now
}

void TForm1::LettergridKeyPress(char key)
{
    const QModelIndex current = Lettergrid->currentIndex();
    puzzle_.KeyPress(key, current.isValid() ? current.column() : -1, current.isValid() ? current.row() : -1, platform_);
}

void TForm1::RestartBtnClick() { puzzle_.Restart(); }

void TForm1::ShowBtnClick() { puzzle_.GiveUp(); }

void TForm1::StaticText1Click() { platform_.OpenUrl(kCredit.url); }

void TForm1::StatsGridDrawCell(QPainter& painter, int ACol, int ARow, const QRect& rect) const
{
    painter.save();
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.setBrush(Qt::white);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setFont(StatsDrawingFont());
    painter.setPen(palette().color(QPalette::Active, QPalette::Text));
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

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (centred_) return;
    centred_ = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    Lettergrid->setFocus();
}

}  // namespace lexigrid
