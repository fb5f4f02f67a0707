#!/usr/bin/env python3
"""Keeps the course in one vocabulary.

The pages, their pictures, the course quiz and the subtitles use one Kazakh term per concept
(the glossary, content/1/glossary.htm, lists them). This check fails when a
retired variant comes back: a word with the retired stem at the start of a
word, in any of its Kazakh forms, or a retired phrase. Not checked: text inside
an element of class "retired" (the glossary names the variants it replaces),
inside an element marked lang="ru" or lang="en", and the contents tree's
titles, which the textbook shows as they are.

Usage: check_vocabulary.py [content folder] | --self-test
Prints "file:line: "found" -> use ..." per hit and exits with 1 when there is any.
"""

import os
import re
import sys

KAZAKH_LETTER = "а-яёәғқңөұүһіА-ЯЁӘҒҚҢӨҰҮҺІ"
WORD_START = rf"(?<![{KAZAKH_LETTER}])"
REST = rf"[{KAZAKH_LETTER}]*"

# (pattern, the term to use). A pattern is matched case-insensitively at the
# start of a word; REST lets it take any suffix.
RETIRED = [
    (r"қалта" + REST, "«бума» (папка, folder)"),
    (r"меню" + REST, "«мәзір» (меню, menu)"),
    (r"белгіле(?!р)" + REST, "«ерекшелеу» (выделить, select) or «құсбелгі қою» (отметить, tick)"),
    (r"белгі" + REST + r"\s*\(✓", "«құсбелгі» for the ✓ mark (галочка, check mark)"),
    (r"(?:T?Label\d*)(?:</code>)?\s*(?:—|\()?\s*жазу" + REST,
     "«белгі» for TLabel (метка, label); «жазу» is a caption's text"),
    (r"жуан" + REST, "«қалың» (полужирный, bold)"),
    (r"курсив" + REST, "«көлбеу» (курсив, italic)"),
    (r"өңдеуші" + REST, "«өңдеуіш» (обработчик, handler)"),
    (r"қаңқа" + REST, "«дайындама» (заготовка, stub)"),
    (r"тышқан көрсеткіш" + REST, "«меңзер» (указатель, pointer)"),
    (r"курсор" + REST, "«меңзер» (курсор, cursor)"),
    (r"мәтін (?:енгізу )?өріс" + REST, "«енгізу жолы» for TEdit, «көп жолды өріс» for TMemo"),
    (r"фон(?:ы|ын|ға|да|нан|ның|ды|дық)?(?![" + KAZAKH_LETTER + r"])", "«өң» (фон, background)"),
    (r"класс(?!икалық)[" + KAZAKH_LETTER + r"]+", "«кластар», «класы» (one с before a suffix)"),
    (r"бос орыны", "«бос орны»"),
    (r"кеңейтілу" + REST, "«кеңейтім» (расширение, extension)"),
    (r"программа(?!лау)" + REST, "«бағдарлама» (программа, program)"),
    (r"қарп" + REST, "«қаріп», «қаріпі» (шрифт, font)"),
    (r"(?<!ойын )сүйе[кг]" + REST, "«ойын сүйегі» (игральная кость, die)"),
    (r"әр түрлі", "«әртүрлі»"),
    (r"компонентер" + REST, "«компоненттер»"),
    (r"мәтін редактор" + REST, "«мәтін өңдегіш» (текстовый редактор, text editor)"),
    (r"радиобатырма" + REST, "«ауыстырғыш» (переключатель, TRadioButton)"),
    # A bare «өріс» is a class's field; it can name TEdit only where the text says so.
    (r"(?<!мәтін )(?:енгізу|бос) өріс" + REST, "«енгізу жолы» (поле ввода, TEdit)"),
    (r"(?:T?Edit\d*)(?:</code>)?(?:-\w+)?\s+өріс" + REST, "«енгізу жолы» (поле ввода, TEdit)"),
    # «таңбалау», «таңбалауыш» (mark, bullet) are other words.
    (r"таңба(?!лау)" + REST, "«символ» (символ, character); a sign of an operation is «белгі» or «амал»"),
    (r"негізгі мәзір" + REST, "«басты мәзір» (главное меню, main menu)"),
    (r"негізгі форма" + REST, "«басты форма» (главная форма, main form)"),
    (r"модаль(?!ді)" + REST, "«модальді» (модальный, modal)"),
    (r"санамаланған тип" + REST, "«санақ типі» (перечислимый тип, enumerated type)"),
    (r"(?:алғы|соңғы) шартт" + REST, "«алғышартты», «соңғышартты» in one word (loop kinds)"),
    (r"диалогты терезе" + REST, "«диалог терезесі» (диалоговое окно, dialog box)"),
    (r"бетбелгі" + REST, "«қойынды» (вкладка, tab)"),
    # #13 alone is a carriage return; a Windows line break is #13#10.
    (r"#13(?!#10)(?:</code>)?\s*(?:—|-)\s*жаңа жол" + REST, "«sLineBreak» (#13#10) for a line break; #13 is CR"),
]
COMPILED = [(re.compile(WORD_START + pattern, re.IGNORECASE), use) for pattern, use in RETIRED]

# A Cyrillic letter glued to a Latin one is a typing slip (А for A).
MIXED_SCRIPT = re.compile(rf"[A-Za-z][{KAZAKH_LETTER}]|[{KAZAKH_LETTER}][A-Za-z]")

