#!/usr/bin/python3
"""Checks what Orca, the screen reader, speaks for the window under zh_TW, keyboard only.

Orca runs headless beside the program and logs each line that it would speak (see
screen-reader, which starts it and passes the log in SPEECH_LOG); the checks press keys
through the X server and read the lines spoken since the key. Prints one line per check and
a closing line "N passed, N failed"; exits 1 on any failure.

Run it inside tests/desktop/desktop-session and tests/desktop/screen-reader
(scripts/speech-test does all three).
"""

import argparse
import datetime
import os
import re
import sys
import time
import traceback

from desktop import Clipboard, Program, press, type_text, wait_until
from lunarconv_window import DateFormat, Window

LANG = "zh_TW.UTF-8"
WEEKDAYS = ["星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"]
# A date spoken in full, as the window speaks it.
SPOKEN_DATE = re.compile(r"\d{4}年\d{1,2}月\d{1,2}日 星期.")
# Orca's log line: the text in quotes, then at times the voice and its settings ("{...}",
# nested in Orca 48).
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:\{.*\})?\s*$")
# Orca's log line of what it shows on a braille display.
BRAILLE_LINE = re.compile(r"BRAILLE LINE:\s*'(.*)'")
# Three or more day numbers in a row ("17. 18. 19."): a week read cell by cell.
BARE_NUMBERS = re.compile(r"(?:^|\D)\d{1,2}[.。\s]+\d{1,2}[.。\s]+\d{1,2}(?:\D|$)")


def spoken_date(day):
    return f"{day.year}年{day.month}月{day.day}日 {WEEKDAYS[day.weekday()]}"


