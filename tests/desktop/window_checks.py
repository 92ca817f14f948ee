#!/usr/bin/python3
"""Checks the window as a person meets it, from outside the process.

The program runs on an X server with a window manager under each locale in turn; the
checks type and click through the X server and read the window over the accessibility bus.
Prints one line per check and a closing line "N passed, N failed"; exits 1 on any failure.

Run it inside tests/desktop/desktop-session (scripts/desktop-test does both).
"""

import argparse
import datetime
import os
import sys
import traceback
from dataclasses import dataclass

import subprocess
import time

from desktop import (Clipboard, Program, Tally, character_rects, click, frame_rect, press,
                     screen_rect, screenshot, type_text, wait_until, window_rect, xdotool)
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


class Run(Tally):
    """Starts the program and records what the checks find."""

    def __init__(self, program_path, shots):
        super().__init__()
        self.program_path = program_path
        self.shots = shots
        self.clipboard = Clipboard()
        os.makedirs(shots, exist_ok=True)

    def start(self, locale, extra_env=None, tag="program"):
        log = os.path.join(self.shots, f"{locale.short}-{tag}.log")
        return Program(self.program_path, locale.lang, extra_env, log)

    def shot(self, locale, name):
        screenshot(os.path.join(self.shots, f"{locale.short}-{name}.png"))


def shown_as(date_format, day):
    """How the picker shows a day; without a numeric format, the ISO date (which it cannot show)."""
    return date_format.text(day) if date_format else day.isoformat()


def names_day(date_format, text, day):
    """Whether the picker's text names the day. While a field is being typed, Qt may still
    show it as typed (06 for 6), so the fields are compared as numbers."""
    return date_format is not None and date_format.parse(text) == day


def check_picker_shows(run, window, date_format, day, what):
    """Waits for the picker to name the day, then checks that it does: "<what> <the day>"."""
    got = wait_until(window.picker_text, lambda text: names_day(date_format, text, day))
    run.check(f"{what} {shown_as(date_format, day)}", names_day(date_format, got, day),
              f"picker shows {got!r}")


def clip(text, length=80):
    text = repr(text)
    return text if len(text) <= length else text[:length] + f"... ({len(text)} characters)"


# --- The checks, each group on a freshly started program --------------------------------

def check_start_and_tab_order(run, locale):
    with run.start(locale) as program:
        window = Window(program)
        main = window.main()
        shown = window.picker_text()
        run.shot(locale, "start")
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
        run.check(f"{locale.short} start: window {TITLE}, picker focused on {shown}, edits empty",
                  not problems, "; ".join(problems))

        labels = window.result_labels()
        run.check(f"{locale.short} empty result labels announce nothing",
                  labels == ("", "", "", ""), f"their accessible names are {labels}")

        back_order = TAB_ORDER[-2::-1] + [PICKER_NAME]
        for keys, order in (("Tab", TAB_ORDER), ("shift+Tab", back_order)):
            problem = None
            for step, expected in enumerate(order, 1):
                press(keys)
                got = wait_until(window.focused, lambda name, e=expected: name == e)
                if got != expected:
                    problem = f"after {step} x {keys} the focus is on {got!r}, not {expected!r}"
                    break
            run.check(f"{locale.short} {keys} walks " + " → ".join(order), problem is None,
                      problem)


def numeric_format(run, window, locale, check_name):
    """The picker's date format, or None after failing the check when it is not numeric."""
    date_format = window.date_format(locale)
    if date_format is None:
        run.check(f"{locale.short} {check_name}", False,
                  f"the picker shows {window.picker_text()!r}, not a numeric date")
    return date_format


def check_typing(run, locale, number, case, day, every_field_full):
    with run.start(locale) as program:
        window = Window(program)
        date_format = numeric_format(run, window, locale, f"typing {day} {case}")
        if date_format is None:
            return
        typed, expected = date_format.text(day, every_field_full), date_format.text(day)
        type_text(typed)

        def as_wanted(state):
            return (state is not None and names_day(date_format, state[0], day)
                    and state[1:] == (PICKER_NAME, ""))

        got = wait_until(lambda: (window.picker_text(), window.focused(), window.edit_texts()[0]),
                         as_wanted)
        run.shot(locale, f"typed-{number}")
        detail = "" if got is None else (f"picker shows {got[0]!r}, focus on {got[1]!r}, "
                                         f"年 holds {got[2]!r}")
        run.check(f"{locale.short} typing {typed!r} sets the picker to {expected!r}, "
                  "focus stays, 年 gets nothing", as_wanted(got), detail)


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


