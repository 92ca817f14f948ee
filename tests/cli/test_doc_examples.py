"""The examples of the docs, read from the docs themselves and run through lunarconv-cli.

A false example fails here. The command reads dates with the window's own reader (text/), so a
form that the docs say the window reads is checked by the command. Write examples so:

docs/using.md, tables: a table with a column `example` holds forms, each in backticks, several
  separated by commas; a form may be followed by the picker's locale in brackets, `2001/6/21`
  (zh_TW), and is then run under that locale. Its other column says what each form gives:
  - `date`: the Gregorian date, ISO (2001-06-21): one for the row, or one for each form in order;
  - `年, 月, 日, 閏月`: the lunar fields `65, 8, 12` and `, ticked` for a leap month, `(as before)`
    for a year left as it was, and optionally the Gregorian date in brackets `(1976/10/5)`; one
    for the row, or one for each form, separated by `;`;
  - `message`: the form is refused with that message (the reader's, as the line under the
    results shows it; the command may add the quoted form in front).
  A table under a heading that names lunar dates is read as the lunar edits read it (--lunar).
  A table whose first column is `年, 月, 日, 閏月` (typed into the window) and which has a column
  `the note` gives the note of a lunar date that does not exist: the command refuses the date with
  that note (a month or a day that the command refuses outright is skipped).
  Every other table is listed in NOT_CHECKED_TABLES with the reason.
README.md and docs/using.md, fenced blocks: a line that starts with `lunarconv-cli` is run by bash in
  an empty folder that holds register.csv, with the command on the PATH, and must exit 0. A comment
  `# remark → OUTPUT` gives the first line of its output: its fields written with two blanks
  between them, the empty fields left out, `…` at the start or the end for fields left out there.
docs/using.md's 中文摘要 and lunarconv(1) name forms without what they give: each form named
  there must be an example of a checked table (where its result is written).
lunarconv-cli(1): the date forms in bold in DESCRIPTION and in an option's item (.TP) of OPTIONS
  are run with that option and must be read; the lines of the .nf/.fi or .EX/.EE blocks of
  EXAMPLES that start with `$ ` are commands run as above; a line after one is the first line of
  its output, compared as above (`...` as `…`).
A doc that yields no example fails, so that a change of these conventions cannot empty it.
"""
import json
import os
import re
import shlex
import subprocess
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
USING = ROOT / "docs" / "using.md"
README = ROOT / "README.md"
MAN_WINDOW = ROOT / "packaging" / "lunarconv.1"
MAN_CLI = ROOT / "packaging" / "lunarconv-cli.1"

# The command converts only 1912..2011, as the window's 轉農曆; the picker reads a wider span.
RANGE_MESSAGE = "農曆轉換只能處理民國100年（西元2011年）以前的日期!"
FIRST_YEAR, LAST_YEAR = 1912, 2011
# A month and day alone leave the window's 年 as it was; the command needs a year, so it is given one.
YEAR_FOR_MONTH_AND_DAY = "民國90年"

# Tables that hold no form the command reads, by their first heading cell.
NOT_CHECKED_TABLES = {
    "after": "what Ctrl+Shift+C copies from the window, which the command does not write",
    "message": "the window's message boxes, of its fields and buttons",
}
# Options whose items in lunarconv-cli(1) show no form that is read.
NOT_CHECKED_OPTIONS = {
    "--spoken": "its bold text is the spoken line, an output, not a date",
}

DATE_LIKE = re.compile(r"(?=.*[0-9０-９一二三四五六七八九十元廿卅初])(?=.*[年月日閏/\-.廿初時])")
CELL_SPLIT = re.compile(r"(?<!\\)\|")


def heading_sections(text):
    """(heading, lines) for each section of a Markdown text."""
    heading, lines = "", []
    for line in text.splitlines():
        if line.startswith("#") and not line.startswith("#!"):
            yield heading, lines
            heading, lines = line.lstrip("#").strip(), []
        else:
            lines.append(line)
    yield heading, lines


def markdown_tables(text):
    """(heading, header cells, rows of cells) for each table of a Markdown text."""
    for heading, lines in heading_sections(text):
        table = []
        for line in lines + [""]:
            if line.startswith("|"):
                table.append([cell.strip() for cell in CELL_SPLIT.split(line.strip().strip("|"))])
            elif table:
                yield heading, table[0], table[2:]
                table = []


def forms_of(cell):
    """The backticked forms of a cell, each with the locale written after it or None."""
    return re.findall(r"`([^`]+)`(?:\s*\(([a-z]{2}_[A-Z]{2})\))?", cell)


