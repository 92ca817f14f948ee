"""Checks what Orca, the screen reader, speaks for the window under zh_TW, keyboard only.

Orca runs headless beside the program and logs each line that it would speak (the
screen_reader fixture, conftest.py); the checks press keys through the X server and read the
lines spoken since the key. Each check starts the program afresh; Orca runs once for all.

Where Orca must have caught up before the next key (its presenting of the window at start,
of a control newly focused), the checks wait for its log to be quiet for a moment
(SpeechLog.wait_quiet): Orca reads a key against the focus it knows.

Run it on a virtual screen with a window manager and the accessibility bus
(scripts/speech-test does).
"""

import datetime
import re

import pytest

from desktop import press, type_text, wait_until
from lunarconv_window import DateFormat, Window

LANG = "zh_TW.UTF-8"
WEEKDAYS = ["星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"]
# A date spoken in full, as the window speaks it.
SPOKEN_DATE = re.compile(r"\d{4}年\d{1,2}月\d{1,2}日 星期.")
# Three or more day numbers in a row ("17. 18. 19."): a week read cell by cell.
BARE_NUMBERS = re.compile(r"(?:^|\D)\d{1,2}[.。\s]+\d{1,2}[.。\s]+\d{1,2}(?:\D|$)")


def spoken_date(day):
    return f"{day.year}年{day.month}月{day.day}日 {WEEKDAYS[day.weekday()]}"


def containing(text, count=1):
    return lambda lines: sum(text in line for line in lines) >= count


@pytest.fixture
def window(start_program, speech):
    """The program under zh_TW, once Orca has presented it and its focused picker."""
    window = Window(start_program(LANG))
    speech.wait_quiet()
    return window


@pytest.fixture
def date_format(window):
    return DateFormat.learn(window.picker_text())


def keys_then_quiet(speech, *keys):
    """Presses the keys and waits for Orca to have said what they brought."""
    press(*keys)
    speech.wait_quiet()


def type_date(speech, text):
    """Types a date over the picker's and waits for Orca to have spoken it."""
    press("ctrl+a")
    type_text(text)
    speech.wait_quiet()


def test_a_typed_date_is_spoken_once_and_no_other_date(window, speech):
    """A typed date is spoken once, whole, when the typing stops: not a date per digit."""
    mark = speech.mark()
    press("ctrl+a")
    type_text("2001/6/21")
    want = spoken_date(datetime.date(2001, 6, 21))
    speech.wait_for(mark, containing(want))
    speech.wait_quiet()  # and then no more dates
    lines = speech.since(mark)
    dates = [line for line in lines if SPOKEN_DATE.search(line)]
    assert len(dates) == 1 and want in dates[0], f"Orca said {lines}"


def containing_all(*texts):
    return lambda lines: all(containing(text)(lines) for text in texts)


def assert_each_press_speaks(speech, *wants, presses=2):
    """Space on the focused button speaks each of `wants`, again at each press."""
    for number in range(1, presses + 1):
        mark = speech.mark()
        press("space")
        lines = speech.wait_for(mark, containing_all(*wants))
        assert containing_all(*wants)(lines), f"press {number} should speak {wants}: Orca said {lines}"


def test_buttons_speak_their_results_at_each_press(window, speech):
    """轉農曆 on 2001/6/21 speaks the whole result and the day's 干支 and solar term; Tab into
    年, which holds 90, reads it whole; 轉西曆 on 89/1/25 speaks the new date with its weekday
    and the day's 干支; each button again at the next press."""
    type_date(speech, "2001/6/21")
    keys_then_quiet(speech, "shift+Tab")
    assert_each_press_speaks(speech, "農曆 民國90年 五月 初一，辛巳年，生肖 蛇", "乙卯日，夏至")

    mark = speech.mark()
    press("Tab", "Tab")
    speech.wait_for(mark, lambda lines: any("年" in line for line in lines))
    speech.wait_quiet()
    lines = speech.since(mark)
    assert (any(re.search(r"(^|\s)90(\s|\.|$)", line) for line in lines)
            and not any(re.match(r"9(\s|\.|$)", line) for line in lines)), \
        f"Tab into 年 holding 90 should read 90: Orca said {lines}"

    type_text("89")
    press("Tab")
    type_text("1")
    press("Tab")
    type_text("25")
    keys_then_quiet(speech, "Tab")
    assert_each_press_speaks(speech, "西曆 2000年2月29日 星期二", "丁巳日")


