#!/usr/bin/env python3
"""Builds every Lazarus project of the textbook and starts the programs.

A project is a folder under content/projects/ or content/teacher/projects/
with one .lpi file. Each one is copied to a temporary folder (the source tree
stays clean) and built there by lazbuild with the gtk2 widget set and a
configuration folder of its own, so nothing is written to the user's home.
A project that does not build fails the check, and so does one whose .lpi
names a unit that is missing or whose form has no .lfm.

Then every built program is started on a virtual X display (Xvfb): its main
form must come up with the caption its .lfm gives (a form file the library
cannot read stops the program before that), and the program must still run.
A few programs are also driven as a student would (BEHAVIOUR): xdotool clicks
and types, and the window titles show the result.

Usage: check_projects.py [content folder] [--lazbuild path] [--jobs n]
Exits with 1 on any problem. Without lazbuild it fails when the environment
variable CI is set and is skipped otherwise (exit code 77, which CTest shows
as skipped); without Xvfb or xdotool the programs are only built, and the
summary says so.
"""

import argparse
import concurrent.futures
import glob
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

SKIPPED = 77
START_TIMEOUT = 30  # seconds for a program's main form to appear

# Programs driven as a student would: (project folder, steps). A step is
#   ("click", form caption, x, y)  a click at (x, y) in the form's client area
#   ("type", text)                 typed into the control that has the focus
#   ("key", key name)              one key press (xdotool's names)
#   ("window", caption)            a visible window with exactly this title appears
BEHAVIOUR = {
    # OnChange: what is typed into Edit1 becomes the window's title; cleared,
    # the title comes back.
    "projects/1.4": [("click", "Қашқын батырма", 220, 56), ("type", "Сәлем"), ("window", "Сәлем"),
                     ("key", "ctrl+a"), ("key", "BackSpace"), ("window", "Қашқын батырма")],
    # «Анкета толтыру» opens the questionnaire, a second form.
    "projects/1.5": [("click", "Басты терезе", 60, 136), ("window", "Анкета")],
    # «Бастау» opens the question modally; an answer given with Enter closes
    # it with mrOk, and only then is the result form shown.
    "teacher/projects/1.5-5": [("click", "Викторина", 150, 60), ("window", "Сұрақ"), ("type", "showmodal"),
                               ("key", "Return"), ("window", "Нәтиже")],
}

# Programs whose main form sets its own title as it starts, so that the
# caption of its .lfm is never seen: the title they show, as a pattern.
SHOWN_TITLE = {
    "teacher/projects/1.5-2": r"^Бағдарлама іске қосылды$",
    "teacher/projects/1.5-3": r"^[0-9]+ × [0-9]+$",
}


class Project:
    def __init__(self, content, lpi):
        self.lpi = lpi
        self.folder = os.path.dirname(lpi)
        self.name = os.path.relpath(self.folder, content)
        self.binary = None
        self.caption = None


def find_projects(content):
    projects, problems = [], []
    for root in ("projects", os.path.join("teacher", "projects")):
        for folder in sorted(glob.glob(os.path.join(content, root, "*"))):
            files = glob.glob(os.path.join(folder, "*.lpi"))
            if len(files) != 1:
                problems.append(f"{os.path.relpath(folder, content)}: {len(files)} .lpi files, expected one")
                continue
            projects.append(Project(content, files[0]))
    return projects, problems


def lfm_caption(lfm):
    """The caption of the form described by a .lfm file (its first Caption line)."""
    with open(lfm, encoding="utf-8") as file:
        for line in file:
            match = re.match(r"\s*Caption = '(.*)'\s*$", line)
            if match:
                return match.group(1).replace("''", "'")
    return None


