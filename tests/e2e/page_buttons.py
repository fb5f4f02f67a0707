#!/usr/bin/env python3
"""End to end: the buttons the textbook puts into its own pages, pressed in
the installed textbook as a student presses them, on a display of its own with
the accessibility bus on, so that the page is read as a screen reader reads it.

- "Іске қосу" (run): topic 2.7 in the contents, its theory page scrolled by
  keyboard to the sample of Swap, the button clicked where the page shows it;
  the output panel must show what the program prints ("X = 7, Y = 3") and
  "Бағдарлама … с ішінде аяқталды". Free Pascal (fp-compiler) must be installed.
- "Lazarus-та ашу": the topic's practice page, the button reached by Tab and
  pressed with Enter, with a stand-in lazarus-ide first in PATH that records
  its arguments: it must be started with the project's copy in the student's
  documents folder (a temporary home whose documents folder is "Құжаттар"),
  and the copy must hold the project's files. Pressed again, the question
  about the earlier copy comes; Enter keeps the copy and opens it again.

    page_buttons.py BUILD_DIR

Needs (Debian): xvfb dbus at-spi2-core python3-gi gir1.2-atspi-2.0 fp-compiler.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import e2e  # noqa: E402
import xwindows  # noqa: E402

AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The Python that Debian's accessibility bindings (python3-gi) belong to.
SYSTEM_PYTHON = "/usr/bin/python3"

# Topic 2.7 in the contents, its theory page's sample and the practice project.
TOPIC = 21
SAMPLE_CODE = "procedure Swap"
SAMPLE_OUTPUT = "X = 7, Y = 3"
FINISHED = re.compile(r"Бағдарлама \d+([,.]\d+)? с ішінде аяқталды")
PROJECT = "2.7"
PROJECT_FILES = ["project1.lpi", "project1.lpr", "unit1.pas", "unit1.lfm"]
RUN_BUTTON = "Іске қосу"
OUTPUT_PANEL = "Бағдарламаның нәтижесі"
LAZARUS_BUTTON = "Lazarus-та ашу"
DOCUMENTS = "Құжаттар"
# The page view on the screen: the window's frame, then the view's place.
VIEW = (3 + 241, 26 + 66, 548, 444)

check = e2e.check


def bindings():
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
        return True
    except (ImportError, ValueError):
        return False


class Page:
    """The textbook's accessible tree, as at-spi hands it to a screen reader."""

    def __init__(self, pid):
        from gi.repository import Atspi
        self.atspi = Atspi
        self.pid = pid

    def application(self):
        desktop = self.atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            try:
                if application is not None and application.get_process_id() == self.pid:
                    return application
            except Exception:  # an application going away as it is asked
                continue
        return None

    def walk(self, node):
        """The node and its descendants in document order."""
        yield node
        try:
            count = node.get_child_count()
        except Exception:
            return
        for index in range(count):
            try:
                child = node.get_child_at_index(index)
            except Exception:
                continue
            if child is not None:
                yield from self.walk(child)

    def document(self):
        application = self.application()
        if application is None:
            return None
        for node in self.walk(application):
            if self.role(node) == "document web":
                return node
        return None

    def role(self, node):
        try:
            return node.get_role_name()
        except Exception:
            return ""

    def name(self, node):
        try:
            return node.get_name() or ""
        except Exception:
            return ""

    def text(self, node):
        """What the node shows: its text, or else its name."""
        try:
            if "Text" in node.get_interfaces():
                return self.atspi.Text.get_text(node, 0, self.atspi.Text.get_character_count(node))
        except Exception:
            pass
        return self.name(node)

    def focused(self, node):
        try:
            return node.get_state_set().contains(self.atspi.StateType.FOCUSED)
        except Exception:
            return False

    def extents(self, node):
        """Left, top, width, height on the screen."""
        box = self.atspi.Component.get_extents(node, self.atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    def wait(self, find, timeout=60.0):
        """Polls find(document) until it answers something."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            document = self.document()
            if document is not None:
                found = find(document)
                if found:
                    return found
            time.sleep(0.5)
        return None

    def button(self, document, name_start):
        for node in self.walk(document):
            if self.role(node) == "push button" and self.name(node).startswith(name_start):
                return node
        return None

    def run_button(self, document, code):
        """The run button under the editable sample whose text holds code."""
        sample_seen = False
        for node in self.walk(document):
            role = self.role(node)
            if role in ("entry", "text") and self.name(node).startswith("Мысалдың коды"):
                sample_seen = code in self.text(node)
            elif sample_seen and role == "push button" and self.name(node) == RUN_BUTTON:
                return node
        return None

    def after(self, document, node, name):
        """The first node named so that follows node in document order."""
        passed = False
        for other in self.walk(document):
            if passed and self.name(other) == name:
                return other
            passed = passed or other == node
        return None

    def says(self, root, words):
        """Some node under root shows the words (a message box's text)."""
        return root is not None and any(words in self.text(node) for node in self.walk(root))

    def focus(self, document):
        """The focused node of the page, if any."""
        for node in self.walk(document):
            if self.focused(node):
                return node
        return None

    def outline(self, limit=400):
        """The page's accessible tree, one node a line, for a failed check."""
        document = self.document()
        lines = []

        def visit(node, depth):
            if len(lines) >= limit:
                return
            lines.append("  " * depth + f"{self.role(node)} {self.name(node)[:60]!r} {self.text(node)[:60]!r}")
            try:
                count = node.get_child_count()
            except Exception:
                return
            for index in range(count):
                child = node.get_child_at_index(index)
                if child is not None:
                    visit(child, depth + 1)
        if document is not None:
            visit(document, 0)
        return "\n".join(lines) or "(no document)"

    def shown_text(self, node):
        parts = []
        for part in self.walk(node):
            if part is node:
                continue
            if self.role(part) in ("static", "text", "paragraph", "label") or part.get_child_count() == 0:
                parts.append(self.text(part))
        return "\n".join(piece for piece in parts if piece)


def screen_click(display, window, x, y):
    left, top, _, _ = display.geometry(window)
    display.click(window, x - left, y - top)


def within_view(display, window, extents):
    left, top, _, _ = display.geometry(window)
    view_left, view_top = left + VIEW[0], top + VIEW[1]
    x, y, width, height = extents
    return (width > 0 and height > 0 and x >= view_left and x + width <= view_left + VIEW[2]
            and y >= view_top and y + height <= view_top + VIEW[3] - 20)


def run_sample(display, page, main, book):
    """The theory page's sample run from its button, its output read as shown."""
    what = "“Іске қосу”"
    button = page.wait(lambda document: page.run_button(document, SAMPLE_CODE), 90)
    if not check(button is not None, f"{what}: the sample of Swap has its button"):
        print(page.outline())
        return
    # Into the page, then down by keyboard until the button is in sight.
    display.click(main, VIEW[0] + 60, VIEW[1] + 40)
    for _ in range(60):
        if within_view(display, main, page.extents(button)):
            break
        display.key("Next")
        time.sleep(0.3)
    if not check(within_view(display, main, page.extents(button)), f"{what}: Page Down brings the button into sight"):
        return
    x, y, width, height = page.extents(button)
    screen_click(display, main, x + width // 2, y + height // 2)
    panel = page.wait(lambda document: page.after(document, button, OUTPUT_PANEL), 30)
    if not check(panel is not None, f"{what}: the output panel shows under the button"):
        print(page.outline())
        return
    shown = ""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline and not FINISHED.search(shown) and book.alive():
        time.sleep(0.5)
        shown = page.shown_text(panel)
    check(SAMPLE_OUTPUT in shown, f"{what}: the output panel shows “{SAMPLE_OUTPUT}” (it shows {shown!r})")
    check(FINISHED.search(shown) is not None, f"{what}: the panel ends with “Бағдарлама … с ішінде аяқталды”")


def read_arguments(record, timeout=30):
    if e2e.wait_until(lambda: record.is_file() and record.read_text(encoding="utf-8").endswith("\n"), timeout):
        return record.read_text(encoding="utf-8").splitlines()
    return None


def open_in_lazarus(display, page, start, main, book, folder, home, record):
    """The practice page's button by keyboard; the stand-in's arguments and the copy."""
    what = "“Lazarus-та ашу”"
    display.click(main, *e2e.PRACTICE_BUTTON)
    button = page.wait(lambda document: page.button(document, LAZARUS_BUTTON), 60)
    if not check(button is not None, f"{what}: the practice page has the button"):
        return
    check("Құжаттар бумасына" in page.name(button), f"{what}: its name says what it does ({page.name(button)!r})")
    # The page's heading clicked, then Tab: the button is the page's first stop.
    display.click(main, VIEW[0] + 200, VIEW[1] + 12)
    document = page.document()
    check(e2e.wait_until(lambda: page.focused(document), 10), f"{what}: a click on the heading gives the page the keys")
    display.key("Tab")
    if not check(e2e.wait_until(lambda: page.focused(button), 10), f"{what}: Tab reaches the button"):
        focus = page.focus(page.document())
        print("focused:", focus and (page.role(focus), page.name(focus)))
        return
    display.key("Return")
    copy = home / DOCUMENTS / "Ондаскор" / PROJECT
    arguments = read_arguments(record)
    check(arguments == [str(copy / "project1.lpi")],
          f"{what}: lazarus-ide is started with the copy's project file (got {arguments})")
    installed = folder / "content" / "projects" / PROJECT
    for name in PROJECT_FILES:
        check((copy / name).is_file() and (copy / name).read_bytes() == (installed / name).read_bytes(),
              f"{what}: the copy holds {name}")

    # Again: the earlier copy is there; the question's default keeps it.
    (copy / "unit1.pas").write_text("{ the student's work }\n", encoding="utf-8")
    record.unlink()
    time.sleep(1)  # a second press, not the second half of a double click
    display.key("Return")
    # Message boxes carry the program's title, as the start screen does.
    question = e2e.wait_until(lambda: any(name == e2e.START_SCREEN and window != start
                                          for window, name in display.windows(book.process.pid)), 30)
    if check(question, f"{what}: pressed again, a box comes"):
        asked = e2e.wait_until(lambda: page.says(page.application(), "ауыстыру керек пе"), 15)
        check(asked, f"{what}: the box asks before replacing the copy")
        display.key("Return")
        arguments = read_arguments(record)
        check(arguments == [str(copy / "project1.lpi")], f"{what}: Enter keeps the earlier copy and opens it")
        check((copy / "unit1.pas").read_text(encoding="utf-8") == "{ the student's work }\n",
              f"{what}: the student's work in the copy is kept")


def inner(folder, launcher, home, record):
    if not bindings():
        return 1
    started = []
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    display = xwindows.Display(os.environ["DISPLAY"])
    logs = Path(tempfile.mkdtemp(prefix="ondaskor-pages-logs-"))
    elsewhere = Path(tempfile.mkdtemp(prefix="ondaskor-elsewhere-"))
    book = None
    try:
        if os.path.exists(AT_SPI_LAUNCHER):
            started.append(subprocess.Popen([AT_SPI_LAUNCHER, "--launch-immediately"], **quiet))
        book = e2e.Program([str(launcher)], str(elsewhere), dict(os.environ), logs)
        start = display.wait_for_window(e2e.START_SCREEN, book.process.pid, 60, book.alive)
        if not check(start is not None, "the start screen appears"):
            return
        display.click(start, *e2e.OPEN_BUTTON)
        main = display.wait_for_window(e2e.TEXTBOOK, book.process.pid, 30, book.alive)
        if not check(main is not None, "“Ашу” opens the textbook window"):
            return
        # Down the contents to topic 2.7: its theory page opens with it.
        tree = lambda: display.pixels(main, *e2e.TREE_AREA)
        followed = 0
        while followed < TOPIC:
            before = tree()
            display.key("Down")
            if not e2e.settled(tree, changed_from=before):
                break
            followed += 1
        if not check(followed == TOPIC, f"the contents follow each Down key to topic 2.7 ({followed} of {TOPIC})"):
            return
        page = Page(book.process.pid)
        run_sample(display, page, main, book)
        open_in_lazarus(display, page, start, main, book, folder, home, record)
        check(book.alive(), "the textbook is still running")
    finally:
        if e2e.failures and book is not None:
            print(book.output()[-3000:])
        if book is not None:
            book.stop()
        for process in reversed(started):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        display.close()
        shutil.rmtree(logs, ignore_errors=True)
        shutil.rmtree(elsewhere, ignore_errors=True)
    return 0


def main():
    if len(sys.argv) == 6 and sys.argv[1] == "--inner":
        inner(Path(sys.argv[2]), Path(sys.argv[3]), Path(sys.argv[4]), Path(sys.argv[5]))
        return 1 if e2e.failures else 0
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if not bindings():
        # The build may have found another Python than Debian's.
        if Path(sys.executable).resolve() != Path(SYSTEM_PYTHON).resolve() and os.access(SYSTEM_PYTHON, os.X_OK):
            os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, __file__, *sys.argv[1:]])
        print("the accessibility bindings are missing: ./dev test installs python3-gi gir1.2-atspi-2.0")
        return 1
    for tool in ["Xvfb", "dbus-run-session", "fpc"]:
        if not shutil.which(tool):
            print(f"{tool} is missing: ./dev test installs what the tests need")
            return 1

    build_dir = Path(sys.argv[1]).resolve()
    with e2e.installed_on_display(build_dir, "pages") as (work, prefix, display_name, display):
        folder = next((book.parent for book in prefix.glob("lib*/**/ondaskor/Book")), None)
        launcher = prefix / "bin" / "ondaskor"
        if not check(folder is not None and launcher.is_file(), "installed: the textbook folder and the launcher"):
            return 1

        # A student's home whose documents folder has its Kazakh name, as the
        # desktop's user folders set it.
        home = work / "home"
        (home / ".config").mkdir(parents=True)
        (home / ".config" / "user-dirs.dirs").write_text(f'XDG_DOCUMENTS_DIR="$HOME/{DOCUMENTS}"\n',
                                                         encoding="utf-8")
        (home / DOCUMENTS).mkdir()
        run = work / "run"
        run.mkdir(mode=0o700)
        # The stand-in Lazarus: it records its arguments and ends.
        bin_dir = work / "bin"
        bin_dir.mkdir()
        record = work / "lazarus-arguments.txt"
        stand_in = bin_dir / "lazarus-ide"
        stand_in.write_text(f"#!/bin/sh\nprintf '%s\\n' \"$@\" > '{record}.part' && mv '{record}.part' '{record}'\n",
                            encoding="utf-8")
        stand_in.chmod(0o755)

        environment = {k: v for k, v in os.environ.items()
                       if not k.startswith(("QT_", "QTWEBENGINE", "WAYLAND", "XDG_"))}
        environment.update(DISPLAY=display_name, HOME=str(home), XDG_RUNTIME_DIR=str(run),
                           PATH=f"{bin_dir}:{os.environ.get('PATH', '/usr/bin:/bin')}",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        result = subprocess.run(["dbus-run-session", "--", sys.executable, str(Path(__file__).resolve()), "--inner",
                                 str(folder), str(launcher), str(home), str(record)], env=environment, timeout=540)
        code = result.returncode
    print("\npage buttons end to end: " + ("every check passed" if code == 0 else "some checks failed"))
    return code


if __name__ == "__main__":
    sys.exit(main())