def check_typing_over_a_selection(run, locale):
    """A whole date typed over whatever is selected sets that date, and leaving keeps it; after
    one digit in the last field, Ctrl+Right selects that field again, so that what is typed
    next replaces it."""
    if locale.lang not in REPLACING_LOCALES:
        return
    with run.start(locale) as program:
        window = Window(program)
        date_format = numeric_format(run, window, locale, "typing over a selection")
        if date_format is None:
            return
        for selecting, separator, day in REPLACING_CASES:
            for step in selecting:
                if step == "triple click":
                    triple_click_on_text(window)
                else:
                    press(step)
            typed = typed_with(date_format, day, separator)
            type_text(typed)
            check_picker_shows(run, window, date_format, day,
                               f"{locale.short} {', '.join(selecting)}, then {typed!r}, shows")
            press("Tab")
            focus = wait_until(window.focused, lambda name: name == "年")
            shown = window.picker_text()
            run.check(f"{locale.short} after Tab the picker still shows {date_format.text(day)}",
                      focus == "年" and names_day(date_format, shown, day),
                      f"focus on {focus!r}, picker shows {shown!r}")
            press("shift+Tab")
            wait_until(window.focused, lambda name: name == PICKER_NAME)

        # One digit into the last field, Ctrl+Right (which stays there), then a new value.
        now = date_format.parse(window.picker_text())
        last = [part[0] for part in date_format.parts if not isinstance(part, str)][-1]
        value = {"year": 1999, "month": 5, "day": 5}[last]
        rects = character_rects(window.picker().accessible)
        field = date_format.span(now, last)
        click((rects[field.start].x + rects[field.stop - 1].right) // 2,
              rects[field.start].centre[1])
        type_text("1")
        press("ctrl+Right")
        type_text(str(value))
        check_picker_shows(run, window, date_format, now.replace(**{last: value}),
                           f"{locale.short} {last} 1, Ctrl+Right, {value} shows")


# Keys that type nothing, tapped as people tap them mid-date; xdotool's names.
NOTHING_KEYS = ("Shift_L", "Control_L", "Caps_Lock", "Num_Lock")


def check_records_and_keys_that_type_nothing(run, locale):
    """A lone modifier or lock key between digits changes nothing; a date as a record writes it
    pasted into the picker sets it; a lunar date pasted into 年 fills 年, 月, 日 and 閏月; a text
    that gives no date changes nothing and says why under the results."""
    if locale.lang not in REPLACING_LOCALES:
        return
    with run.start(locale) as program:
        window = Window(program)
        date_format = numeric_format(run, window, locale, "keys that type nothing")
        if date_format is None:
            return
        day = datetime.date(2001, 6, 21)
        typed = date_format.text(day)
        for key in NOTHING_KEYS:
            press("ctrl+a")
            type_text(typed[:-1])
            press(key)
            type_text(typed[-1])
            check_picker_shows(run, window, date_format, day, f"{locale.short} {typed[:-1]!r}, {key}, "
                               f"{typed[-1]!r} shows")
            if key in ("Caps_Lock", "Num_Lock"):
                press(key)  # back as it was
            press("ctrl+a")
            type_text(date_format.text(START_DAY))
            wait_until(window.picker_text, lambda text: names_day(date_format, text, START_DAY))

        run.clipboard.offer("大正5年3月2日")
        press("ctrl+a", "ctrl+v")
        check_picker_shows(run, window, date_format, datetime.date(1916, 3, 2),
                           f"{locale.short} pasting 大正5年3月2日 into the picker shows")

        year_edit = window.main().find(lambda n: n.role == "text" and n.name == "年")
        run.clipboard.offer("民國六十五年閏八月十二日")
        window.click_on(year_edit)
        press("ctrl+a", "ctrl+v")
        got = wait_until(lambda: (window.edit_texts(), window.leap_ticked()),
                         lambda state: state == (("65", "8", "12"), True))
        run.check(f"{locale.short} pasting 民國六十五年閏八月十二日 into 年 gives 65, 閏, 8, 12",
                  got == (("65", "8", "12"), True), f"年/月/日 and 閏月: {got}")

        refusal = "丙辰年可以是民國5年或民國65年：請寫明民國年"
        run.clipboard.offer("丙辰年八月十二日")
        press("ctrl+a", "ctrl+v")
        shown = wait_until(lambda: window.main().find(lambda n: n.role == "label" and n.name == refusal),
                           lambda node: node is not None)
        edits = window.edit_texts()
        run.check(f"{locale.short} pasting 丙辰年八月十二日 says why under the results and changes nothing",
                  shown is not None and edits == ("65", "8", "12"), f"note shown: {shown is not None}, "
                  f"年/月/日: {edits}")
        run.shot(locale, "record-paste")


