"""Every day of 1912..2011 both ways through lunarconv-cli, held to the engine's own answer
(cli_engine_days: GregorianToLunar of each day, and LunarToGregorian of its lunar date)."""
import datetime
import os
import subprocess

import pytest


@pytest.fixture(scope="module")
def days():
    program = os.environ.get("LUNARCONV_ENGINE_DAYS")
    if not program:
        pytest.fail("LUNARCONV_ENGINE_DAYS must name cli_engine_days (ctest sets it)")
    output = subprocess.run([program], capture_output=True, text=True, check=True).stdout
    rows = [line.split("\t") for line in output.splitlines()]
    assert rows[0][0] == "1912-01-01" and rows[-1][0] == "2011-12-31" and len(rows) == 36525
    return rows


def convert(cli, lines, *options):
    result = cli(*options, stdin="".join(line + "\n" for line in lines).encode())
    assert result.returncode == 0, result.stderr.decode()[:2000]
    rows = [line.split("\t") for line in result.stdout.decode().splitlines()]
    assert len(rows) == len(lines)
    return rows


def gregorian_written(iso):
    year, month, day = (int(part) for part in iso.split("-"))
    return f"{year}年{month}月{day}日"


@pytest.mark.parametrize("written", [lambda iso: iso, gregorian_written], ids=["ISO", "年月日"])
def test_gregorian_to_lunar(cli, days, written):
    rows = convert(cli, [written(day[0]) for day in days])
    for day, out in zip(days, rows):
        # input, gregorian, weekday, roc_year, lunar_month, leap, lunar_day, ...
        assert (out[1], out[3], out[4], out[5], out[6]) == (day[0], day[1], day[2], day[3], day[4]), out


def ganzhi_by_julian_day(iso):
    """The day's 干支 from its Julian day number (JDN + 49 mod 60 counts from 甲子), a count apart
    from the engine's."""
    year, month, day = (int(part) for part in iso.split("-"))
    index = (datetime.date(year, month, day).toordinal() + 1721425 + 49) % 60
    return "甲乙丙丁戊己庚辛壬癸"[index % 10] + "子丑寅卯辰巳午未申酉戌亥"[index % 12]


def test_day_ganzhi(cli, days):
    rows = convert(cli, [day[0] for day in days])
    for day, out in zip(days, rows):
        assert out[11] == ganzhi_by_julian_day(day[0]), out


def test_lunar_to_gregorian(cli, days):
    written = [f"{day[1]} 閏{day[2]} {day[4]}" if day[3] == "true" else f"{day[1]}/{day[2]}/{day[4]}"
               for day in days]
    rows = convert(cli, written, "--lunar")
    for day, out in zip(days, rows):
        assert out[1] == day[5] == day[0], (day, out)
        assert (out[3], out[4], out[5], out[6]) == (day[1], day[2], day[3], day[4])
