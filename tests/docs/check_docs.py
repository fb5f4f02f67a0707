#!/usr/bin/env python3
"""Checks the numbers and links of the project's documentation (README.md, docs/*.md).

A number that a program prints must not drift from what the docs say. The course
quiz's facts are taken from the built quiz runner itself, `Test.exe --check
content/test/test.txt`, and compared with the docs:
- a transcript of that command in a code block ("$ Test.exe --check
  content/test/test.txt" and the lines after it) must be exactly what it prints;
- in a paragraph that speaks of the course quiz ("course quiz" or
  content/test/test.txt) in one sentence (or table row), every "N questions" must be its question count and
  every "at A, B and C" its first three grade thresholds and every "graded
  A, B, C and D" the marks its four grade texts give ("Бағаңыз: 5.").
The largest quiz file the runner reads is taken from its refusal of a larger
one; a sentence that says files "over N MB" are "refused unread" must give it.
Each of these must be stated somewhere: a rewording that the check no longer
sees fails, rather than leaving a number unchecked.
Every relative link (and picture) must reach a file or folder of the repository,
and a link to page.md#heading a heading of that page (GitHub's anchors).

Usage: check_docs.py --test-exe PATH [--root DIR] | --self-test
Prints one line per problem, "file:line: what is wrong", then a summary line;
exits with 1 when there is any problem.
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

COURSE_QUIZ = "content/test/test.txt"
COMMAND = f"$ Test.exe --check {COURSE_QUIZ}"
SPEAKS_OF_QUIZ = re.compile(r"course quiz|content/test/test\.txt", re.I)
QUESTIONS = re.compile(r"\b(\d[\d,]*)\s+questions\b")
THRESHOLDS = re.compile(r"\bat (\d+), (\d+) and (\d+)\b")
MARKS = re.compile(r"\bgraded (\d+), (\d+), (\d+) and (\d+)\b")
SIZE_LIMIT = re.compile(r"\bover (\d+) MB\b")
REFUSED = re.compile(r"refused\s+unread")
LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
CODE_SPAN = re.compile(r"`+[^`\n]*`+")
COMMENT = re.compile(r"<!--.*?-->", re.S)


class QuizFacts:
    """What the quiz runner says of the course quiz."""

    def __init__(self, output, refusal=""):
        size = re.search(r"файл больше (\d+) МБ", refusal)
        self.size_limit = int(size.group(1)) if size else None
        self.output = output.rstrip("\n").split("\n")
        grades = re.findall(r"^ {4}(-?\d+): (.*)$", output, re.M)
        self.thresholds = [int(threshold) for threshold, _ in grades]
        # The mark a grade text gives, as the course quiz writes it ("Бағаңыз: 5.").
        marks = [re.search(r"Бағаңыз: (\d+)", text) for _, text in grades]
        self.marks = [int(m.group(1)) if m else None for m in marks]
        count = re.search(r"^  вопросов: (\d+)$", output, re.M)
        self.count = int(count.group(1)) if count else None


def run_quiz_check(test_exe, root, quiz=COURSE_QUIZ):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([test_exe, "--check", quiz], cwd=root, env=environment,
                          capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout + done.stderr


def run_size_check(test_exe):
    """The runner's words on a file too large to be a quiz (sparse: it costs no disk)."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "large.txt")
        with open(path, "wb") as file:
            file.truncate(1 << 30)
        return run_quiz_check(test_exe, folder, path)[1]


def blocks(text):
    """The page as (first line number, lines, is code) blocks: fenced or indented code, or prose paragraphs."""
    lines = text.split("\n")
    result = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.strip():
            i += 1
            continue
        start = i
        if line.lstrip().startswith("```"):
            i += 1
            while i < len(lines) and not lines[i].lstrip().startswith("```"):
                i += 1
            result.append((start + 2, lines[start + 1:i], True))
            i += 1
        elif line.startswith("    ") and (start == 0 or not lines[start - 1].strip()):
            while i < len(lines) and (lines[i].startswith("    ") or not lines[i].strip()):
                i += 1
            body = lines[start:i]
            while body and not body[-1].strip():
                body.pop()
            result.append((start + 1, [l[4:] for l in body], True))
        else:
            while i < len(lines) and lines[i].strip() and not lines[i].lstrip().startswith("```"):
                i += 1
            result.append((start + 1, lines[start:i], False))
    return result


