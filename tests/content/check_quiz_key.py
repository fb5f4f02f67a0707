#!/usr/bin/env python3
"""Checks that the teacher's answer key of the course quiz is in step with the quiz.

The key (content/teacher/lessons/quiz-key.htm) is written by hand from the quiz
file (content/test/test.txt); when a question is corrected or an answer moved
in the file, the key a teacher marks paper copies with goes stale unseen.
Checked:
- the key has one row per question, numbered 1, 2, ... in the file's order;
- each row's question is the file's question (whitespace aside);
- each row's position ("Реті") and right answer are those of the answer that
  scores 1, and, as the key tells the teacher, every question has exactly one
  such answer and two that score 0;
- the table of topics gives every question to exactly one topic, the one the
  question's row links to.

Usage: check_quiz_key.py [content folder] | --self-test
Prints one line per problem, then a summary line; exits with 1 when there is any.
"""

import os
import re
import sys

try:
    import html5lib
except ImportError:
    print(f"html5lib is missing for {sys.executable}: install python3-html5lib", file=sys.stderr)
    sys.exit(1)

QUIZ = os.path.join("test", "test.txt")
KEY = os.path.join("teacher", "lessons", "quiz-key.htm")
HEADER_LINES = 9  # the title, then four grades of two lines each
BLOCK_LINES = 7   # a question, then three answers with their scores

# The key's columns, by their headings.
NUMBER, QUESTION, POSITION, ANSWER, TOPIC = "№", "Сұрақ", "Реті", "Дұрыс жауап", "Тақырып"


def integer(text):
    """A score line as the quiz runner reads it: decimal, or hexadecimal after $, x or 0x."""
    match = re.fullmatch(r" *([+-]?)(?:(\d+)|(?:\$|0[xX]|[xX])([0-9a-fA-F]+))", text)
    if not match:
        return None
    sign = -1 if match.group(1) == "-" else 1
    return sign * int(match.group(2)) if match.group(2) else sign * int(match.group(3), 16)


def read_quiz(text):
    """The questions as (text, [(answer, score)] * 3), or a message why the file is not that simple."""
    lines = text.lstrip("\ufeff").split("\n")
    lines = [line[:-1] if line.endswith("\r") else line for line in lines]
    while lines and not lines[-1].strip():
        lines.pop()
    body = lines[HEADER_LINES:]
    if len(lines) < HEADER_LINES or len(body) % BLOCK_LINES:
        return None, f"{len(lines)} lines do not make whole questions (Test.exe --check tells what is wrong)"
    questions = []
    for start in range(0, len(body), BLOCK_LINES):
        block = body[start:start + BLOCK_LINES]
        scores = [integer(block[i]) for i in (2, 4, 6)]
        if None in scores:
            return None, f"question {len(questions) + 1} has a score that is no number"
        questions.append((block[0], list(zip((block[1], block[3], block[5]), scores))))
    return questions, None


def cell_text(cell):
    return " ".join("".join(cell.itertext()).split())


def tables(document):
    """Each table of the page as (its headings, its body rows of cell texts and cell elements)."""
    for table in document.iter("table"):
        headings = [cell_text(cell) for cell in table.iter("th")]
        body = table.find("tbody")
        rows = [row.findall("td") for row in (body if body is not None else table).findall("tr")]
        yield headings, [row for row in rows if row]


def topic_ranges(headings, rows):
    """Question number -> topic from the table of topics, whose columns pair "Тақырып" and "Сұрақтар"."""
    owners = {}
    pairs = [i for i, heading in enumerate(headings) if heading == TOPIC]
    for row in rows:
        for column in pairs:
            if column + 1 >= len(row) or not cell_text(row[column]):
                continue
            topic = cell_text(row[column]).split()[0]
            for part in re.split(r"\s*,\s*", cell_text(row[column + 1])):
                first, _, last = part.partition("–")
                for number in range(int(first), int(last or first) + 1):
                    owners.setdefault(number, []).append(topic)
    return owners