def check_sources(project):
    """The .lpi's units exist, each form has its .lfm, and the main form is known."""
    problems = []
    tree = ElementTree.parse(project.lpi)
    units = tree.findall("./ProjectOptions/Units/Unit")
    main_program = None
    for unit in units:
        filename = unit.find("Filename").get("Value")
        path = os.path.join(project.folder, filename)
        if not os.path.isfile(path):
            problems.append(f"{project.name}: the .lpi names {filename}, which is missing")
            continue
        if filename.endswith(".lpr"):
            main_program = path
        if unit.find("ComponentName") is not None and not os.path.isfile(os.path.splitext(path)[0] + ".lfm"):
            problems.append(f"{project.name}: {filename} is a form without its .lfm")
        with open(path, encoding="utf-8") as file:
            if "{$mode delphi}" not in file.read():
                problems.append(f"{project.name}: {filename} is not in {{$mode delphi}}")
    if main_program is None:
        return problems + [f"{project.name}: the .lpi names no .lpr"]
    with open(main_program, encoding="utf-8") as file:
        first_form = re.search(r"Application\.CreateForm\(\s*T(\w+)\s*,", file.read())
    if first_form is None:
        return problems + [f"{project.name}: the .lpr creates no form"]
    for lfm in glob.glob(os.path.join(project.folder, "*.lfm")):
        with open(lfm, encoding="utf-8") as file:
            if re.match(rf"object {first_form.group(1)}: T{first_form.group(1)}\b", file.readline()):
                project.caption = lfm_caption(lfm)
    if project.caption is None:
        problems.append(f"{project.name}: no .lfm describes the main form {first_form.group(1)}")
    return problems


def build(project, lazbuild, work):
    copy = os.path.join(work, project.name.replace(os.sep, "-"))
    shutil.copytree(project.folder, copy)
    config = os.path.join(copy + ".config")
    environment = dict(os.environ, HOME=copy + ".home")
    result = subprocess.run([lazbuild, "--quiet", "--ws=gtk2", "--build-mode=Default",
                             "--primary-config-path=" + config, os.path.join(copy, os.path.basename(project.lpi))],
                            capture_output=True, text=True, errors="replace", env=environment, timeout=600)
    tree = ElementTree.parse(project.lpi)
    target = tree.find("./CompilerOptions/Target/Filename").get("Value")
    binary = os.path.join(copy, target)
    if result.returncode != 0 or not os.path.isfile(binary):
        output = (result.stdout + result.stderr).splitlines()
        errors = [line for line in output if re.search(r"\b(Error|Fatal)\b", line)] or output
        return f"{project.name}: lazbuild failed:\n    " + "\n    ".join(errors[-15:] or ["(no message)"])
    project.binary = binary
    return None


def exactly(caption):
    return "^" + re.escape(caption) + "$"


def visible_windows(pid, title, display):
    """Ids of the program's visible windows whose title matches the pattern."""
    result = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", title],
                            capture_output=True, text=True, env=dict(os.environ, DISPLAY=display))
    return result.stdout.split()


def settle(pid, title, display):
    """Waits until the program's windows of that title have kept their ids
    and places for three seconds. With no window manager on the display, GTK
    maps a form first and, up to about two and a half seconds later, maps it
    anew at its place (poScreenCenter); a click sent in between misses."""
    environment = dict(os.environ, DISPLAY=display)
    seen = []

    def still():
        state = [(window, subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True,
                                         text=True, env=environment).stdout)
                 for window in visible_windows(pid, title, display)]
        seen.append(state)
        return state and len(seen) >= 15 and all(earlier == state for earlier in seen[-15:])

    wait_for(still, START_TIMEOUT)