def check_buttons_by_keyboard(run, locale):
    with run.start(locale) as program:
        window = Window(program)
        date_format = window.date_format(locale)
        start_text = window.picker_text()
        start = LUNAR[START_DAY]
        press("shift+Tab")
        focus = wait_until(window.focused, lambda name: name == "轉農曆")
        press("Return")
        wanted = (start.edits, start.names, start.leap)
        got = wait_until(window.results, lambda results: results == wanted)
        run.check(f"{locale.short} Enter on the focused 轉農曆 gives {'/'.join(start.edits)} "
                  f"{' '.join(start.names)}", got == wanted,
                  f"focus was on {focus!r}; edits, labels, 閏月: {got}")
        run.shot(locale, "to-lunar")
        run.check(f"{locale.short} filled result labels announce their text",
                  window.result_labels() == start.names, f"names {window.result_labels()}")

        # Type 90 / 5 / 1 into the edits (Tab selects an edit's text), press Enter in the last.
        june = LUNAR[datetime.date(2001, 6, 21)]
        for step in ("Tab", "Tab", "90", "Tab", "5", "Tab", "1", "Return", "Tab"):
            if step.isdigit():
                type_text(step)
            else:
                press(step)
        # The last Tab goes through after Enter: once the focus reaches 轉西曆, Enter is done.
        focus = wait_until(window.focused, lambda name: name == "轉西曆")
        state = (window.picker_text(), window.edit_texts())
        run.check(f"{locale.short} Enter in the 日 edit presses no button",
                  focus == "轉西曆" and state == (start_text, june.edits),
                  f"focus on {focus!r}; picker, edits: {state}")

        press("space")
        check_picker_shows(run, window, date_format, datetime.date(2001, 6, 21),
                           f"{locale.short} Space on the focused 轉西曆 moves the picker to")

        press("Tab", "Tab")
        focus = wait_until(window.focused, lambda name: name == "轉農曆")
        press("space")
        got = wait_until(window.result_labels, lambda names: names == june.names)
        run.check(f"{locale.short} Space on the focused 轉農曆 gives {' '.join(june.names)}",
                  got == june.names, f"focus was on {focus!r}; labels {got}")


def check_click_then_type(run, locale):
    with run.start(locale) as program:
        window = Window(program)
        date_format = numeric_format(run, window, locale, "a click on the day field, then 25, sets the day")
        if date_format is None:
            return
        picker = window.picker()
        rects = character_rects(picker.accessible)
        day = date_format.span(START_DAY, "day")
        x = (rects[day.start].x + rects[day.stop - 1].right) // 2
        click(x, rects[day.start].centre[1])
        type_text("25")
        check_picker_shows(run, window, date_format, datetime.date(2002, 9, 25),
                           f"{locale.short} a click on the day field, then 25, shows")