class SpeechLog:
    """The lines that Orca has spoken, read from its log."""

    def __init__(self, path):
        self.path = path

    def _lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return [match.group(1) for line in log if (match := SPEECH_LINE.search(line.rstrip("\n")))]

    def mark(self):
        return len(self._lines())

    def _braille(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return [match.group(1) for line in log if (match := BRAILLE_LINE.search(line))]

    def braille_mark(self):
        return len(self._braille())

    def braille_since(self, mark):
        return self._braille()[mark:]

    def since(self, mark):
        return self._lines()[mark:]

    def wait_for(self, mark, accept, timeout=5.0):
        """The lines since the mark once accept(lines) holds, or when the time is up."""
        return wait_until(lambda: self.since(mark), lambda lines: lines is not None and accept(lines),
                          timeout)


class Run:
    def __init__(self, program_path, log):
        self.program_path = program_path
        self.log = log
        self.passed = 0
        self.failed = 0

    def check(self, name, ok, lines=()):
        if ok:
            self.passed += 1
            print(f"PASS {name}", flush=True)
        else:
            self.failed += 1
            print(f"FAIL {name}: Orca said {list(lines)}", flush=True)


def containing(text, count=1):
    return lambda lines: sum(text in line for line in lines) >= count


def check_results_and_picker(run):
    log = run.log
    with Program(run.program_path, LANG) as program:
        window = Window(program)
        date_format = DateFormat.learn(window.picker_text())
        time.sleep(1.5)  # Orca presents the window and the focused picker first

        # A typed date is spoken once, whole, when the typing stops: not a date per digit.
        mark = log.mark()
        press("ctrl+a")
        type_text("2001/6/21")
        want = spoken_date(datetime.date(2001, 6, 21))
        lines = log.wait_for(mark, containing(want))
        time.sleep(1.5)
        lines = log.since(mark)
        dates = [line for line in lines if SPOKEN_DATE.search(line)]
        run.check(f"typing 2001/6/21 into the picker speaks {want} once, and no other date",
                  len(dates) == 1 and want in dates[0], lines)

        # 轉農曆 speaks the whole result, and again at the next press.
        press("shift+Tab")
        time.sleep(1)
        want = "農曆 民國90年 五月 初一，辛巳年，生肖 蛇"
        mark = log.mark()
        press("space")
        lines = log.wait_for(mark, containing(want))
        run.check(f"轉農曆 on 2001/6/21 speaks {want}", containing(want)(lines), lines)
        mark = log.mark()
        press("space")
        lines = log.wait_for(mark, containing(want))
        run.check("轉農曆 pressed again speaks the result again", containing(want)(lines), lines)

        # Tab into 年, which now holds 90: its value is read whole.
        mark = log.mark()
        press("Tab", "Tab")
        lines = log.wait_for(mark, lambda lines: any("年" in line for line in lines))
        time.sleep(1)
        lines = log.since(mark)
        run.check("Tab into 年 holding 90 reads 90",
                  any(re.search(r"(^|\s)90(\s|\.|$)", line) for line in lines)
                  and not any(re.match(r"9(\s|\.|$)", line) for line in lines), lines)

        # 轉西曆 on 89/1/25 speaks the new date with its weekday, and again at the next press.
        type_text("89")
        press("Tab")
        type_text("1")
        press("Tab")
        type_text("25")
        press("Tab")
        time.sleep(1)
        want = "西曆 2000年2月29日 星期二"
        mark = log.mark()
        press("space")
        lines = log.wait_for(mark, containing(want))
        run.check(f"轉西曆 on 89/1/25 speaks {want}", containing(want)(lines), lines)
        mark = log.mark()
        press("space")
        lines = log.wait_for(mark, containing(want))
        run.check("轉西曆 pressed again speaks the date again", containing(want)(lines), lines)

        # A lunar date that does not exist: the date counted, then what the count did.
        for value in ("30", "6", "90"):
            press("shift+Tab", "ctrl+a")
            type_text(value)
        press("Tab", "Tab", "Tab")
        time.sleep(1)
        date, note = "西曆 2001年8月19日", "民國90年六月只有29天"
        mark = log.mark()
        press("space")
        lines = log.wait_for(mark, lambda lines: containing(date)(lines) and containing(note)(lines))
        run.check(f"轉西曆 on 90/6/30 speaks {date} and {note}：六月三十日算作七月初一",
                  containing(date)(lines) and containing(note)(lines), lines)

        # A pasted text that gives no lunar date says why, and a record date pasted into the
        # picker is spoken as the picker's date.
        clipboard = Clipboard()
        try:
            press("shift+Tab", "shift+Tab", "shift+Tab")  # 年
            time.sleep(1)
            clipboard.offer("丙辰年八月十二日")
            want = "丙辰年可以是民國5年或民國65年"
            mark = log.mark()
            press("ctrl+v")
            lines = log.wait_for(mark, containing(want))
            run.check(f"丙辰年八月十二日 pasted into 年 speaks {want}：請寫明民國年", containing(want)(lines), lines)
            press("shift+Tab")  # the picker
            time.sleep(1)
            clipboard.offer("大正5年3月2日")
            want = spoken_date(datetime.date(1916, 3, 2))
            mark = log.mark()
            press("ctrl+v")
            lines = log.wait_for(mark, containing(want))
            run.check(f"大正5年3月2日 pasted into the picker speaks {want}", containing(want)(lines), lines)
            press("Tab", "Tab", "Tab", "Tab")  # back to 轉西曆
            time.sleep(1)
        finally:
            clipboard.close()

        # Down in the picker speaks its new date in full.
        press("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
        time.sleep(1)
        before = date_format.parse(window.picker_text())
        mark = log.mark()
        press("Down")
        day = wait_until(lambda: date_format.parse(window.picker_text()),
                         lambda day: day not in (None, before))
        want = spoken_date(day) if day else "a new date"
        lines = log.wait_for(mark, containing(want))
        run.check(f"Down in the picker speaks {want}", containing(want)(lines), lines)

        check_calendar(run, window, date_format)


def check_calendar(run, window, date_format):
    """The month calendar's speech: on opening, the focused day in full with its lunar date;
    after a move, the new day; once closed, nothing of it when the date changes."""
    log = run.log
    press("ctrl+a")
    type_text("2001/6/21")
    time.sleep(1.5)

    # Opening says the focused day in full, with the solar term that falls on it.
    want = "2001年6月21日 星期四，農曆五月初一，夏至"
    mark, braille_mark = log.mark(), log.braille_mark()
    press("alt+Down")
    lines = log.wait_for(mark, containing(want))
    run.check(f"opening the calendar speaks {want}", containing(want)(lines), lines)

    # A move speaks the new day once, without the term of the day before and without its
    # week's bare numbers; the braille line carries its lunar date.
    want = "2001年6月22日 星期五，農曆五月初二"
    mark, braille_mark = log.mark(), log.braille_mark()
    press("Right")
    lines = log.wait_for(mark, containing(want))
    run.check(f"Right in the calendar speaks {want}", containing(want)(lines), lines)
    run.check("Right in the calendar speaks no term of the day before",
              not any(want in line and "夏至" in line for line in lines), lines)
    run.check("Right in the calendar speaks no run of bare day numbers",
              not BARE_NUMBERS.search(" ".join(lines)), lines)
    braille = log.braille_since(braille_mark)
    run.check("the braille line of the day holds its lunar date", any("農曆五月初二" in line for line in braille),
              braille)

    # Page Down speaks the new month, its ROC year and lunar months, with the day.
    want_month, want_day = "2001年7月 民國90年", "2001年7月22日 星期日，農曆"
    mark = log.mark()
    press("Next")
    lines = log.wait_for(mark, containing(want_day))
    run.check(f"Page Down in the calendar speaks {want_month} and {want_day}",
              any(want_month in line and want_day in line for line in lines), lines)

    # Closed, the calendar says nothing when the date changes.
    press("Escape")
    time.sleep(1)
    mark = log.mark()
    press("ctrl+a")
    type_text("1999/12/31")
    wait_until(lambda: date_format.parse(window.picker_text()),
               lambda day: day == datetime.date(1999, 12, 31))
    time.sleep(2)
    lines = log.since(mark)
    run.check("the hidden calendar says nothing when the date changes",
              not any("表格" in line or "table" in line for line in lines), lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the lunarconv executable")
    arguments = parser.parse_args()
    log_path = os.environ.get("SPEECH_LOG")
    if not log_path:
        parser.error("SPEECH_LOG is not set: run it inside tests/desktop/screen-reader")

    run = Run(os.path.abspath(arguments.program), SpeechLog(log_path))
    try:
        check_results_and_picker(run)
    except Exception as error:  # a run that cannot go on fails
        run.check("the speech checks ran to their end", False, [f"{type(error).__name__}: {error}"])
        traceback.print_exc(file=sys.stderr)
    print(f"{run.passed} passed, {run.failed} failed")
    return 1 if run.failed or not run.passed else 0


if __name__ == "__main__":
    sys.exit(main())
