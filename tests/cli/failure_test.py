"""tavrisk-cli ends a failure it did not expect with a message and exit code 1, never an abort."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])


class FailureTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        shutil.copytree(FIXTURES / "cli_home", self.home)

    def tearDown(self):
        self.tmp.cleanup()

    def test_a_company_name_too_long_for_a_file_name_has_no_profile(self):
        # The company's file name is longer than any file system allows (the program aborted
        # here once): such a name has no file, so the company shows with empty fields.
        name = "C" * 300
        (self.home / "companies" / "companies.dat").write_bytes(name.encode() + b"\r\n")
        app = self.home / "data" / "Tool.dat"
        app.write_bytes(app.read_bytes().replace(b"CONAME=a&b soft", b"CONAME=" + name.encode()))
        done = subprocess.run([CLI, "--home", str(self.home), "expand", "--app", "Tool",
                               "[%COMPNAME%|%CONTNAME%]"], capture_output=True, timeout=30)
        self.assertEqual((done.returncode, done.stdout, done.stderr),
                         (0, b"[" + name.encode() + b"|]", b""))

    def test_an_unexpected_failure_ends_with_its_message_and_exit_code_1(self):
        # A script file too large to be one is refused by the file layer with an exception
        # the command does not catch itself: the guard reports it.
        script = Path(self.tmp.name) / "huge.scp"
        with open(script, "wb") as f:
            f.truncate(65 * 1024 * 1024)
        done = subprocess.run([CLI, "--home", str(self.home), "expand", "--app", "Tool",
                               "--file", str(script)], capture_output=True, timeout=30)
        self.assertEqual((done.returncode, done.stdout), (1, b""))
        self.assertRegex(done.stderr.decode("utf-8"),
                         r"\Atavrisk-cli: [^\n]*huge\.scp[^\n]*\n\Z")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
