/*
 * Holds two fixed tables, the menu titles and the actions under them, from which a front end can
 * build its controls. They are joined by text: an action belongs to the menu whose title equals
 * its menu field. Each table is built on the first call, and later calls return the same object.
 */
#include "session/actions.h"

#include "session/game_texts.h"

namespace lexigrid {

const std::vector<MenuTitle>& Menus()
{
    static const std::vector<MenuTitle> menus = {
        {kGameMenuTitle, 'G'},
        {kEditMenuTitle, 'E'},
        {kHelpMenuTitle, 'H'},
    };
    return menus;
}

// Rows of one menu stand together, in the order shown. Access keys differ within a menu but not
// across menus: R is Restart puzzle in Game and Redo in Edit.
const std::vector<ActionInfo>& Actions()
{
    // name, caption, access key, menu, separator before, at the current cell, a move
    static const std::vector<ActionInfo> actions = {
        {"new", kMakeBtnCaption, 'N', kGameMenuTitle, false, false, true},
        {"restart", kRestartBtnCaption, 'R', kGameMenuTitle, false, false, true},
        {"giveup", kShowBtnCaption, 'g', kGameMenuTitle, false, false, true},
        {"copy-id", kCopyIdCaption, 'C', kGameMenuTitle, true, false, false},
        {"open-id", kOpenIdCaption, 'O', kGameMenuTitle, false, false, false},
        {"today", kTodaysSquareCaption, 'T', kGameMenuTitle, true, false, true},
        {"check", kCheckCaption, 'k', kGameMenuTitle, false, false, true},
        {"hint", kHintCaption, 'H', kGameMenuTitle, false, true, true},
        {"reveal", kRevealCaption, kRevealAccessKey, kGameMenuTitle, false, true, true},
        {"totals", kStatisticsMenuCaption, 'S', kGameMenuTitle, false, false, false},
        {"share", kShareCaption, 'a', kGameMenuTitle, false, false, false},
        {"quit", kQuitCaption, 'Q', kGameMenuTitle, true, false, false},
        {"undo", kUndoCaption, 'U', kEditMenuTitle, false, false, true},
        {"redo", kRedoCaption, 'R', kEditMenuTitle, false, false, true},
        {"about", kAboutCaption, 'A', kHelpMenuTitle, false, false, false},
        {"about-qt", kAboutQtCaption, 'Q', kHelpMenuTitle, false, false, false},
    };
    return actions;
}

}  // namespace lexigrid
