"""Checks the window as a person meets it, from outside the process.

The program runs on an X server with a window manager under each locale (--locale chooses);
the checks type and click through the X server and read the window over the accessibility
bus. Each check starts the program afresh (the start_program fixture, conftest.py).

Run it on a virtual screen with a window manager and the accessibility bus
(scripts/desktop-test does).
"""

import datetime
import os
import subprocess
from dataclasses import dataclass

import pytest

from desktop import (character_rects, click, frame_rect, press, screen_rect, type_text,
                     wait_until, window_rect, xdotool)
from lunarconv_window import PICKER_NAME, START_DAY, DateFormat, Window

TITLE = "中西曆轉換"
APPLICATION_TITLE = "lunarconv"  # the box's title: the executable's name

# Tab from the picker reaches these, in order, and comes back to the picker.
TAB_ORDER = ["年", "月", "日", "轉西曆", "閏月", "轉農曆", PICKER_NAME]


@dataclass(frozen=True)
class Lunar:
    year: str
    month: str
    day: str
    leap: bool
    year_name: str
    month_name: str
    day_name: str
    animal: str

    @property
    def edits(self):
        return (self.year, self.month, self.day)

    @property
    def names(self):
        return (self.year_name, self.month_name, self.day_name, self.animal)


# From the year table of ROC years 90 and 91: 21 June 2001 is the first day of month 5 (not
# the leap month, which is the 4th), 10 September 2002 the fourth day of month 8.
LUNAR = {
    datetime.date(2002, 9, 10): Lunar("91", "8", "4", False, "壬午", "八月", "初四", "馬"),
    datetime.date(2001, 6, 21): Lunar("90", "5", "1", False, "辛巳", "五月", "初一", "蛇"),
}


@dataclass(frozen=True)
class Locale:
    lang: str
    start_text: str | None  # the picker's text at start, where the locale's format fixes it
    ok_button: str  # the error box's button, in the locale's language

    @property
    def short(self):
        return self.lang.split(".")[0]


LOCALES = [
    Locale("zh_TW.UTF-8", "2002/9/10", "確定"),
    Locale("en_US.UTF-8", "9/10/2002", "OK"),
    # C's short format is the program's choice: only a four-digit year and a numeric month.
    Locale("C.UTF-8", None, "OK"),
]

# Dates typed into the picker, each as the picker shows it or with every field full.
# 2001/6/21 has a one-digit month before a separator in both zh_TW and en_US;
# 1999/12/5 needs a four-digit year and has a one-digit day before en_US's separator.
TYPING_CASES = [
    ("as shown", datetime.date(2001, 6, 21), False),
    ("every field full", datetime.date(2001, 6, 21), True),
    ("as shown", datetime.date(1999, 12, 5), False),
]

# Whole dates typed over the picker's text after selecting in it as a person does: the keys
# (xdotool key names, or "triple click"), the separator typed between the fields (None: the
# locale's own, as shown) and the date. Each must set exactly that date.
REPLACING_CASES = [
    (("ctrl+a",), None, datetime.date(1999, 12, 31)),
    (("triple click",), "-", datetime.date(2000, 2, 29)),
    (("End", "shift+Home"), None, datetime.date(1912, 1, 1)),
    (("ctrl+a", "BackSpace"), "-", datetime.date(2011, 12, 31)),
    (("Home", "shift+End"), ".", datetime.date(2000, 2, 29)),
    (("End",), " ", datetime.date(2001, 11, 2)),
]
# The locales that the typing over a selection is checked under (the C locale's order is
# that of de_DE, which the window's own tests type in).
REPLACING_LOCALES = ("zh_TW.UTF-8", "en_US.UTF-8")

# Texts too long for any screen: one without a place to wrap, one of short words.
LONG_TEXTS = [
    ("30,000 digits", "9" * 30_000),
    ("30,000 characters of short words", "ab " * 10_000),
]


# The error box's button where Qt has no translation of its own for the locale (zh_HK) and
# where it has one in Simplified Chinese (zh_CN).
BOX_LOCALES = [
    Locale("zh_HK.UTF-8", None, "確定"),
    Locale("zh_CN.UTF-8", None, "确定"),
]

