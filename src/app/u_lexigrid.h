#pragma once

#include <QFont>
#include <QMargins>
#include <QString>
#include <QWidget>
#include <exception>
#include <memory>

#include "desktop_platform.h"
#include "session/game_texts.h"
#include "memo_edit.h"
#include "game/cell_grid.h"
#include "session/actions.h"
#include "session/game_session.h"
#include "squares/random_source.h"
#include "state_file.h"

class QAction;
class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QMenuBar;
class QGroupBox;
class QPainter;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace lexigrid {

class CellGridModel;
class FooterLabel;
class TotalsDialog;
class LetterGridView;
class StringGridView;

// The client area: the game's controls in their places as the game lays
// them out in kClientWidth x kControlsHeight, with a band below them, from
// kBandTop, for the status line and the words' meanings; the footer along
// the bottom edge moves down with it.
inline constexpr int kClientWidth = 688;
inline constexpr int kControlsHeight = 566;
inline constexpr int kBandTop = 474;
// The band's room for the meanings: four words of the longest kind, two
// lines each, in the meanings' font as this desktop draws it.
inline constexpr int kMeaningsLines = 8;

// The main window: builds and lays out the controls, hands their events to
// the game session and shows what each did. The rules live in the session.
// Below the menu bar the client area holds the controls as the game lays
// them out, kClientWidth x ClientHeight(); the window is never made smaller.
// Its members live by job: the handlers and what they show in
// u_lexigrid.cpp, building the controls in form_controls.cpp, the menus in
// form_menus.cpp, the colours in form_colours.cpp, the window's placement
// in form_placement.cpp, keeping the game in form_keeping.cpp, and the
// letters table's painting in stats_grid_painting.cpp.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `programPath` is the program file, whose folder holds the word list.
    // `stateFile`, when not empty, is where the game is kept between runs.
    TForm1(DesktopPlatform& platform, RandomSource& random, QString programPath, QString stateFile = {},
           QWidget* parent = nullptr);
    ~TForm1() override;

    // The word list beside the program file.
    static QString DicFileName(const QString& programPath);
    // The letters table's drawing font, which is not the table's own font.
    static QFont StatsDrawingFont();

    void FormCreate();
    // The handlers hand each move to the session (Act), the current cell
    // with it where the move takes one, and show what it did.
    void MakeBtnClick();
    // A typed character, as a code point: the session refuses one that the
    // game cannot hold.
    void LettergridKeyPress(char32_t key);
    void RestartBtnClick();
    void ShowBtnClick();
    void StaticText1Click();
    void UndoClick();
    void RedoClick();
    void CopyIdClick();
    void OpenIdClick();
    void TodayClick();
    void CheckClick();
    void HintClick();
    void TotalsClick();
    void ShareClick();
    // What a menu item does, by its action: a move goes to the session,
    // any other action is the window's own (a dialog, the clipboard, ...).
    void Perform(const ActionInfo& action);
    // The About box: the version, who made the game and of what, and the
    // licences' texts; it opens over the window and returns at once.
    void AboutClick();
    // Opens the puzzle of an ID; a malformed one is a message.
    void OpenPuzzleId(const QString& id);
    void StatsGridDrawCell(QPainter& painter, int ACol, int ARow, const QRect& rect) const;

    const GameSession& Session() const { return session_; }
    int ClientHeight() const { return clientHeight_; }
    // The texts the two grids show, as the session gives them.
    const CellGrid& LettergridTexts() const { return lettergridTexts_; }
    const CellGrid& StatsGridTexts() const { return statsGridTexts_; }
    // A column of the letters table that Check marked (a letter placed too
    // often): it is underlined until the next move.
    bool StatsGridMarked(int col) const;
    // The menu item of an action (Actions()), null for none.
    QAction* ActionNamed(const std::string& name) const;
    // Where the game is kept between runs, as the platform's standard
    // place for an application's data says.
    static QString StandardStateFile();

    QMenuBar* MenuBar;
    QWidget* Client;  // the controls, below the menu bar
    // Below the controls: which day's square is played and how hard it is,
    // Check's finding, wrapped as long as it is; under it, after the end,
    // the square's words with what they mean.
    QWidget* StatusBand;
    QLabel* StatusLine;
    QTextEdit* Meanings;
    // What the player is told about keeping the game (it could not be
    // saved, or is left as it is): shown until the next notice replaces it.
    QLabel* Notice;
    TotalsDialog* TotalsView() const { return totalsDialog_; }  // null until first asked for

    LetterGridView* Lettergrid;
    QPushButton* MakeBtn;
    MemoEdit* Memo1;
    QGroupBox* WordSizegrp;
    QRadioButton* WordSize4;
    QRadioButton* WordSize5;
    QPushButton* ShowBtn;
    StringGridView* StatsGrid;
    QPushButton* RestartBtn;
    FooterLabel* StaticText1;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    // The window's colours from the system's palette: the button face, and
    // blue captions that stay readable on it.
    void ApplyColours();
    void CentreOnScreen();
    int MenuBarHeight() const;
    void BuildMenus();
    // Acts through the session and shows what the move did.
    void Act(const std::string& move);
    // The move of an action that takes the current cell: "hint@2,1".
    std::string AtCurrentCell(const std::string& name) const;
    // Shows all that `outcome` says, then keeps the game as it asks. At
    // start the grids keep their laid-out size unless a puzzle came back.
    void ShowOutcome(const Outcome& outcome, bool atStart = false);
    void ShowTexts();
    void ShowStatus(const Outcome& outcome);
    void MarkColumns(const std::vector<int>& columns);
    // Every control of an action enabled as `possible` says.
    void ShowPossible(const Possible& possible);
    // What `outcome` asks of keeping the game: a store, a notice.
    void Keep(const Outcome& outcome);
    void ShowNotice(const std::string& text);
    // The game stored in the state file as soon as the event loop is free,
    // and at the latest when the window goes.
    void SaveSoon();
    void Save();
    // Reads the state file again, under its lock, and writes the game with
    // what it holds, showing nothing.
    Outcome Store();
    void Restore();
    // What another window or copy stored since, taken in (its statistics).
    void TakeInOthers();
    // The state file as it is now, read under its lock.
    KeptText ReadKept() const;
    // Runs a handler; an error that escapes it goes to the error box: no
    // exception may reach Qt's event loop.
    template <class Handler>
    void Guarded(Handler&& handler)
    {
        try {
            handler();
        } catch (const std::exception& error) {
            platform_.ShowError(error.what());
        }
    }

    DesktopPlatform& platform_;
    RandomSource& random_;
    QString programPath_;
    TotalsDialog* totalsDialog_ = nullptr;  // made when first asked for
    StateFile stateFile_;
    GameSession session_;
    CellGrid lettergridTexts_{4, 4};
    CellGrid statsGridTexts_{5, 3};
    std::vector<int> markedColumns_;  // the letters table's, as Check marked them
    // The controls of the actions, by action name: menu items and buttons.
    struct ActionControl {
        std::string name;
        QAction* action = nullptr;
        QWidget* widget = nullptr;
    };
    std::vector<ActionControl> actionControls_;
    std::unique_ptr<CellGridModel> letterModel_;
    std::unique_ptr<CellGridModel> statsModel_;
    int clientHeight_ = 0;
    bool savePending_ = false;
    bool unsaved_ = false;      // the last store wrote nothing: tried again at the latest on closing
    bool applyingColours_ = false;
    bool centredOnce_ = false;  // centred at least once, for `centredFor_`
    bool centred_ = false;      // centred with the frame's real size
    QMargins centredFor_;
};

}  // namespace lexigrid
