// Builds the window's controls in their places, as the game lays them out.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>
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
#include "stats_grid_painting.h"
#include "string_grid_view.h"
#include "u_lexigrid.h"
#include "window_fonts.h"

namespace lexigrid {
namespace {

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

}  // namespace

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
    connect(Lettergrid, &LetterGridView::KeyTyped, this, [this](char32_t key) { Guarded([&] { LettergridKeyPress(key); }); });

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
        Guarded([&] { Keep(session_.Act(WordSize4->isChecked() ? "size4" : "size5")); });
    });

    ShowBtn = makeButton(kShowBtnCaption, 440);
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
    for (const auto& [name, button] : {std::pair{"new", MakeBtn}, {"restart", RestartBtn}, {"giveup", ShowBtn}})
        actionControls_.push_back({name, nullptr, button});
    // The controls as the game allows them before the first puzzle.
    ShowPossible(session_.Everything().possible);
    // The client area below the menu bar keeps the game's size, and the
    // window never gets smaller: its controls stay where they are.
    resize(kClientWidth, clientHeight_ + MenuBarHeight());
    setMinimumSize(size());
    ApplyColours();
    Lettergrid->setFocus();
}

}  // namespace lexigrid
