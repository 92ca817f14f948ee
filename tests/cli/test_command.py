"""lunarconv-cli from outside: arguments, standard input, CSV edge rows, JSON, the month grid,
exit statuses and errors, and inputs that must not crash or hang it. Each table row is one
case: what is given, and what must come out."""
import datetime
import json
import os
import select
import subprocess
import threading
import unicodedata

import pytest

RANGE = "農曆轉換只能處理民國100年（西元2011年）以前的日期!"
COLUMNS = ["gregorian", "weekday", "roc_year", "lunar_month", "leap", "lunar_day", "year_name", "month_name",
           "day_name", "animal", "day_ganzhi", "solar_term", "festival", "note", "error"]

# Results as "gregorian|weekday|roc_year|lunar_month|leap|lunar_day|year_name|month_name|day_name|animal|
# day_ganzhi|solar_term|festival", from the calendar of 2001 (閏四月 began on 23 May, 五月 on 21 June, the day of
# 夏至) and of 1912 (before the new year of 18 February, the lunar year of 1911, ROC year -1).
SUMMER_SOLSTICE = "2001-06-21|星期四|90|5|false|1|辛巳|五月|初一|蛇|乙卯|夏至|"
DRAGON_BOAT = "2001-06-25|星期一|90|5|false|5|辛巳|五月|初五|蛇|己未||端午"
LEAP_MONTH_DAY = "2001-06-01|星期五|90|4|true|10|辛巳|閏 四月|初十|蛇|乙未||"
LEAP_MONTH_FIRST = "2001-05-23|星期三|90|4|true|1|辛巳|閏 四月|初一|蛇|丙戌||"
FIRST_DAY_1912 = "1912-01-01|星期一|-1|11|false|13|辛亥|十一月|十三|豬|丙子||"
NEW_YEARS_EVE_2002 = "2002-02-11|星期一|90|12|false|30|辛巳|十二月|三十|蛇|庚戌||除夕"  # 春節 fell on 12 February 2002


def row(*fields, result=None, error="", note=""):
    """A tab-separated output row: the input's fields, then the result columns."""
    results = result.split("|") + [note, ""] if result else [""] * (len(COLUMNS) - 1) + [error]
    return "\t".join([*fields, *results])


def lines(text):
    if not text:
        return []
    return text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")


