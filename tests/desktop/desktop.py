"""Drives a running program as a person does and reads its windows as a screen reader does.

Input goes through the X server (xdotool's key presses, typing, pointer moves and clicks,
xclip's clipboard); what the program shows is read over the accessibility bus (AT-SPI) and,
for the windows themselves, from the X server. Needs DISPLAY and DBUS_SESSION_BUS_ADDRESS
of a desktop with a window manager and the accessibility bus (see scripts/virtual-screen).
"""

import os
import re
import subprocess
import time
from dataclasses import dataclass

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

POLL_SECONDS = 0.03


def wait_until(read, accept, timeout=2.0):
    """Reads until accept(value) holds or the time is up; returns the last value read.

    A read that fails (an object that went away mid-read) counts as None."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = read()
        except (GLib.Error, LookupError, RuntimeError, subprocess.CalledProcessError):
            value = None
        if accept(value) or time.monotonic() >= deadline:
            return value
        time.sleep(POLL_SECONDS)


def stop_process(process, grace=5):
    """Ends a started process: TERM, and KILL when it has not ended after grace seconds."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# --- Input through the X server ----------------------------------------------------------

def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def type_text(text):
    xdotool("type", "--delay", 25, text)


def press(*keys):
    """Presses each key (a keysym, or a chord such as ctrl+v) in turn."""
    xdotool("key", "--delay", 40, *keys)


def click(x, y, button=1):
    xdotool("mousemove", "--sync", x, y, "click", button)


class Clipboard:
    """Offers a text as the CLIPBOARD selection, as a program that copied it would."""

    def __init__(self):
        self._owner = None

    def offer(self, text):
        self.close()
        # -quiet keeps xclip in the foreground, so that its process is the one to end.
        self._owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        self._owner.stdin.write(text.encode("utf-8"))
        self._owner.stdin.close()
        owned = wait_until(lambda: subprocess.run(
            ["xclip", "-selection", "clipboard", "-o", "-t", "TARGETS"],
            capture_output=True).returncode == 0, bool, timeout=5)
        if not owned:
            raise RuntimeError("xclip did not take the clipboard")

    def close(self):
        if self._owner is not None:
            self._owner.terminate()
            self._owner.wait(timeout=5)
            self._owner = None


# --- The X server's view -----------------------------------------------------------------

@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def contains(self, other):
        return (self.x <= other.x and self.y <= other.y and other.right <= self.right
                and other.bottom <= self.bottom)


def screen_rect():
    out = subprocess.run(["xdpyinfo"], capture_output=True, text=True, check=True).stdout
    width, height = map(int, re.search(r"dimensions:\s+(\d+)x(\d+) pixels", out).groups())
    return Rect(0, 0, width, height)


def visible_windows(pid):
    """The X windows of the process that are mapped: its top-level windows and popups."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True)
    return [int(line) for line in found.stdout.split()]


def active_window():
    found = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return int(found.stdout) if found.returncode == 0 and found.stdout.strip() else None


def window_rect(window):
    """The client area of a window, on the screen."""
    out = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True,
                         check=True).stdout

    def field(label):
        return int(re.search(label + r":\s+(-?\d+)", out).group(1))

    return Rect(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))


def frame_rect(window):
    """A window with the frame that the window manager put around it."""
    client = window_rect(window)
    out = subprocess.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"],
                         capture_output=True, text=True, check=True).stdout
    match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
    left, right, top, bottom = map(int, match.groups()) if match else (0, 0, 0, 0)
    return Rect(client.x - left, client.y - top, client.width + left + right,
                client.height + top + bottom)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


# --- The accessibility bus's view --------------------------------------------------------

@dataclass
class Node:
    """One accessible object as read at one moment."""
    role: str
    name: str
    text: str | None  # the text of an object that has text (edits, the picker)
    rect: Rect
    focusable: bool
    focused: bool
    checked: bool
    children: list

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find(self, accept):
        return next((node for node in self.walk() if accept(node)), None)


def read_node(accessible):
    states = accessible.getState()
    try:
        text_interface = accessible.queryText()
        text = text_interface.getText(0, -1)
    except NotImplementedError:
        text = None
    try:
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        rect = Rect(extents.x, extents.y, extents.width, extents.height)
    except NotImplementedError:
        rect = Rect(0, 0, 0, 0)
    children = [read_node(child) for child in accessible if child is not None]
    # AT-SPI 2.56 (Debian 13) names a push button "button"; the checks use the older name.
    role = accessible.getRoleName()
    role = "push button" if role == "button" else role
    node = Node(role, accessible.name or "", text, rect,
                states.contains(pyatspi.STATE_FOCUSABLE), states.contains(pyatspi.STATE_FOCUSED),
                states.contains(pyatspi.STATE_CHECKED), children)
    node.accessible = accessible
    return node


def character_rects(accessible):
    """The place of each character of an object's text, on the screen."""
    text = accessible.queryText()
    return [Rect(*text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS))
            for i in range(text.characterCount)]


def whole_text_selected(accessible):
    """Whether the whole of an object's text is selected, as one selection."""
    text = accessible.queryText()
    return (text.getNSelections() == 1
            and tuple(text.getSelection(0)) == (0, text.characterCount))


def application_of(pid):
    """The program's application object on the accessibility bus, or None."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            # Read every property afresh: the program changes them as the test goes on.
            application.set_cache_mask(Atspi.Cache.NONE)
            return application
    return None


BOX_ROLES = ("alert", "dialog")


class Program:
    """The program started on the desktop with a given locale; ends it on close()."""

    def __init__(self, path, lang, extra_env=None, log_path=None):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("LC_", "QT_")) and key not in ("LANG", "LANGUAGE")}
        env.update(LANG=lang, QT_QPA_PLATFORM="xcb",
                   # Qt otherwise joins the accessibility bus only when a screen reader asks.
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.update(extra_env or {})
        self._log = open(log_path or os.devnull, "w")
        self.process = subprocess.Popen([path], env=env, stdout=self._log, stderr=self._log)
        self.pid = self.process.pid
        self.window = None
        # A program that ends at start is reported at once, with its status.
        ready = wait_until(self._ready_window,
                           lambda window: bool(window) or self.process.poll() is not None,
                           timeout=15)
        if self.process.poll() is not None:
            self.close()
            raise RuntimeError(f"the program ended at start with status {self.process.returncode}"
                               f" under {lang}")
        if not ready:
            self.close()
            raise RuntimeError(f"the program did not show an active window under {lang}")
        self.window = ready

    def _ready_window(self):
        if application_of(self.pid) is None or self.main_node() is None:
            return None
        windows = visible_windows(self.pid)
        active = active_window()
        return active if active in windows else None

    def application(self):
        application = application_of(self.pid)
        if application is None:
            raise LookupError("the program is not on the accessibility bus")
        return application

    def top_levels(self):
        """The program's windows as the accessibility bus shows them."""
        return [read_node(child) for child in self.application() if child is not None]

    def main_node(self):
        return next((node for node in self.top_levels() if node.role not in BOX_ROLES), None)

    def dialog(self):
        """The message box, or None."""
        return next((node for node in self.top_levels() if node.role in BOX_ROLES), None)

    def popups(self):
        """Mapped X windows of the program other than its main window: popups and boxes."""
        return [window for window in visible_windows(self.pid) if window != self.window]

    def close(self):
        stop_process(self.process)
        self._log.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
