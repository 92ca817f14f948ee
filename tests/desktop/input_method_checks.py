"""Types into the window with a Zhuyin input method running, in each of its modes.

Under zh_TW.UTF-8, for each framework (ibus, and fcitx5; --framework chooses) with its
chewing engine: starts the framework headless under a private home on the session bus (the
framework fixture), starts the window with the matching QT_IM_MODULE, puts the input method
in each mode in turn as a person does (Chinese, its mode at start; English by Shift; full
width by Shift+Space) and types with real key events through the X server: whole dates over
the picker by the number row and by the number pad, a date over the year alone, and 89 / 1 /
25 into 年, 月 and 日 then 轉西曆. Reads the window over the accessibility bus; a screenshot of
each mode in the output folder.

One window per framework serves all its modes, switched in turn as a person switches them:
the checks of the modes run in the order of MODES.

Run it on a virtual screen with a window manager and the accessibility bus
(scripts/input-method-test does).
"""

import ctypes
import os
import shutil
import subprocess
import time

import pytest

from desktop import (Program, click, press, screenshot, stop_process, type_text, wait_until,
                     whole_text_selected)
from lunarconv_window import Window

LANG = "zh_TW.UTF-8"

# The keys that put chewing in a mode, from its mode at start.
MODES = [("Chinese", ()), ("English", ("shift",)), ("full width", ("shift+space",))]

NUMBER_PAD = {"0": "KP_0", "1": "KP_1", "2": "KP_2", "3": "KP_3", "4": "KP_4", "5": "KP_5",
              "6": "KP_6", "7": "KP_7", "8": "KP_8", "9": "KP_9", "/": "KP_Divide"}


class NumberPad:
    """The number pad's keys pressed as they are: xdotool would press Shift for a keysym of a
    key's second level (KP_1 is Shift+KP_End to it), which Num Lock turns back into KP_End.
    Through the X server's XTest extension, with Num Lock on as a person types digits."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display")
        self.tap("Num_Lock")

    def tap(self, keysym):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(keysym.encode()))
        for down in (1, 0):
            self.xtest.XTestFakeKeyEvent(self.display, code, down, 0)
            self.x11.XFlush(self.display)
            time.sleep(0.04)

    def type(self, text):
        for c in text:
            self.tap(NUMBER_PAD[c])

    def close(self):
        self.tap("Num_Lock")
        self.x11.XCloseDisplay(self.display)

# chewing as fcitx5's only input method besides the keyboard, active from the start in every
# window.
FCITX5_CONFIG = """[Behavior]
ActiveByDefault=True
ShareInputState=All
"""
FCITX5_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=chewing

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=chewing
Layout=

[GroupOrder]
0=Default
"""