# (id, arguments, standard input, the lines out, a text each line of standard error holds, exit status)
CASES = [
    ("ISO date", ["2001-06-21"], b"", [row("2001-06-21", result=SUMMER_SOLSTICE)], [], 0),
    ("the forms the window reads", ["2001/6/21", "2001.6.21", "2001年6月21日", "民國90年6月21日"], b"",
     [row(text, result=SUMMER_SOLSTICE) for text in ["2001/6/21", "2001.6.21", "2001年6月21日", "民國90年6月21日"]],
     [], 0),
    ("eight digits and short ROC forms, as the picker reads them", ["20010621", "民國90.6.21", "民90/6/21"], b"",
     [row(text, result=SUMMER_SOLSTICE) for text in ["20010621", "民國90.6.21", "民90/6/21"]], [], 0),
    ("full-width digits", ["２００１－０６－２１"], b"", [row("２００１－０６－２１", result=SUMMER_SOLSTICE)], [], 0),
    ("a festival", ["2001-06-25"], b"", [row("2001-06-25", result=DRAGON_BOAT)], [], 0),
    ("a day of a leap month", ["2001-06-01"], b"", [row("2001-06-01", result=LEAP_MONTH_DAY)], [], 0),
    ("before the first new year of the ROC", ["1912-01-01"], b"", [row("1912-01-01", result=FIRST_DAY_1912)], [], 0),
    ("lunar numbers", ["--lunar", "90/5/1"], b"", [row("90/5/1", result=SUMMER_SOLSTICE)], [], 0),
    ("lunar numbers with the leap mark", ["--lunar", "90 閏4 10"], b"",
     [row("90 閏4 10", result=LEAP_MONTH_DAY)], [], 0),
    ("--leap ticks 閏月", ["--leap", "90/4/1"], b"", [row("90/4/1", result=LEAP_MONTH_FIRST)], [], 0),
    # --leap on every way a date is read: lunar text, standard input, a file, a field.
    ("--leap on lunar text", ["--leap", "民國90年四月初一"], b"", [row("民國90年四月初一", result=LEAP_MONTH_FIRST)],
     [], 0),
    ("--leap on standard input", ["--leap"], b"90/4/1\n", [row("90/4/1", result=LEAP_MONTH_FIRST)], [], 0),
    ("--leap on a file", ["--leap", "-f", "-"], b"90/4/1\n", [row("90/4/1", result=LEAP_MONTH_FIRST)], [], 0),
    ("--leap on a tab-separated field", ["--leap", "--column", "2"], b"a\t90/4/1\n",
     [row("a", "90/4/1", result=LEAP_MONTH_FIRST)], [], 0),
    ("--leap on a CSV field", ["--leap", "--csv", "--column", "2"], b"a,90/4/1\n",
     ["a,90/4/1," + LEAP_MONTH_FIRST.replace("|", ",") + ",,"], [], 0),
    ("--leap where the year's leap month is another", ["--leap", "90/5/1"], b"",
     [row("90/5/1", error="民國90年只有閏四月：沒有閏五月初一（視窗的轉西曆會往後算作五月初二）")], ["argument 1: 民國90年只有閏四月"], 1),
    ("lunar year -1 is a date, not an option", ["--lunar", "-1/11/13"], b"",
     [row("-1/11/13", result=FIRST_DAY_1912)], [], 0),
    ("-- before a date", ["--lunar", "--", "-1/11/13"], b"", [row("-1/11/13", result=FIRST_DAY_1912)], [], 0),
    ("lunar text is read as lunar", ["農曆民國90年五月初一", "民國90年閏四月初十", "舊曆民國前1年十一月十三"], b"",
     [row("農曆民國90年五月初一", result=SUMMER_SOLSTICE), row("民國90年閏四月初十", result=LEAP_MONTH_DAY),
      row("舊曆民國前1年十一月十三", result=FIRST_DAY_1912)], [], 0),
    ("the words around a record date, named in the note",
     ["生於民國90年6月21日", "民國90年閏四月初十生", "民國九十年辛巳五月初五吉旦敬立"], b"",
     [row("生於民國90年6月21日", result=SUMMER_SOLSTICE, note="已略過日期旁的「生於」"),
      row("民國90年閏四月初十生", result=LEAP_MONTH_DAY, note="已略過日期旁的「生」"),
      row("民國九十年辛巳五月初五吉旦敬立", result=DRAGON_BOAT, note="已略過日期旁的「吉旦」「敬立」")], [], 0),
    ("臘月 and 除夕 on the 30th", ["民國90年臘月三十"], b"", [row("民國90年臘月三十", result=NEW_YEARS_EVE_2002)], [], 0),
    ("a sexagenary year of two ROC years", ["辛巳年五月初一"], b"", None, ["argument 1: ", "辛巳年"], 1),
    ("before the range", ["1911-12-31"], b"", [row("1911-12-31", error=RANGE)], ["argument 1: " + RANGE], 1),
    ("after the range", ["2012-01-01"], b"", [row("2012-01-01", error=RANGE)], ["argument 1: " + RANGE], 1),
    ("no date", ["hello"], b"", None, ["argument 1: ", "hello"], 1),
    ("no such Gregorian day", ["2001-02-29"], b"", None, ["argument 1: "], 1),
    ("a lunar day past its month's end", ["--lunar", "90/6/30"], b"", None,
     ["argument 1: 民國90年六月只有29天：沒有六月三十日（視窗的轉西曆會往後算作七月初一）"], 1),
    ("the field that is wrong, a character outside the BMP quoted whole", ["2001/6/😀", "4294969245-1-1"], b"",
     None, ["argument 1: 「2001/6/😀」：看不懂日子「😀」", "argument 2: 「4294969245-1-1」：看不懂年份「4294969245」"], 1),
    ("a leap month the year lacks", ["--lunar", "90 閏5 1"], b"", None, ["argument 1: ", "閏五月"], 1),
    ("a lunar year outside the table", ["--lunar", "101/1/1"], b"",
     [row("101/1/1", error="農曆年份超出範圍（民國前1年至民國100年）!")], ["argument 1: 農曆年份超出範圍"], 1),
    ("the good rows and the bad, in order", ["2001-06-21", "nonsense", "2001-06-25"], b"",
     [row("2001-06-21", result=SUMMER_SOLSTICE), None, row("2001-06-25", result=DRAGON_BOAT)],
     ["argument 2: "], 1),
    ("a header", ["--header", "2001-06-21"], b"",
     ["\t".join(["input", *COLUMNS]), row("2001-06-21", result=SUMMER_SOLSTICE)], [], 0),

    # Standard input: one date a line.
    ("lines", [], b"2001-06-21\n1911-12-31\n2001-06-25\n",
     [row("2001-06-21", result=SUMMER_SOLSTICE), row("1911-12-31", error=RANGE), row("2001-06-25", result=DRAGON_BOAT)],
     ["line 2: " + RANGE], 1),
    ("CR LF line ends stay", [], b"2001-06-21\r\n2001-06-25\r\n",
     [row("2001-06-21", result=SUMMER_SOLSTICE) + "\r", row("2001-06-25", result=DRAGON_BOAT) + "\r"], [], 0),
    ("no line break at the end", [], b"2001-06-21", [row("2001-06-21", result=SUMMER_SOLSTICE)], [], 0),
    ("CR LF, then no line break at the end", [], b"2001-06-21\r\n2001-06-25",
     [row("2001-06-21", result=SUMMER_SOLSTICE) + "\r", row("2001-06-25", result=DRAGON_BOAT)], [], 0),
    ("CR LF in tab-separated fields, the header row too", ["--column", "born"],
     b"name\tborn\r\nWang\t2001-06-21\r\nLi\t2001-06-25\n",
     ["\t".join(["name", "born", *COLUMNS]) + "\r", row("Wang", "2001-06-21", result=SUMMER_SOLSTICE) + "\r",
      row("Li", "2001-06-25", result=DRAGON_BOAT)], [], 0),
    ("nothing in", [], b"", [], [], 0),
    ("a blank line keeps its place", [], b"2001-06-21\n\n2001-06-25\n",
     [row("2001-06-21", result=SUMMER_SOLSTICE), None, row("2001-06-25", result=DRAGON_BOAT)], ["line 2: "], 1),
    ("a byte order mark", [], b"\xef\xbb\xbf2001-06-21\n", [row("2001-06-21", result=SUMMER_SOLSTICE)], [], 0),
    ("tab-separated fields", ["--column", "2"], b"Wang\t2001-06-21\tnote\n",
     [row("Wang", "2001-06-21", "note", result=SUMMER_SOLSTICE)], [], 0),
    ("a header row by name", ["--column", "born"], b"name\tborn\nWang\t2001-06-21\n",
     ["\t".join(["name", "born", *COLUMNS]), row("Wang", "2001-06-21", result=SUMMER_SOLSTICE)], [], 0),
    ("a row without the column", ["--column", "2"], b"Wang\n", [row("Wang", error="這一列只有1欄，沒有第2欄")],
     ["line 1: 這一列只有1欄，沒有第2欄"], 1),
    ("a tab inside a line stays in its one field", [], b"\t2001-06-21\n", [row(" 2001-06-21", result=SUMMER_SOLSTICE)],
     [], 0),
    ("tab-separated rows shorter and longer than the header", ["--column", "born"],
     b"name\tborn\tnote\nWang\t2001-06-21\nLi\t2001-06-25\tx\ty\n",
     ["\t".join(["name", "born", "note", *COLUMNS]), row("Wang", "2001-06-21", "", result=SUMMER_SOLSTICE),
      row("Li", "2001-06-25", "x", result=DRAGON_BOAT) + "\ty"], [], 0),
    ("invalid UTF-8", [], b"2001-06-\xff21\n\xc3\x28\n", None, ["line 1: ", "line 2: "], 1),
    ("NUL bytes", [], b"2001\x00-06-21\n\x00\n", None, ["line 1: ", "line 2: "], 1),

    # CSV: quoted fields, commas, quotes and line breaks in quotes, CR LF, a header row by name.
    ("CSV with a header row by name", ["--csv", "--column", "born, on"],
     b'name,"born, on",note\r\n"Wang, Da",2001-06-21,"said ""hi"""\r\n',
     ['name,"born, on",note,' + ",".join(COLUMNS) + "\r",
      '"Wang, Da",2001-06-21,"said ""hi""",' + SUMMER_SOLSTICE.replace("|", ",") + ",,\r"], [], 0),
    ("CSV line breaks in quotes count as lines", ["--csv", "--column", "2"],
     b'a,2001-06-21,"two\nlines"\nb,1911-12-31,c\n',
     ['a,2001-06-21,"two', 'lines",' + SUMMER_SOLSTICE.replace("|", ",") + ",,", "b,1911-12-31,c" + "," * 15 + RANGE],
     ["line 3: " + RANGE], 1),
    ("CSV rows shorter and longer than the header keep the results under their headings",
     ["--csv", "--column", "born"], b"name,born,note\nWang,2001-06-21\nLi,2001-06-25,x,\"y,z\"\n",
     ["name,born,note," + ",".join(COLUMNS), "Wang,2001-06-21,," + SUMMER_SOLSTICE.replace("|", ",") + ",,",
      "Li,2001-06-25,x," + DRAGON_BOAT.replace("|", ",") + ',,,"y,z"'], [], 0),
    ("CSV, CR LF and LF each kept", ["--csv"], b"2001-06-21\r\n2001-06-25\n",
     ["2001-06-21," + SUMMER_SOLSTICE.replace("|", ",") + ",,\r", "2001-06-25," + DRAGON_BOAT.replace("|", ",") + ",,"],
     [], 0),
    ("CSV, CR LF inside quotes is the field's", ["--csv", "--column", "2"], b'"a\r\nb",2001-06-21\r\n',
     ['"a\r', 'b",2001-06-21,' + SUMMER_SOLSTICE.replace("|", ",") + ",,\r"], [], 0),
    ("CSV, the first column by default", ["--csv"], b"2001-06-21\n",
     ["2001-06-21," + SUMMER_SOLSTICE.replace("|", ",") + ",,"], [], 0),
    ("CSV, an empty field", ["--csv", "--column", "2"], b"a,,c\n", None, ["line 1: "], 1),
    ("CSV, a quote left open at the end", ["--csv"], b'2001-06-21\n"2001-06-25,x\n', None,
     ["line 2: 引號沒有結束"], 1),
    ("CSV, a byte order mark before a quoted header", ["--csv", "--column", "date"], b'\xef\xbb\xbf"date"\n2001-06-21\n',
     ["date," + ",".join(COLUMNS), "2001-06-21," + SUMMER_SOLSTICE.replace("|", ",") + ",,"], [], 0),

    # Usage errors, help and version.
    ("an unknown option", ["--frobnicate"], b"", [], ["unknown option --frobnicate"], 2),
    ("a column name not in the header row", ["--csv", "--column", "born"], b"name,date\nWang,2001-06-21\n", [],
     ["no column named \"born\""], 2),
    ("a file that is not there", ["-f", "/nonexistent/dates.txt"], b"", [], ["/nonexistent/dates.txt"], 2),
    ("--month without a month", ["--month", "2001"], b"", [], ["--month needs a year and a month"], 2),
    ("--month 13", ["--month", "2001", "13"], b"", [], ["the month must be 1..12"], 2),
    ("dates and --month", ["--month", "2001", "6", "2001-06-21"], b"", [], ["--month"], 2),
    ("--json and --spoken", ["--json", "--spoken", "2001-06-21"], b"", [], ["do not go together"], 2),
    ("--version", ["--version"], b"", ["lunarconv-cli 1.0.0"], [], 0),
]


