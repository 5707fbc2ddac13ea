#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>

#include "desktop_platform.h"
#include "puzzle.h"
#include "random_source.h"

class QButtonGroup;
class QGroupBox;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace lexigrid {

class CellGridModel;
class FooterLabel;
class LetterGridView;
class StringGridView;

// The footer's page and the credit line that links to it.
struct Credit {
    const char* url;
    const char* text;
};
inline constexpr Credit kCredit = {"https://en.wikipedia.org/wiki/Word_square",
                                   "Lexigrid: what is a word square?"};

inline constexpr int kClientWidth = 688;
inline constexpr int kClientHeight = 566;

// The main window: builds and lays out the controls and hands their events
// to the puzzle. The rules live in TPuzzle.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `programPath` is the program file, whose folder holds the word list.
    TForm1(DesktopPlatform& platform, RandomSource& random, QString programPath, QWidget* parent = nullptr);
    ~TForm1() override;

    // The word list beside the program file.
    static QString DicFileName(const QString& programPath);
    // The letters table's drawing font, which is not the table's own font.
    static QFont StatsDrawingFont();

    void FormCreate();
    void MakeBtnClick();
    void LettergridKeyPress(char key);
    void RestartBtnClick();
    void ShowBtnClick();
    void StaticText1Click();
    void StatsGridDrawCell(QPainter& painter, int ACol, int ARow, const QRect& rect) const;

    const TPuzzle& Puzzle() const { return puzzle_; }

    LetterGridView* Lettergrid;
    QPushButton* MakeBtn;
    QPlainTextEdit* Memo1;
    QGroupBox* WordSizegrp;
    QRadioButton* WordSize4;
    QRadioButton* WordSize5;
    QPushButton* ShowBtn;
    StringGridView* StatsGrid;
    QPushButton* RestartBtn;
    FooterLabel* StaticText1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ReplaceLastMemoLine(const std::string& line);
    // Runs a handler; an error that escapes it goes to the error box.
    template <class Handler>
    void Guarded(Handler&& handler);

    DesktopPlatform& platform_;
    RandomSource& random_;
    QString programPath_;
    TPuzzle puzzle_;
    std::unique_ptr<CellGridModel> letterModel_;
    std::unique_ptr<CellGridModel> statsModel_;
    bool centred_ = false;
};

}  // namespace lexigrid
