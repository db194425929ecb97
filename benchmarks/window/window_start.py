"""Compares the launcher's start with that of an empty window, and counts its frames while idle.

Usage: window_start.py LAUNCHER EMPTY_WINDOW
"""

import os
import re
import select
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

ROUNDS = 11
TIME_LIMIT = 2.0
MEMORY_LIMIT = 1.5
SETTLED_AFTER = 0.5  # seconds without a frame
IDLE_SECONDS = 5  # several of the launcher's polls and connection attempts


class Window:
    """A running program, whose frames are read from the log of Qt Quick's render loop."""

    def __init__(self, process):
        self.process = process

    def await_frame(self, seconds):
        """Whether a frame was shown within that time."""
        deadline = time.perf_counter() + seconds
        log = self.process.stderr
        drawn = False  # The render thread also reports a pass in which it had nothing to draw.
        while select.select([log], [], [], max(deadline - time.perf_counter(), 0))[0]:
            line = log.readline()
            if not line:
                sys.exit(f"{self.process.args[0]} ended early")
            drawn = drawn or b"time in renderer" in line
            if drawn and b"Frame rendered" in line:
                return True
        return False

    def await_first_frame(self):
        if not self.await_frame(60):
            sys.exit(f"{self.process.args[0]} showed no frame")

    def settle(self):
        """Lets the images that load in the background arrive."""
        for _ in range(100):
            if not self.await_frame(SETTLED_AFTER):
                return

    def peak_megabytes(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(r"VmHWM:\s*(\d+)", status)[1]) / 1024


@contextmanager
def started(program, home):
    # With nothing on PATH, hardware detection finds none of its external tools.
    environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, XDG_CACHE_HOME=home, PATH=home,
                       QT_FORCE_STDERR_LOGGING="1",
                       QT_LOGGING_RULES="qt.scenegraph.time.render*=true")
    with subprocess.Popen([program], cwd=home, env=environment, stderr=subprocess.PIPE,
                          bufsize=0) as process:
        try:
            yield Window(process)
        finally:
            process.kill()


def start_cost(program, home):
    """Milliseconds to the first frame, and the peak memory once everything is loaded."""
    start = time.perf_counter()
    with started(program, home) as window:
        window.await_first_frame()
        milliseconds = (time.perf_counter() - start) * 1000
        window.settle()
        return milliseconds, window.peak_megabytes()


def repaints_while_idle(program, home):
    with started(program, home) as window:
        window.await_first_frame()
        window.settle()
        return window.await_frame(IDLE_SECONDS)


def compare(what, unit, launcher, empty, limit):
    print(f"{what}: launcher {launcher:.0f} {unit}, empty window {empty:.0f} {unit}, "
          f"ratio {launcher / empty:.2f} (limit {limit})")
    return launcher / empty <= limit


def main(launcher, empty_window):
    with tempfile.TemporaryDirectory() as home:
        rounds = [[start_cost(program, home) for program in (launcher, empty_window)]
                  for _ in range(ROUNDS)]
        repaints = repaints_while_idle(launcher, home)

    # The least of each: the first round fills the caches, and other work only ever adds.
    times, memories = zip(*(map(min, zip(*costs)) for costs in zip(*rounds)))
    fast = compare("First frame", "ms", *times, TIME_LIMIT)
    small = compare("Peak memory", "MB", *memories, MEMORY_LIMIT)
    print(f"Repainted in {IDLE_SECONDS} idle seconds: {'yes' if repaints else 'no'} (limit: no)")
    return 0 if fast and small and not repaints else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