def check_calendar_and_wheel(run, locale):
    with run.start(locale) as program:
        window = Window(program)
        start_text = window.picker_text()
        date_format = window.date_format(locale)

        def popup_open():
            return bool(program.popups())

        press("alt+Down")
        opened = wait_until(popup_open, bool)
        run.check(f"{locale.short} Alt+Down opens the month calendar", opened,
                  f"no calendar window; the picker shows {window.picker_text()!r}")
        escape_check = f"{locale.short} Escape closes the calendar, date unchanged"
        if opened:
            run.shot(locale, "calendar")
            press("Escape")
            still_open = wait_until(popup_open, lambda is_open: is_open is False)
            shown = window.picker_text()
            run.check(escape_check, still_open is False and shown == start_text,
                      f"calendar still open {still_open}, picker {shown!r}")
        else:
            run.check(escape_check, False, "the calendar did not open")

        press("F4")
        opened = wait_until(popup_open, bool)
        run.check(f"{locale.short} F4 opens the month calendar", opened,
                  f"no calendar window; the picker shows {window.picker_text()!r}")
        # The calendar opens on 10 September; Right and Enter take the 11th.
        wanted = datetime.date(2002, 9, 11)
        enter_check = (f"{locale.short} Enter in the calendar takes the day "
                       f"({shown_as(date_format, wanted)})")
        if opened:
            press("Right", "Return")

            def taken(state):
                return (state is not None and not state[0]
                        and names_day(date_format, state[1], wanted))

            got = wait_until(lambda: (popup_open(), window.picker_text()), taken)
            run.check(enter_check, taken(got), f"calendar open, picker: {got}")
        else:
            run.check(enter_check, False, "the calendar did not open")

        # The wheel over the picker while the 年 edit has the focus.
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
        run.check(f"{locale.short} the wheel over the unfocused picker leaves its date",
                  shown == now_shown, f"picker went from {now_shown!r} to {shown!r}")


def read_box(program):
    box = program.dialog()
    if box is None:
        return None
    message = next((n.name for n in box.walk() if n.role == "label" and n.name), None)
    buttons = [n for n in box.walk() if n.role == "push button"]
    return box, message, buttons


def check_error_boxes(run, locale):
    with run.start(locale) as program:
        window = Window(program)
        screen = screen_rect()
        year_edit = window.control("text", "年")
        to_gregorian = window.control("push button", "轉西曆")

        def press_to_gregorian_and_read_box(timeout):
            window.click_on(to_gregorian)
            return wait_until(lambda: read_box(program), bool, timeout=timeout)

        def close_box_with_enter():
            press("Return")
            return wait_until(lambda: program.dialog() is None and not program.popups(), bool,
                              timeout=5)

        window.click_on(year_edit)
        type_text("abc")
        wait_until(lambda: window.edit_texts()[0], lambda text: text == "abc")
        found = press_to_gregorian_and_read_box(5)
        if not found:
            run.check(f"{locale.short} error box for 'abc'", False, "no box appeared")
            return
        run.shot(locale, "error-box")
        box, message, buttons = found
        wanted = (APPLICATION_TITLE, "'abc' is not a valid integer value.", [locale.ok_button])
        got = (box.name, message, [b.name for b in buttons])
        run.check(f"{locale.short} error box: title {APPLICATION_TITLE}, "
                  f"\"{wanted[1]}\", button {locale.ok_button}, on the screen",
                  got == wanted and screen.contains(box.rect), f"{got}, box at {box.rect}")
        run.check(f"{locale.short} Enter closes the error box", close_box_with_enter())

        for number, (case, text) in enumerate(LONG_TEXTS, 1):
            run.clipboard.offer(text)
            window.click_on(year_edit)
            press("ctrl+a", "ctrl+v")
            pasted = wait_until(lambda: len(window.edit_texts()[0]), lambda n: n == len(text),
                                timeout=5)
            found = press_to_gregorian_and_read_box(15)
            if not found:
                run.check(f"{locale.short} error box for {case} fits the screen", False,
                          f"no box appeared (the edit took {pasted} characters)")
                continue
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
            run.shot(locale, f"long-error-box-{number}")
            run.check(f"{locale.short} error box for {case} fits the {screen.width}x"
                      f"{screen.height} screen, text within it, button visible", not problems,
                      "; ".join(problems))
            if not close_box_with_enter():
                run.check(f"{locale.short} Enter closes the box for {case}", False)
                return

        run.clipboard.offer("91\n")
        window.click_on(year_edit)
        press("ctrl+a", "ctrl+v")
        got = wait_until(lambda: window.edit_texts()[0], lambda text: text == "91")
        run.check(f"{locale.short} pasting \"91\\n\" into 年 keeps 91", got == "91",
                  f"年 holds {clip(got)}")


def check_screen_place(run, locale):
    screen = screen_rect()
    with run.start(locale) as program:
        frame = frame_rect(program.window)
        run.check(f"{locale.short} the window starts at 261, 107",
                  (frame.x, frame.y) == (261, 107), f"its frame is at {frame}")
    with run.start(locale, {"QT_SCALE_FACTOR": "2"}, tag="scale-2") as program:
        frame = frame_rect(program.window)
        run.shot(locale, "scale-2")
        run.check(f"{locale.short} at scale factor 2 the window lies on the {screen.width}x"
                  f"{screen.height} screen", screen.contains(frame), f"its frame is at {frame}")


