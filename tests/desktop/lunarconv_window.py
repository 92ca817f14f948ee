"""The program's main window as a person and a screen reader see it, read afresh at each call.

Controls are found by their accessible roles and names (the edits and the picker take the
names of the labels in front of them) and the result labels, which have no text of their
own while empty, by their places in the group box.
"""

import datetime
import re

from desktop import click

START_DAY = datetime.date(2002, 9, 10)  # the picker's date at start
PICKER_NAME = "西曆"


class DateFormat:
    """The picker's short date format, learned from the text it shows for 10 September 2002.

    Learning fails (None) unless the year shows four digits and the month and day show as
    numbers. The day's padding is taken to be the month's, as 10 does not show it."""

    def __init__(self, parts):
        self.parts = parts  # separators (str) and fields ("year" | "month" | "day", width)

    @classmethod
    def learn(cls, shown):
        if not shown:
            return None
        fields = {START_DAY.year: "year", START_DAY.month: "month", START_DAY.day: "day"}
        parts = []
        for token in re.findall(r"[0-9]+|[^0-9]+", shown):
            if token[0].isdigit():
                field = fields.pop(int(token), None)
                if field is None:
                    return None
                parts.append((field, len(token)))
            else:
                parts.append(token)
        if fields or re.search(r"[^\W\d_]", shown):  # a field missing, or a month's name
            return None
        month_width = next(width for field, width in cls._fields(parts) if field == "month")
        return cls([(part[0], month_width) if not isinstance(part, str) and part[0] == "day"
                    else part for part in parts])

    @staticmethod
    def _fields(parts):
        return [part for part in parts if not isinstance(part, str)]

    def text(self, day, every_field_full=False):
        values = {"year": day.year, "month": day.month, "day": day.day}
        out = ""
        for part in self.parts:
            if isinstance(part, str):
                out += part
            else:
                field, width = part
                out += str(values[field]).zfill(max(width, 2) if every_field_full else width)
        return out

    def parse(self, text):
        """The day that a text in this format names (fields with or without padding), or None."""
        pattern = "".join(re.escape(part) if isinstance(part, str)
                          else "(?P<year>[0-9]{4})" if part[0] == "year"
                          else f"(?P<{part[0]}>[0-9]{{1,2}})" for part in self.parts)
        match = re.fullmatch(pattern, text or "")
        try:
            return match and datetime.date(int(match["year"]), int(match["month"]),
                                           int(match["day"]))
        except ValueError:
            return None

    def span(self, day, wanted):
        """Where a field stands in the text of a day: a range of character offsets."""
        offset = 0
        for part in self.parts:
            piece = part if isinstance(part, str) else DateFormat([part]).text(day)
            if not isinstance(part, str) and part[0] == wanted:
                return range(offset, offset + len(piece))
            offset += len(piece)
        raise ValueError(wanted)


class Window:
    """The running program's main window, read afresh at each call."""

    def __init__(self, program):
        self.program = program

    def main(self):
        node = self.program.main_node()
        if node is None:
            raise LookupError("the main window is not on the accessibility bus")
        return node

    def picker(self):
        node = self.main().find(lambda n: n.name == PICKER_NAME and n.role != "label"
                                and n.focusable)
        if node is None:
            raise LookupError("no date picker named 西曆 on the accessibility bus")
        return node

    def control(self, role, name):
        node = self.main().find(lambda n: n.role == role and n.name == name)
        if node is None:
            raise LookupError(f"no {role} named {name}")
        return node

    def picker_text(self):
        return self.picker().text

    def edit_texts(self):
        main = self.main()
        return tuple(main.find(lambda n, name=name: n.role == "text" and n.name == name).text
                     for name in "年月日")

    def focused(self):
        node = self.main().find(lambda n: n.focused and n.focusable)
        return node.name if node else None

    def leap_ticked(self):
        return self.control("check box", "閏月").checked

    def result_labels(self):
        """The names of the year, month, day and animal labels, found by their places."""
        main = self.main()
        group = main.find(lambda n: n.role == "panel")
        labels = [n for n in group.walk() if n.role == "label"]
        places = [(160, 36), (160, 64), (160, 92), (324, 40)]

        def at(place):
            x, y = group.rect.x + place[0], group.rect.y + place[1]
            near = [n for n in labels if abs(n.rect.x - x) <= 4 and abs(n.rect.y - y) <= 4]
            if not near:
                raise LookupError(f"no label at {place} in the group box")
            return near[0].name

        return tuple(at(place) for place in places)

    def results(self):
        return (self.edit_texts(), self.result_labels(), self.leap_ticked())

    def date_format(self, locale):
        """The locale's short format where it is fixed, else the one the picker shows."""
        return DateFormat.learn(locale.start_text or self.picker_text())

    def click_on(self, node):
        click(*node.rect.centre)