@pytest.mark.parametrize("arguments, stdin, out, err, status", [case[1:] for case in CASES],
                         ids=[case[0] for case in CASES])
def test_command(cli, arguments, stdin, out, err, status):
    result = cli(*arguments, stdin=stdin)
    assert result.returncode == status, result.stderr.decode(errors="replace")
    got = lines(result.stdout.decode("utf-8", errors="surrogateescape"))  # the input's bytes, untouched
    if out is not None:
        assert len(got) == len(out)
        for got_line, expected in zip(got, out):
            if expected is not None:
                assert got_line == expected
    # Standard error holds no control character but its line breaks (a NUL of the input is \x00).
    assert not any(byte < 0x20 and byte != 0x0A for byte in result.stderr)
    error_lines = lines(result.stderr.decode("utf-8", errors="replace"))
    for text in err:
        assert any(text in line for line in error_lines), (text, error_lines)
    if status == 0:
        assert error_lines == []
    if status == 1 and "--csv" not in arguments:
        # Every row is out, a failed one with its message in the last column.
        failed = [line for line in got if line.rstrip("\r").split("\t" if "--csv" not in arguments else ",")[-1]]
        assert failed and len(error_lines) == len(failed)


# The option parser's usage errors, beside those of the table above: (arguments, a text of the
# message). Each ends with status 2, no output, and the message and a hint on standard error.
USAGE_ERRORS = [
    (["-x"], "unknown option -x"),
    (["--lunar=yes"], "unknown option --lunar=yes"),
    (["--column"], "--column needs a column number or name"),
    (["--column="], "--column needs a column number or name"),
    (["--column", "0"], "--column: columns count from 1"),
    (["--column=-2"], "--column: columns count from 1"),
    (["-f"], "-f needs a file name"),
    (["--file"], "--file needs a file name"),
    (["2001-06-21", "-f", "dates.txt"], "give dates or -f files, not both"),
    (["--column", "2", "2001-06-21"], "--column reads files or standard input, not date arguments"),
    (["--month", "0", "5"], "--month: the year must be 1..9999"),
    (["--month", "10000", "5"], "--month: the year must be 1..9999"),
    (["--month", "2001年", "5"], "--month: the year must be 1..9999"),
    (["--month", "2001", "0"], "--month: the month must be 1..12"),
    (["--month", "2001", "五"], "--month: the month must be 1..12"),
    (["--month", "2001", "5", "--csv"], "--month YEAR MONTH takes no dates, files or reading options"),
    (["--month", "2001", "5", "--column", "1"], "--month YEAR MONTH takes no dates, files or reading options"),
    (["--month", "2001", "5", "--spoken"], "--month YEAR MONTH takes no dates, files or reading options"),
    (["--month", "2001", "5", "--lunar"], "--month YEAR MONTH takes no dates, files or reading options"),
    (["--month", "2001", "5", "--leap"], "--month YEAR MONTH takes no dates, files or reading options"),
    (["--month", "2001", "5", "-f", "dates.txt"], "--month YEAR MONTH takes no dates, files or reading options"),
    (["--monday", "2001-06-21"], "--monday goes with --month"),
]