def wait_for(condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return condition()


def run(project, display):
    """Starts the program, checks it on the display, ends it, reads its output."""
    environment = dict(os.environ, DISPLAY=display)
    environment.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([project.binary], cwd=os.path.dirname(project.binary), env=environment,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
    try:
        problem = drive(project, process, display, environment)
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
        output = process.communicate()[0].decode(errors="replace").strip()
    # An error while a form is read or created (a property the library does
    # not know) is shown in a message box, and its trace goes to the output.
    if problem is None and re.search(r"Error reading|Exception|EReadError", output):
        problem = "the program reported an error"
    if problem:
        return f"{project.name}: {problem}" + (f"\n    {output[-600:]}" if output else "")
    return None


def drive(project, process, display, environment):
    """Waits for the main form and plays the project's steps."""
    name = project.name.replace(os.sep, "/")
    title = SHOWN_TITLE.get(name, exactly(project.caption))
    if not wait_for(lambda: process.poll() is not None or visible_windows(process.pid, title, display),
                    START_TIMEOUT) or process.poll() is not None:
        return f"the main form, titled {title}, did not appear"
    steps = BEHAVIOUR.get(name, [])
    if steps:
        settle(process.pid, title, display)
    for step in steps:
        problem = play(step, process.pid, display, environment)
        if problem:
            return problem
    if process.poll() is not None:
        return f"the program ended by itself (exit code {process.returncode})"
    return None


def play(step, pid, display, environment):
    kind = step[0]
    if kind == "click":
        windows = visible_windows(pid, exactly(step[1]), display)
        if not windows:
            return f"no window «{step[1]}» to click in"
        # GTK takes a click only once the pointer has entered the control.
        subprocess.run(["xdotool", "mousemove", "--window", windows[0], str(step[2]), str(step[3])],
                       env=environment, check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "click", "1"], env=environment, check=True)
        time.sleep(0.3)
    elif kind == "type":
        subprocess.run(["xdotool", "type", "--delay", "40", step[1]], env=environment, check=True)
    elif kind == "key":
        subprocess.run(["xdotool", "key", step[1]], env=environment, check=True)
    elif kind == "window":
        caption, _, count = step[1].partition("#")
        count = int(count or 1)
        if not wait_for(lambda: len(visible_windows(pid, exactly(caption), display)) >= count, START_TIMEOUT):
            return f"after the steps before it, no {count}. window «{caption}» appeared"
        # Keys go to the window that has the focus; with no window manager
        # on the display, the test gives it.
        settle(pid, exactly(caption), display)
        windows = visible_windows(pid, exactly(caption), display)
        if len(windows) < count:
            return f"the window «{caption}» appeared and went away"
        subprocess.run(["xdotool", "mousemove", "--window", windows[-1], "1", "1"], env=environment, check=True)
        subprocess.run(["xdotool", "windowfocus", windows[-1]], env=environment, check=True)
        time.sleep(0.3)
    return None


def start_display():
    """Starts Xvfb on a free display number; returns (process, ":n")."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                               "-noreset"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("content", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "..", "content"))
    parser.add_argument("--lazbuild", default="lazbuild")
    parser.add_argument("--jobs", type=int, default=2)
    arguments = parser.parse_args()
    content = os.path.abspath(arguments.content)
    started = time.monotonic()

    projects, problems = find_projects(content)
    for project in projects:
        problems += check_sources(project)
    lazbuild = shutil.which(arguments.lazbuild)
    if not lazbuild:
        message = (f"{arguments.lazbuild} not found (Debian packages lcl-utils, lcl-units, lcl-gtk2): "
                   f"the {len(projects)} Lazarus projects are not built")
        if os.environ.get("CI"):
            print("project check FAILED: " + message)
            return 1
        print("SKIPPED: " + message)
        return SKIPPED

    work = tempfile.mkdtemp(prefix="ondaskor-projects-")
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
            problems += [problem for problem in pool.map(lambda p: build(p, lazbuild, work), projects) if problem]
        built = [project for project in projects if project.binary and project.caption]
        build_time = time.monotonic() - started

        can_run = shutil.which("Xvfb") and shutil.which("xdotool")
        if can_run:
            # One display per worker: windows of two programs never overlap,
            # so a click reaches the program it is meant for.
            servers = [start_display() for _ in range(arguments.jobs)]
            free = queue.Queue()
            for _, display in servers:
                free.put(display)

            def run_on_free_display(project):
                display = free.get()
                try:
                    return run(project, display)
                finally:
                    free.put(display)

            try:
                with concurrent.futures.ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
                    problems += [problem for problem in pool.map(run_on_free_display, built) if problem]
            finally:
                for server, _ in servers:
                    server.terminate()
                    server.wait()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    for problem in problems:
        print(problem)
    driven = sum(1 for project in built if project.name.replace(os.sep, "/") in BEHAVIOUR)
    summary = (f"{len(projects)} projects, {len(built)} built in {build_time:.0f} s; "
               + (f"{len(built)} started on Xvfb, {driven} of them driven" if can_run
                  else "not started: Xvfb or xdotool is missing")
               + f"; {time.monotonic() - started:.0f} s in all")
    if problems:
        print(f"project check FAILED: {len(problems)} problems; {summary}")
        return 1
    print(f"project check passed: {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
