#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QScrollBar>
#include <functional>
#include <memory>

#include "letter_grid_view.h"
#include "test_support.h"
#include "u_lexigrid.h"

namespace lexigrid::test {

class RecordingDesktop : public DesktopPlatform {
public:
    void ShowMessage(const std::string& text) override
    {
        messages.push_back(text);
        if (onMessage) onMessage();
    }
    void SetBusy(bool busy) override { busyNow = busy; }
    void Beep() override { ++beeps; }
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    void ShowError(const std::string& text) override { errors.push_back(text); }

    std::vector<std::string> messages, urls, errors;
    std::function<void()> onMessage;  // while the message would be on screen
    int beeps = 0;
    bool busyNow = false;
};

// Keeps its seed: the window's seeding from the clock leaves it alone.
class FixedSeedRandom : public SeededRandom {
public:
    using SeededRandom::SeededRandom;
    void SeedFromClock() override {}
};

// A program folder of its own, with or without a word list beside the program.
struct Program {
    explicit Program(const char* words = nullptr)
    {
        if (words) dir.Write("General.dic", words);
    }
    QString Path() const { return QString::fromStdString(dir.Path("lexigrid")); }
    TempDir dir;
};

inline std::unique_ptr<TForm1> MakeForm(const Program& program, RecordingDesktop& desktop, RandomSource& random)
{
    auto form = std::make_unique<TForm1>(desktop, random, program.Path());
    form->show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(form.get());
    return form;
}

inline void ClickCell(LetterGridView& grid, int col, int row)
{
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

// A menu item of the window by its caption, its access key's mark left
// out; null when there is none.
inline QAction* MenuAction(TForm1& form, const std::string& caption)
{
    for (QAction* menu : form.MenuBar->actions())
        for (QAction* action : menu->menu()->actions())
            if (QString(action->text()).remove(QLatin1Char('&')) == QString::fromStdString(caption)) return action;
    return nullptr;
}

// Keys typed with the current cell at (col, row), as a player clicks it first.
inline void TypeAt(TForm1& form, int col, int row, const char* keys)
{
    ClickCell(*form.Lettergrid, col, row);
    QTest::keyClicks(form.Lettergrid, QString::fromLatin1(keys));
}

inline bool EveryCellVisible(QTableView& grid)
{
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            if (!grid.viewport()->rect().contains(grid.visualRect(grid.model()->index(r, c)))) return false;
    return grid.horizontalScrollBar()->maximum() == 0 && grid.verticalScrollBar()->maximum() == 0;
}

inline constexpr const char* kCardSquare = "area card dart rear";

// A window started beside a word list of `words`, with a fixed seed.
struct Game {
    explicit Game(const char* words, std::uint64_t seed = 1)
        : program(words), random(seed), form(MakeForm(program, desktop, random))
    {
    }
    void NewPuzzle(bool five = false)
    {
        (five ? form->WordSize5 : form->WordSize4)->setChecked(true);
        QTest::mouseClick(form->MakeBtn, Qt::LeftButton);
    }

    Program program;
    RecordingDesktop desktop;
    FixedSeedRandom random;
    std::unique_ptr<TForm1> form;
};

}  // namespace lexigrid::test