class Framework:
    """An input method framework started headless under a private home, ended on stop()."""

    def __init__(self, name, home):
        self.name = name
        self.home = home
        shutil.rmtree(home, ignore_errors=True)
        os.makedirs(home)
        self.env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"))
        self.process = None

    def start(self):
        if self.name == "ibus":
            self.process = subprocess.Popen(
                ["ibus-daemon", "--xim", "--panel=disable", "--replace", "--verbose"],
                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            up = wait_until(lambda: self._run("ibus", "list-engine").returncode == 0, bool, timeout=15)
            if not up:
                raise RuntimeError("ibus-daemon did not answer")
            self._run("ibus", "engine", "chewing")
        else:
            config = os.path.join(self.env["XDG_CONFIG_HOME"], "fcitx5")
            os.makedirs(config)
            for name, text in (("profile", FCITX5_PROFILE), ("config", FCITX5_CONFIG)):
                with open(os.path.join(config, name), "w", encoding="utf-8") as file:
                    file.write(text)
            self.process = subprocess.Popen(
                ["fcitx5", "--replace", "--disable=kimpanel,notificationitem,classicui"],
                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            up = wait_until(lambda: self._run("fcitx5-remote").returncode == 0, bool, timeout=15)
            if not up:
                raise RuntimeError("fcitx5 did not answer")

    def _run(self, *command):
        return subprocess.run(command, capture_output=True, text=True, timeout=10, env=self.env)

    def chewing_ready(self):
        """Whether chewing is ready to type: ibus's global engine; among fcitx5's input methods
        (fcitx5 names the current one only for a window with the input method on)."""
        if self.name == "ibus":
            return self._run("ibus", "engine").stdout.strip() == "chewing"
        methods = self._run("dbus-send", "--session", "--print-reply", "--dest=org.fcitx.Fcitx5",
                            "/controller", "org.fcitx.Fcitx.Controller1.AvailableInputMethods")
        return '"chewing"' in methods.stdout

    def activate(self):
        """fcitx5 starts with the keyboard: chewing is switched on as Ctrl+Space would."""
        if self.name == "fcitx5":
            self._run("fcitx5-remote", "-o")
            self._run("fcitx5-remote", "-s", "chewing")

    def program_env(self):
        module = "ibus" if self.name == "ibus" else "fcitx"
        return {"QT_IM_MODULE": module, "HOME": self.home,
                "XDG_CONFIG_HOME": self.env["XDG_CONFIG_HOME"],
                "XDG_CACHE_HOME": self.env["XDG_CACHE_HOME"]}

    def stop(self):
        if self.process:
            stop_process(self.process)


FRAMEWORKS = ["ibus", "fcitx5"]


def pytest_generate_tests(metafunc):
    """The frameworks that --framework names (both without it)."""
    if "framework_name" in metafunc.fixturenames:
        chosen = [name for name in FRAMEWORKS
                  if name in (metafunc.config.getoption("framework") or FRAMEWORKS)]
        metafunc.parametrize("framework_name", chosen, scope="module")


@pytest.fixture(scope="module")
def framework(framework_name, out):
    """The framework started headless under a private home in OUT/home-NAME; ended after its
    checks."""
    started = Framework(framework_name, os.path.join(out, f"home-{framework_name}"))
    try:
        started.start()
        yield started
    finally:
        started.stop()


@pytest.fixture(scope="module")
def im_window(framework, out, program_path):
    """The window under zh_TW with the framework's QT_IM_MODULE, and chewing switched on and
    ready to type (else every check of the framework fails here)."""
    with Program(program_path, LANG, framework.program_env(),
                 os.path.join(out, f"{framework.name}.log")) as program:
        framework.activate()
        assert wait_until(framework.chewing_ready, bool, timeout=5), \
            f"{framework.name}: chewing is not ready"
        yield Window(program)


def picker_shows(window, text, what):
    got = wait_until(window.picker_text, lambda shown: shown == text)
    assert got == text, f"{what}: the picker shows {got!r}, not {text}"


@pytest.mark.parametrize("mode, mode_keys", MODES, ids=[mode for mode, _ in MODES])
def test_typing_dates_in_the_mode(framework, im_window, out, mode, mode_keys):
    window = im_window
    shot = os.path.join(out, f"{framework.name}-{mode.replace(' ', '-')}")
    picker = window.picker()
    click(*picker.rect.centre)  # back in the picker
    if mode_keys:
        press(*mode_keys)
    # The keys go through the input method in turn: once Ctrl+A has selected the picker's
    # text, the input method has handled the mode's keys before it.
    press("ctrl+a")
    assert wait_until(lambda: whole_text_selected(window.picker().accessible), bool), \
        "Ctrl+A after the mode's keys selects nothing"

    # The number row, over the whole date; then over the first field alone.
    type_text("2001/6/21")
    picker_shows(window, "2001/6/21", "number row, Ctrl+A, 2001/6/21")
    screenshot(f"{shot}.png")
    press("ctrl+a")
    number_pad = NumberPad()
    try:
        number_pad.type("1999/12/31")
    finally:
        number_pad.close()
    picker_shows(window, "1999/12/31", "number pad, Ctrl+A, 1999/12/31")
    # A click on the year selects it alone.
    picker = window.picker()
    click(picker.rect.x + 12, picker.rect.y + picker.rect.height // 2)
    type_text("2001/6/21")
    picker_shows(window, "2001/6/21", "number row, the year selected, 2001/6/21")

    # 年, 月 and 日 by the number row, each emptied first, then 轉西曆.
    for number in ("89", "1", "25"):
        press("Tab", "ctrl+a", "BackSpace")
        type_text(number)
    press("Tab", "space")  # 轉西曆
    edits = wait_until(window.edit_texts, lambda texts: texts == ("89", "1", "25"))
    assert edits == ("89", "1", "25"), f"年 月 日 show {edits!r}, not 89 1 25"
    picker_shows(window, "2000/2/29", "轉西曆 of 89/1/25")
    screenshot(f"{shot}-lunar.png")
