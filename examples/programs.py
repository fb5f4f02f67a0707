"""The table of example programs (programs.tsv beside this file) for the
Python side: the end-to-end test, bench/run and the table's own check.

    import programs
    for program in programs.read():
        program.name, program.place, program.title, program.page
"""
from pathlib import Path
from typing import NamedTuple

TABLE = Path(__file__).resolve().parent / "programs.tsv"


class Program(NamedTuple):
    name: str   # the folder under examples/ and the CMake target
    place: str  # where it lies in the textbook folder: "content/2/1.exe"
    title: str  # its main window's title, blanks kept
    page: str   # the page of the topic whose "Мысалы" starts it


def parse(text, source="programs.tsv"):
    """The rows of the table's text; a malformed row raises ValueError
    naming its line."""
    rows = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or not all(field.strip() for field in fields):
            raise ValueError(f"{source}:{number}: a row is four non-empty fields separated by tabs")
        rows.append(Program(*fields))
    return rows


def read(table=TABLE):
    return parse(Path(table).read_text(encoding="utf-8"), str(table))
