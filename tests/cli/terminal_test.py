"""tavrisk-cli writes no control character from a data file to a terminal, and every byte to a
pipe."""

import os
import pty
import shutil
import subprocess
import sys
import tempfile
import tty
import unittest
from pathlib import Path

from submit_home import write_file, write_submit_home

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])

# A long description (stored in the data code page) that would recolour the terminal, ring it,
# move back over it and send a C1 control (0x81 has no character in the code page, so it reads
# as U+0081); its line ends, tabs and letters stay.
STORED = b"A\x1b[31mB\x07C\x08D\r\nE\tF\x81G\x7fH \x80 \xe9"
ON_A_PIPE = "A\x1b[31mB\x07C\x08D\r\nE\tF\u0081G\x7fH \u20ac \u00e9".encode("utf-8")
ON_A_TERMINAL = "A?[31mB?C?D\r\nE\tF?G?H \u20ac \u00e9".encode("utf-8")


def read_to_end(fd):
    data = b""
    while True:
        try:
            chunk = os.read(fd, 4096)
        except OSError:  # the far side closed
            break
        if not chunk:
            break
        data += chunk
    os.close(fd)
    return data


class TerminalTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        shutil.copytree(FIXTURES / "cli_home", self.home)
        (self.home / "data" / "Tool.lds").write_bytes(STORED)

    def tearDown(self):
        self.tmp.cleanup()

    def run_on_terminals(self, *args):
        """Runs the program with standard output and error on two terminals of their own."""
        out_master, out_slave = pty.openpty()
        err_master, err_slave = pty.openpty()
        for fd in (out_slave, err_slave):
            tty.setraw(fd)  # the terminal passes the program's bytes as they are
        done = subprocess.Popen([CLI, "--home", str(self.home), *args],
                                stdin=subprocess.DEVNULL, stdout=out_slave, stderr=err_slave)
        os.close(out_slave)
        os.close(err_slave)
        out = read_to_end(out_master)
        err = read_to_end(err_master)
        return done.wait(timeout=30), out, err

    def run_on_pipes(self, *args):
        done = subprocess.run([CLI, "--home", str(self.home), *args],
                              capture_output=True, timeout=30)
        return done.returncode, done.stdout, done.stderr

    def test_a_terminal_gets_no_control_character(self):
        self.assertEqual(self.run_on_terminals("expand", "--app", "Tool", "%APPLONGDESC%"),
                         (0, ON_A_TERMINAL, b""))

    def test_a_pipe_gets_every_byte(self):
        self.assertEqual(self.run_on_pipes("expand", "--app", "Tool", "%APPLONGDESC%"),
                         (0, ON_A_PIPE, b""))

    def test_the_progress_line_is_redrawn_with_its_own_control_sequence(self):
        self.home = Path(self.tmp.name) / "submit"
        write_submit_home(self.home)
        write_file(self.home, "settings.dat",
                   "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n")
        write_file(self.home, "sites/Sites.dat", "Alpha\r\n")
        write_file(self.home, "sites/Alpha.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n"
                   "HTTP_NEW_SCRIPT_URL=http://127.0.0.1:9/add\r\n")
        write_file(self.home, "sites/Alpha HTTP_NEW.scp", "a=%APPNAME%\r\n")
        code, out, err = self.run_on_terminals("submit", "--app", "My App", "--yes",
                                               "--dry-run")
        self.assertEqual(code, 0, out + err)
        self.assertIn(b"\r\x1b[K", err)  # the program's own: back and erase, as it is
        self.assertNotIn(b"?[K", err)

    def test_standard_error_on_a_terminal(self):
        site = "\x1b]0;pwned\x07X"
        self.assertEqual(self.run_on_terminals("expand", "--app", "Tool", "--site", site, "x"),
                         (2, b"", b"tavrisk-cli: no site named ?]0;pwned?X\n"))
        self.assertEqual(self.run_on_pipes("expand", "--app", "Tool", "--site", site, "x"),
                         (2, b"", b"tavrisk-cli: no site named " + site.encode() + b"\n"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