def paired(forms, results, where):
    if len(results) == 1:
        results = results * len(forms)
    assert len(results) == len(forms) and forms, f"{where}: {len(forms)} forms, {len(results)} results"
    return zip(forms, results)


def lunar_fields(cell, where):
    items = []
    for item in cell.split(";"):
        match = re.search(r"(\(as before\)|-?\d+),\s*(-?\d+),\s*(-?\d+)(,\s*ticked)?", item)
        assert match, f"{where}: cannot read the lunar fields {item!r}"
        year = None if match[1] == "(as before)" else int(match[1])
        gregorian = re.search(r"(\d{4})/(\d{1,2})/(\d{1,2})", item)
        iso = f"{int(gregorian[1]):04}-{int(gregorian[2]):02}-{int(gregorian[3]):02}" if gregorian else None
        items.append((year, int(match[2]), int(match[3]), bool(match[4]), iso))
    return items


def table_examples(path):
    """One pytest param for each form of the checked tables of a Markdown doc."""
    params = []
    for heading, header, rows in markdown_tables(path.read_text(encoding="utf-8")):
        if header[0] == "年, 月, 日, 閏月" and "the note" in header:
            params += note_examples(path, heading, header, rows)
            continue
        if "example" not in header:
            assert header[0] in NOT_CHECKED_TABLES, (
                f"{path.name} § {heading}: the table headed {header} is neither checked "
                "(a column `example`) nor listed in NOT_CHECKED_TABLES")
            continue
        lunar = "lunar" in heading.lower()
        column = header.index("example")
        kinds = [name for name in header if name in ("date", "年, 月, 日, 閏月", "message", "the line")]
        assert len(kinds) == 1, (f"{path.name} § {heading}: "
                                 f"not one column of date, 年, 月, 日, 閏月, message or the line in {header}")
        result_column = header.index(kinds[0])
        for row in rows:
            where = f"{path.name} § {heading}: {row[column]}"
            forms = forms_of(row[column])
            cell = row[result_column]
            if kinds[0] == "date":
                results = re.findall(r"\d{4}-\d\d-\d\d", cell)
            elif kinds[0] == "message":
                results = [cell.strip()]
            elif kinds[0] == "the line":
                results = [line.strip() for line in cell.split(", ")]
            else:
                results = lunar_fields(cell, where)
            for (form, locale), result in paired(forms, results, where):
                marks = []
                if kinds[0] == "date" and locale and not re.match(r"\d{4}", form):
                    marks = [pytest.mark.skip(reason=f"{form} is read in the picker's order under {locale}; "
                                              "the command reads numbers year first only")]
                params.append(pytest.param(kinds[0], lunar, form, locale, result, marks=marks,
                                           id=f"{path.name}:{form}"))
    return params


def note_examples(path, heading, header, rows):
    """The notes of 轉西曆 for lunar dates that do not exist: the command refuses such a date with the note."""
    params = []
    for row in rows:
        year, month, day, leap, _ = lunar_fields(row[0], f"{path.name} § {heading}")[0]
        marks = []
        if not (1 <= month <= 12 and 1 <= day <= 30):
            marks = [pytest.mark.skip(reason=f"{row[0]}: the command refuses a month or day outside 1..12 and "
                                      "1..30 with a message of its own; the window counts on")]
        params.append(pytest.param("note", True, f"{year}/{month}/{day}", None, (leap, row[header.index("the note")]),
                                   marks=marks, id=f"{path.name}:{row[0]}"))
    return params


def converted(cli, form, *options, locale=None):
    env = dict(os.environ)
    if locale:
        env["LC_ALL"] = f"{locale}.UTF-8"
    result = subprocess.run([cli.program, "--json", *options, form], capture_output=True, timeout=60,
                            check=False, env=env)
    lines = result.stdout.decode().splitlines()
    assert len(lines) == 1, f"{form}: {result.stdout!r} {result.stderr!r}"
    return json.loads(lines[0])


