"""The running program's controls as a screen reader finds them, over
AT-SPI, for the shell tests: where a control is, by its name, and what a
cell says, each waited for with a deadline. Positions are the centre of the
control in screen coordinates, for `xdotool mousemove X Y`.

Usage: atspi_query.py QUERY [ARG...], one of
  centre NAME                  the control named NAME ("New Puzzle")
  cell TABLE COLUMN ROW        a cell of the table named TABLE, from 0
  wait-cell TABLE COLUMN ROW PATTERN
                               waits until the cell's name matches PATTERN
                               (fnmatch: "row 1, column 1, [A-Z]")
  caret NAME                   the caret's offset in the text named NAME
  wait-caret NAME OFFSET       waits until that caret is at OFFSET (-1: the end)
Exits 1, saying what it waited for, when the deadline (LEXIGRID_WAIT seconds,
10 unless set) passes. Runs on the session bus of the caller, in which the
program runs with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1."""

import fnmatch
import os
import sys
import time

import pyatspi

deadline = time.monotonic() + float(os.environ.get("LEXIGRID_WAIT", "10"))
application_name = "lexigrid"


def nodes(node):
    """The controls under `node`; a table's cells are reached through it."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        if child.getRole() != pyatspi.ROLE_TABLE:  # cells are reached through their table
            yield from nodes(child)


def find(name):
    """The control named `name` in the program's windows, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == application_name:
            for node in nodes(app):
                # The menus' items share names with the buttons.
                if node.name == name and node.getRole() not in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU):
                    return node
    return None


def wait(what, value):
    """`value()` once it is not None, or the end with `what` said."""
    while True:
        try:
            found = value()
        except Exception:  # a control going away while it is read
            found = None
        if found is not None:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"timed out waiting for {what}")
        time.sleep(0.05)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return f"{box.x + box.width // 2} {box.y + box.height // 2}" if box.width > 0 and box.height > 0 else None


def cell(table, column, row):
    node = find(table)
    if node is None or node.childCount == 0:
        return None
    # The cells are the table's children, row by row; the first row's cells
    # share their top.
    tops = [node.getChildAtIndex(i).queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
            for i in range(node.childCount)]
    columns = tops.count(tops[0])
    return node.getChildAtIndex(int(row) * columns + int(column))


def caret(name):
    node = find(name)
    if node is None:
        return None
    text = node.queryText()
    return text.caretOffset, text.characterCount


def main():
    query, *args = sys.argv[1:]
    # Each find walks the whole tree over D-Bus: once a poll.
    if query == "centre":
        print(wait(f"a control named {args[0]!r}", lambda: (node := find(args[0])) and centre(node)))
    elif query == "cell":
        print(wait(f"cell {args[1:]} of {args[0]!r}", lambda: (node := cell(*args)) and centre(node)))
    elif query == "wait-cell":
        table, column, row, pattern = args
        wait(f"cell {column} {row} of {table!r} to read {pattern!r}",
             lambda: node if fnmatch.fnmatchcase((node := cell(table, column, row)).name, pattern) else None)
    elif query == "caret":
        print(wait(f"the caret of {args[0]!r}", lambda: caret(args[0]))[0])
    elif query == "wait-caret":
        name, offset = args[0], int(args[1])

        def at_offset():
            place, count = caret(name)
            return True if place == (count if offset < 0 else offset) else None
        wait(f"the caret of {name!r} at {offset}", at_offset)
    else:
        sys.exit(f"unknown query {query}")


if __name__ == "__main__":
    main()