# --- The window as a desktop program: copyable results, its role, its keys, its box ------

# The error box's button where Qt has no translation of its own for the locale (zh_HK) and
# where it has one in Simplified Chinese (zh_CN).
BOX_LOCALES = [
    Locale("zh_HK.UTF-8", None, "確定"),
    Locale("zh_CN.UTF-8", None, "确定"),
]

# The places of the result labels in the group box, as lunarconv_window reads them.
RESULT_LABELS = ("year name", "month name", "day name", "animal")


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


def check_window_role_and_copy(run, locale):
    with run.start(locale) as program:
        window = Window(program)
        main = window.main()
        run.check(f"{locale.short} the top level is a frame named {TITLE}",
                  (main.role, main.name) == ("frame", TITLE), f"role {main.role!r}, name {main.name!r}")
        named = [(role, name) for role, name in
                 [("text", "年"), ("text", "月"), ("text", "日"), ("push button", "轉農曆"),
                  ("push button", "轉西曆"), ("check box", "閏月")]
                 if main.find(lambda n, r=role, m=name: n.role == r and n.name == m) is None]
        run.check(f"{locale.short} the picker, edits, buttons and 閏月 keep their names",
                  not named and window.picker() is not None, f"missing {named}")

        window.click_on(window.control("push button", "轉農曆"))
        start = LUNAR[START_DAY]
        wait_until(window.result_labels, lambda names: names == start.names)
        for what, name in zip(RESULT_LABELS, start.names):
            run.clipboard.offer("-")
            drag_over(label_named(window, name).rect)
            press("ctrl+c")
            got = wait_until(clipboard_text, lambda text, n=name: text == n)
            run.check(f"{locale.short} the {what} {name} selected with the mouse, Ctrl+C copies it",
                      got == name, f"the clipboard holds {got!r}")

        # The context menu's Copy: the menu's only item, right under the pointer's place.
        name = start.names[0]
        run.clipboard.offer("-")
        label = label_named(window, name)
        xdotool("mousemove", "--sync", *label.rect.centre, "click", 3)
        menus = wait_until(program.popups, bool)
        if menus:
            run.shot(locale, "copy-menu")
            click(*window_rect(menus[0]).centre)
        got = wait_until(clipboard_text, lambda text: text == name)
        run.check(f"{locale.short} the context menu's Copy on the year name copies {name}",
                  got == name, f"menu windows {menus}; the clipboard holds {got!r}")

        # Clicked labels took the focus; Tab from the picker still walks the described order.
        window.click_on(window.picker())
        wait_until(window.focused, lambda focused: focused == PICKER_NAME)
        walked = []
        for _ in TAB_ORDER:
            press("Tab")
            walked.append(wait_until(window.focused, lambda focused, n=len(walked):
                                     focused == TAB_ORDER[n]))
        run.check(f"{locale.short} the result labels stay out of the Tab order", walked == TAB_ORDER,
                  f"Tab walks {walked}")


def check_desktop_keys(run, locale):
    with run.start(locale, tag="escape") as program:
        window = Window(program)
        press("Escape")
        window.click_on(window.control("push button", "轉西曆"))
        press("Escape")
        time.sleep(0.5)
        alive = program.process.poll() is None and window.main() is not None
        run.check(f"{locale.short} Esc leaves the window open", alive,
                  f"the program ended with status {program.process.poll()}")
    for keys in ("ctrl+q", "ctrl+w"):
        with run.start(locale, tag=keys.replace("+", "-")) as program:
            window = Window(program)
            window.click_on(window.control("text", "年"))  # from an edit, which has keys of its own
            press(keys)
            try:
                status = program.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                status = None
            run.check(f"{locale.short} {keys} ends the program with status 0", status == 0,
                      "the program is still running" if status is None else f"status {status}")


def show_error_box(program, window, year_text):
    """Types a year that is no integer, presses 轉西曆 and reads the box (see read_box)."""
    year_edit = window.control("text", "年")
    window.click_on(year_edit)
    press("ctrl+a")
    type_text(year_text)
    wait_until(lambda: window.edit_texts()[0], lambda text: text == year_text)
    window.click_on(window.control("push button", "轉西曆"))
    return wait_until(lambda: read_box(program), bool, timeout=5)