# The places of the result labels in the group box, as lunarconv_window reads them.
RESULT_LABELS = ("year name", "month name", "day name", "animal")

# Keys that type nothing, tapped as people tap them mid-date; xdotool's names.
NOTHING_KEYS = ("Shift_L", "Control_L", "Caps_Lock", "Num_Lock")


def pytest_generate_tests(metafunc):
    """Runs each check under the locales of LOCALES that --locale names (all without it), or
    under those of its `locales` marker; with `first_locale`, under the first of them only."""
    if "locale" not in metafunc.fixturenames:
        return
    chosen = metafunc.config.getoption("locale")
    marker = metafunc.definition.get_closest_marker("locales")
    table = marker.args[0] if marker else LOCALES
    locales = [each for each in table if not chosen or each.lang in chosen]
    if metafunc.definition.get_closest_marker("first_locale"):
        locales = locales[:1]
    metafunc.parametrize("locale", locales, ids=[each.short for each in locales])


@pytest.fixture
def program(start_program, locale):
    """The program started under the check's locale."""
    return start_program(locale.lang)


@pytest.fixture
def window(program):
    return Window(program)


def shown_as(date_format, day):
    """How the picker shows a day; without a numeric format, the ISO date (which it cannot show)."""
    return date_format.text(day) if date_format else day.isoformat()


def names_day(date_format, text, day):
    """Whether the picker's text names the day. While a field is being typed, Qt may still
    show it as typed (06 for 6), so the fields are compared as numbers."""
    return date_format is not None and date_format.parse(text) == day


def assert_picker_shows(window, date_format, day, what):
    """Waits for the picker to name the day, then checks that it does: "<what> <the day>"."""
    got = wait_until(window.picker_text, lambda text: names_day(date_format, text, day))
    assert names_day(date_format, got, day), \
        f"{what} {shown_as(date_format, day)}: picker shows {got!r}"


def clip(text, length=80):
    text = repr(text)
    return text if len(text) <= length else text[:length] + f"... ({len(text)} characters)"


def numeric_format(window, locale):
    """The picker's date format; the check fails when it is not numeric."""
    date_format = window.date_format(locale)
    assert date_format is not None, f"the picker shows {window.picker_text()!r}, not a numeric date"
    return date_format


# --- At start, and the Tab order ---------------------------------------------------------

def test_start_window_title_picker_focused_edits_empty(window, locale, shot):
    main = window.main()
    shown = window.picker_text()
    shot(f"{locale.short}-start")
    problems = []
    if main.name != TITLE:
        problems.append(f"title {main.name!r}")
    if window.focused() != PICKER_NAME:
        problems.append(f"focus on {window.focused()!r}, not the picker")
    if locale.start_text is not None and shown != locale.start_text:
        problems.append(f"picker shows {shown!r}, not {locale.start_text!r}")
    if DateFormat.learn(shown) is None:
        problems.append(f"picker shows {shown!r}: not a numeric date with a four-digit year")
    if window.edit_texts() != ("", "", ""):
        problems.append(f"edits hold {window.edit_texts()}")
    if window.leap_ticked():
        problems.append("閏月 is ticked")
    assert not problems, "; ".join(problems)


def test_empty_result_labels_announce_nothing(window):
    labels = window.result_labels()
    assert labels == ("", "", "", ""), f"their accessible names are {labels}"


@pytest.mark.parametrize("keys, order", [("Tab", TAB_ORDER),
                                         ("shift+Tab", TAB_ORDER[-2::-1] + [PICKER_NAME])],
                         ids=["Tab", "shift+Tab"])
def test_tab_walks_the_controls_in_order(window, keys, order):
    for step, expected in enumerate(order, 1):
        press(keys)
        got = wait_until(window.focused, lambda name, e=expected: name == e)
        assert got == expected, f"after {step} x {keys} the focus is on {got!r}, not {expected!r}"


# --- Typing into the picker --------------------------------------------------------------

