#!/usr/bin/env python3
"""End to end: installs the textbook into a temporary prefix and, on a
virtual display, starts every installed program as a student would: the
`ondaskor` launcher from another folder (then the textbook window, a topic's
practice page and its example), "Test.exe" with the course quiz and without an
argument, and each example at its command line. Each main window must appear
with its caption and the process must keep running until its window is closed.
Then the Debian package is built, unpacked into a temporary root and the
textbook started from there. This catches a missing install step or file that
the unit tests cannot.

    e2e.py BUILD_DIR [--no-package]
"""
import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "examples"))
import programs  # noqa: E402
import xwindows  # noqa: E402

START_SCREEN = "Ондаскор"
TEXTBOOK = " " * 35 + "ДАРЫНДЫ БАЛАЛАРҒА АРНАЛҒАН МАМАНДАНДЫРЫЛҒАН МЕКТЕП-ИНТЕРНАТ"
# The examples where the shell starts them, with their main windows' captions,
# from their table.
EXAMPLES = {program.place: program.title for program in programs.read()}
PLACES = {program.name: program.place for program in programs.read()}
PLAYER = PLACES["mediaplayer"]
# Where the start screen's "Ашу" and the textbook window's "Практика" and
# "Мысалы" lie in their windows: the frame, then the control's centre.
OPEN_BUTTON = (4 + 515 + 29, 30 + 277 + 11)
PRACTICE_BUTTON = (3 + 424 + 38, 26 + 43 + 10)
EXAMPLE_BUTTON = (3 + 512 + 31, 26 + 43 + 10)
# The HTML view and the contents tree in the textbook window.
PAGE_AREA = (3 + 241 + 20, 26 + 66 + 20, 500, 380)
TREE_AREA = (3 + 2 + 2, 26 + 65 + 2, 230, 440)
CURVES_TOPIC = 18

failures = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def start_display():
    """A private X server on the first free display from 30 on."""
    for number in range(30, 100):
        if Path(f"/tmp/.X{number}-lock").exists() or Path(f"/tmp/.X11-unix/X{number}").exists():
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if server.poll() is not None:
                break
            if Path(f"/tmp/.X11-unix/X{number}").exists():
                try:
                    return server, f":{number}", xwindows.Display(f":{number}")
                except RuntimeError:
                    pass
            time.sleep(0.05)
        if server.poll() is None:
            server.kill()
            server.wait()
    raise RuntimeError("no free display for Xvfb")


