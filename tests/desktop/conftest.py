"""Fixtures of the desktop checks: the program on the desktop, the clipboard and Orca; on a
failure, a screenshot of the screen (and Orca's log, for a check that listens to it) kept in
the output folder.

The desktop itself (an Xvfb screen, openbox, a session bus and the accessibility bus) is
started by the scripts that run these checks, through scripts/virtual-screen, which ends it
and everything on it however the run ends; the checks need its DISPLAY and session bus.

    python3 -m pytest tests/desktop/window_checks.py --program build/ui/lunarconv \
        --out build/desktop-test [--locale LANG]...
"""

import os
import re
import shutil

import pytest

from desktop import Clipboard, Program, screenshot
from screen_reader import ScreenReader


def pytest_addoption(parser):
    group = parser.getgroup("lunarconv desktop checks")
    group.addoption("--program", default="build/ui/lunarconv", help="the lunarconv executable")
    group.addoption("--out", required=True, help="folder for screenshots and logs")
    group.addoption("--locale", action="append",
                    help="only these LANG values (window_checks.py); may be repeated")
    group.addoption("--framework", action="append", choices=["ibus", "fcitx5"],
                    help="only these input method frameworks (input_method_checks.py)")


def pytest_configure(config):
    config.addinivalue_line("markers", "locales(table): the locales a check runs under")
    config.addinivalue_line("markers", "first_locale: the check runs under the first locale only")
    # pyatspi calls libatspi's deprecated get_*_iface; not ours to change.
    config.addinivalue_line("filterwarnings", r"ignore:Atspi\.Accessible\.get_\w+_iface is deprecated")
    if not (os.environ.get("DISPLAY") and os.environ.get("DBUS_SESSION_BUS_ADDRESS")):
        raise pytest.UsageError("the desktop checks need a desktop with the accessibility bus: "
                                "run them under scripts/virtual-screen --wm --a11y")


def file_name(text):
    return re.sub(r"[^\w.+-]+", "_", text).strip("_")


@pytest.fixture(scope="session")
def out(pytestconfig):
    """The folder for screenshots and logs."""
    folder = os.path.abspath(pytestconfig.getoption("out"))
    os.makedirs(folder, exist_ok=True)
    return folder


@pytest.fixture(scope="session")
def program_path(pytestconfig):
    path = os.path.abspath(pytestconfig.getoption("program"))
    if not os.access(path, os.X_OK):
        raise pytest.UsageError(f"no program at {path}")
    return path


@pytest.fixture
def start_program(request, out, program_path):
    """start_program(lang, extra_env=None, path=None, tag=None) starts the program (or the one at
    path) on the desktop and waits for its active window; each is ended after the check. Its
    output goes to OUT/<check>[-tag].log."""
    started = []

    def start(lang, extra_env=None, path=None, tag=None):
        name = file_name(request.node.name + (f"-{tag}" if tag else ""))
        program = Program(path or program_path, lang, extra_env, os.path.join(out, f"{name}.log"))
        started.append(program)
        return program

    yield start
    for program in reversed(started):
        program.close()


@pytest.fixture
def shot(out):
    """shot(name) keeps a screenshot of the screen as OUT/name.png."""
    return lambda name: screenshot(os.path.join(out, f"{name}.png"))


@pytest.fixture
def clipboard():
    """Offers texts as the CLIPBOARD selection; gives it up after the check."""
    owner = Clipboard()
    yield owner
    owner.close()


@pytest.fixture(scope="session")
def screen_reader(out):
    """Orca listening on the desktop, speaking Traditional Chinese (its own words, "推送按鈕"),
    each spoken line logged to OUT/speech.log; ended after the last check."""
    reader = ScreenReader(os.path.join(out, "speech.log"), "zh_TW.UTF-8")
    yield reader
    reader.stop()


@pytest.fixture
def speech(screen_reader):
    """Orca's speech log (see screen_reader.SpeechLog)."""
    return screen_reader.log


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    """A failed check keeps what the screen showed, and what Orca said, as it failed: before
    the fixtures end the program."""
    outcome = yield
    report = outcome.get_result()
    if not report.failed or report.when == "teardown":
        return
    out = item.config.getoption("out")
    name = "FAILED-" + file_name(item.name)
    try:
        screenshot(os.path.join(out, f"{name}.png"))
    except Exception as error:  # the screen may be what failed
        report.sections.append(("screenshot", f"no screenshot: {error}"))
    reader = item.funcargs.get("screen_reader") if hasattr(item, "funcargs") else None
    if reader is not None and os.path.exists(reader.log.path):
        shutil.copyfile(reader.log.path, os.path.join(out, f"{name}.speech.log"))