def test_a_lunar_date_that_does_not_exist_speaks_its_date_and_note(window, speech):
    """轉西曆 on 90/6/30 speaks the date counted, then what the count did:
    民國90年六月只有29天：六月三十日算作七月初一, then the day's 干支, 甲寅日."""
    keys_then_quiet(speech, "Tab")  # 年
    for value in ("90", "6", "30"):  # into 年, 月 and 日; the last Tab reaches 轉西曆
        press("ctrl+a")
        type_text(value)
        press("Tab")
    speech.wait_quiet()
    date, note, day = "西曆 2001年8月19日", "民國90年六月只有29天", "甲寅日"
    mark = speech.mark()
    press("space")
    lines = speech.wait_for(mark, containing_all(date, note, day))
    assert containing_all(date, note, day)(lines), f"Orca said {lines}"
    said = "\n".join(lines)
    assert said.index(date) < said.index(note) < said.index(day), f"Orca said {lines}"


def test_pasting_a_text_without_a_lunar_date_into_year_says_why(window, speech, clipboard):
    keys_then_quiet(speech, "Tab")  # 年
    clipboard.offer("丙辰年八月十二日")
    want = "丙辰年可以是民國5年或民國65年"
    mark = speech.mark()
    press("ctrl+v")
    lines = speech.wait_for(mark, containing(want))
    assert containing(want)(lines), f"should speak {want}：請寫明民國年: Orca said {lines}"


def test_a_record_date_pasted_into_the_picker_is_spoken_as_its_date(window, speech, clipboard):
    clipboard.offer("大正5年3月2日")
    want = spoken_date(datetime.date(1916, 3, 2))
    mark = speech.mark()
    press("ctrl+a", "ctrl+v")
    lines = speech.wait_for(mark, containing(want))
    assert containing(want)(lines), f"should speak {want}: Orca said {lines}"


def test_down_in_the_picker_speaks_its_new_date(window, speech, date_format):
    type_date(speech, "2001/6/21")
    before = date_format.parse(window.picker_text())
    mark = speech.mark()
    press("Down")
    day = wait_until(lambda: date_format.parse(window.picker_text()),
                     lambda day: day not in (None, before))
    want = spoken_date(day) if day else "a new date"
    lines = speech.wait_for(mark, containing(want))
    assert containing(want)(lines), f"should speak {want}: Orca said {lines}"


def test_the_month_calendar_speaks_its_days_and_nothing_once_hidden(window, speech, date_format):
    """On opening, the focused day in full with its lunar date and solar term; after a move,
    the new day; after Page Down, the month; once closed, nothing of it when the date changes."""
    type_date(speech, "2001/6/21")

    want = "2001年6月21日 星期四，農曆五月初一，乙卯日，夏至"
    mark = speech.mark()
    press("alt+Down")
    lines = speech.wait_for(mark, containing(want))
    assert containing(want)(lines), f"opening the calendar should speak {want}: Orca said {lines}"

    # A move speaks the new day once, without the term of the day before and without its
    # week's bare numbers; the braille line carries its lunar date.
    want = "2001年6月22日 星期五，農曆五月初二，丙辰日"
    mark, braille_mark = speech.mark(), speech.braille_mark()
    press("Right")
    lines = speech.wait_for(mark, containing(want))
    assert containing(want)(lines), f"Right should speak {want}: Orca said {lines}"
    assert not any(want in line and "夏至" in line for line in lines), \
        f"Right speaks the term of the day before: Orca said {lines}"
    assert not BARE_NUMBERS.search(" ".join(lines)), \
        f"Right speaks a run of bare day numbers: Orca said {lines}"
    braille = speech.braille_since(braille_mark)
    assert any("農曆五月初二" in line for line in braille), f"braille lines {braille}"

    # Page Down speaks the new month, its ROC year and lunar months, with the day.
    want_month, want_day = "2001年7月 民國90年", "2001年7月22日 星期日，農曆"
    mark = speech.mark()
    press("Next")
    lines = speech.wait_for(mark, containing(want_day))
    assert any(want_month in line and want_day in line for line in lines), \
        f"Page Down should speak {want_month} and {want_day}: Orca said {lines}"

    # Closed, the calendar says nothing when the date changes: the new date is spoken, and
    # once Orca is quiet after it, nothing of a table has come.
    keys_then_quiet(speech, "Escape")
    mark = speech.mark()
    press("ctrl+a")
    type_text("1999/12/31")
    wait_until(lambda: date_format.parse(window.picker_text()),
               lambda day: day == datetime.date(1999, 12, 31))
    speech.wait_for(mark, containing(spoken_date(datetime.date(1999, 12, 31))))
    speech.wait_quiet()
    lines = speech.since(mark)
    assert not any("表格" in line or "table" in line for line in lines), f"Orca said {lines}"
