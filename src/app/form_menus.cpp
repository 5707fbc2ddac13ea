// The window's menus, made from the game's actions, and their keys.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <map>

#include "menu_caption.h"
#include "session/game_texts.h"
#include "u_lexigrid.h"

namespace lexigrid {
namespace {

// The window's keyboard shortcuts, by action name: the platform's own keys
// for each, and the common ones wherever the platform has none of them (a
// key held twice by one action would trigger nothing).
QList<QKeySequence> Shortcuts(const std::string& name)
{
    const auto withCommon = [](QKeySequence::StandardKey standard, std::initializer_list<QKeySequence> common) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
        for (const QKeySequence& key : common)
            if (!keys.contains(key)) keys << key;
        return keys;
    };
    if (name == "new") return QKeySequence::keyBindings(QKeySequence::New);
    if (name == "open-id") return QKeySequence::keyBindings(QKeySequence::Open);
    if (name == "undo") return QKeySequence::keyBindings(QKeySequence::Undo);
    if (name == "redo")
        return withCommon(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
#ifndef Q_OS_WIN
    // Windows has no Quit key: Alt+F4 closes the window there.
    if (name == "quit") return withCommon(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
#endif
    return {};
}

}  // namespace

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
    std::map<std::string, QMenu*> menus;
    for (const MenuTitle& title : Menus()) {
        QMenu* menu = MenuBar->addMenu(MenuCaption(title.title, title.accessKey));
        menu->setFont(menuFont("QMenu"));
        menus[title.title] = menu;
    }
    for (const ActionInfo& info : Actions()) {
        const auto menu = menus.find(info.menu);
        if (menu == menus.end()) continue;
        if (info.separatorBefore) menu->second->addSeparator();
#ifdef Q_OS_WIN
        // Quit as Windows names it.
        const QString caption = info.name == "quit" ? MenuCaption(kExitCaption, kExitAccessKey)
                                                    : MenuCaption(info.caption, info.accessKey);
#else
        const QString caption = MenuCaption(info.caption, info.accessKey);
#endif
        QAction* action = menu->second->addAction(caption);
        action->setShortcuts(Shortcuts(info.name));
        connect(action, &QAction::triggered, this, [this, &info] { Guarded([&] { Perform(info); }); });
        actionControls_.push_back({info.name, action, nullptr});
    }

    // F10 opens the first menu at its first item, as Alt and its letter do.
    QMenu* first = MenuBar->actions().isEmpty() ? nullptr : MenuBar->actions().constFirst()->menu();
    if (!first) return;
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, MenuBar, [this, first] {
        MenuBar->setActiveAction(first->menuAction());
        for (QAction* item : first->actions())
            if (!item->isSeparator() && item->isEnabled()) {
                first->setActiveAction(item);
                break;
            }
    });
}

}  // namespace lexigrid