@pytest.mark.parametrize("arguments, message", USAGE_ERRORS, ids=[" ".join(case[0]) for case in USAGE_ERRORS])
def test_usage_error(cli, arguments, message):
    result = cli(*arguments)
    assert result.returncode == 2 and result.stdout == b""
    assert result.stderr.decode() == f"lunarconv-cli: {message}\nTry 'lunarconv-cli --help' for more information.\n"


def test_spoken_lines(cli):
    to_lunar, to_gregorian = cli("--spoken", "2001-06-21"), cli("--spoken", "--lunar", "90 閏4 10")
    assert to_lunar.returncode == 0 and to_gregorian.returncode == 0
    assert lines(to_lunar.stdout.decode()) == ["農曆 民國90年 五月 初一，辛巳年，生肖 蛇"]
    assert lines(to_gregorian.stdout.decode()) == ["西曆 2001年6月1日 星期五"]


def test_help_says_what_it_does(cli):
    result = cli("--help")
    assert result.returncode == 0 and result.stderr == b""
    text = result.stdout.decode()
    for part in ("--lunar", "--leap", "--csv", "--column", "--json", "--month", "line N: message", "Exit status",
                 "0 when every date converted", "1 when some did not", "2 for a usage error"):
        assert part in text


# JSON Lines: the keys, their types, null for no term or festival, and the error.
def test_json_rows(cli):
    result = cli("--json", "2001-06-21", "2001-06-25", "1911-12-31", b"2001-06-\xff21")
    assert result.returncode == 1
    rows = [json.loads(line) for line in lines(result.stdout.decode())]
    assert rows[0] == {"input": "2001-06-21", "gregorian": "2001-06-21", "weekday": "星期四", "roc_year": 90,
                       "lunar_month": 5, "leap": False, "lunar_day": 1, "year_name": "辛巳", "month_name": "五月",
                       "day_name": "初一", "animal": "蛇", "day_ganzhi": "乙卯", "solar_term": "夏至", "festival": None,
                       "note": None, "error": None}
    assert rows[1]["festival"] == "端午" and rows[1]["solar_term"] is None
    assert rows[2]["error"] == RANGE and all(rows[2][key] is None for key in COLUMNS[:-1])
    assert rows[3]["error"]