@pytest.mark.parametrize("number, case, day, every_field_full",
                         [(number, *case) for number, case in enumerate(TYPING_CASES, 1)],
                         ids=[f"{day}-{case}" for case, day, _ in TYPING_CASES])
def test_typing_sets_the_picker_focus_stays_year_gets_nothing(window, locale, shot, number, case,
                                                              day, every_field_full):
    date_format = numeric_format(window, locale)
    typed = date_format.text(day, every_field_full)
    type_text(typed)

    def as_wanted(state):
        return (state is not None and names_day(date_format, state[0], day)
                and state[1:] == (PICKER_NAME, ""))

    got = wait_until(lambda: (window.picker_text(), window.focused(), window.edit_texts()[0]),
                     as_wanted)
    shot(f"{locale.short}-typed-{number}")
    assert as_wanted(got), (f"typing {typed!r}: picker shows {got[0]!r}, focus on {got[1]!r}, "
                            f"年 holds {got[2]!r}" if got else f"typing {typed!r}: nothing read")


def typed_with(date_format, day, separator):
    """The keys that type a day in the picker's order, with a separator of one's own."""
    if separator is None:
        return date_format.text(day)
    values = {"year": day.year, "month": day.month, "day": day.day}
    return separator.join(str(values[part[0]]) for part in date_format.parts
                          if not isinstance(part, str))