@pytest.mark.parametrize("kind, lunar, form, locale, expected", table_examples(USING))
def test_table_example(cli, kind, lunar, form, locale, expected):
    options = ["--lunar"] if lunar else []
    if kind == "date":
        row = converted(cli, form, *options, locale=locale)
        if FIRST_YEAR <= int(expected[:4]) <= LAST_YEAR:
            assert (row["gregorian"], row["error"]) == (expected, None)
        else:  # read, and refused only as out of the command's range
            assert row["error"] == RANGE_MESSAGE
    elif kind == "note":
        # The window's note "WHY：X算作Y" is the command's refusal "WHY：沒有X（視窗的轉西曆會往後算作Y）";
        # a note that counts nothing on ("WHY：閏月未計") gives the refusal's WHY alone.
        leap, note = expected
        why, _, counted = note.partition("：")
        given, counts_on, as_date = counted.partition("算作")
        row = converted(cli, form, "--lunar", *(["--leap"] if leap else []))
        if counts_on:
            assert row["error"] == f"{why}：沒有{given}（視窗的轉西曆會往後算作{as_date}）"
        else:
            assert row["error"].startswith(f"{why}：沒有"), row
    elif kind == "the line":  # the words read past: the command names them in its note column
        row = converted(cli, form, *options, locale=locale)
        assert (row["error"], row["note"]) == (None, expected), row
    elif kind == "message":
        row = converted(cli, form, *options, locale=locale)
        assert row["error"] is not None and row["error"].endswith(expected), row
    else:
        year, month, day, leap, gregorian = expected
        text = form if year is not None else YEAR_FOR_MONTH_AND_DAY + form
        row = converted(cli, text, "--lunar", locale=locale)
        assert row["error"] is None, row
        got = (row["roc_year"] if year is not None else None, row["lunar_month"], row["lunar_day"], row["leap"])
        assert got == (year, month, day, leap)
        if gregorian:
            assert row["gregorian"] == gregorian


def checked_forms():
    return {param.values[2] for param in table_examples(USING)}


def summary_forms():
    """The forms of the 中文摘要's item on pasting: each must be an example of a checked table."""
    for heading, lines in heading_sections(USING.read_text(encoding="utf-8")):
        if heading == "中文摘要":
            for line in lines:
                if line.startswith("- **貼上記錄上的日期**"):
                    return [form for form, _ in forms_of(line) if DATE_LIKE.match(form)]
    return []


# roff: the escapes that the pages use, and the arguments of the font macros that are bold.
ROFF_ESCAPES = [(r"\-", "-"), (r"\(aq", "'"), (r"\(lq", "“"), (r"\(rq", "”"), (r"\&", ""), (r"\e", "\\"),
                (r"\fB", ""), (r"\fR", ""), (r"\fI", ""), (r"\ ", " ")]


def unroff(text):
    for escape, plain in ROFF_ESCAPES:
        text = text.replace(escape, plain)
    return text


def bold_of(line):
    macro, _, rest = line.partition(" ")
    try:
        arguments = shlex.split(rest)
    except ValueError:
        arguments = rest.split()
    if macro == ".B":
        return [" ".join(arguments)] if arguments else []
    first = {".BR": 0, ".BI": 0, ".RB": 1, ".IB": 1}.get(macro)
    return [] if first is None else arguments[first::2]


def roff_sections(path):
    """{section: [paragraphs]}, a paragraph being the lines between .PP, .TP, .SH and the like."""
    sections, name, paragraph = {}, "", []
    for raw in path.read_text(encoding="utf-8").splitlines():
        line = unroff(raw)
        if line.startswith((".SH", ".PP", ".TP", ".P ", ".LP")) or line == ".P":
            sections.setdefault(name, []).append(paragraph)
            paragraph = []
            if line.startswith(".SH"):
                name = line[3:].strip().strip('"')
                continue
        paragraph.append(line)
    sections.setdefault(name, []).append(paragraph)
    return sections


def bold_forms(paragraph):
    return [form for line in paragraph if line.startswith(".") for form in bold_of(line) if DATE_LIKE.match(form)]


def man_window_forms():
    """lunarconv(1)'s forms of a pasted date, which must be examples of docs/using.md's tables."""
    return [form for paragraph in roff_sections(MAN_WINDOW).get("DESCRIPTION", [])
            if "pasted or dropped" in " ".join(paragraph) for form in bold_forms(paragraph)]


def man_cli_forms():
    """(option, form) for each bold date form of lunarconv-cli(1)'s DESCRIPTION and option items."""
    sections = roff_sections(MAN_CLI)
    params = [pytest.param("", form, id=f"DESCRIPTION:{form}")
              for paragraph in sections.get("DESCRIPTION", []) for form in bold_forms(paragraph)]
    for paragraph in sections.get("OPTIONS", []):
        if len(paragraph) < 2 or paragraph[0] != ".TP":
            continue
        tag = " ".join(bold_of(paragraph[1])).split()
        option = next((word for word in tag if word.startswith("--")), "")
        forms = bold_forms(paragraph[2:])
        if option in NOT_CHECKED_OPTIONS or not forms:
            continue
        params += [pytest.param(option, form, id=f"{option}:{form}") for form in forms]
    return params


