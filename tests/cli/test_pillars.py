"""lunarconv-cli --pillars: the four pillars against lunar-javascript's (tests/data/
pillars-lunar-javascript.tsv, written once by scripts/generate-pillars-oracle, with the
date-times at the places where the pillars change), and the command's own answers where a
second implementation has none: a date or a 時辰 over which a pillar changes, a clock time that
Taiwan's clocks skipped or showed twice, the columns and the usage errors."""
import json
import os

import pytest

ORACLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data",
                      "pillars-lunar-javascript.tsv")
PILLARS = ["year_pillar", "month_pillar", "day_pillar", "hour_pillar"]
SCHOOL_OPTIONS = {"23": [], "24": ["--day-at-midnight"]}


def oracle_rows():
    rows = []
    with open(ORACLE, encoding="utf-8") as data:
        for line in data:
            if not line.startswith("#"):
                text, school, utc8, *pillars = line.rstrip("\n").split("\t")
                rows.append((text, school, utc8, pillars))
    return rows


def json_rows(cli, *arguments):
    result = cli("--pillars", "--json", *arguments)
    return result, [json.loads(line) for line in result.stdout.decode().splitlines()]


@pytest.mark.parametrize("school", sorted(SCHOOL_OPTIONS))
def test_pillars_as_lunar_javascript_gives_them(cli, school):
    rows = [row for row in oracle_rows() if row[1] == school]
    assert len(rows) >= 100
    result, out = json_rows(cli, *SCHOOL_OPTIONS[school], *[text for text, _, _, _ in rows])
    assert result.returncode == 0, result.stderr.decode()
    assert len(out) == len(rows)
    for (text, _, utc8, pillars), got in zip(rows, out):
        assert got["input"] == text
        assert [got[key] for key in PILLARS] == pillars, (text, school, utc8)
        # A clock time off UTC+8 says so, with the time it was taken as; one on UTC+8 says nothing.
        written = text.replace("T", " ")
        if written[:4].isdigit() and len(written) == 16 and written != utc8:
            assert got["time_note"] is not None and got["time_note"].endswith(utc8), (text, got["time_note"])
        elif written == utc8:
            assert got["time_note"] is None, text


# (id, arguments, the pillar keys, pillars_change, a text that time_note holds or None)
SPANS = [
    ("a date on the day of 立春: each side and the moment", ["2001-02-04"],
     [["庚辰", "辛巳"], ["己丑", "庚寅"], "戊戌", None], "立春 2001-02-04 02:29", None),
    ("a 時辰 over the moment of 立春", ["2001-02-04 丑時"],
     [["庚辰", "辛巳"], ["己丑", "庚寅"], "戊戌", "癸丑"], "立春 2001-02-04 02:29", None),
    ("a 時辰 after it", ["2001-02-04 寅時"], ["辛巳", "庚寅", "戊戌", "甲寅"], None, None),
    ("a date without a term", ["2001-06-21"], ["辛巳", "甲午", "乙卯", None], None, None),
    ("a 時辰 alone, lunar date", ["民國九十年五月初一未時"], ["辛巳", "甲午", "乙卯", "癸未"], None, None),
    ("子時 from 23:00 the evening before", ["民國九十年五月初一子時"], ["辛巳", "甲午", "乙卯", "丙子"], None, None),
    ("子時 from midnight when the day changes then", ["--day-at-midnight", "民國九十年五月初一子時"],
     ["辛巳", "甲午", "乙卯", "丙子"], None, None),
    ("子時 from 23:00 holds 驚蟄 of the evening before", ["1985年3月6日子時"],
     ["乙丑", ["戊寅", "己卯"], "甲辰", "甲子"], "驚蟄 1985-03-05 23:16", None),
    ("子時 from midnight does not", ["--day-at-midnight", "1985年3月6日子時"], ["乙丑", "己卯", "甲辰", "甲子"], None,
     None),
    ("a 時辰 under daylight saving spans two hours of UTC+8", ["民國39年7月1日午時"],
     ["庚寅", "壬午", "丁酉", ["乙巳", "丙午"]], "午時 1950-07-01 11:00", "夏令時間"),
    ("a date of UTC+9 over a term's moment", ["1940-02-05"],
     [["己卯", "庚辰"], ["丁丑", "戊寅"], "戊寅", None], "立春 1940-02-05 07:08", "UTC+9"),
    ("a day of UTC+8 whose midnight the clocks skipped", ["1979-06-30"], ["己未", "庚午", "戊辰", None], None, None),
    ("the first day of UTC+9, its midnight skipped", ["1937-10-01"], ["丁丑", "己酉", "辛酉", None], None, "UTC+9"),
    ("a minute that the clocks showed twice: both", ["1979-09-30 23:30"],
     ["己未", "癸酉", ["庚子", "辛丑"], ["丁亥", "戊子"]], None, "出現兩次"),
    ("the same, the day changing at midnight", ["--day-at-midnight", "1979-09-30 23:30"],
     ["己未", "癸酉", "庚子", ["丁亥", "戊子"]], None, "出現兩次"),
]


@pytest.mark.parametrize("arguments,pillars,change,note", [case[1:] for case in SPANS],
                         ids=[case[0] for case in SPANS])
def test_spans_give_each_side(cli, arguments, pillars, change, note):
    result, out = json_rows(cli, *arguments)
    assert result.returncode == 0, result.stderr.decode()
    assert [out[0][key] for key in PILLARS] == pillars
    assert out[0]["pillars_change"] == change
    if note is None:
        assert out[0]["time_note"] is None
    else:
        assert note in out[0]["time_note"]


@pytest.mark.parametrize("text,message", [
    ("1979-07-01 00:30", "跳過"),
    ("1937-10-01 00:30", "跳過"),
    ("2001-06-21 24:00", "不是一天裡的時刻"),
    ("民國90年6月21日下午12時", "中午或午夜"),
    ("2012-06-21 14:30", "民國100年"),
])
def test_times_refused(cli, text, message):
    result, out = json_rows(cli, text)
    assert result.returncode == 1
    assert message in out[0]["error"] and all(out[0][key] is None for key in PILLARS)
    assert message in result.stderr.decode()


def test_tab_separated_and_csv_columns(cli):
    result = cli("--pillars", "--header", "2001-06-21 14:30", "2001-02-04", "bad")
    header, first, second, bad = result.stdout.decode().splitlines()
    names = header.split("\t")
    assert names[-7:] == ["error", "year_pillar", "month_pillar", "day_pillar", "hour_pillar", "pillars_change",
                          "time_note"]
    assert first.split("\t")[-6:] == ["辛巳", "甲午", "乙卯", "癸未", "", ""]
    assert second.split("\t")[-6:] == ["庚辰→辛巳", "己丑→庚寅", "戊戌", "", "立春 2001-02-04 02:29", ""]
    assert len(bad.split("\t")) == len(names) and bad.split("\t")[-6:] == [""] * 6
    csv = cli("--pillars", "--csv", "--column", "1", stdin="出生\n2001-06-21 14:30\n".encode())
    assert csv.stdout.decode().splitlines()[1].endswith(",,辛巳,甲午,乙卯,癸未,,")


@pytest.mark.parametrize("arguments", [["--day-at-midnight", "2001-06-21"], ["--pillars", "--month", "2001", "6"],
                                       ["--pillars", "--spoken", "2001-06-21"]])
def test_usage_errors(cli, arguments):
    assert cli(*arguments).returncode == 2
