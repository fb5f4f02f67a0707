#!/usr/bin/env python3
"""Checks the table of example programs (examples/programs.tsv) and what is
written about it by hand.

- Every row is well formed: a program whose folder under examples/ builds it,
  a place under content/ ending in ".exe", a title, and a topic page; no two
  rows share a program, a place or a page. Every example folder has its row.
- The documentation's table of programs (the Markdown table whose header row
  is HEADER, in README.md or a page of docs/; every copy) lists exactly the
  table's examples, each at its place.

Usage: check_programs.py [repository folder] | --self-test
Prints one line per fault and exits with 1 when there is any.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "examples"))
import programs  # noqa: E402

HEADER = "| Program | What it is | Where it lies in the textbook folder |"


def row_faults(rows, folders):
    """Faults of the table's rows; folders: the example folders that have a
    CMakeLists.txt."""
    faults = []
    for column in ("name", "place", "page"):
        seen = set()
        for row in rows:
            value = getattr(row, column)
            if value in seen:
                faults.append(f"programs.tsv: {column} {value!r} is in two rows")
            seen.add(value)
    for row in rows:
        if not re.fullmatch(r"content/[0-9]+/[A-Za-z0-9.]+\.exe", row.place):
            faults.append(f"programs.tsv: {row.name}: place {row.place!r} is not content/<n>/<name>.exe")
        if not re.fullmatch(r"content/[0-9]+/[A-Za-z0-9.]+\.htm", row.page):
            faults.append(f"programs.tsv: {row.name}: page {row.page!r} is not content/<n>/<name>.htm")
        if row.name not in folders:
            faults.append(f"programs.tsv: {row.name}: examples/{row.name}/CMakeLists.txt is missing")
    for folder in sorted(set(folders) - {row.name for row in rows}):
        faults.append(f"examples/{folder}/ has no row in programs.tsv")
    return faults


def documented(text):
    """The rows (program, place) of the programs table in a Markdown text, or
    None when the text has no such table."""
    lines = text.splitlines()
    try:
        start = [line.strip() for line in lines].index(HEADER)
    except ValueError:
        return None
    found = []
    for line in lines[start + 2:]:
        if not line.strip().startswith("|"):
            break
        cells = [cell.strip().strip("`") for cell in line.strip().strip("|").split("|")]
        found.append((cells[0], cells[-1]))
    return found


def documentation_faults(rows, documents):
    """Faults of the documentation's table; documents: {name: Markdown text}."""
    tables = {name: documented(text) for name, text in documents.items()}
    tables = {name: table for name, table in tables.items() if table is not None}
    if not tables:
        return [f"no README.md or docs/*.md holds the table of programs (header {HEADER!r})"]
    faults = []
    expected = {row.name: row.place for row in rows}
    for name, table in sorted(tables.items()):
        # The shell and the quiz runner lie outside content/; every other row is an example.
        listed = {program: place for program, place in table if place.startswith("content/")}
        for program, place in expected.items():
            if program not in listed:
                faults.append(f"{name}: the table of programs has no row for {program} ({place})")
            elif listed[program] != place:
                faults.append(f"{name}: the table of programs puts {program} at {listed[program]}, "
                              f"its place is {place}")
        for program in sorted(set(listed) - set(expected)):
            faults.append(f"{name}: the table of programs lists {program}, which is no example")
    return faults


def check(root):
    rows = programs.read(root / "examples" / "programs.tsv")
    folders = {path.parent.name for path in (root / "examples").glob("*/CMakeLists.txt")}
    documents = {str(path.relative_to(root)): path.read_text(encoding="utf-8")
                 for path in [root / "README.md", *sorted((root / "docs").glob("*.md"))] if path.is_file()}
    return row_faults(rows, folders) + documentation_faults(rows, documents)


def self_test():
    """The check finds the faults it is there for."""
    rows = programs.parse("# a comment\ncurves\tcontent/3/curves.exe\t  Графиктер\tcontent/3/24.htm\n"
                          "crossword\tcontent/2/1.exe\tКроссворд\tcontent/2/1.htm\n")
    folders = {"curves", "crossword"}
    readme = (f"Intro\n\n{HEADER}\n|---|---|---|\n| `Book` | the shell | `Book` |\n"
              "| `curves` | plots | `content/3/curves.exe` |\n| `crossword` | words | `content/2/1.exe` |\n\nEnd\n")
    cases = [
        ("a sound table", rows, folders, {"README.md": readme}, 0),
        ("the table moved to docs/", rows, folders, {"README.md": "Intro\n", "docs/programs.md": readme}, 0),
        ("a stale copy beside it", rows, folders,
         {"README.md": readme.replace("content/2/1.exe", "content/2/2.exe"), "docs/programs.md": readme}, 1),
        ("a row missing from the documentation", rows, folders,
         {"README.md": readme.replace("| `crossword` | words | `content/2/1.exe` |\n", "")}, 1),
        ("a wrong place in the documentation", rows, folders,
         {"README.md": readme.replace("content/2/1.exe", "content/2/2.exe")}, 1),
        ("an example the table lacks", rows, folders,
         {"README.md": readme.replace("\n\nEnd", "\n| `extra` | x | `content/2/9.exe` |\n\nEnd")}, 1),
        ("no table at all", rows, folders, {"README.md": "Intro\n"}, 1),
        ("a folder without a row", rows, folders | {"newone"}, {"README.md": readme}, 1),
        ("a row without a folder", rows, {"curves"}, {"README.md": readme}, 1),
        ("two rows at one place", rows + [rows[0]._replace(name="other", page="content/3/99.htm")],
         folders | {"other"}, {"README.md": readme.replace("\n\nEnd", "\n| `other` | x | `content/3/curves.exe` |\n")}, 1),
        ("a place outside content/", [rows[0]._replace(place="curves.exe"), rows[1]], folders,
         {"README.md": readme.replace("content/3/curves.exe", "curves.exe")}, 2),
    ]
    failed = 0
    for what, case_rows, case_folders, documents, expected in cases:
        faults = row_faults(case_rows, case_folders) + documentation_faults(case_rows, documents)
        if len(faults) != expected:
            failed += 1
            print(f"self-test {what}: {len(faults)} faults, expected {expected}: {faults}")
    for broken in ["curves\tcontent/3/curves.exe\tГрафиктер\n", "curves\tcontent/3/curves.exe\t\tcontent/3/24.htm\n"]:
        try:
            programs.parse(broken)
            failed += 1
            print(f"self-test: the malformed row {broken!r} was taken")
        except ValueError:
            pass
    return failed


def main():
    if sys.argv[1:] == ["--self-test"]:
        return 1 if self_test() else 0
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT
    faults = check(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