class Program:
    """A started program in its own process group, with its output kept."""

    def __init__(self, command, cwd, environment, log_dir):
        self.name = Path(command[0]).name
        self.log = open(Path(log_dir) / f"{self.name}-{time.monotonic_ns()}.log", "w+b")
        self.process = subprocess.Popen(command, cwd=cwd, env=environment, stdout=self.log,
                                        stderr=subprocess.STDOUT, start_new_session=True)

    def alive(self):
        return self.process.poll() is None

    def wait(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def output(self):
        self.log.seek(0)
        return self.log.read().decode("utf-8", "replace")

    def stop(self):
        if self.alive():
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        else:
            # Helpers it left behind (the HTML engine's processes).
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.log.close()


def wait_until(condition, timeout=15.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def still_running(program, seconds=1.0):
    """The process keeps running while its window is open."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not program.alive():
            return False
        time.sleep(0.1)
    return True


def close_and_wait(display, program, window, expected_code, what):
    display.close_window(window)
    code = program.wait(15)
    check(code == expected_code, f"{what}: closing its window ends it with exit code {expected_code}"
          f" (got {code})")


def run_window(display, command, cwd, environment, log_dir, caption, what, expected_code=0, timeout=30):
    """Starts a program, waits for its main window, checks it keeps running,
    then closes it."""
    program = Program(command, cwd, environment, log_dir)
    try:
        window = display.wait_for_window(caption, program.process.pid, timeout, program.alive)
        if not check(window is not None, f"{what}: window “{caption.strip()}” appears"):
            print(program.output())
            return
        check(still_running(program), f"{what}: keeps running while the window is open")
        close_and_wait(display, program, window, expected_code, what)
    finally:
        program.stop()


# The media player's window: the time label and the inside of the video panel.
PLAYER_TIME_AREA = (140, 262, 120, 20)
PLAYER_PANEL_AREA = (14, 14, 384, 232)


def coloured(colours):
    """The colours that are no shade of grey: a video frame has them, the
    black panel with its white caption has none."""
    def saturated(pixel):
        r, g, b = pixel >> 16, (pixel >> 8) & 0xFF, pixel & 0xFF
        return max(r, g, b) - min(r, g, b) > 40
    return {pixel for pixel in colours if saturated(pixel)}


def run_player(display, command, cwd, environment, log_dir, caption, what):
    """The media player plays its bundled video at start: a frame shows in
    the panel and the time beside the bar moves on."""
    program = Program(command, cwd, environment, log_dir)
    try:
        window = display.wait_for_window(caption, program.process.pid, 30, program.alive)
        if not check(window is not None, f"{what}: window “{caption.strip()}” appears"):
            print(program.output())
            return
        check(wait_until(lambda: len(coloured(display.colours(window, *PLAYER_PANEL_AREA))) >= 10, 30),
              f"{what}: the bundled video shows in the panel")
        # The time is green while it plays. Three different green texts:
        # the length may come in once, so at least one more change is the
        # position moving on ("0 / 4 с", "1 / 4 с", "2 / 4 с").
        shown = set()

        def playing_times():
            pixels = display.pixels(window, *PLAYER_TIME_AREA, step=1)
            if any((p >> 8) & 0xFF > (p >> 16) + 40 and (p >> 8) & 0xFF > (p & 0xFF) + 40 for p in pixels):
                shown.add(pixels)
            return len(shown) >= 3
        check(wait_until(playing_times, 20), f"{what}: the time played moves on ({len(shown)} times seen)")
        check(program.alive(), f"{what}: keeps running while it plays")
        close_and_wait(display, program, window, 0, what)
    finally:
        if failures:
            print(program.output()[-3000:])
        program.stop()


def settled(read, timeout=15.0, changed_from=None, steady=0.3):
    """Waits until read() differs from changed_from (when given) and then
    stays the same for `steady` seconds; True when it did in time."""
    deadline = time.monotonic() + timeout
    last = read()
    while changed_from is not None and last == changed_from:
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
        last = read()
    since = time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = read()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= steady:
            return True
    return False


def accent_soft(folder, kind):
    """The background colour the textbook's stylesheet gives a page kind's
    header ("intro", "practice" ...), as 0xRRGGBB."""
    css = (folder / "content" / "style.css").read_text(encoding="utf-8")
    match = re.search(r"body\." + kind + r"\s*\{[^}]*--accent-soft:\s*#([0-9a-fA-F]{6})", css)
    return int(match.group(1), 16) if match else None


def shows_page(display, window, colour, timeout=60, alive=None):
    """The HTML view shows a textbook page of that kind: its header colour
    from the stylesheet, which the engine's error page never has."""
    left, top, width, height = PAGE_AREA
    return colour is not None and wait_until(
        lambda: colour in display.colours(window, left, top, width, height, step=2)
        or (alive is not None and not alive()), timeout) and (alive is None or alive())


def quiz_title(quiz):
    first = quiz.read_bytes().split(b"\n", 1)[0].rstrip(b"\r")
    return first.removeprefix(b"\xef\xbb\xbf").decode("utf-8")


def check_installation(prefix):
    """The installed files a student's menu and a lab's software centre use."""
    folder = next((book.parent for book in prefix.glob("lib*/**/ondaskor/Book")), None)
    if not check(folder is not None, "installed: the textbook folder with Book"):
        raise SystemExit(1)
    for relative in ["Book", "Test.exe", "content/test/test.txt", "content/1/1.htm", *EXAMPLES]:
        path = folder / relative
        check(path.is_file() and (not relative.endswith((".exe", "Book")) or os.access(path, os.X_OK)),
              f"installed: {relative}")
    launcher = prefix / "bin" / "ondaskor"
    check(os.access(launcher, os.X_OK), "installed: the launcher bin/ondaskor")

    desktop = prefix / "share" / "applications" / "org.ondaskor.Ondaskor.desktop"
    result = subprocess.run(["desktop-file-validate", str(desktop)], capture_output=True, text=True)
    check(result.returncode == 0 and not result.stdout.strip(), f"menu entry valid {result.stdout.strip()}")
    entry = dict(line.split("=", 1) for line in desktop.read_text(encoding="utf-8").splitlines() if "=" in line)
    check(entry.get("Exec", "").split()[0] == launcher.name, "menu entry starts the launcher")
    check(entry.get("Path") == str(folder), "menu entry's working folder is the textbook folder")
    icon = prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / (entry.get("Icon", "") + ".svg")
    check(icon.is_file(), "menu entry's icon is installed")

    metainfo = prefix / "share" / "metainfo" / "org.ondaskor.Ondaskor.metainfo.xml"
    result = subprocess.run(["appstreamcli", "validate", "--no-net", str(metainfo)], capture_output=True, text=True)
    check(result.returncode == 0, f"metainfo valid {result.stdout.strip() if result.returncode else ''}")
    component = ElementTree.parse(metainfo).getroot()
    check(component.findtext("launchable") == desktop.name, "metainfo launches the menu entry")
    check((prefix / "bin" / component.findtext("provides/binary")).is_file(), "metainfo's binary is installed")
    return folder, launcher


def run_textbook(display, launcher, folder, environment, log_dir, what):
    """The launcher from another folder; "Ашу"; the first page; topic 2.4's
    practice page and its example, found relative to the textbook folder."""
    elsewhere = tempfile.mkdtemp(prefix="ondaskor-elsewhere-")
    book = Program([str(launcher)], elsewhere, environment, log_dir)
    started = []
    try:
        start = display.wait_for_window(START_SCREEN, book.process.pid, 60, book.alive)
        if not check(start is not None, f"{what}: start screen “{START_SCREEN}” appears"):
            print(book.output())
            return
        check(still_running(book), f"{what}: keeps running while the start screen is open")

        display.click(start, *OPEN_BUTTON)
        main = display.wait_for_window(TEXTBOOK, book.process.pid, 30, book.alive)
        if check(main is not None, f"{what}: “Ашу” opens the textbook window"):
            # The introduction opens with the window.
            check(shows_page(display, main, accent_soft(folder, "intro"), alive=book.alive),
                  f"{what}: the HTML view shows the first page")

            # Each step down waits until the tree has moved its selection and
            # opened or closed the branch it entered.
            tree = lambda: display.pixels(main, *TREE_AREA)
            followed = 0
            while followed < CURVES_TOPIC:
                before = tree()
                display.key("Down")
                if not settled(tree, changed_from=before):
                    break
                followed += 1
            check(followed == CURVES_TOPIC, f"{what}: the tree follows each Down key ({followed} of {CURVES_TOPIC})")
            display.click(main, *PRACTICE_BUTTON)
            check(shows_page(display, main, accent_soft(folder, "practice"), alive=book.alive),
                  f"{what}: “Практика” shows topic 2.4's practice page")
            display.click(main, *EXAMPLE_BUTTON)
            caption = EXAMPLES[PLACES["curves"]]
            example = display.wait_for_window(caption, None, 30, book.alive)
            if check(example is not None, f"{what}: topic 2.4's “Мысалы” starts the curves example"):
                started.append(display.pid_of(example))
                display.close_window(example)
            # The start screen takes no input while the textbook window is
            # shown modally: that one is closed first.
            display.close_window(main)
            names = lambda: [name for _, name in display.windows(book.process.pid)]
            check(wait_until(lambda: TEXTBOOK not in names() and START_SCREEN in names()),
                  f"{what}: closing the textbook window goes back to the start screen")
        check(book.alive(), f"{what}: still running")
        close_and_wait(display, book, start, 0, what)
    finally:
        if failures:
            print(book.output()[-3000:])
        book.stop()
        for pid in started:
            if pid:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        shutil.rmtree(elsewhere, ignore_errors=True)


def engine_command_lines(session):
    """The command lines of the HTML engine's helper processes now running in
    the given session (other textbooks on the machine are not this run's)."""
    lines = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                # The fields after the command's name: state, parent, group, session.
                if int(stat.read().rsplit(b")", 1)[1].split()[3]) != session:
                    continue
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                arguments = cmdline.read().split(b"\0")
        except (OSError, ValueError, IndexError):
            continue
        # The engine rewrites its title: the whole command line may stand in
        # the first field, blanks and all.
        if arguments and b"QtWebEngineProcess" in arguments[0].split(b" ")[0]:
            lines.append(" ".join(argument.decode(errors="replace") for argument in arguments if argument))
    return lines


def run_as_student(display, launcher, folder, environment, work, log_dir):
    """The installed textbook started once by an ordinary user, as students
    start it: the HTML engine then runs its sandbox. It must show a page."""
    what = "as an ordinary user"
    command = [str(launcher)]
    # Nothing of the engine's own configuration passes: the sandbox must be on
    # because the program leaves it on, not because a variable says so.
    student = {k: v for k, v in environment.items() if not k.startswith("QTWEBENGINE")}
    if os.geteuid() == 0:
        command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", *command]
        home, run = work / "student-home", work / "student-run"
        home.mkdir()
        run.mkdir(mode=0o700)
        for folder_of_user in (home, run):
            shutil.chown(folder_of_user, "nobody", "nogroup")
        student.update(HOME=str(home), XDG_RUNTIME_DIR=str(run))
    book = Program(command, str(work), student, log_dir)
    try:
        start = display.wait_for_window(START_SCREEN, book.process.pid, 60, book.alive)
        if not check(start is not None, f"{what}: start screen “{START_SCREEN}” appears"):
            print(book.output())
            return
        display.click(start, *OPEN_BUTTON)
        main = display.wait_for_window(TEXTBOOK, book.process.pid, 30, book.alive)
        if check(main is not None, f"{what}: “Ашу” opens the textbook window"):
            if not check(shows_page(display, main, accent_soft(folder, "intro"), alive=book.alive),
                         f"{what}: the HTML view shows the first page"):
                print(book.output()[-3000:])
            engine = engine_command_lines(book.process.pid)
            kinds = sorted({part for line in engine for part in line.split() if part.startswith("--type=")})
            check(any("--type=zygote" in line for line in engine),
                  f"{what}: the HTML engine starts its pages from its zygote ({', '.join(kinds)})")
            check(engine and not any("--no-sandbox" in line or "--disable-seccomp-filter-sandbox" in line
                                     for line in engine),
                  f"{what}: the HTML engine's sandbox is on (no --no-sandbox in {len(engine)} engine processes)")
            display.close_window(main)
            wait_until(lambda: all(name != TEXTBOOK for _, name in display.windows(book.process.pid)))
        close_and_wait(display, book, start, 0, what)
    finally:
        book.stop()


def check_package(build_dir, work, display, environment, log_dir):
    """cpack -G DEB; its fields and files; the textbook started from the
    package unpacked into a temporary root."""
    out = work / "package"
    result = subprocess.run(["cpack", "-G", "DEB", "-B", str(out), "--config", str(build_dir / "CPackConfig.cmake")],
                            capture_output=True, text=True)
    packages = list(out.glob("ondaskor_*.deb"))
    if not check(result.returncode == 0 and len(packages) == 1, "cpack -G DEB builds one ondaskor package"):
        print(result.stdout, result.stderr)
        return
    package = packages[0]
    fields = subprocess.run(["dpkg-deb", "-f", str(package)], capture_output=True, text=True).stdout
    control = {}
    for line in fields.splitlines():
        if line[:1].strip() and ":" in line:
            key, value = line.split(":", 1)
            control[key] = value.strip()
    depends = [item.split()[0] for item in control.get("Depends", "").split(",") if item.strip()]
    for needed in ["fonts-liberation2", "fonts-dejavu-core", "libqt6widgets6", "libqt6webenginewidgets6",
                   "libqt6svg6", "libc6"]:
        check(needed in depends, f"package depends on {needed}")
    check(control.get("Section") == "education", "package section is education")
    check(bool(control.get("Maintainer")) and bool(control.get("Description")), "package has a maintainer and a description")

    root = work / "root"
    subprocess.run(["dpkg-deb", "-x", str(package), str(root)], check=True)
    listing = subprocess.run(["dpkg-deb", "-c", str(package)], capture_output=True, text=True).stdout
    for path in ["./usr/bin/ondaskor", "/ondaskor/Book", "/ondaskor/Test.exe", "/ondaskor/content/test/test.txt",
                 "/ondaskor/" + PLACES["curves"], "./usr/share/applications/org.ondaskor.Ondaskor.desktop",
                 "./usr/share/metainfo/org.ondaskor.Ondaskor.metainfo.xml",
                 "./usr/share/icons/hicolor/scalable/apps/org.ondaskor.Ondaskor.svg"]:
        check(path in listing, f"package holds {path.lstrip('.')}")
    desktop = root / "usr/share/applications/org.ondaskor.Ondaskor.desktop"
    folders = [str(p.parent) for p in root.glob("usr/lib*/**/ondaskor/Book")]
    installed = folders[0].removeprefix(str(root)) if folders else None
    check(desktop.is_file() and f"Path={installed}\n" in desktop.read_text(encoding="utf-8"),
          f"package's menu entry names the folder it installs to ({installed})")

    elsewhere = tempfile.mkdtemp(prefix="ondaskor-elsewhere-")
    book = Program([str(root / "usr/bin/ondaskor")], elsewhere, environment, log_dir)
    try:
        start = display.wait_for_window(START_SCREEN, book.process.pid, 60, book.alive)
        if check(start is not None, "unpacked package: start screen appears"):
            check(still_running(book), "unpacked package: keeps running while the start screen is open")
            close_and_wait(display, book, start, 0, "unpacked package")
        else:
            print(book.output())
    finally:
        book.stop()
        shutil.rmtree(elsewhere, ignore_errors=True)


@contextlib.contextmanager
def installed_on_display(build_dir, name):
    """The project installed into a temporary prefix, and a virtual display:
    yields the work folder, the prefix, the display's name and the display;
    removes them all afterwards."""
    work = Path(tempfile.mkdtemp(prefix=f"ondaskor-{name}-"))
    server = display = None
    try:
        prefix = work / "prefix"
        subprocess.run(["cmake", "--install", str(build_dir), "--prefix", str(prefix)], check=True,
                       stdout=subprocess.DEVNULL)
        server, display_name, display = start_display()
        yield work, prefix, display_name, display
    finally:
        if display:
            display.close()
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    build_dir = Path(sys.argv[1]).resolve()
    with_package = "--no-package" not in sys.argv
    for tool in ["Xvfb", "desktop-file-validate", "appstreamcli"] + (["cpack", "dpkg-deb"] if with_package else []):
        if not shutil.which(tool):
            print(f"{tool} is missing: ./dev test installs what the tests need")
            return 1

    with installed_on_display(build_dir, "e2e") as (work, prefix, display_name, display):
        folder, launcher = check_installation(prefix)

        environment = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "QTWEBENGINE", "WAYLAND"))}
        environment.update(DISPLAY=display_name, HOME=str(work / "home"), XDG_RUNTIME_DIR=str(work / "run"))
        (work / "home").mkdir()
        (work / "run").mkdir(mode=0o700)
        logs = work / "logs"
        logs.mkdir()
        elsewhere = work / "elsewhere"
        elsewhere.mkdir()

        run_textbook(display, launcher, folder, environment, logs, "launcher")
        # The installed files are readable by everyone, as a package's are.
        work.chmod(0o755)
        run_as_student(display, launcher, folder, environment, work, logs)

        quiz = folder / "content" / "test" / "test.txt"
        run_window(display, [str(folder / "Test.exe"), str(quiz)], elsewhere, environment, logs, quiz_title(quiz),
                   "Test.exe with the course quiz")
        # Without a quiz the runner explains in a box titled by its file name.
        run_window(display, [str(folder / "Test.exe")], elsewhere, environment, logs, "Test",
                   "Test.exe without an argument", expected_code=1)
        for relative, caption in EXAMPLES.items():
            run = run_player if relative == PLAYER else run_window
            run(display, [str(folder / relative)], elsewhere, environment, logs, caption, relative)

        if with_package:
            check_package(build_dir, work, display, environment, logs)

    if failures:
        print(f"\n{len(failures)} end-to-end checks failed:")
        for failure in failures:
            print("  " + failure)
        return 1
    print("\nend-to-end: every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
