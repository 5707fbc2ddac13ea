#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/grid_check.h"
#include "game/grid_texts.h"

namespace lexigrid {

// A modal message: its text as the game says it (a carriage return where
// it breaks), and the lines to show.
struct Message {
    std::string text;
    std::vector<std::string> lines;
    // An input/output error: the window shows it as an error, and its
    // start goes no further.
    bool error = false;
    bool operator==(const Message&) const = default;
};

// The message of a text, broken into lines at each carriage return (or
// line feed, or both).
Message MessageOf(std::string text);

// What Check marks: the puzzle rows (from 0) that are no words, and the
// letters-table columns (1 for the first letter) of letters placed too
// often. Empty clears the marks.
struct Marks {
    std::vector<int> rows;
    std::vector<int> letterColumns;
    bool operator==(const Marks&) const = default;
};

// The actions possible now, by action name (the names of Actions()):
// every action is present.
struct Possible : std::map<std::string, bool> {
    // Whether `name` is possible; false for a name that is no action.
    bool Can(const std::string& name) const
    {
        const auto found = find(name);
        return found != end() && found->second;
    }
    bool operator==(const Possible&) const = default;
};

// What one action did, and all a front end shows and says after it: nothing
// of it is drawn here, and nothing need be asked of the session after it.
struct Outcome {
    bool changed = false;   // the state changed
    bool resized = false;   // the grid's side or the letters table's columns changed: draw both anew
    // A puzzle was put on the board (New Puzzle, open, today's square, a
    // kept game resumed): fit the grids to it.
    bool found = false;
    int chosenSize = 4;     // the word size choice now, 4 or 5
    std::vector<CellAt> cells;       // puzzle cells whose letter changed
    std::vector<int> letterColumns;  // letters-table columns (1 for the first letter) whose counts changed
    std::vector<Message> messages;   // modal messages, in order
    int beeps = 0;
    std::string spoken;   // what changed, for the ear; `said` is what a screen reader is told
    std::string said;     // what a screen reader is told: what changed, and the meanings once the puzzle ended
    std::string status;   // the status line
    std::string summary;  // replaces the instructions' last line when not empty
    // The words' meanings shown under the status line, when they changed;
    // empty hides them.
    std::optional<std::vector<std::string>> meanings;
    Marks marks;
    // Where the current cell goes, when it moves: the first empty cell after
    // a puzzle is put on the board, the hinted cell after a hint, the next
    // empty one after a letter (where the front end asked for that).
    std::optional<CellAt> current;
    Possible possible;
    bool kept = false;  // what the player keeps changed (statistics, squares played, help)
    bool save = false;  // the game or what the player keeps changed: store it (GameSession::Store)
    // A line for the player about keeping the game, shown until the next
    // one replaces it; "" takes it away. Nothing: leave it as it is.
    std::optional<std::string> notice;
    std::optional<GridCheck> check;  // Check's finding, as found (`marks` says what to mark)
    std::string finding;             // what the status line adds: Check's finding, or that no hint is left
    std::optional<CellAt> hinted;    // the cell a hint filled (`current` says where the current cell goes)
    // The puzzle has just ended ("Solved" or I give up): its words with their
    // meanings are to be shown.
    bool ended = false;
};

}  // namespace lexigrid
