"""tavrisk-cli expand against a stored data home."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])


class ExpandTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        shutil.copytree(FIXTURES / "cli_home", self.home)

    def tearDown(self):
        self.tmp.cleanup()

    def run_cli(self, *args):
        done = subprocess.run([CLI, "--home", str(self.home), "expand", *args],
                              capture_output=True, timeout=30)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def test_expands_against_the_stored_profiles(self):
        cases = [
            (["--app", "Tool", "%COMPNAME% / %CONTNAME% / %APPNAME% %APPVERSION%"],
             "A%26B Soft / Jane Doe / Tool 2.1"),
            (["--app", "tool", "%APPLONGDESC%"], "Line one\r\nLine two"),
            (["--app", "Tool", "%FBBSDESC%"], "tool.zip        Café helper"),
            (["--app", "Tool", "Price 50%"], "Price 50%"),
            (["--app", "Tool", "--site", "Example", "%APPSIZE32% KB"], "1464 KB"),
            (["--app", "Tool", "--site", "Example", "%APPPLAT%|%APPSTATUS%|%SITENAME%"],
             "Win95|Shareware|Example"),
            (["--app", "Tool", "--site", "Example", "--cat1", "Utilities", "%SITECAT1%"], "2"),
            (["--app", "Tool", "--site", "Example", "--cat1", "Other", "%SITECAT1%"], "Other"),
            (["--app", "Tool", "--site", "Example", "--cat1", "x", "%SITECAT2%"], "%UNKNOWN%"),
            (["--check", "--app", "Tool", "--site", "Example", "%SITECAT1%"], "1"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(self.run_cli(*args), (0, expected, ""))

    def test_a_script_file(self):
        script = self.home / "sites" / "Example HTTP_NEW.scp"
        self.assertEqual(self.run_cli("--app", "Tool", "--file", str(script)),
                         (0, "name=Tool&ver=2.1\r\n", ""))

    def test_failures_print_the_script_error(self):
        cases = [
            (["--app", "Tool", "%appname%"], "Script Error! -> [appname]\n"),
            (["--app", "Tool", "Save 50% on %APPNAME%"], "Script Error! -> [ on ]\n"),
            (["--app", "Tool", "%APPNAME%%"], "Script Error! -> []\n"),
            (["--app", "Tool", "--site", "Example", "%SITECAT1%"],
             "Script Error! -> [%UNKNOWN%]\n"),
            (["--check", "--app", "Tool", "--site", "Example", "%SITECAT2%"],
             "Script Error! -> [%UNKNOWN%]\n"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                self.assertEqual(self.run_cli(*args), (1, "", message))

    def test_bad_usage(self):
        for args in (["%APPNAME%"], ["--app", "Tool"], ["--app", "Nope", "x"],
                     ["--app", "Tool", "--bogus", "x"], ["--app"]):
            with self.subTest(args=args):
                code, out, _ = self.run_cli(*args)
                self.assertEqual((code, out), (2, ""))

    def test_help(self):
        done = subprocess.run([CLI, "--help"], capture_output=True, timeout=30)
        self.assertEqual(done.returncode, 0)
        self.assertIn(b"expand [--check] --app APP", done.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
