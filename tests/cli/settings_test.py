"""tavrisk-cli settings, apps, companies, sites: the settings dialog's keys and the lists a
release script needs, without the desktop."""

import os
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from submit_home import write_file, write_submit_home

CLI = sys.argv[1]


class SettingsCommandTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = Path(self.tmp.name)
        self.home = root / "home"
        # This account's per-user store: where the key of the stored passwords lives.
        self.env = dict(os.environ, XDG_CONFIG_HOME=str(root / "config"), HOME=str(root))
        write_submit_home(self.home)
        write_file(self.home, "sites/Sites.dat", "Beta\r\nAlpha\r\n")

    def tearDown(self):
        self.tmp.cleanup()

    def cli(self, *args, stdin=None):
        done = subprocess.run([CLI, "--home", str(self.home), *args], capture_output=True,
                              input=stdin, timeout=30, env=self.env)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def test_every_key_is_listed_with_its_value(self):
        code, out, err = self.cli("settings")
        self.assertEqual(code, 0, err)
        lines = out.splitlines()
        for line in ["SMTP=", "FTPRetries=3", "HTTPTimeOut=60", "ShowHints=1",
                     "PROXYPASSWORD=", "SMTPPassword=", "SimultaneousSites=1",
                     "TransferTimeLimit=900"]:
            self.assertIn(line, lines)
        self.assertEqual(lines[0], "SMTP=")  # in the dialog's order

    def test_json_holds_every_key_as_the_list_does(self):
        code, out, err = self.cli("settings")
        self.assertEqual(code, 0, err)
        listed = dict(line.split("=", 1) for line in out.splitlines())
        code, json_out, err = self.cli("settings", "--json")
        self.assertEqual(code, 0, err)
        self.assertEqual(json.loads(json_out), listed)

    def test_set_takes_a_value_as_the_dialog_does(self):
        cases = [
            (["FTPRetries", "99"], "50"),  # clamped to the dialog's range
            (["HTTPTimeOut", "5"], "10"),
            (["FTPPassiveMode", "yes"], "1"),
            (["SMTP", "mail.example.com"], "mail.example.com"),
            (["SimultaneousSites", "8"], "8"),
        ]
        for words, shown in cases:
            with self.subTest(words=words):
                self.assertEqual(self.cli("settings", "set", *words)[0], 0)
                self.assertEqual(self.cli("settings", "get", words[0])[1], shown + "\n")
        saved = (self.home / "settings.dat").read_bytes().decode("cp1252")
        self.assertIn("FTPRetries=50\r\n", saved)
        self.assertIn("SMTP=mail.example.com\r\n", saved)

    def test_usage_errors_name_what_is_wrong_and_change_nothing(self):
        cases = [
            (["settings", "set", "Bogus", "1"], "settings: no setting named Bogus"),
            (["settings", "get", "Bogus"], "settings: no setting named Bogus"),
            (["settings", "set", "FTPRetries", "x"],
             'settings: FTPRetries takes a whole number, not "x"'),
            (["settings", "set", "ShowHints", "maybe"],
             'settings: ShowHints takes 1 or 0, not "maybe"'),
            (["settings", "set", "SMTPPassword", "s3cret"],
             "settings: SMTPPassword is a password: give it on standard input with --stdin, "
             "never on the command line"),
            (["settings", "set", "SMTP"], "usage: settings | settings get KEY | settings set KEY "
             "VALUE | settings set KEY --stdin"),
            (["apps", "extra"], "apps takes no argument extra"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                code, out, err = self.cli(*args)
                self.assertEqual((code, out, err.splitlines()[0]),
                                 (2, "", "tavrisk-cli: " + message))
        self.assertFalse((self.home / "settings.dat").exists())

    def test_a_password_from_standard_input_is_stored_sealed(self):
        code, _, err = self.cli("settings", "set", "SMTPPassword", "--stdin",
                                stdin=b"m4il pass\n")
        self.assertEqual(code, 0, err)
        saved = (self.home / "settings.dat").read_bytes()
        self.assertIn(b"SMTPPassword=", saved)
        self.assertNotIn(b"m4il", saved)
        self.assertEqual(self.cli("settings", "get", "SMTPPassword")[1], "(set)\n")
        self.assertIn("SMTPPassword=(set)", self.cli("settings")[1].splitlines())

    def test_the_lists(self):
        self.assertEqual(self.cli("apps")[:2], (0, "My App\n"))
        self.assertEqual(self.cli("companies")[:2], (0, "Acme\n"))
        code, out, _ = self.cli("sites")
        self.assertEqual(code, 0)
        self.assertEqual(sorted(out.splitlines()), ["Alpha", "Beta"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
