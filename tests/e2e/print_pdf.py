#!/usr/bin/env python3
"""End to end: printing from the installed textbook. On a virtual display the
`ondaskor` launcher is started, "Ашу" opens the textbook window, the contents
tree goes down to topic 2.4 and "Практика" opens its practice page; Ctrl+P
opens the print dialog, which (no printer here) offers the page as a PDF file
in the student's home folder, and Enter saves it. The file's text must hold
the page's heading and its code, and not the pager's links, which only work
on the screen.

    print_pdf.py BUILD_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import e2e  # noqa: E402
from e2e import check  # noqa: E402

PRINT_DIALOG = "Басып шығару"
# Topic 2.4's practice page (content/3/242.htm): what paper keeps and drops.
SAVED_AS = "2.4 Циклдік құрылымдар — Практика.pdf"
KEPT = ["2.4 Циклдік құрылымдар", "procedure TForm1.SpeedButton1Click(Sender: TObject);"]
# (The samples' run buttons are checked on a page that has them, in the
# textbook window's tests.)
DROPPED = ["← Теория", "Бақылау сұрақтары →"]


def pdf_text(path):
    extract = subprocess.run(["pdftotext", "-enc", "UTF-8", str(path), "-"], capture_output=True)
    return extract.stdout.decode("utf-8", "replace") if extract.returncode == 0 else ""


def print_practice_page(display, launcher, folder, environment, home, log_dir):
    elsewhere = tempfile.mkdtemp(prefix="ondaskor-elsewhere-")
    book = e2e.Program([str(launcher)], elsewhere, environment, log_dir)
    try:
        start = display.wait_for_window(e2e.START_SCREEN, book.process.pid, 60, book.alive)
        if not check(start is not None, "the start screen appears"):
            return
        display.click(start, *e2e.OPEN_BUTTON)
        main = display.wait_for_window(e2e.TEXTBOOK, book.process.pid, 30, book.alive)
        if not check(main is not None, "“Ашу” opens the textbook window"):
            return
        check(e2e.shows_page(display, main, e2e.accent_soft(folder, "intro"), alive=book.alive),
              "the HTML view shows the first page")
        tree = lambda: display.pixels(main, *e2e.TREE_AREA)
        for _ in range(e2e.CURVES_TOPIC):
            before = tree()
            display.key("Down")
            if not e2e.settled(tree, changed_from=before):
                break
        display.click(main, *e2e.PRACTICE_BUTTON)
        if not check(e2e.shows_page(display, main, e2e.accent_soft(folder, "practice"), alive=book.alive),
                     "“Практика” shows topic 2.4's practice page"):
            return

        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+p"], env=environment, check=True)
        dialog = display.wait_for_window(PRINT_DIALOG, book.process.pid, 30, book.alive)
        if not check(dialog is not None, f"Ctrl+P opens the print dialog “{PRINT_DIALOG}”"):
            return
        # No window manager gives the dialog the keyboard: it is given here.
        subprocess.run(["xdotool", "windowfocus", "--sync", str(dialog)], env=environment, check=True)
        display.key("Return")
        pdf = home / SAVED_AS
        text = ""
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and not all(kept in text for kept in KEPT):
            time.sleep(0.5)
            text = pdf_text(pdf) if pdf.exists() else ""
        check(pdf.exists(), f"Enter saves the page as “{pdf}”")
        for kept in KEPT:
            check(kept in text, f"the PDF holds “{kept}”")
        for dropped in DROPPED:
            check(dropped not in text, f"the PDF leaves out “{dropped}”")
        check(book.alive(), "the textbook is still running")
    finally:
        if e2e.failures:
            print(book.output()[-3000:])
        book.stop()
        shutil.rmtree(elsewhere, ignore_errors=True)


def main():
    build_dir = Path(sys.argv[1]).resolve()
    for tool in ["Xvfb", "xdotool", "pdftotext"]:
        if not shutil.which(tool):
            print(f"{tool} is missing: ./dev test installs what the tests need")
            return 1
    with e2e.installed_on_display(build_dir, "print") as (work, prefix, display_name, display):
        folder, launcher = prefix / "lib" / "ondaskor", prefix / "bin" / "ondaskor"
        home = work / "home"
        environment = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "QTWEBENGINE", "WAYLAND"))}
        environment.update(DISPLAY=display_name, HOME=str(home), XDG_RUNTIME_DIR=str(work / "run"))
        home.mkdir()
        (work / "run").mkdir(mode=0o700)
        logs = work / "logs"
        logs.mkdir()
        print_practice_page(display, launcher, folder, environment, home, logs)
    if e2e.failures:
        print(f"\n{len(e2e.failures)} printing checks failed:")
        for failure in e2e.failures:
            print("  " + failure)
        return 1
    print("\nprinting end to end: every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
