"""The real program with a real screen reader: Orca, speaking through
speech-dispatcher into ALSA's null device, under Xvfb and a session bus of
its own, with the game driven by keyboard alone. What Orca speaks is read
line by line from its debug file, and each step of a game is checked
against what a listener must hear, and must not.

Usage: orca_check.py PROGRAM [TRANSCRIPT]. Writes the whole spoken
transcript to TRANSCRIPT when given."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

if not os.environ.get("LEXIGRID_IN_XVFB"):
    os.environ["LEXIGRID_IN_XVFB"] = "1"
    os.execvp("sh", ["sh", os.path.join(os.path.dirname(os.path.abspath(__file__)), "own_x_server.sh"),
                     "dbus-run-session", "--", sys.executable, *sys.argv])

program = sys.argv[1]
transcript_file = sys.argv[2] if len(sys.argv) > 2 else None
home = tempfile.mkdtemp()
failures = []
processes = []

# Orca, speech-dispatcher and the game keep their settings, caches and
# sockets here, made afresh for every run: the first run on a new machine
# starts from the same nothing as every later one, and nothing of the
# user's own (settings, a running speech daemon) takes part.
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/config", XDG_DATA_HOME=f"{home}/data",
           XDG_CACHE_HOME=f"{home}/cache", XDG_RUNTIME_DIR=f"{home}/run", XDG_STATE_HOME=f"{home}/state")
for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "XDG_STATE_HOME"):
    os.makedirs(env[key], mode=0o700)
speechd_config = f"{home}/config/speech-dispatcher"
speechd_logs = f"{home}/speechd-logs"
speechd_socket = f"{home}/run/speech-dispatcher/speechd.sock"
os.makedirs(speechd_config)
os.makedirs(speechd_logs)
os.makedirs(os.path.dirname(speechd_socket), mode=0o700)
with open(f"{speechd_config}/speechd.conf", "w") as conf:
    conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
               'AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"\n'
               'DefaultModule espeak-ng\n')
env["SPEECHD_ADDRESS"] = f"unix_socket:{speechd_socket}"
log_path = f"{home}/orca.log"
orca_output = f"{home}/orca-output.txt"
# Orca opens its debug file with a full buffer, so that its last lines wait
# for the next burst: a start-up hook of Orca's Python opens it line by line.
os.makedirs(f"{home}/hook")
with open(f"{home}/hook/sitecustomize.py", "w") as hook:
    hook.write("import builtins\n"
               "_open = builtins.open\n"
               "def _line_by_line(file, mode='r', buffering=-1, *rest, **named):\n"
               f"    if file == {log_path!r}:\n"
               "        buffering = 1\n"
               "    return _open(file, mode, buffering, *rest, **named)\n"
               "builtins.open = _line_by_line\n")
# Orca refuses to start while any other Orca of the same user runs, on any
# display (another test beside this one, the user's own screen reader), and
# says so only on its output. This one has an X server, buses and settings
# of its own: its launcher runs with that check left out.
with open(f"{home}/hook/orca_of_its_own.py", "w") as launcher:
    launcher.write("import sys, types\n"
                   "launcher = types.ModuleType('orca_launcher')\n"
                   "launcher.__file__ = '/usr/bin/orca'\n"
                   "with open('/usr/bin/orca', encoding='utf-8') as source:\n"
                   "    exec(compile(source.read(), '/usr/bin/orca', 'exec'), launcher.__dict__)\n"
                   "launcher.otherOrcas = lambda: []\n"
                   "sys.argv[0] = '/usr/bin/orca'\n"
                   "sys.exit(launcher.main())\n")


def tail(path, lines=25):
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            return "".join(log.readlines()[-lines:]) or "(empty)\n"
    except OSError as error:
        return f"({error.strerror})\n"


def diagnostics():
    """What Orca and speech-dispatcher said of themselves, for a failure."""
    print("--- Orca's output:\n" + tail(orca_output), end="")
    print("--- the end of Orca's debug file:\n" + tail(log_path), end="")
    for name in sorted(os.listdir(speechd_logs)):
        print(f"--- the end of speech-dispatcher's {name}:\n" + tail(os.path.join(speechd_logs, name)), end="")


def start_failed(what):
    print("FAIL " + what)
    for process, name in ((speechd, "speech-dispatcher"), (orca, "Orca")):
        if process is not None and process.poll() is not None:
            print(f"{name} has ended, exit status {process.returncode}")
    diagnostics()
    sys.exit(1)


def wait_until(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def speechd_answers():
    """speech-dispatcher takes a client and offers its espeak-ng module."""
    import speechd
    try:
        client = speechd.SSIPClient("lexigrid-test", socket_path=speechd_socket, autospawn=False)
    except (OSError, speechd.SSIPError):
        return False
    try:
        return "espeak-ng" in client.list_output_modules()
    finally:
        client.close()


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


class Transcript:
    """What Orca has spoken so far, from its debug file."""
    pattern = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(\{.*\})?$")

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.lines = []
        self.partial = ""

    def read(self):
        if not os.path.exists(self.path):
            return
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            data = log.read()
            self.offset = log.tell()
        data = self.partial + data
        *complete, self.partial = data.split("\n")
        for line in complete:
            found = self.pattern.search(line)
            if found:
                self.lines.append(found.group(1).strip())

    def since(self, mark):
        self.read()
        return self.lines[mark:]

    def mark(self):
        self.read()
        return len(self.lines)


transcript = Transcript(log_path)


def spoken_after(action, expected, seconds=6.0):
    """Does `action` and returns what is spoken once every text of `expected`
    is heard (or time runs out) and speech has been quiet for a moment."""
    mark = transcript.mark()
    action()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        heard = transcript.since(mark)
        if all(any(text in line for line in heard) for text in expected):
            break
        time.sleep(0.05)
    settled = len(transcript.since(mark))
    while True:
        time.sleep(0.4)
        now = len(transcript.since(mark))
        if now == settled:
            break
        settled = now
    return transcript.since(mark)


def key(*keys):
    return lambda: subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def step(what, action, expected, unwanted=()):
    """One step of play: `expected` texts must each be in some utterance, no
    utterance may hold any of `unwanted`."""
    heard = spoken_after(action, expected)
    missing = [text for text in expected if not any(text in line for line in heard)]
    extra = [line for line in heard if any(text in line for text in unwanted)]
    check(not missing and not extra, f"{what}: heard {heard}"
          + (f"; missing {missing}" if missing else "") + (f"; unwanted {extra}" if extra else ""))
    return heard


def start_game(words):
    folder = tempfile.mkdtemp(dir=home)
    shutil.copy(program, os.path.join(folder, "lexigrid"))
    if words is not None:
        with open(os.path.join(folder, "General.dic"), "w") as dic:
            dic.write(words + "\r\n")
    errors = open(os.path.join(folder, "stderr.txt"), "w+")
    game = subprocess.Popen([os.path.join(folder, "lexigrid")], cwd="/", stderr=errors,
                            env=dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    processes.append(game)
    return game, errors


def focus_window(name):
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                               capture_output=True, text=True, env=env).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], env=env)
            return True
        time.sleep(0.1)
    return False


speechd = orca = None
try:
    # speech-dispatcher first, so that Orca finds it answering instead of
    # starting one itself and waiting for it.
    speechd = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd_config,
                                "--log-dir", speechd_logs, "--communication-method", "unix_socket",
                                "--socket-path", speechd_socket],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processes.append(speechd)
    started = time.monotonic()
    if not wait_until(lambda: speechd.poll() is None and speechd_answers(), 30):
        start_failed("speech-dispatcher answers on its socket with its espeak-ng module within 30 s")
    print(f"ok   speech-dispatcher answers with its espeak-ng module, after {time.monotonic() - started:.1f} s")
    started = time.monotonic()

    with open(orca_output, "w") as output:
        orca = subprocess.Popen(["/usr/bin/python3", f"{home}/hook/orca_of_its_own.py", "-u", f"{home}/orca-settings",
                                 "--debug-file", log_path],
                                env=dict(env, PYTHONPATH=f"{home}/hook"), stdout=output, stderr=subprocess.STDOUT)
    processes.append(orca)
    # Orca speaks this once it listens to the desktop's events.
    if not wait_until(lambda: orca.poll() is None and "Screen reader on." in transcript.since(0), 45):
        start_failed(f"Orca says \"Screen reader on.\" within 45 s; it said {transcript.since(0)}")
    print(f"ok   Orca is on, after {time.monotonic() - started:.1f} s")

    # The capture itself, on a known dialog: the message of a missing word
    # list. An empty transcript cannot pass from here on.
    game, errors = start_game(None)
    heard = spoken_after(lambda: focus_window("^Lexigrid$"), ["not found"])
    check(any("Dictionary file" in line and "General.dic not found" in line for line in heard),
          f"the capture hears the missing word list's message: {heard}")
    check(any(line.startswith("alert Lexigrid") for line in heard),
          f"the message is an alert titled with the game's name: {heard}")
    game.kill()
    game.wait()
    if failures:
        sys.exit(1)

    game, errors = start_game("area card dart rear")
    step("the window appears: its name, then the puzzle grid's current cell",
         lambda: focus_window("^Lexigrid$"), ["Lexigrid frame", "row 1, column 1, empty"])
    # The controls in the order the window reads: the left column down, then the right one.
    step("Tab to the word size: the group named once", key("Tab"),
         ["Word size panel", "4 characters", "selected radio button"])
    step("Down in the word size: the choice alone", key("Down"), ["5 characters"], ["Word size"])
    step("Up again: the choice alone", key("Up"), ["4 characters"], ["Word size"])
    step("Tab to New Puzzle", key("Tab"), ["New Puzzle push button"])
    step("New Puzzle says the given word spelled out and the letters to place", key("Return"),
         ["New puzzle, 4 by 4. Given word C A R D. Letters to place: A 3, E 2, R 3, T 1."])
    step("Shift+Tab twice, past the word size, into the grid names the current cell and what it holds",
         key("shift+Tab", "shift+Tab"), ["row 1, column 1, C"])
    step("Down reads the new cell only", key("Down"), ["row 2, column 1, A"], ["row 2, column 2", "header"])
    step("Right reads the new cell only, without a header", key("Right"), ["row 2, column 2, empty"],
         ["header", "row 2, column 1"])
    step("a letter on the diagonal: the letter, the cell, its count", key("r"), ["R, row 2 column 2; R 1 of 3"])
    step("the same letter again clears it", key("r"), ["empty, row 2 column 2; R 0 of 3"])
    step("a letter that the square does not use is silent", key("z"), [], ["row", " of "])
    step("a space on an empty cell beeps and is silent", key("space"), [], ["row", " of "])
    step("Right to the next cell", key("Right"), ["row 2, column 3, empty"])
    step("a letter off the diagonal: the cell and its mirror", key("e"),
         ["E, row 2 column 3 and row 3 column 2; E 2 of 2"])
    step("another letter over it: both counts", key("a"),
         ["A, row 2 column 3 and row 3 column 2; A 2 of 3; E 0 of 2"])
    step("a key in the given word is silent", key("Up", "o"), ["row 1, column 3, R"], [" of "])
    step("Shift+Tab from the grid to the footer, a link", key("shift+Tab"),
         ["Lexigrid: what is a word square? link"])
    step("the letters table names its labels for the ear", key("shift+Tab"), ["row 1, column 1, Letters"],
         ["-->"])
    step("Shift+Tab to the instructions, read at the summary line", key("shift+Tab"),
         ["Instructions text", "3 As, 2 Es, 3 Rs, 1 T,"])
    # Orca asks for the text and the place of the character at the caret,
    # at the very end too.
    for keys in ("ctrl+Home", "Down", "ctrl+End", "Up", "End", "Right", "KP_Add"):
        step(f"the instructions read by {keys}", key(keys), [])
    step("Shift+Tab to I give up", key("shift+Tab"), ["I give up push button"])
    step("Shift+Tab to Restart puzzle", key("shift+Tab"), ["Restart puzzle push button"])
    step("Restart puzzle says what the grid now holds", key("Return"),
         ["Restarted, given word C A R D, 9 cells empty."])
    step("Tab to I give up", key("Tab"), ["I give up push button"])
    step("I give up says the square's words", key("Return"), ["The square: card, area, rear, dart."])

    # A whole game by keyboard and ear: New Puzzle from the Game menu by its
    # access keys, then every cell.
    step("Alt+G opens the Game menu", key("alt+g"), ["New Puzzle"])
    step("N in it is New Puzzle", key("n"), ["New puzzle, 4 by 4. Given word C A R D."])
    step("F10 opens the Game menu too, at its first item", key("F10"), ["New Puzzle"])
    step("Escape closes the menu, and again leaves the menu bar", key("Escape", "Escape"), [])
    step("into the grid, where the player left it", key("Tab", "Tab", "Tab"), ["row 1, column 3, R"])
    moves = [("Down", "row 2, column 3, empty"), ("e", "E, row 2 column 3 and row 3 column 2; E 2 of 2"),
             ("Left", "row 2, column 2, empty"), ("r", "R, row 2 column 2; R 1 of 3"),
             ("Right Right", "row 2, column 4, empty"), ("a", "A, row 2 column 4 and row 4 column 2; A 2 of 3"),
             ("Down", "row 3, column 4, empty"), ("r", "R, row 3 column 4 and row 4 column 3; R 3 of 3"),
             ("Left", "row 3, column 3, empty"), ("a", "A, row 3 column 3; A 3 of 3"),
             ("Down Right", "row 4, column 4, empty")]
    for keys, said in moves:
        step(f"{keys}: {said}", key(*keys.split()), [said])
    step("the last letter: its cell, then the message", key("t"),
         ["T, row 4 column 4; T 1 of 1", "alert Lexigrid", "Solved, congratulations!"])
    step("the message closes", key("Return"), [])
    step("back in the window, on the last cell", lambda: focus_window("^Lexigrid$"), ["row 4, column 4, T"])

    game.kill()
    game.wait()
    errors.seek(0)
    warnings = [line.strip() for line in errors if "out of range" in line]
    check(not warnings, f"no warnings while Orca read the window: {warnings}")
finally:
    for process in processes:
        process.kill()
        process.wait()
    if transcript_file:
        with open(transcript_file, "w") as out:
            out.write("\n".join(transcript.since(0)) + "\n")
    if failures:
        diagnostics()
    shutil.rmtree(home, ignore_errors=True)

print(f"{len(failures)} check(s) failed" if failures else "all checks passed")
sys.exit(1 if failures else 0)
