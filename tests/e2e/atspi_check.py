"""The real program as a screen reader meets it, over AT-SPI: the window is
a frame named "Lexigrid", the grids are named tables whose cells say where
they are and what they hold, a typed letter is announced, and the letters
table's cell claims no focus while another control has it. The grids offer
their cells as children, row by row, with no hidden header among them. Tab
goes round the controls in the order the window reads.

Usage: atspi_check.py PROGRAM. Starts its own X server and session bus."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

if not os.environ.get("LEXIGRID_IN_XVFB"):
    os.environ["LEXIGRID_IN_XVFB"] = "1"
    os.execvp("sh", ["sh", os.path.join(os.path.dirname(os.path.abspath(__file__)), "own_x_server.sh"),
                     "dbus-run-session", "--", sys.executable, *sys.argv])

import pyatspi  # noqa: E402
from atspi_query import nodes as descendants  # noqa: E402
from gi.repository import GLib  # noqa: E402

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_until(condition, seconds=5.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        if condition():
            return True
    return condition()


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def describe(node):
    states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
    return f"{node.getRoleName()} {node.name!r} [{', '.join(states)}]"


def has_state(node, state):
    return node.getState().contains(state)


program = sys.argv[1]
folder = tempfile.mkdtemp()
# A copy, not a link: the word list is looked up beside the real file.
shutil.copy(program, os.path.join(folder, "lexigrid"))
with open(os.path.join(folder, "General.dic"), "w") as words:
    words.write("area card dart rear\r\n")
environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
game = subprocess.Popen([os.path.join(folder, "lexigrid")], cwd="/", env=environment)

names_heard = []


def on_name_change(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            names_heard.append(event.source.name)
    except Exception:  # the cell may be gone by the time the event is read
        pass


try:
    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    app = None
    if wait_until(lambda: find_application("lexigrid") is not None, 10):
        app = find_application("lexigrid")
    check(app is not None, "the program shows on the accessibility bus")
    if app is None:
        sys.exit(1)

    window = app.getChildAtIndex(0)
    check(window.getRole() == pyatspi.ROLE_FRAME and window.name == "Lexigrid",
          "the window is a frame named Lexigrid: " + describe(window))
    tables = {node.name: node for node in descendants(window) if node.getRole() == pyatspi.ROLE_TABLE}
    check(sorted(tables) == ["Letters to place", "Puzzle"], f"tables by name: {sorted(tables)}")
    if failures:
        sys.exit(1)
    puzzle = tables["Puzzle"]
    letters = tables["Letters to place"]
    # The cells are the grids' children, row by row, and nothing else.
    check(puzzle.childCount == 16 and all(puzzle.getChildAtIndex(i).getRole() == pyatspi.ROLE_TABLE_CELL
                                          for i in range(16)),
          f"the puzzle grid's children are its 16 cells: {puzzle.childCount}")

    def puzzle_cell(col, row):
        return puzzle.getChildAtIndex(row * 4 + col)

    def stats_origin():
        return letters.getChildAtIndex(0)

    check(puzzle_cell(2, 1).name == "row 2, column 3, empty", "a blank cell: " + describe(puzzle_cell(2, 1)))
    check(stats_origin().name == "row 1, column 1, Letters", "a label cell, its arrow left out: " + describe(stats_origin()))

    def click(node):  # the centre of a control, wherever the layout puts it
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "1"], check=True)
        pump(0.3)

    def click_cell(col, row):
        click(puzzle_cell(col, row))

    def settle():
        """Reads every event the program sent before now: its answer to a
        call comes after them on the bus."""
        puzzle.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pump(0.05)

    def type_key(key):
        subprocess.run(["xdotool", "key", key], check=True)

    new_puzzle = next(n for n in descendants(window) if n.name == "New Puzzle" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    click(new_puzzle)
    check(wait_until(lambda: puzzle_cell(0, 0).name == "row 1, column 1, C"),
          "New Puzzle's first letter: " + describe(puzzle_cell(0, 0)))
    check(has_state(new_puzzle, pyatspi.STATE_FOCUSED)
          and not has_state(stats_origin(), pyatspi.STATE_FOCUSED)
          and not has_state(stats_origin(), pyatspi.STATE_SELECTED),
          "while New Puzzle has the focus, the letters table's first cell claims neither focus nor "
          "selection: " + describe(stats_origin()))

    # The only square: card, area, rear, dart. An off-diagonal letter mirrors;
    # the "Used:" row of the letters table follows.
    cases = [
        ("a letter on the diagonal", 1, 1, "r", ["row 2, column 2, R", "row 3, column 4, 1"]),
        ("the same letter again clears it", 1, 1, "r", ["row 2, column 2, empty", "row 3, column 4, 0"]),
        ("a letter and its mirror", 2, 1, "e", ["row 2, column 3, E", "row 3, column 2, E", "row 3, column 3, 2"]),
        ("a key refused in row 0", 3, 0, "e", []),
    ]
    for what, col, row, key, expected in cases:
        click_cell(col, row)
        names_heard.clear()
        type_key(key)
        wait_until(lambda: len(names_heard) >= len(expected) > 0, 5)
        settle()  # and nothing more
        check(sorted(names_heard) == sorted(expected), f"{what}: announced {expected}, heard {names_heard}")

    click(stats_origin())
    check(wait_until(lambda: has_state(stats_origin(), pyatspi.STATE_FOCUSED)),
          "with the focus in the letters table, its current cell is focused: " + describe(stats_origin()))
    click(new_puzzle)
    check(wait_until(lambda: has_state(new_puzzle, pyatspi.STATE_FOCUSED))
          and not has_state(stats_origin(), pyatspi.STATE_FOCUSED),
          "the focus back on New Puzzle, the letters table's cell lets it go: " + describe(stats_origin()))

    # Tab goes round the controls as the window reads: the left column
    # down, the right column down, the footer, and back to the puzzle.
    def focused_control():
        return next((node.name for node in descendants(window) if has_state(node, pyatspi.STATE_FOCUSED)), None)

    click_cell(1, 1)
    wait_until(lambda: focused_control() == "Puzzle")
    walk = [focused_control()]
    for _ in range(8):
        before = walk[-1]
        type_key("Tab")
        wait_until(lambda: focused_control() not in (None, before))
        walk.append(focused_control())
    expected_walk = ["Puzzle", "4 characters", "New Puzzle", "Restart puzzle", "I give up", "Instructions",
                     "Letters to place", "Lexigrid: what is a word square?", "Puzzle"]
    check(walk == expected_walk, f"Tab's order: {walk}")
finally:
    game.kill()
    game.wait()
    shutil.rmtree(folder, ignore_errors=True)

print(f"{len(failures)} check(s) failed" if failures else "all checks passed")
sys.exit(1 if failures else 0)