def close_box(program):
    press("Return")
    return wait_until(lambda: program.dialog() is None, bool, timeout=5)


def check_box_language_and_font(run, locale):
    """The box's button in the locale's language; its Latin letters not all of one width,
    so that a message of narrow letters is narrower than one of as many wide letters (in a
    face of letters of one width the two are as wide; the box has a least width, so the
    narrow one may be widened to it)."""
    with run.start(locale, tag="box") as program:
        window = Window(program)
        widths = {}
        for letters in ("i" * 20, "W" * 20):
            found = show_error_box(program, window, letters)
            if not found:
                run.check(f"{locale.short} error box for {letters[:3]}...", False, "no box appeared")
                return
            box, message, buttons = found
            if letters[0] == "i":
                run.shot(locale, "box-language")
                wanted = ([locale.ok_button], f"'{letters}' is not a valid integer value.")
                got = ([b.name for b in buttons], message)
                run.check(f"{locale.short} the error box's button reads {locale.ok_button}",
                          got == wanted, f"buttons and message {got}")
            label = box.find(lambda n: n.role == "label" and n.name == message)
            widths[letters[0]] = label.rect.width if label else 0
            close_box(program)
        run.check(f"{locale.short} the box draws Latin letters in a proportional face",
                  widths["W"] > widths["i"] + 40,
                  f"message of 20 i {widths['i']} px wide, of 20 W {widths['W']} px")


def check_box_title_of_another_executable(run, locale):
    """The box's title comes from the executable's name: LunarConv.bin gives Lunarconv."""
    link = os.path.join(os.path.abspath(run.shots), "LunarConv.bin")
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(run.program_path, link)
    log = os.path.join(run.shots, f"{locale.short}-LunarConv.bin.log")
    with Program(link, locale.lang, log_path=log) as program:
        found = show_error_box(program, Window(program), "abc")
        title = found[0].name if found else None
        run.check(f"{locale.short} started as LunarConv.bin, the box's title is Lunarconv",
                  title == "Lunarconv", f"title {title!r}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the lunarconv executable")
    parser.add_argument("--shots", required=True, help="folder for screenshots and logs")
    parser.add_argument("--locale", action="append", help="only these LANG values")
    arguments = parser.parse_args()

    run = Run(os.path.abspath(arguments.program), arguments.shots)
    locales = [each for each in LOCALES if not arguments.locale or each.lang in arguments.locale]
    groups = [("start and Tab order", check_start_and_tab_order)]
    groups += [(f"typing {day} {case}",
                lambda r, l, n=number, c=case, d=day, f=full: check_typing(r, l, n, c, d, f))
               for number, (case, day, full) in enumerate(TYPING_CASES, 1)]
    groups += [("typing over a selection", check_typing_over_a_selection),
               ("record dates and keys that type nothing", check_records_and_keys_that_type_nothing),
               ("buttons by keyboard", check_buttons_by_keyboard),
               ("click then type", check_click_then_type),
               ("calendar and wheel", check_calendar_and_wheel),
               ("error boxes", check_error_boxes)]
    groups += [("window role and copy", check_window_role_and_copy),
               ("desktop keys", check_desktop_keys),
               ("box language and font", check_box_language_and_font)]
    runs = [(locale, name, group) for locale in locales for name, group in groups]
    runs += [(locale, "box language and font", check_box_language_and_font)
             for locale in BOX_LOCALES if not arguments.locale or locale.lang in arguments.locale]
    runs += [(locale, "box title", check_box_title_of_another_executable) for locale in locales[:1]]
    # The window's place does not depend on the locale: one is enough.
    runs += [(locale, "screen place", check_screen_place) for locale in locales[:1]]
    try:
        for locale, name, group in runs:
            try:
                group(run, locale)
            except Exception as error:  # a group that cannot go on fails; the others run
                run.check(f"{locale.short} {name} ran to its end", False,
                          f"{type(error).__name__}: {error}")
                traceback.print_exc(file=sys.stderr)
    finally:
        run.clipboard.close()
    print(f"{run.passed} passed, {run.failed} failed")
    return 1 if run.failed or not run.passed else 0


if __name__ == "__main__":
    sys.exit(main())