def test_json_keeps_invalid_bytes_valid(cli):
    result = cli("--json", stdin=b"\xff\xfe\x00\"\\\n\xe4\xb8\n")
    assert result.returncode == 1
    rows = [json.loads(line) for line in lines(result.stdout.decode("utf-8", errors="strict"))]
    assert rows[0]["input"] == "\ufffd\ufffd\x00\"\\" and rows[1]["input"] == "\ufffd\ufffd"


def test_csv_json_carries_the_fields(cli):
    result = cli("--csv", "--json", "--column", "born", stdin='name,born\n"Wang, Da",2001-06-21\n'.encode())
    assert result.returncode == 0
    [only] = [json.loads(line) for line in lines(result.stdout.decode())]
    assert only["fields"] == ["Wang, Da", "2001-06-21"] and only["input"] == "2001-06-21"
    assert only["lunar_day"] == 1


def test_files_and_their_line_numbers(cli, tmp_path):
    first, second = tmp_path / "a.txt", tmp_path / "b.txt"
    first.write_text("2001-06-21\n")
    second.write_text("2001-06-25\nnonsense\n")
    result = cli("-f", str(first), "--file", str(second))
    assert result.returncode == 1
    assert len(lines(result.stdout.decode())) == 3
    assert lines(result.stderr.decode()) and lines(result.stderr.decode())[0].startswith(f"{second}: line 2: ")