def triple_click_on_text(window):
    rects = character_rects(window.picker().accessible)
    middle = rects[len(rects) // 2]
    xdotool("mousemove", "--sync", *middle.centre)
    xdotool("click", "--repeat", 3, "--delay", 80, 1)


@pytest.mark.locales([each for each in LOCALES if each.lang in REPLACING_LOCALES])
def test_typing_over_a_selection(window, locale):
    """A whole date typed over whatever is selected sets that date, and leaving keeps it. The
    cases run in turn on one window, each from where the one before left the picker."""
    date_format = numeric_format(window, locale)
    for selecting, separator, day in REPLACING_CASES:
        for step in selecting:
            if step == "triple click":
                triple_click_on_text(window)
            else:
                press(step)
        typed = typed_with(date_format, day, separator)
        type_text(typed)
        assert_picker_shows(window, date_format, day, f"{', '.join(selecting)}, then {typed!r}, shows")
        press("Tab")
        focus = wait_until(window.focused, lambda name: name == "年")
        shown = window.picker_text()
        assert focus == "年" and names_day(date_format, shown, day), \
            (f"after Tab the picker still shows {date_format.text(day)}: focus on {focus!r}, "
             f"picker shows {shown!r}")
        press("shift+Tab")
        wait_until(window.focused, lambda name: name == PICKER_NAME)


@pytest.mark.locales([each for each in LOCALES if each.lang in REPLACING_LOCALES])
def test_ctrl_right_after_one_digit_in_the_last_field_selects_it_again(window, locale):
    """After one digit in the last field, Ctrl+Right (which stays there) selects that field
    again, so that what is typed next replaces it."""
    date_format = numeric_format(window, locale)
    now = date_format.parse(window.picker_text())
    last = [part[0] for part in date_format.parts if not isinstance(part, str)][-1]
    value = {"year": 1999, "month": 5, "day": 5}[last]
    rects = character_rects(window.picker().accessible)
    field = date_format.span(now, last)
    click((rects[field.start].x + rects[field.stop - 1].right) // 2, rects[field.start].centre[1])
    type_text("1")
    press("ctrl+Right")
    type_text(str(value))
    assert_picker_shows(window, date_format, now.replace(**{last: value}),
                        f"{last} 1, Ctrl+Right, {value} shows")


@pytest.mark.locales([each for each in LOCALES if each.lang in REPLACING_LOCALES])
@pytest.mark.parametrize("key", NOTHING_KEYS)
def test_a_key_that_types_nothing_between_digits_changes_nothing(window, locale, key):
    date_format = numeric_format(window, locale)
    day = datetime.date(2001, 6, 21)
    typed = date_format.text(day)
    press("ctrl+a")
    type_text(typed[:-1])
    press(key)
    try:
        type_text(typed[-1])
        assert_picker_shows(window, date_format, day, f"{typed[:-1]!r}, {key}, {typed[-1]!r} shows")
    finally:
        if key in ("Caps_Lock", "Num_Lock"):
            press(key)  # the X server's lock back as it was, for the checks after this one


@pytest.mark.locales([each for each in LOCALES if each.lang in REPLACING_LOCALES])
@pytest.mark.parametrize("text, day, note", [
    ("大正5年3月2日", datetime.date(1916, 3, 2), None),
    ("大正拾貳年玖月壹日", datetime.date(1923, 9, 1), None),  # the formal numerals of a register
    ("民國五十年三月五日生", datetime.date(1961, 3, 5), "已略過日期旁的「生」"),
], ids=["era", "formal numerals", "a word after it"])
def test_pasting_a_record_date_into_the_picker_sets_it(window, locale, clipboard, text, day, note):
    date_format = numeric_format(window, locale)
    clipboard.offer(text)
    press("ctrl+a", "ctrl+v")
    assert_picker_shows(window, date_format, day, f"pasting {text} into the picker shows")
    if note:
        shown = wait_until(lambda: window.main().find(lambda n: n.role == "label" and n.name == note),
                           lambda node: node is not None)
        assert shown is not None, f"pasting {text} names the words left aside under the results: {note}"


@pytest.mark.locales([each for each in LOCALES if each.lang in REPLACING_LOCALES])
def test_pasting_lunar_dates_into_year(window, locale, clipboard, shot):
    """A lunar date pasted into 年 fills 年, 月, 日 and 閏月; a text that gives no date changes
    nothing and says why under the results."""
    year_edit = window.control("text", "年")
    clipboard.offer("民國六十五年閏八月十二日")
    window.click_on(year_edit)
    press("ctrl+a", "ctrl+v")
    got = wait_until(lambda: (window.edit_texts(), window.leap_ticked()),
                     lambda state: state == (("65", "8", "12"), True))
    assert got == (("65", "8", "12"), True), \
        f"pasting 民國六十五年閏八月十二日 into 年 gives 65, 閏, 8, 12: 年/月/日 and 閏月: {got}"

    clipboard.offer("民國四十年辛卯八月十五日")  # a tombstone's date, its sexagenary year beside the year
    press("ctrl+a", "ctrl+v")
    got = wait_until(lambda: (window.edit_texts(), window.leap_ticked()),
                     lambda state: state == (("40", "8", "15"), False))
    assert got == (("40", "8", "15"), False), \
        f"pasting 民國四十年辛卯八月十五日 into 年 gives 40, 8, 15: 年/月/日 and 閏月: {got}"

    refusal = "丙辰年可以是民國5年或民國65年：請寫明民國年"
    clipboard.offer("丙辰年八月十二日")
    press("ctrl+a", "ctrl+v")
    shown = wait_until(lambda: window.main().find(lambda n: n.role == "label" and n.name == refusal),
                       lambda node: node is not None)
    edits = window.edit_texts()
    shot(f"{locale.short}-record-paste")
    assert shown is not None and edits == ("40", "8", "15"), \
        (f"pasting 丙辰年八月十二日 says why under the results and changes nothing: "
         f"note shown: {shown is not None}, 年/月/日: {edits}")


# --- The buttons by keyboard, a click then typing ----------------------------------------

def test_enter_on_the_focused_to_lunar_gives_the_lunar_date(window, locale, shot):
    start = LUNAR[START_DAY]
    press("shift+Tab")
    focus = wait_until(window.focused, lambda name: name == "轉農曆")
    press("Return")
    wanted = (start.edits, start.names, start.leap)
    got = wait_until(window.results, lambda results: results == wanted)
    assert got == wanted, (f"Enter on 轉農曆 gives {'/'.join(start.edits)} {' '.join(start.names)}: "
                           f"focus was on {focus!r}; edits, labels, 閏月: {got}")
    shot(f"{locale.short}-to-lunar")
    # Filled result labels announce their text.
    assert window.result_labels() == start.names, f"names {window.result_labels()}"


def test_lunar_date_by_keyboard_then_the_buttons_by_space(window, locale):
    """90 / 5 / 1 typed into the edits (Tab selects an edit's text), Enter in the last presses
    no button; Space on the focused 轉西曆 moves the picker, Space on 轉農曆 gives the names."""
    date_format = window.date_format(locale)
    start_text = window.picker_text()
    june = LUNAR[datetime.date(2001, 6, 21)]
    for step in ("Tab", "90", "Tab", "5", "Tab", "1", "Return", "Tab"):
        if step.isdigit():
            type_text(step)
        else:
            press(step)
    # The last Tab goes through after Enter: once the focus reaches 轉西曆, Enter is done.
    focus = wait_until(window.focused, lambda name: name == "轉西曆")
    state = (window.picker_text(), window.edit_texts())
    assert focus == "轉西曆" and state == (start_text, june.edits), \
        f"Enter in the 日 edit presses no button: focus on {focus!r}; picker, edits: {state}"

    press("space")
    assert_picker_shows(window, date_format, datetime.date(2001, 6, 21),
                        "Space on the focused 轉西曆 moves the picker to")

    press("Tab", "Tab")
    focus = wait_until(window.focused, lambda name: name == "轉農曆")
    press("space")
    got = wait_until(window.result_labels, lambda names: names == june.names)
    assert got == june.names, (f"Space on the focused 轉農曆 gives {' '.join(june.names)}: "
                               f"focus was on {focus!r}; labels {got}")


def test_a_click_on_the_day_field_then_25_sets_the_day(window, locale):
    date_format = numeric_format(window, locale)
    rects = character_rects(window.picker().accessible)
    day = date_format.span(START_DAY, "day")
    x = (rects[day.start].x + rects[day.stop - 1].right) // 2
    click(x, rects[day.start].centre[1])
    type_text("25")
    assert_picker_shows(window, date_format, datetime.date(2002, 9, 25),
                        "a click on the day field, then 25, shows")


# --- The month calendar and the wheel ----------------------------------------------------

def test_alt_down_opens_the_calendar_escape_closes_it(program, window, locale, shot):
    start_text = window.picker_text()
    press("alt+Down")
    opened = wait_until(program.popups, bool)
    assert opened, f"Alt+Down opens no calendar window; the picker shows {window.picker_text()!r}"
    shot(f"{locale.short}-calendar")
    press("Escape")
    still_open = wait_until(lambda: bool(program.popups()), lambda is_open: is_open is False)
    shown = window.picker_text()
    assert still_open is False and shown == start_text, \
        f"Escape closes the calendar, date unchanged: calendar still open {still_open}, picker {shown!r}"


def test_f4_opens_the_calendar_enter_takes_the_day(program, window, locale):
    date_format = window.date_format(locale)
    press("F4")
    opened = wait_until(program.popups, bool)
    assert opened, f"F4 opens no calendar window; the picker shows {window.picker_text()!r}"
    # The calendar opens on 10 September; Right and Enter take the 11th.
    wanted = datetime.date(2002, 9, 11)
    press("Right", "Return")

    def taken(state):
        return state is not None and not state[0] and names_day(date_format, state[1], wanted)

    got = wait_until(lambda: (bool(program.popups()), window.picker_text()), taken)
    assert taken(got), (f"Enter in the calendar takes the day ({shown_as(date_format, wanted)}): "
                        f"calendar open, picker: {got}")


def test_the_wheel_over_the_unfocused_picker_leaves_its_date(window):
    now_shown = window.picker_text()
    window.click_on(window.control("text", "年"))
    wait_until(window.focused, lambda name: name == "年")
    picker = window.picker()
    xdotool("mousemove", "--sync", *picker.rect.centre)
    xdotool("click", "--repeat", 3, "--delay", 60, 4)
    # A click after the wheel: once the focus is in the 月 edit, the wheel has been handled.
    window.click_on(window.control("text", "月"))
    wait_until(window.focused, lambda name: name == "月")
    shown = window.picker_text()
    assert shown == now_shown, f"picker went from {now_shown!r} to {shown!r}"


# --- The error box -----------------------------------------------------------------------

def read_box(program):
    box = program.dialog()
    if box is None:
        return None
    message = next((n.name for n in box.walk() if n.role == "label" and n.name), None)
    buttons = [n for n in box.walk() if n.role == "push button"]
    return box, message, buttons


def press_to_gregorian_and_read_box(program, window, timeout):
    window.click_on(window.control("push button", "轉西曆"))
    return wait_until(lambda: read_box(program), bool, timeout=timeout)


def close_box_with_enter(program):
    press("Return")
    return wait_until(lambda: program.dialog() is None and not program.popups(), bool, timeout=5)


def test_error_box_for_abc_then_enter_closes_it(program, window, locale, shot):
    screen = screen_rect()
    window.click_on(window.control("text", "年"))
    type_text("abc")
    wait_until(lambda: window.edit_texts()[0], lambda text: text == "abc")
    found = press_to_gregorian_and_read_box(program, window, 5)
    assert found, "no error box appeared for 'abc'"
    shot(f"{locale.short}-error-box")
    box, message, buttons = found
    wanted = (APPLICATION_TITLE, "'abc' is not a valid integer value.", [locale.ok_button])
    got = (box.name, message, [b.name for b in buttons])
    assert got == wanted and screen.contains(box.rect), \
        (f"error box: title {APPLICATION_TITLE}, \"{wanted[1]}\", button {locale.ok_button}, "
         f"on the screen: {got}, box at {box.rect}")
    assert close_box_with_enter(program), "Enter does not close the error box"


@pytest.mark.parametrize("number, case, text",
                         [(number, *case) for number, case in enumerate(LONG_TEXTS, 1)],
                         ids=[case for case, _ in LONG_TEXTS])
def test_error_box_for_a_long_text_fits_the_screen(program, window, locale, clipboard, shot,
                                                   number, case, text):
    """The box, its text and its button lie on the screen; then Enter closes it."""
    screen = screen_rect()
    clipboard.offer(text)
    window.click_on(window.control("text", "年"))
    press("ctrl+a", "ctrl+v")
    pasted = wait_until(lambda: len(window.edit_texts()[0]), lambda n: n == len(text), timeout=5)
    found = press_to_gregorian_and_read_box(program, window, 15)
    assert found, f"no box appeared (the edit took {pasted} characters)"
    box, message, buttons = found
    frames = [frame_rect(window_id) for window_id in program.popups()]
    problems = [f"box at {box.rect}"] if not screen.contains(box.rect) else []
    problems += [f"framed box at {f}" for f in frames if not screen.contains(f)]
    problems += [f"button {b.name!r} at {b.rect}" for b in buttons
                 if not (screen.contains(b.rect) and box.rect.contains(b.rect))]
    # A label wider or taller than its box is cut off where the box ends.
    problems += [f"text {clip(n.name, 30)} at {n.rect}" for n in box.walk()
                 if n.role == "label" and n.name and not box.rect.contains(n.rect)]
    if not buttons:
        problems.append("no button")
    shot(f"{locale.short}-long-error-box-{number}")
    assert not problems, (f"the error box for {case} fits the {screen.width}x{screen.height} "
                          "screen, text within it, button visible: " + "; ".join(problems))
    assert close_box_with_enter(program), f"Enter does not close the box for {case}"


def test_pasting_91_and_a_line_end_into_year_keeps_91(window, clipboard):
    clipboard.offer("91\n")
    window.click_on(window.control("text", "年"))
    press("ctrl+a", "ctrl+v")
    got = wait_until(lambda: window.edit_texts()[0], lambda text: text == "91")
    assert got == "91", f"年 holds {clip(got)}"


@pytest.mark.first_locale
def test_the_window_starts_at_261_107(program):
    frame = frame_rect(program.window)
    assert (frame.x, frame.y) == (261, 107), f"its frame is at {frame}"


@pytest.mark.first_locale
def test_at_scale_factor_2_the_window_lies_on_the_screen(start_program, locale, shot):
    screen = screen_rect()
    program = start_program(locale.lang, {"QT_SCALE_FACTOR": "2"})
    frame = frame_rect(program.window)
    shot(f"{locale.short}-scale-2")
    assert screen.contains(frame), \
        f"its frame at {frame} is not on the {screen.width}x{screen.height} screen"


# --- The window as a desktop program: copyable results, its role, its keys, its box ------

def clipboard_text():
    out = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True)
    return out.stdout.decode("utf-8", "replace") if out.returncode == 0 else None


def label_named(window, name):
    node = window.main().find(lambda n: n.role == "label" and n.name == name)
    if node is None:
        raise LookupError(f"no label shows {name!r}")
    return node


def drag_over(rect):
    """Selects a label's text as a person does: presses left of it, drags past its end."""
    y = rect.centre[1]
    xdotool("mousemove", "--sync", rect.x, y, "mousedown", 1)
    xdotool("mousemove", "--sync", rect.centre[0], y)
    xdotool("mousemove", "--sync", rect.right + 2, y, "mouseup", 1)


def show_lunar_date(window):
    """Presses 轉農曆 and waits for the result labels; gives their names."""
    window.click_on(window.control("push button", "轉農曆"))
    start = LUNAR[START_DAY]
    wait_until(window.result_labels, lambda names: names == start.names)
    return start.names


def test_the_top_level_is_a_frame_named_after_the_program(window):
    main = window.main()
    assert (main.role, main.name) == ("frame", TITLE), f"role {main.role!r}, name {main.name!r}"


def test_the_picker_edits_buttons_and_leap_box_keep_their_names(window):
    main = window.main()
    missing = [(role, name) for role, name in
               [("text", "年"), ("text", "月"), ("text", "日"), ("push button", "轉農曆"),
                ("push button", "轉西曆"), ("check box", "閏月")]
               if main.find(lambda n, r=role, m=name: n.role == r and n.name == m) is None]
    assert not missing and window.picker() is not None, f"missing {missing}"


@pytest.mark.parametrize("what", RESULT_LABELS)
def test_a_result_label_selected_with_the_mouse_ctrl_c_copies_it(window, clipboard, what):
    name = show_lunar_date(window)[RESULT_LABELS.index(what)]
    clipboard.offer("-")
    drag_over(label_named(window, name).rect)
    press("ctrl+c")
    got = wait_until(clipboard_text, lambda text: text == name)
    assert got == name, f"the {what} {name} selected, Ctrl+C: the clipboard holds {got!r}"


def test_the_result_labels_stay_out_of_the_tab_order(window):
    """Even after a drag over each has focused it."""
    for name in show_lunar_date(window):
        drag_over(label_named(window, name).rect)
    window.click_on(window.picker())
    wait_until(window.focused, lambda focused: focused == PICKER_NAME)
    walked = []
    for _ in TAB_ORDER:
        press("Tab")
        walked.append(wait_until(window.focused, lambda focused, n=len(walked):
                                 focused == TAB_ORDER[n]))
    assert walked == TAB_ORDER, f"Tab walks {walked}"


def test_the_context_menus_copy_on_the_year_name_copies_it(program, window, locale, clipboard,
                                                           shot):
    """The context menu's Copy: the first of its two items, right under the pointer's place."""
    name = show_lunar_date(window)[0]
    clipboard.offer("-")
    menus = open_result_menu(program, window, name)
    if menus:
        shot(f"{locale.short}-copy-menu")
        click(*menu_item_centre(menus[0], 0, 2))
    got = wait_until(clipboard_text, lambda text: text == name)
    assert got == name, f"menu windows {menus}; the clipboard holds {got!r}"


# The whole result of 轉農曆 on the start day, as Ctrl+Shift+C copies it.
WHOLE_RESULT = "西曆 2002年9月10日 星期二，農曆 民國91年 八月 初四，壬午年，生肖 馬，辛巳日"


@pytest.mark.first_locale
@pytest.mark.parametrize("way", ["menu", "key"])
def test_the_whole_result_is_copied_as_one_line(program, window, clipboard, way):
    """複製全部結果, the second item of a result's context menu, and Ctrl+Shift+C copy the whole
    result in one line."""
    name = show_lunar_date(window)[0]
    clipboard.offer("-")
    menus = []
    if way == "menu":
        menus = open_result_menu(program, window, name)
        if menus:
            click(*menu_item_centre(menus[0], 1, 2))
    else:
        press("ctrl+shift+c")
    got = wait_until(clipboard_text, lambda text: text == WHOLE_RESULT)
    assert got == WHOLE_RESULT, f"{way}: menu windows {menus}; the clipboard holds {got!r}"


def open_result_menu(program, window, name):
    """Opens the context menu of the result label showing `name`; gives the popup windows."""
    label = label_named(window, name)
    xdotool("mousemove", "--sync", *label.rect.centre, "click", 3)
    return wait_until(program.popups, bool)


def menu_item_centre(menu, index, count):
    """The middle of item `index` of a menu of `count` items of one height."""
    rect = window_rect(menu)
    return rect.x + rect.width // 2, rect.y + rect.height * (2 * index + 1) // (2 * count)


def test_escape_leaves_the_window_open(program, window):
    press("Escape")
    window.click_on(window.control("push button", "轉西曆"))
    press("Escape")
    # A click after the keys: once the focus is in 年, Escape has been handled.
    window.click_on(window.control("text", "年"))
    wait_until(window.focused, lambda name: name == "年")
    alive = program.process.poll() is None and window.main() is not None
    assert alive, f"the program ended with status {program.process.poll()}"


@pytest.mark.parametrize("keys", ["ctrl+q", "ctrl+w"])
def test_the_key_ends_the_program_with_status_0(program, window, keys):
    window.click_on(window.control("text", "年"))  # from an edit, which has keys of its own
    press(keys)
    try:
        status = program.process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        status = None
    assert status == 0, "the program is still running" if status is None else f"status {status}"


def show_error_box(program, window, year_text):
    """Types a year that is no integer, presses 轉西曆 and reads the box (see read_box)."""
    window.click_on(window.control("text", "年"))
    press("ctrl+a")
    type_text(year_text)
    wait_until(lambda: window.edit_texts()[0], lambda text: text == year_text)
    return press_to_gregorian_and_read_box(program, window, 5)


@pytest.mark.locales(LOCALES + BOX_LOCALES)
def test_the_error_box_reads_in_the_locale_in_a_proportional_face(program, window, locale, shot):
    """The box's button in the locale's language; its Latin letters not all of one width, so
    that a message of narrow letters is narrower than one of as many wide letters (in a face
    of letters of one width the two are as wide; the box has a least width, so the narrow
    one may be widened to it)."""
    widths = {}
    for letters in ("i" * 20, "W" * 20):
        found = show_error_box(program, window, letters)
        assert found, f"no error box for {letters[:3]}..."
        box, message, buttons = found
        if letters[0] == "i":
            shot(f"{locale.short}-box-language")
            wanted = ([locale.ok_button], f"'{letters}' is not a valid integer value.")
            got = ([b.name for b in buttons], message)
            assert got == wanted, f"the button should read {locale.ok_button}: buttons and message {got}"
        label = box.find(lambda n: n.role == "label" and n.name == message)
        widths[letters[0]] = label.rect.width if label else 0
        press("Return")
        wait_until(lambda: program.dialog() is None, bool, timeout=5)
    assert widths["W"] > widths["i"] + 40, \
        f"message of 20 i {widths['i']} px wide, of 20 W {widths['W']} px"


@pytest.mark.first_locale
def test_started_as_lunarconv_bin_the_box_title_is_lunarconv(start_program, program_path,
                                                             locale, out):
    """The box's title comes from the executable's name: LunarConv.bin gives Lunarconv."""
    link = os.path.join(out, "LunarConv.bin")
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(program_path, link)
    program = start_program(locale.lang, path=link)
    found = show_error_box(program, Window(program), "abc")
    title = found[0].name if found else None
    assert title == "Lunarconv", f"title {title!r}"