def man_cli_commands():
    """(command, expected output or None) for each line of the EXAMPLES blocks of lunarconv-cli(1)."""
    commands, inside = [], False
    for paragraph in roff_sections(MAN_CLI).get("EXAMPLES", []):
        for line in paragraph:
            if line in (".nf", ".EX"):
                inside = True
            elif line in (".fi", ".EE"):
                inside = False
            elif inside and line.startswith("$ "):
                commands.append([line[2:], None])
            elif inside and commands and line.strip():
                commands[-1][1] = line
    return [tuple(command) for command in commands]


def fenced_commands(path):
    """(command, expected output or None) for each `lunarconv-cli` line of a Markdown doc's fenced blocks."""
    commands, fenced = [], False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.strip().startswith("```"):
            fenced = not fenced
        elif fenced and line.strip().startswith("lunarconv-cli"):
            command, _, comment = line.strip().partition("  #")
            expected = comment.partition("→")[2].strip() if "→" in comment else None
            commands.append((command.strip(), expected))
    return commands


# register.csv, which the examples read: a header row and one date under 出生日期.
REGISTER = "姓名,出生日期\n王小明,2001-06-21\n"


def output_matches(line, expected):
    fields = [field for field in line.split("\t") if field.strip()]
    wanted = [field for field in re.split(r" {2,}|\t", expected.strip().replace("...", "…"))]
    head = wanted and wanted[0].startswith("…")
    tail = wanted and wanted[-1].endswith("…")
    wanted = [field.strip("… ") for field in wanted]
    wanted = [field for field in wanted if field]
    for start in range(len(fields) - len(wanted) + 1):
        if fields[start:start + len(wanted)] == wanted and (head or start == 0) and (
                tail or start + len(wanted) == len(fields)):
            return True
    return False


def run_command(cli, tmp_path, command):
    bin_dir = tmp_path / "bin"
    bin_dir.mkdir()
    (bin_dir / "lunarconv-cli").symlink_to(os.path.abspath(cli.program))
    (tmp_path / "register.csv").write_text(REGISTER, encoding="utf-8")
    env = dict(os.environ, PATH=f"{bin_dir}:{os.environ['PATH']}")
    return subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=tmp_path, env=env,
                          capture_output=True, timeout=120, check=False)


COMMANDS = ([pytest.param(command, expected, id=f"{path.name}:{command}")
             for path in (README, USING) for command, expected in fenced_commands(path)]
            + [pytest.param(command, expected, id=f"lunarconv-cli.1:{command}")
               for command, expected in man_cli_commands()])


@pytest.mark.parametrize("command, expected", COMMANDS)
def test_command_line(cli, tmp_path, command, expected):
    result = run_command(cli, tmp_path, command)
    assert result.returncode == 0, result.stderr.decode()
    if expected is not None:
        first = result.stdout.decode().splitlines()[0]
        assert output_matches(first, expected), f"{first!r} is not {expected!r}"


@pytest.mark.parametrize("option, form", man_cli_forms())
def test_man_page_form(cli, option, form):
    options = [option] if option else []
    row = converted(cli, form, *options)
    assert row["error"] is None, row


@pytest.mark.parametrize("doc, form", [pytest.param("using.md 中文摘要", form, id=f"summary:{form}")
                                       for form in summary_forms()]
                         + [pytest.param("lunarconv.1", form, id=f"lunarconv.1:{form}")
                            for form in man_window_forms()])
def test_named_form_is_a_checked_example(doc, form):
    assert form in checked_forms(), f"{doc} names {form}, which no checked table of docs/using.md gives"


@pytest.mark.parametrize("doc, examples", [
    pytest.param("docs/using.md tables", lambda: table_examples(USING), id="using-tables"),
    pytest.param("docs/using.md 中文摘要", summary_forms, id="using-summary"),
    pytest.param("README.md commands", lambda: fenced_commands(README), id="readme-commands"),
    pytest.param("lunarconv.1 forms", man_window_forms, id="lunarconv.1-forms"),
    pytest.param("lunarconv-cli.1 forms", man_cli_forms, id="lunarconv-cli.1-forms"),
    pytest.param("lunarconv-cli.1 examples", man_cli_commands, id="lunarconv-cli.1-examples"),
])
def test_doc_has_examples(doc, examples):
    assert examples(), f"{doc}: no example found; are they written as this module's docstring says?"


def test_output_matching():
    line = "2001-06-21\t2001-06-21\t星期四\t90\t\t乙卯\t"
    assert output_matches(line, "2001-06-21  2001-06-21  星期四  90  乙卯")
    assert output_matches(line, "…  90  乙卯")
    assert output_matches(line, "2001-06-21  2001-06-21 …")
    assert not output_matches(line, "…  90")
    assert not output_matches(line, "2001-06-21  星期四  …")