# The contents tree's own titles keep their spelling wherever a page quotes them.
TREE_TITLES = [
    "1. Delphi программалау ортасы",
    "1.2. Delphi-дің компонентер палитрасы",
    "1.9. Меню және саймандар панелдерін жасау компоненттері",
    "1.10. Файлдармен және диалогты терезелермен жұмыс",
    "1.2. Delphi-дің компонентер…",  # cut short in the user guide's picture of the tree
]

# Elements the check skips: the variants the glossary names as replaced, and
# Russian or English text (a Russian "меню" is right in Russian).
SKIPPED_ELEMENT = re.compile(
    r"<(\w+)\b[^>]*\b(?:class=\"[^\"]*\bretired\b[^\"]*\"|lang=\"(?:ru|en)\")[^>]*>.*?</\1>", re.S)

TEXT_SUFFIXES = (".htm", ".html", ".txt", ".vtt", ".svg")


def blank_out(text, start, end):
    """Replaces a span by blanks, keeping line breaks so that line numbers stay right."""
    return text[:start] + re.sub(r"[^\n]", " ", text[start:end]) + text[end:]


def checked_text(text):
    for match in reversed(list(SKIPPED_ELEMENT.finditer(text))):
        text = blank_out(text, match.start(), match.end())
    for title in TREE_TITLES:
        for match in reversed(list(re.finditer(re.escape(title), text))):
            text = blank_out(text, match.start(), match.end())
    return text



def check_file(path, shown_as):
    with open(path, encoding="utf-8-sig") as file:
        text = file.read()
    text = checked_text(text)
    problems = 0
    for pattern, use in COMPILED:
        for match in pattern.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            print(f'{shown_as}:{line}: "{match.group(0)}" -> use {use}')
            problems += 1
    for match in MIXED_SCRIPT.finditer(text):
        line = text.count("\n", 0, match.start()) + 1
        print(f'{shown_as}:{line}: "{match.group(0)}" mixes Cyrillic and Latin letters in one word')
        problems += 1
    return problems


# The checker's own cases: (text, how many hits it must report).
SELF_TEST = [
    ("Жобаны жеке қалтаға сақтаңыз.", 1),
    ("Файл менюінің өңдеушісі", 2),
    ("Компонентті белгілеп, F11 басыңыз.", 1),
    ("Тыныс белгілері мен «+» белгісі; белгілі және белгісіз сан.", 0),
    ("<code>TLabel</code> (жазу) қойыңыз; <code>Label1</code> жазуының мәтіні.", 2),
    ("«Сәлем!» деген жазу шықсын; кодты жазуға болады.", 0),
    ("Ойын сүйегінің 6 ұпайы; бұл тақырып алдыңғысына сүйенеді.", 0),
    ("Сүйектің 6 ұпайы.", 1),
    ("Телефон, фонетика; форманың фоны.", 1),
    ("Классикалық мысал; ата-класс; класы, кластар; класстар.", 1),
    ("1. Delphi программалау ортасы; программаның коды.", 1),
    ("'А' символы; 'A' символы.", 0),
    ("Ас<b>c</b> және Cоlor.", 1),
    ('<td lang="ru">меню</td><span class="retired">«қалта»</span>', 0),
    ("TRadioButton — радиобатырма; радиобатырмалар тобы; ауыстырғыштар.", 2),
    ("<code>Edit1</code> өрісіне; TEdit өрісі; Edit2-нің өрісі; енгізу өрісінен; бос өріс.", 5),
    ("Мәтін енгізу өрісі; енгізу жолы бос; FMark өрісі; класс өрістері; Memo1 өрісі.", 1),
    ("Басылған таңба; «Таңбалар саны»; таңбалауыштар қою; символды болдырмау.", 2),
    ("Негізгі мәзір, негізгі формасы; форманың негізгі қасиеттері; басты мәзір.", 2),
    ("Модаль форма, модальды түрде, модальсыз; модальді терезені; ModalResult.", 3),
    ("Санамаланған тип; санақ типі.", 1),
    ("Алғы шартты цикл, соңғы шарттыға; алғышартты, соңғышартты.", 2),
    ("Диалогты терезелер; диалог терезесі; 1.10. Файлдармен және диалогты терезелермен жұмыс.", 1),
    ("Палитраның бетбелгісін шертіңіз; қойындыны шертіңіз.", 1),
    ("<code>#13</code> — жаңа жолға көшу; #13#10 — жаңа жол; #10 — жаңа жол (LF).", 1),
]


def self_test():
    """Runs the checker on SELF_TEST; a wrong count means a pattern is too wide or too narrow."""
    import tempfile
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "case.htm")
        for text, expected in SELF_TEST:
            with open(path, "w", encoding="utf-8") as file:
                file.write(text)
            found = check_file(path, "self-test")
            if found != expected:
                print(f"self-test: {found} hits instead of {expected} in: {text}")
                failures += 1
    print("self-test FAILED" if failures else "self-test passed")
    return 1 if failures else 0


def walk(folder, suffixes):
    for root, subfolders, files in os.walk(folder):
        subfolders[:] = sorted(name for name in subfolders if name != "build")
        for name in sorted(files):
            if name.endswith(suffixes):
                yield os.path.join(root, name)


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content")
    problems = files = 0
    base = os.path.dirname(os.path.abspath(content))
    for path in walk(content, TEXT_SUFFIXES):
        files += 1
        problems += check_file(path, os.path.relpath(path, base))
    if not files:
        print(f"no files found under {content}")
        return 1
    if problems:
        print(f"vocabulary check FAILED: {problems} retired variants in {files} files")
        return 1
    print(f"vocabulary check passed: {files} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
