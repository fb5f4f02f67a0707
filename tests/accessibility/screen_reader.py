#!/usr/bin/env python3
"""The student's road by keyboard alone, with a real screen reader listening.

On a display of its own (Xvfb) with a window manager (openbox), the session's
accessibility bus and Orca (its speech taken by a silent speech server, its
debug log kept for a failed run), the textbook
is started from the build's textbook folder and driven with key presses only:
the start screen, "Ашу", a topic in the contents, "Практика", "Мысалы" (the
example program starts and is closed with Alt+F4), then "ТЕСТ" (the quiz
runner starts). After each key the test waits until Orca has said what a
student must hear: each control by its Kazakh name and role, each window by
its title, the quiz's question.

Usage: screen_reader.py BUILD_DIR
Needs (Debian): xvfb openbox dbus at-spi2-core orca xdotool.
Exits 0 when Orca said everything in order, 1 otherwise (with what it said).
"""

import html
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

REQUIRED = ["Xvfb", "openbox", "dbus-run-session", "orca", "xdotool"]
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Orca:
    """What Orca has said so far, as the speech server received it (Orca's
    own debug log is written in blocks, so it lags behind)."""

    def __init__(self, speech):
        self.speech = speech
        self.heard = []
        self.consumed = 0

    def _read(self):
        self.heard = self.speech.utterances()

    def expect(self, wanted, timeout=30.0):
        """Waits until Orca says an utterance that contains every piece of
        wanted (a string or a tuple), after what was matched before."""
        pieces = (wanted,) if isinstance(wanted, str) else wanted
        deadline = time.monotonic() + timeout
        while True:
            self._read()
            for index in range(self.consumed, len(self.heard)):
                if all(piece in self.heard[index] for piece in pieces):
                    self.consumed = index + 1
                    return self.heard[index]
            if time.monotonic() > deadline:
                raise AssertionError(
                    "Orca never said %r; it said, from just before the last match on:\n  %s"
                    % (" … ".join(pieces), "\n  ".join(self.heard[max(0, self.consumed - 8):]) or "(nothing)"))
            time.sleep(0.2)


