#!/usr/bin/env python3
"""Starts of the desktop program: a second start on a data home that has a copy running brings
that copy to the front and says so on standard error (and in a box, which this test closes by
ending the process); a start on another data home runs a copy of its own."""

import os
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

PROGRAM = sys.argv[1]
ALREADY = "Tavrisk is already running on the data home"


class Start:
    def __init__(self, env, home):
        self.lines = []
        self.process = subprocess.Popen(
            [PROGRAM], env=dict(env, TAVRISK_HOME=str(home)), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            self.lines.append(line.rstrip("\n"))

    def said(self, text, seconds):
        until = time.monotonic() + seconds
        while time.monotonic() < until:
            if any(text in line for line in self.lines):
                return True
            time.sleep(0.05)
        return False

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


def main():
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                   XDG_CONFIG_HOME=str(work / "config"), XDG_RUNTIME_DIR=str(work / "run"))
        (work / "run").mkdir(mode=0o700)
        one, two = work / "one", work / "two"
        starts = []
        try:
            first = Start(env, one)
            starts.append(first)
            # The first start names the home it made, then its window is up and listening.
            assert first.said(str(one), 30), first.lines
            deadline = time.monotonic() + 30
            while True:
                again = Start(env, str(one) + "/")
                starts.append(again)
                if again.said(ALREADY, 3):
                    break
                assert time.monotonic() < deadline, again.lines
            told = ALREADY + " %s: its window was brought to the front." % one
            assert told in again.lines, again.lines
            assert first.process.poll() is None

            other = Start(env, two)
            starts.append(other)
            assert other.said(str(two), 30), other.lines
            assert not other.said(ALREADY, 2), other.lines
            assert other.process.poll() is None, "a start on another home ended"
        finally:
            for start in starts:
                start.end()
    print("ok")


if __name__ == "__main__":
    main()
