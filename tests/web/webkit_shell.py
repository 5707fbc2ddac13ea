#!/usr/bin/python3
# A bare WebKitGTK window for WebKitWebDriver: no header bar and no minimum
# width, so a window's size is the page's viewport (MiniBrowser's header bar
# takes 38 px and it keeps 447 px of width at least); every console message
# of the page (WebKit's own warnings too) into the file named by --console
# (the driver gives the browser no standard output of its own).
#   webkit_shell.py [--text-size=PX] [--dark] [--console=FILE] [--home=DIR] --automation
import os
import shutil
import sys
import tempfile

# Storage of the session's own (--home=DIR, else a folder removed at the
# end), set before GLib reads it. An ephemeral context would do, but its
# pages write no console messages.
home = next((a.split("=", 1)[1] for a in sys.argv if a.startswith("--home=")), None)
own_home = home is None
if own_home:
    home = tempfile.mkdtemp(prefix="lexigrid-webkit-home-")
for name in ("XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"):
    os.environ[name] = home

import gi  # noqa: E402

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402

text_size = 16
dark = False
for arg in sys.argv[1:]:
    if arg.startswith("--text-size="):
        text_size = int(arg.split("=", 1)[1])
    elif arg == "--dark":
        dark = True
    elif arg.startswith("--console="):
        # The web processes write the console there: they inherit it.
        log = os.open(arg.split("=", 1)[1], os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600)
        os.dup2(log, 1)
        os.dup2(log, 2)

Gtk.init()
Gtk.Settings.get_default().set_property("gtk-application-prefer-dark-theme", dark)
context = WebKit2.WebContext.get_default()
context.set_automation_allowed(True)
windows = []


def new_view(_session):
    view = WebKit2.WebView(web_context=context, is_controlled_by_automation=True)
    settings = view.get_settings()
    settings.set_enable_write_console_messages_to_stdout(True)
    settings.set_default_font_size(text_size)
    settings.set_default_monospace_font_size(text_size)
    window = Gtk.Window()
    window.set_decorated(False)
    window.set_default_size(1024, 768)
    window.add(view)
    view.connect("close", lambda _view: window.destroy())
    window.connect("destroy", lambda w: (windows.remove(w), windows or Gtk.main_quit()))
    windows.append(window)
    window.show_all()
    return view


def started(_context, session):
    info = WebKit2.ApplicationInfo()
    info.set_name("webkit_shell")
    # WebKitGTK's version, which the driver's session gives as the browser's.
    info.set_version(WebKit2.get_major_version(), WebKit2.get_minor_version(), WebKit2.get_micro_version())
    session.set_application_info(info)
    session.connect("create-web-view", new_view)


context.connect("automation-started", started)
try:
    Gtk.main()
finally:
    if own_home:
        shutil.rmtree(home, ignore_errors=True)