class SilentSpeechServer:
    """A Speech Dispatcher that takes every utterance and says nothing.

    Orca hands what it says to Speech Dispatcher (SSIP on a Unix socket) after
    writing it to its log. The real server gives up without a sound device,
    and a server that cannot play holds Orca up at its next utterance; this
    one answers each command at once as the real one does."""

    REPLIES = {
        "SPEAK": "230 OK RECEIVING DATA",
        "LIST OUTPUT_MODULES": "250-silent\r\n250 OK MODULE LIST SENT",
        "LIST SYNTHESIS_VOICES": "249-silent\tkk\tnone\r\n249 OK VOICE LIST SENT",
        "LIST VOICES": "249-MALE1\r\n249 OK VOICE LIST SENT",
        "HISTORY GET CLIENT_ID": "245-1\r\n245 OK CLIENT ID SENT",
        "CHAR": "225-1\r\n225 OK MESSAGE QUEUED",
        "KEY": "225-1\r\n225 OK MESSAGE QUEUED",
        "SOUND_ICON": "225-1\r\n225 OK MESSAGE QUEUED",
        "GET": "251-silent\r\n251 OK GET RETURNED",
        "QUIT": "231 HAPPY HACKING",
    }

    def __init__(self, path):
        self._said = []
        self._lock = threading.Lock()
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(4)
        threading.Thread(target=self._accept, daemon=True).start()

    def utterances(self):
        with self._lock:
            return list(self._said)

    def _heard(self, lines):
        # SSML as Orca sends it: marks and tags out, entities decoded.
        text = " ".join(html.unescape(re.sub(r"<[^>]*>", "", " ".join(lines))).split())
        if text:
            with self._lock:
                self._said.append(text)

    def _accept(self):
        while True:
            try:
                connection, _ = self.server.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(connection,), daemon=True).start()

    def _reply(self, command):
        for prefix, reply in self.REPLIES.items():
            if command.upper().startswith(prefix):
                return reply
        return "200 OK"

    def _serve(self, connection):
        buffer = b""
        in_data = False
        data = []
        with connection:
            while True:
                chunk = connection.recv(4096)
                if not chunk:
                    return
                buffer += chunk
                while b"\r\n" in buffer:
                    line, buffer = buffer.split(b"\r\n", 1)
                    text = line.decode("utf-8", errors="replace")
                    if in_data:
                        if text == ".":
                            in_data = False
                            self._heard(data)
                            data = []
                            connection.sendall(b"225-1\r\n225 OK MESSAGE QUEUED\r\n")
                        else:
                            data.append(text[1:] if text.startswith("..") else text)
                        continue
                    reply = self._reply(text)
                    in_data = reply.startswith("230")
                    connection.sendall(reply.encode("utf-8") + b"\r\n")
                    if reply.startswith("231"):
                        return


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def wait_active(title_part, timeout=60.0):
    """Waits until the window manager has given the keyboard to a window
    whose title holds title_part: keys go where the student's would."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        active = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
        if active.returncode == 0 and title_part in active.stdout:
            return
        time.sleep(0.2)
    raise AssertionError("no active window titled like %r" % title_part)


def road(orca, textbook):
    # The start screen: its title, then the focused command.
    orca.expect("Ондаскор", timeout=90)
    orca.expect("Ашу push button")
    wait_active("Ондаскор")
    # Tab goes round the commands by name and role.
    key("Tab")
    orca.expect("Жабу push button")
    key("Tab")
    orca.expect("Авторы link")
    key("Tab")
    orca.expect("Көмек link")
    key("Tab")
    orca.expect("Ашу push button")
    # "Ашу": the textbook window, its title and the contents tree.
    key("Return")
    orca.expect("ДАРЫНДЫ БАЛАЛАРҒА АРНАЛҒАН", timeout=60)
    orca.expect("Мазмұны tree")
    wait_active("ДАРЫНДЫ БАЛАЛАРҒА")
    # A topic: down the tree to 1.1.
    key("Down")
    orca.expect("1. Delphi программалау ортасы")
    key("Down")
    orca.expect("1.1. Borland Delphi")
    # Back through the page buttons to "Практика".
    key("shift+Tab")
    orca.expect("Тапсырмалар push button")
    key("shift+Tab")
    orca.expect("Бақылау push button")
    key("shift+Tab")
    orca.expect("Практика push button")
    key("Return")
    # "Мысалы" shows after the practice page and comes next.
    key("Tab")
    orca.expect("Мысалы push button")
    key("Return")
    orca.expect("Кроссворд", timeout=60)
    wait_active("Кроссворд")
    # Back to the textbook: the example closed as any window is.
    key("alt+F4")
    orca.expect("Мысалы push button", timeout=30)
    wait_active("ДАРЫНДЫ БАЛАЛАРҒА")
    # "ТЕСТ" starts the quiz on the course quiz.
    for name in ["Практика push button", "Теория push button", "Бейне сабақ push button", "Жабу link",
                 "көмек link", "Іздеу push button"]:
        key("shift+Tab")
        orca.expect(name)
    # The search field: its name, though Qt reports its caret before its focus.
    key("shift+Tab")
    orca.expect("Кітаптан іздеу")
    key("shift+Tab")
    orca.expect("Басып шығару push button")
    key("shift+Tab")
    orca.expect("ТЕСТ push button")
    key("Return")
    with open(os.path.join(textbook, "content", "test", "test.txt"), encoding="utf-8-sig") as quiz:
        lines = quiz.read().splitlines()
    title, first_question = lines[0].strip(), lines[9].strip()
    orca.expect(title[:30], timeout=60)
    # The question is read with the answers, not only the answers.
    orca.expect(first_question[:30], timeout=30)


def inner(build_dir, log_path):
    """Runs inside the session bus: the window manager, the accessibility
    bus, Orca and the textbook, then the road."""
    textbook = os.path.join(build_dir, "textbook")
    started = []
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    environment.pop("QT_QPA_PLATFORM", None)
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    try:
        started.append(subprocess.Popen(["openbox"], env=environment, **quiet))
        if os.path.exists(AT_SPI_LAUNCHER):
            started.append(subprocess.Popen([AT_SPI_LAUNCHER, "--launch-immediately"], env=environment, **quiet))
        time.sleep(1)
        speech_socket = os.path.join(os.path.dirname(log_path), "speechd.sock")
        speech = SilentSpeechServer(speech_socket)
        environment["SPEECHD_ADDRESS"] = "unix_socket:" + speech_socket
        started.append(subprocess.Popen(["orca", "--debug-file=" + log_path], env=environment, **quiet))
        orca = Orca(speech)
        orca.expect("Screen reader on", timeout=60)
        started.append(subprocess.Popen(["./Book"], cwd=textbook, env=environment,
                                        start_new_session=True, **quiet))
        road(orca, textbook)
        return 0
    except AssertionError as error:
        print(error, file=sys.stderr)
        return 1
    finally:
        for process in reversed(started):
            try:
                os.killpg(process.pid, signal.SIGTERM) if process.args == ["./Book"] else process.terminate()
            except ProcessLookupError:
                pass
        for process in started:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        # The programs the road started (the example, the quiz) end with it.
        subprocess.run(["pkill", "-f", "-x", os.path.join(textbook, "Test.exe") + ".*"], check=False)


def free_display():
    for number in range(140, 400):
        if not os.path.exists("/tmp/.X11-unix/X%d" % number) and not os.path.exists("/tmp/.X%d-lock" % number):
            return number
    raise RuntimeError("no free X display")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inner":
        return inner(sys.argv[2], sys.argv[3])
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    missing = [tool for tool in REQUIRED if not shutil.which(tool)]
    if missing:
        print("missing: %s (./dev installs them)" % " ".join(missing), file=sys.stderr)
        return 1
    build_dir = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="ondaskor-orca-") as home:
        display = free_display()
        xvfb = subprocess.Popen(["Xvfb", ":%d" % display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            for _ in range(100):
                if os.path.exists("/tmp/.X11-unix/X%d" % display):
                    break
                time.sleep(0.1)
            runtime = os.path.join(home, "runtime")
            os.mkdir(runtime, 0o700)
            environment = dict(os.environ, DISPLAY=":%d" % display, HOME=home, XDG_RUNTIME_DIR=runtime)
            for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
                environment.pop(name, None)
            # No braille display here: braille off, or Orca waits for one.
            orca_settings = os.path.join(home, ".local", "share", "orca")
            os.makedirs(orca_settings)
            with open(os.path.join(orca_settings, "user-settings.conf"), "w") as conf:
                json.dump({"general": {"enableBraille": False, "enableBrailleMonitor": False},
                           "pronunciations": {}, "keybindings": {},
                           "profiles": {"default": {"profile": ["Default", "default"], "enableBraille": False,
                                                    "enableBrailleMonitor": False}}}, conf)
            log_path = os.path.join(home, "orca.log")
            result = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                     "--inner", build_dir, log_path], env=environment, timeout=600)
            if result.returncode == 0:
                print("screen reader road passed: Orca said every control, window and question in order")
            if result.returncode != 0 and os.environ.get("ONDASKOR_KEEP_ORCA_LOG"):
                shutil.copy(log_path, os.environ["ONDASKOR_KEEP_ORCA_LOG"])
            return result.returncode
        finally:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
