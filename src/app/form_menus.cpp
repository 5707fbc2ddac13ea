// The window's menus and their keys.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "u_lexigrid.h"

namespace lexigrid {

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

}  // namespace lexigrid
