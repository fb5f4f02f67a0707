#!/usr/bin/env python3
"""Runs the test suite and fails when anything it started outlives it.

The command (ctest, in its own session bus) runs as a child of this process,
which becomes the "subreaper" of everything below it: a daemon a test left
behind (an X server, a bus daemon, an engine helper) is handed to this
process instead of to init, found here when the suite has ended, reported,
ended, and the run fails.

Usage: outlive_check.py COMMAND [ARGUMENT...]
"""

import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36


def orphans():
    """The processes now parented to this one, with their command lines."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            if int(fields[1]) != os.getpid() or fields[0] == "Z":
                continue
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                found[int(entry)] = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except (OSError, IndexError, ValueError):
            continue
    return found


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print("outlive_check: cannot watch the suite's processes here; running it unwatched", file=sys.stderr)
    status = subprocess.call(sys.argv[1:])
    # A process that is ending on its own gets a moment to finish.
    deadline = time.monotonic() + 5
    while orphans() and time.monotonic() < deadline:
        reap()
        time.sleep(0.2)
    left = orphans()
    if left:
        print("\nThese processes outlived the test suite that started them:", file=sys.stderr)
        for pid, command in sorted(left.items()):
            print(f"  {pid}: {command}", file=sys.stderr)
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        time.sleep(1)
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        reap()
        status = status or 1
    return status


if __name__ == "__main__":
    sys.exit(main())
