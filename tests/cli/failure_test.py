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

    def test_a_company_name_too_long_for_a_file_name(self):
        # The company's file name is longer than any file system allows, so looking for the
        # file fails outright (the program aborted here once). Should reading a profile come
        # to accept such a name, this test needs another failure of the same kind.
        name = "C" * 300
        (self.home / "companies" / "companies.dat").write_bytes(name.encode() + b"\r\n")
        app = self.home / "data" / "Tool.dat"
        app.write_bytes(app.read_bytes().replace(b"CONAME=a&b soft", b"CONAME=" + name.encode()))
        done = subprocess.run([CLI, "--home", str(self.home), "expand", "--app", "Tool", "x"],
                              capture_output=True, timeout=30)
        self.assertEqual((done.returncode, done.stdout), (1, b""))
        self.assertRegex(done.stderr.decode("utf-8"),
                         r"\Atavrisk-cli: [^\n]*" + name + r"[^\n]*\n\Z")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
