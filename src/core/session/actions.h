#pragma once

#include <string>
#include <vector>

namespace lexigrid {

// An action a front end offers as a control, in the window's menus and on
// the page: Outcome::possible says by its name whether it can be taken now.
struct ActionInfo {
    // The move word ("new", "restart", "giveup", "undo", ...), or the name
    // of the front end's own action ("copy-id", "open-id", "totals", "share",
    // "about", "about-qt", "quit").
    std::string name;
    std::string caption;    // plain text, as the player reads it
    char accessKey = 0;     // the caption's letter that the window's menu marks, 0 for none
    std::string menu;       // the window's menu it is in ("Game", "Edit", "Help")
    bool separatorBefore = false;  // a line above it in its menu
    bool atCell = false;    // the move takes the current cell: name + "@" + col + "," + row
    bool move = false;      // GameSession::Act(name) takes it; otherwise the front end does it
};

// The window's menu titles, plain, with the letters that open them.
struct MenuTitle {
    std::string title;
    char accessKey = 0;
};

// Every action in the window's menu order, menu by menu.
const std::vector<ActionInfo>& Actions();
const std::vector<MenuTitle>& Menus();

}  // namespace lexigrid