# The first result is out while the input is still open.
def test_streams(cli):
    process = subprocess.Popen([cli.program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        process.stdin.write(b"2001-06-21\n")
        process.stdin.flush()
        ready, _, _ = select.select([process.stdout], [], [], 10)
        assert ready, "no result within 10 s while the input was open"
        assert process.stdout.readline().decode().rstrip("\n") == row("2001-06-21", result=SUMMER_SOLSTICE)
        process.stdin.write(b"2001-06-25\n")
        process.stdin.close()
        assert process.stdout.readline().decode().rstrip("\n") == row("2001-06-25", result=DRAGON_BOAT)
        assert process.wait(10) == 0
    finally:
        process.kill()
        process.wait()


def run_measured(program, feed):
    """Runs the program with `feed` writing its standard input from a thread: its output, its
    errors, its exit status and its peak resident memory in kB (which on Linux counts the
    forked parent's pages before exec, the same for every run of this function)."""
    process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    writer = threading.Thread(target=feed, args=(process.stdin,))
    writer.start()
    out = process.stdout.read()
    err = process.stderr.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    writer.join()
    return out, err, process.returncode, usage.ru_maxrss


# A line of 1 GB is one error row, read in bounded memory, and the line after it is converted.
def test_a_gigabyte_line(cli):
    def one_line(stdin):
        stdin.write(b"2001-06-21\n")
        stdin.close()

    def gigabyte_line(stdin):
        block = b"x" * (1 << 20)
        for _ in range(1024):
            stdin.write(block)
        stdin.write(b"\n2001-06-21\n")
        stdin.close()

    _, _, _, small = run_measured(cli.program, one_line)
    out, err, status, large = run_measured(cli.program, gigabyte_line)
    assert status == 1
    assert lines(out.decode()) == [row("", error="這一列超過 1 MiB（1048576 位元組），沒有讀"),
                                   row("2001-06-21", result=SUMMER_SOLSTICE)]
    assert lines(err.decode()) == ["line 1: 這一列超過 1 MiB（1048576 位元組），沒有讀"]
    assert large - small < 16 * 1024, f"{large} kB resident for a 1 GB line, {small} kB for one date"


# The reader's bound at its edge, in each way of reading: a record of exactly 1 MiB (its line
# break not counted, LF or CR LF) is read, one byte more is an error row, and the reader goes
# on with the next line.
LIMIT = 1 << 20


@pytest.mark.parametrize("arguments, separator, first_row_error", [
    ([], b"", "文字太長，不像一個日期"),  # read, and then too long for a date
    (["--column", "2"], b"\t", ""),
    (["--csv", "--column", "2"], b",", ""),
], ids=["lines", "tab-separated", "CSV"])
@pytest.mark.parametrize("extra", [0, 1], ids=["at the bound", "one byte over"])
@pytest.mark.parametrize("line_break", [b"\n", b"\r\n"], ids=["LF", "CR LF"])
def test_record_bound(cli, arguments, separator, first_row_error, extra, line_break):
    date = b"2001-06-21" if separator else b""
    record = b"x" * (LIMIT + extra - len(separator) - len(date)) + separator + date
    next_record = (b"x" + separator if separator else b"") + b"2001-06-25"
    result = cli(*arguments, stdin=record + line_break + next_record + line_break)
    delimiter = "," if "--csv" in arguments else "\t"
    out = [line.rstrip("\r") for line in lines(result.stdout.decode())]
    assert len(out) == 2 and out[1].endswith(delimiter + DRAGON_BOAT.replace("|", delimiter) + delimiter * 2)
    error = "這一列超過 1 MiB（1048576 位元組），沒有讀" if extra else first_row_error
    assert lines(result.stderr.decode()) == (["line 1: " + error] if error else [])
    assert result.returncode == (1 if error else 0)
    if not error:
        assert out[0].endswith(delimiter + SUMMER_SOLSTICE.replace("|", delimiter) + delimiter * 2)


# A lone CR at the very end of CSV input is data, kept in its field, and counts against the
# bound like any other byte.
@pytest.mark.parametrize("extra", [0, 1], ids=["at the bound", "one byte over"])
def test_csv_lone_cr_at_the_end_counts(cli, extra):
    date = b"2001-06-21,"
    result = cli("--csv", stdin=date + b"x" * (LIMIT + extra - len(date) - 1) + b"\r")
    out = lines(result.stdout.decode())
    assert len(out) == 1
    if extra:
        assert (result.returncode, out[0].endswith(",這一列超過 1 MiB（1048576 位元組），沒有讀")) == (1, True)
    else:
        assert (result.returncode, out[0].endswith("\r\"," + SUMMER_SOLSTICE.replace("|", ",") + ",,")) == (0, True)


# Control characters of a row, escaped in JSON: the row reads back as the text given, and no
# raw control byte is written.
def test_json_escapes_control_characters(cli):
    given = "a\tb\rc\nd\x01e\x1bf\x1fg\x7fh"
    result = cli("--json", given)
    assert result.returncode == 1
    assert not any(byte < 0x20 for byte in result.stdout.rstrip(b"\n"))
    assert json.loads(result.stdout)["input"] == given


# The month grid against Python's own calendar: each day in its weekday's column and its week's
# row, whichever day starts the week; as many weeks as the month spans; cells as wide as the
# widest text (at least 4 columns).
@pytest.mark.parametrize("year, month", [(2001, 5), (2001, 9), (1912, 2), (1999, 2), (2011, 12)])
@pytest.mark.parametrize("monday", [False, True], ids=["Sunday first", "Monday first"])
def test_month_grid_layout(cli, year, month, monday):
    grid, page = month_grid(cli, year, month, *(["--monday"] if monday else []))
    check_grid(grid, page)
    first = datetime.date(year, month, 1)
    offset = first.weekday() if monday else first.isoweekday() % 7
    for cell in page["cells"]:
        place = offset + cell["day"] - 1
        assert (cell["week"], cell["column"]) == (place // 7 + 1, place % 7), cell
    weeks = (offset + len(page["cells"]) + 6) // 7
    assert len(grid) == 3 + 3 * weeks
    widest = max([4] + [display_width(cell["text"] or "") for cell in page["cells"]])
    assert display_width(grid[2]) == 7 * widest + 6 * 2


# The command stands on Qt Core alone.
def test_links_no_qt_gui_or_widgets(cli):
    linked = subprocess.run(["ldd", cli.program], capture_output=True, text=True, check=True).stdout
    assert "libQt6Core" in linked
    assert "libQt6Gui" not in linked and "libQt6Widgets" not in linked


def display_width(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def month_grid(cli, year, month, *options):
    text = cli("--month", str(year), str(month), *options)
    cells = cli("--month", str(year), str(month), "--json", *options)
    assert text.returncode == 0 and cells.returncode == 0
    return lines(text.stdout.decode()), json.loads(cells.stdout)


def check_grid(grid, page):
    """Each day's number over its lunar text over its 干支, each ending at its column's right edge,
    in its weekday's column; the caption; the cells of the JSON in the grid."""
    title, caption, weekdays, *weeks = grid
    assert title.strip() == page["title"] and caption.strip() == page["caption"]
    cell_width = (display_width(weekdays) - 6 * 2) // 7
    edges = [(column + 1) * cell_width + column * 2 for column in range(7)]
    assert len(weeks) % 3 == 0
    placed = {}
    for week in range(len(weeks) // 3):
        numbers, texts, ganzhi = weeks[3 * week:3 * week + 3]
        for edge_index, edge in enumerate(edges):
            start = edge - cell_width
            number = numbers[start:edge].strip() if len(numbers) >= start else ""
            # The text line is measured in display columns: find the cell's text by width.
            if number:
                placed[int(number)] = (week + 1, edge_index, cell_text(texts, start, edge),
                                       cell_text(ganzhi, start, edge))
    assert sorted(placed) == list(range(1, len(page["cells"]) + 1))
    for cell in page["cells"]:
        week, column, text, day_ganzhi = placed[cell["day"]]
        assert (week, column) == (cell["week"], cell["column"])
        assert text == (cell["text"] or "") and day_ganzhi == (cell["day_ganzhi"] or "")


def cell_text(line, start, end):
    """The characters of a line that occupy display columns start..end."""
    column, taken = 0, []
    for c in line:
        width = display_width(c)
        if column >= start and column + width <= end:
            taken.append(c)
        column += width
    return "".join(taken).strip()


def test_month_with_a_leap_month(cli):
    grid, page = month_grid(cli, 2001, 5)
    assert "閏四月" in page["caption"]
    check_grid(grid, page)
    cells = {cell["day"]: cell for cell in page["cells"]}
    assert cells[23]["text"] == "閏四月" and cells[23]["kind"] == "month" and cells[23]["leap"] is True
    assert cells[1]["column"] == 2  # 1 May 2001 was a Tuesday; weeks start on Sunday
    assert cells[23]["day_ganzhi"] == "丙戌"
    _, monday_first = month_grid(cli, 2001, 5, "--monday")
    assert monday_first["cells"][0]["column"] == 1


def engine_days():
    program = os.environ.get("LUNARCONV_ENGINE_DAYS")
    if not program:
        pytest.fail("LUNARCONV_ENGINE_DAYS must name cli_engine_days (ctest sets it)")
    output = subprocess.run([program], capture_output=True, text=True, check=True).stdout
    return [line.split("\t") for line in output.splitlines()]


def test_month_with_new_years_eve_on_the_29th(cli):
    days = engine_days()
    # A day 29 of month 12 followed by a new year: 除夕 on the 29th.
    eves = [days[i][0] for i in range(len(days) - 1)
            if days[i][2] == "12" and days[i][4] == "29" and days[i + 1][2] == "1" and days[i + 1][4] == "1"]
    assert eves
    year, month, day = (int(part) for part in eves[len(eves) // 2].split("-"))
    grid, page = month_grid(cli, year, month)
    check_grid(grid, page)
    cell = page["cells"][day - 1]
    assert cell["text"] == "除夕" and cell["kind"] == "festival" and cell["lunar_day"] == 29
    assert page["cells"][day]["text"] == "春節" if day < len(page["cells"]) else True


def test_month_outside_the_table_shows_numbers_alone(cli):
    grid, page = month_grid(cli, 1900, 1)
    assert all(cell["text"] is None and cell["day_ganzhi"] is None for cell in page["cells"])
    check_grid(grid, page)