def sentences(paragraph):
    """The paragraph's sentences with their offsets; each row of a table is one."""
    if paragraph.lstrip().startswith("|"):
        pattern = re.compile(r"[^\n]+")
    else:
        pattern = re.compile(r"(?:[^.;!?]|[.;!?](?!\s))+[.;!?]?")
    return [(m.start(), m.group(0)) for m in pattern.finditer(paragraph)]


def slug(heading):
    """GitHub's anchor for a heading: lower case, punctuation dropped, blanks to hyphens."""
    text = CODE_SPAN.sub(lambda m: m.group(0).strip("`"), heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(text):
    found = set()
    for start, lines, code in blocks(text):
        if code:
            continue
        for line in lines:
            match = re.match(r"#{1,6}\s+(.*?)\s*#*\s*$", line)
            if match:
                base = slug(match.group(1))
                name, n = base, 0
                while name in found:
                    n += 1
                    name = f"{base}-{n}"
                found.add(name)
    return found


def check(pages, facts, exists, problem):
    """pages: {relative path: text}; exists(relative path) tells whether a file or folder is there."""
    stated = {"count": False, "thresholds": False, "transcript": False, "size": False}
    for name, text in pages.items():
        text = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
        for start, lines, code in blocks(text):
            if code:
                for k, line in enumerate(lines):
                    if line.strip() != COMMAND:
                        continue
                    stated["transcript"] = True
                    shown = [l.rstrip() for l in lines[k + 1:]]
                    if shown != facts.output:
                        problem(name, start + k, f"the output of `{COMMAND[2:]}` is now:\n    "
                                + "\n    ".join(facts.output))
                continue
            paragraph = "\n".join(lines)
            for offset, sentence in sentences(paragraph):
                if REFUSED.search(sentence):
                    for match in SIZE_LIMIT.finditer(sentence):
                        stated["size"] = True
                        if int(match.group(1)) != facts.size_limit:
                            line = start + paragraph.count("\n", 0, offset + match.start())
                            problem(name, line, f'"{match.group(0)}": Test.exe refuses files over '
                                    f"{facts.size_limit} MB")
                if not SPEAKS_OF_QUIZ.search(sentence):
                    continue
                for match in QUESTIONS.finditer(sentence):
                    stated["count"] = True
                    if int(match.group(1).replace(",", "")) != facts.count:
                        line = start + paragraph.count("\n", 0, offset + match.start())
                        problem(name, line, f'"{match.group(0)}": the course quiz has {facts.count} questions')
                for match in MARKS.finditer(sentence):
                    if [int(g) for g in match.groups()] != facts.marks:
                        line = start + paragraph.count("\n", 0, offset + match.start())
                        problem(name, line, f'"{match.group(0)}": the course quiz\'s grade texts give {facts.marks}')
                for match in THRESHOLDS.finditer(sentence):
                    stated["thresholds"] = True
                    if [int(g) for g in match.groups()] != facts.thresholds[:3]:
                        line = start + paragraph.count("\n", 0, offset + match.start())
                        problem(name, line, f'"{match.group(0)}": the course quiz grades at '
                                f"{', '.join(map(str, facts.thresholds[:3]))}")
            for offset, line in enumerate(lines):
                for match in LINK.finditer(CODE_SPAN.sub("", line)):
                    check_link(name, start + offset, match.group(1), pages, exists, problem)
    wanted = {"count": '"N questions" of the course quiz', "thresholds": '"at A, B and C" of its grades',
              "transcript": f"the transcript of `{COMMAND[2:]}`",
              "size": 'the largest quiz file ("over N MB" ... "refused unread")'}
    for key, what in wanted.items():
        if not stated[key]:
            problem("docs", 0, f"{what} is stated nowhere (reworded out of the check's sight?)")


def check_link(name, line, target, pages, exists, problem):
    if re.match(r"[a-z][a-z0-9+.-]*:", target, re.I):
        return  # the web, mail
    path, _, fragment = target.partition("#")
    resolved = os.path.normpath(os.path.join(os.path.dirname(name), path)) if path else name
    if resolved.startswith(".."):
        problem(name, line, f"{target}: leads out of the repository")
        return
    if path and not exists(resolved):
        problem(name, line, f"{target}: no such file")
        return
    if fragment and resolved.endswith(".md"):
        text = pages.get(resolved)
        if text is None and exists(resolved):
            return  # a Markdown file the check does not read
        if fragment not in anchors(text or ""):
            problem(name, line, f"{target}: no heading with that anchor")


def read_pages(root):
    names = ["README.md"] + sorted(os.path.relpath(p, root) for p in glob.glob(os.path.join(root, "docs", "*.md")))
    pages = {}
    for name in names:
        with open(os.path.join(root, name), encoding="utf-8") as file:
            pages[name] = file.read()
    return pages


def run(test_exe, root):
    count = 0

    def problem(name, line, message):
        nonlocal count
        count += 1
        print(f"{name}:{line}: {message}" if line else f"{name}: {message}")

    status, output = run_quiz_check(test_exe, root)
    refusal = run_size_check(test_exe)
    facts = QuizFacts(output, refusal)
    if status != 0 or facts.count is None or len(facts.thresholds) != 4:
        print(f"{test_exe} --check {COURSE_QUIZ} ended with {status}:\n{output}")
        return 1
    if facts.size_limit is None:
        print(f"{test_exe} --check on a 1 GB file did not name its size limit:\n{refusal}")
        return 1
    check(read_pages(root), facts, lambda p: os.path.exists(os.path.join(root, p)), problem)
    print(f"{count} problems" if count else
          f"docs check passed: {facts.count} questions, grades at {facts.thresholds}, "
          f"files over {facts.size_limit} MB refused, links reach their files")
    return 1 if count else 0


# The check's own cases: a small set of pages that passes, and faults it must see.
SELF_OUTPUT = f"""{COURSE_QUIZ}: тест в порядке
  название: Т
  кодировка: UTF-8
  оценок: 4
    9: Өте жақсы! Бағаңыз: 5.
    7: Жақсы. Бағаңыз: 4.
    5: Қанағаттанарлық. Бағаңыз: 3. Қайталаңыз.
    0: Бағаңыз: 2
  вопросов: 12
"""
SELF_PAGES = {
    "README.md": "# Title\n\nSee [the quiz](docs/quiz.md#checking-a-quiz) and ![x](docs/a.png).\n",
    "docs/quiz.md": f"""# Quiz

The course quiz, `{COURSE_QUIZ}`: 12 questions,
graded 5, 4, 3 and 2 at 9, 7 and 5 right answers. Generated quizzes of 25,000 questions are loaded fast.
Files over 4 MB are refused unread.

## Checking a quiz

    {COMMAND}
""" + "".join(f"    {line}\n" for line in SELF_OUTPUT.rstrip("\n").split("\n")) + """
Back to [the top](#quiz), [the readme](../README.md); a [site](https://example.org).
""",
}
SELF_FILES = {"README.md", "docs/quiz.md", "docs/a.png", "docs"}
SELF_FAULTS = [
    ("a wrong question count", "docs/quiz.md", ": 12 questions", ": 13 questions"),
    ("a wrong mark", "docs/quiz.md", "graded 5, 4, 3 and 2", "graded 5, 4, 3 and 1"),
    ("a wrong threshold", "docs/quiz.md", "at 9, 7 and 5", "at 9, 6 and 5"),
    ("a stale transcript", "docs/quiz.md", "    вопросов: 12", "    вопросов: 11"),
    ("a count no longer stated", "docs/quiz.md", ": 12 questions,", ","),
    ("a wrong size limit", "docs/quiz.md", "over 4 MB", "over 8 MB"),
    ("a missing file", "README.md", "docs/a.png", "docs/b.png"),
    ("a missing anchor", "README.md", "#checking-a-quiz", "#checking"),
    ("a missing anchor in the page", "docs/quiz.md", "(#quiz)", "(#top)"),
    ("a link out of the repository", "docs/quiz.md", "../README.md", "../../README.md"),
]


def self_test():
    failures = 0
    facts = QuizFacts(SELF_OUTPUT, "big.txt: файл больше 4 МБ: это не файл теста")
    seen = []
    check(SELF_PAGES, facts, SELF_FILES.__contains__, lambda *p: seen.append(p))
    if seen:
        print(f"self-test: the sound pages are refused: {seen}")
        failures += 1
    for name, page, old, new in SELF_FAULTS:
        assert old in SELF_PAGES[page], name
        pages = dict(SELF_PAGES, **{page: SELF_PAGES[page].replace(old, new, 1)})
        seen = []
        check(pages, facts, SELF_FILES.__contains__, lambda *p: seen.append(p))
        if not seen:
            print(f"self-test: not caught: {name}")
            failures += 1
    print("self-test FAILED" if failures else "self-test passed")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--test-exe", help="the built quiz runner")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--self-test", action="store_true")
    arguments = parser.parse_args()
    if arguments.self_test:
        return self_test()
    if not arguments.test_exe:
        parser.error("--test-exe is required")
    return run(os.path.abspath(arguments.test_exe), os.path.abspath(arguments.root))


if __name__ == "__main__":
    sys.exit(main())