def check(quiz_text, key_text, problem):
    questions, why = read_quiz(quiz_text)
    if questions is None:
        problem(QUIZ, why)
        return
    document = html5lib.parse(key_text, namespaceHTMLElements=False)
    found = list(tables(document))
    key = next(((h, rows) for h, rows in found if ANSWER in h), None)
    if key is None:
        problem(KEY, f'no table with a "{ANSWER}" column')
        return
    headings, rows = key
    column = {name: headings.index(name) for name in (NUMBER, QUESTION, POSITION, ANSWER, TOPIC)
              if name in headings}
    if len(column) < 5:
        problem(KEY, f"the key's columns are {headings}")
        return
    if len(rows) != len(questions):
        problem(KEY, f"{len(rows)} rows in the key, {len(questions)} questions in the quiz")
    for index, (row, (stem, answers)) in enumerate(zip(rows, questions), start=1):
        cells = {name: cell_text(row[i]) for name, i in column.items()}
        where = f"row {index}"
        if cells[NUMBER] != str(index):
            problem(KEY, f'{where} is numbered "{cells[NUMBER]}"')
        if cells[QUESTION] != " ".join(stem.split()):
            problem(KEY, f'{where}: the question is "{cells[QUESTION]}", in the quiz "{stem}"')
        scores = [score for _, score in answers]
        if sorted(scores) != [0, 0, 1]:
            problem(QUIZ, f"question {index} scores its answers {scores}, not one right answer of 1")
            continue
        right = scores.index(1)
        if cells[POSITION] != str(right + 1):
            problem(KEY, f"{where}: the right answer is number {cells[POSITION]}, in the quiz {right + 1}")
        if cells[ANSWER] != " ".join(answers[right][0].split()):
            problem(KEY, f'{where}: the right answer is "{cells[ANSWER]}", in the quiz "{answers[right][0]}"')

    topics = next((topic_ranges(h, r) for h, r in found if h.count(TOPIC) and "Сұрақтар" in h), None)
    if topics is None:
        problem(KEY, "no table of the topics each question checks")
        return
    for number in range(1, len(questions) + 1):
        owners = topics.get(number, [])
        if len(owners) != 1:
            problem(KEY, f"question {number} belongs to {len(owners)} topics in the table of topics")
        elif number <= len(rows) and cell_text(rows[number - 1][column[TOPIC]]) != owners[0]:
            linked = cell_text(rows[number - 1][column[TOPIC]])
            problem(KEY, f"question {number} is linked to topic {linked}, listed under {owners[0]}")
    for number in sorted(set(topics) - set(range(1, len(questions) + 1))):
        problem(KEY, f"the table of topics names question {number}, which the quiz does not have")


def run(content):
    count = 0

    def problem(name, message):
        nonlocal count
        count += 1
        print(f"{name}: {message}")

    with open(os.path.join(content, QUIZ), encoding="utf-8") as file:
        quiz_text = file.read()
    with open(os.path.join(content, KEY), encoding="utf-8") as file:
        key_text = file.read()
    check(quiz_text, key_text, problem)
    print(f"{count} problems" if count else "the quiz key is in step with the quiz")
    return 1 if count else 0


# A small quiz and its key; each fault below must be reported.
SELF_QUIZ = "Т\nA\n2\nB\n1\nC\n0\nD\n0\nСұрақ бір?\nx\n0\ny\n1\nz\n0\nСұрақ екі?\nu\n$1\nv\n0\nw\n0\n\n"
SELF_KEY = """<!DOCTYPE html><html lang="kk"><head><title>t</title></head><body>
<table><thead><tr><th>№</th><th>Сұрақ</th><th>Реті</th><th>Дұрыс жауап</th><th>Тақырып</th></tr></thead>
<tbody>
<tr><td>1</td><td>Сұрақ  бір?</td><td>2</td><td>y</td><td><a href="t.htm">1.1</a></td></tr>
<tr><td>2</td><td><code>Сұрақ</code> екі?</td><td>1</td><td>u</td><td>2.1</td></tr>
</tbody></table>
<table><thead><tr><th>Тақырып</th><th>Сұрақтар</th><th>Тақырып</th><th>Сұрақтар</th></tr></thead>
<tbody><tr><td>1.1 Бір</td><td>1</td><td>2.1 Екі</td><td>2–2</td></tr></tbody></table>
</body></html>"""
SELF_FAULTS = [
    ("a stem changed in the quiz", "Сұрақ бір?", "Сұрақ бір ғана?", True),
    ("a right answer moved in the quiz", "x\n0\ny\n1", "x\n1\ny\n0", True),
    ("a right answer's text changed", "\nu\n$1", "\nU\n$1", True),
    ("two right answers", "w\n0\n\n", "w\n1\n\n", True),
    ("a question added", "w\n0\n\n", "w\n0\nҮш?\na\n1\nb\n0\nc\n0\n", True),
    ("a row numbered wrong", "<td>2</td><td><code>", "<td>3</td><td><code>", False),
    ("a position written wrong", "<td>1</td><td>u</td>", "<td>3</td><td>u</td>", False),
    ("a row dropped from the key", '<tr><td>2</td><td><code>Сұрақ</code> екі?</td><td>1</td><td>u</td><td>2.1</td></tr>', "", False),
    ("a question in no topic", "<td>2–2</td>", "<td>3</td>", False),
    ("a question linked to another topic", "<td>2.1</td></tr>", "<td>1.1</td></tr>", False),
]


def self_test():
    failures = 0
    seen = []
    check(SELF_QUIZ, SELF_KEY, lambda name, message: seen.append(message))
    if seen:
        print(f"self-test: the sound key is refused: {seen}")
        failures += 1
    for name, old, new, in_quiz in SELF_FAULTS:
        quiz, key = SELF_QUIZ, SELF_KEY
        if in_quiz:
            assert old in quiz, name
            quiz = quiz.replace(old, new, 1)
        else:
            assert old in key, name
            key = key.replace(old, new, 1)
        seen = []
        check(quiz, key, lambda _, message: seen.append(message))
        if not seen:
            print(f"self-test: not caught: {name}")
            failures += 1
    print("self-test FAILED" if failures else "self-test passed")
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    return run(content)


if __name__ == "__main__":
    sys.exit(main())
