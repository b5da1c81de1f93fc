"""tavrisk-cli command line: "--", unknown and repeated options, the data home, unknown sites."""

import os
import shutil
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])


class ArgumentsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        shutil.copytree(FIXTURES / "cli_home", self.home)

    def tearDown(self):
        self.tmp.cleanup()

    def run_raw(self, *args):
        done = subprocess.run([CLI, *args], capture_output=True, timeout=30)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def run_cli(self, *args):
        return self.run_raw("--home", str(self.home), *args)

    def test_double_dash_ends_the_options(self):
        cases = [
            (["expand", "--app", "Tool", "--", "--check"], "--check"),
            (["expand", "--app", "Tool", "--", "--help"], "--help"),
            (["expand", "--app", "Tool", "--", "--"], "--"),
            (["expand", "--app", "Tool", "--", "-x %APPNAME%"], "-x Tool"),
            (["expand", "--app", "Tool", "-"], "-"),
            (["--", "expand", "--app", "Tool", "%APPVERSION%"], "2.1"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(self.run_cli(*args), (0, expected, ""))

    def test_version_needs_no_home(self):
        code, out, err = self.run_raw("--version")
        self.assertEqual((code, out, err), (0, "tavrisk-cli 2.26\n", ""))

    def test_usage_errors_name_the_option(self):
        cases = [
            (["expand", "--app", "Tool", "--foo", "x"], "unknown option --foo"),
            (["expand", "--app", "Tool", "--foo=1", "x"], "unknown option --foo"),
            (["expand", "--app", "Tool", "-q", "x"], "unknown option -q"),
            (["expand", "--app", "Tool", "--app", "Tool", "x"], "option --app given twice"),
            (["expand", "--app", "Tool", "--app=Tool", "x"], "option --app given twice"),
            (["expand", "--check", "--app", "Tool", "--check", "x"],
             "option --check given twice"),
            (["expand", "--app", "Tool", "--check=yes", "x"], "--check takes no value"),
            (["expand", "--app", "Tool", "x", "--site"], "--site needs a value"),
            (["expand", "--app", "Tool", "--", "x", "y"], "expand needs one TEXT or --file F"),
            (["sitelist", "--app", "Tool", "--bogus"], "unknown option --bogus"),
            (["sitelist", "--app", "Tool", "--app", "Tool"], "option --app given twice"),
            (["--bogus", "expand", "--app", "Tool", "x"], "unknown option --bogus"),
            (["--home", "elsewhere", "expand", "--app", "Tool", "x"],
             "option --home given twice"),
            (["submit", "--app", "Tool", "--jobs", "0"],
             'submit: --jobs takes a number from 1 to 16, not "0"'),
            (["submit", "--app", "Tool", "--jobs", "17"],
             'submit: --jobs takes a number from 1 to 16, not "17"'),
            (["submit", "--app", "Tool", "--jobs", "two"],
             'submit: --jobs takes a number from 1 to 16, not "two"'),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                code, out, err = self.run_cli(*args)
                self.assertEqual((code, out, err.splitlines()[0]),
                                 (2, "", "tavrisk-cli: " + message))

    def test_home_must_be_a_folder(self):
        a_file = self.home / "data" / "Applications.dat"
        cases = [
            (["--home", str(a_file)], "--home names a file, not a folder: " + str(a_file)),
            (["--home=" + str(a_file)], "--home names a file, not a folder: " + str(a_file)),
            (["--home", ""], "--home needs a folder"),
            (["--home="], "--home needs a folder"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                code, out, err = self.run_raw(*args, "expand", "--app", "Tool", "x")
                self.assertEqual((code, out, err.splitlines()[0]),
                                 (2, "", "tavrisk-cli: " + message))
        code, out, err = self.run_raw("--home")
        self.assertEqual((code, out, err.splitlines()[0]),
                         (2, "", "tavrisk-cli: --home needs a folder"))
        self.assertEqual(a_file.read_bytes(), b"Tool\r\n")

    def test_only_a_command_that_writes_makes_a_missing_home(self):
        missing = Path(self.tmp.name) / "new home"
        for args in (["expand", "--app", "Tool", "x"], ["sitelist", "--app", "Tool"], ["apps"],
                     ["reports"], ["settings"], ["settings", "get", "SMTP"],
                     ["check-engines"]):
            with self.subTest(args=args):
                code, out, err = self.run_raw("--home", str(missing), *args)
                self.assertEqual((code, out), (2, ""))
                self.assertIn("tavrisk-cli: no data home at " + str(missing), err)
                self.assertFalse(missing.exists())
        # A writer makes it as the first start does, says so, then finds no such application.
        self.assertEqual(self.run_raw("--home", str(missing), "mark", "--app", "Tool", "--all"),
                         (2, "", "tavrisk-cli: made a new data home at %s (named by --home, it "
                          "did not exist)\ntavrisk-cli: no application named Tool\n" % missing))
        self.assertTrue((missing / "sites" / "Sites.dat").is_file())

    def test_tavrisk_home_follows_the_rule_of_home(self):
        env = dict(os.environ)
        for way in ("--home", "TAVRISK_HOME"):
            missing = Path(self.tmp.name) / ("missing by " + way)

            def run(*args):
                if way == "--home":
                    return self.run_raw("--home", str(missing), *args)
                done = subprocess.run([CLI, *args], capture_output=True, timeout=30,
                                      env=dict(env, TAVRISK_HOME=str(missing)))
                return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

            with self.subTest(way=way, command="reads"):
                code, out, err = run("apps")
                self.assertEqual((code, out), (2, ""))
                self.assertEqual(err, "tavrisk-cli: no data home at %s (named by %s; a command "
                                 "that only reads does not make one)\n" % (missing, way))
                self.assertFalse(missing.exists())
            with self.subTest(way=way, command="writes"):
                code, out, err = run("settings", "set", "SMTP", "mail.test")
                self.assertEqual((code, out), (0, ""), err)
                self.assertEqual(err, "tavrisk-cli: made a new data home at %s (named by %s, it "
                                 "did not exist)\n" % (missing, way))
                self.assertTrue((missing / "sites" / "Sites.dat").is_file())
                self.assertIn(b"SMTP=mail.test", (missing / "settings.dat").read_bytes())
            with self.subTest(way=way, command="reads the made home"):
                self.assertEqual(run("settings", "get", "SMTP"), (0, "mail.test\n", ""))

    def test_tavrisk_home_must_be_a_folder(self):
        a_file = self.home / "data" / "Applications.dat"
        done = subprocess.run([CLI, "settings", "set", "SMTP", "x"], capture_output=True,
                              timeout=30, env=dict(os.environ, TAVRISK_HOME=str(a_file)))
        self.assertEqual((done.returncode, done.stdout.decode(), done.stderr.decode()),
                         (2, "", "tavrisk-cli: TAVRISK_HOME names a file, not a folder: %s\n"
                          % a_file))
        self.assertEqual(a_file.read_bytes(), b"Tool\r\n")

    def test_a_slip_of_the_hand_gets_what_was_meant(self):
        code, out, err = self.run_raw("submt", "--app", "Tool")
        self.assertEqual((code, out), (2, ""))
        lines = err.splitlines()
        self.assertEqual(lines[0], "tavrisk-cli: unknown command submt. Did you mean submit?")
        self.assertIn("submit --app APP [--yes]", err)
        self.assertNotIn("pad-export --app APP FILE", err)  # that command's usage alone
        code, out, err = self.run_cli("submit", "--app", "Tool", "--jbos", "2")
        self.assertEqual(code, 2)
        self.assertEqual(err.splitlines()[0],
                         "tavrisk-cli: unknown option --jbos. Did you mean --jobs?")
        self.assertIn("submit --app APP [--yes]", err)
        # Nothing near: the whole page.
        code, out, err = self.run_raw("xyzzy")
        self.assertEqual(err.splitlines()[0], "tavrisk-cli: unknown command xyzzy")
        self.assertIn("pad-export", err)

    def test_the_lists_as_json(self):
        for command in ("apps", "companies", "sites"):
            with self.subTest(command=command):
                code, out, err = self.run_cli(command)
                self.assertEqual(code, 0, err)
                code, json_out, err = self.run_cli(command, "--json")
                self.assertEqual(code, 0, err)
                self.assertEqual(json.loads(json_out), out.splitlines())

    def test_short_version_and_help_command(self):
        self.assertEqual(self.run_raw("-V"), (0, "tavrisk-cli 2.26\n", ""))
        code, out, err = self.run_raw("help", "mark")
        self.assertEqual((code, err), (0, ""))
        self.assertIn("mark --app APP (SITE... | --all)", out)
        self.assertNotIn("pad-export --app APP FILE", out)

    def test_command_help_is_that_commands_usage(self):
        for command, synopsis in (("mark", "mark --app APP (SITE... | --all)"),
                                  ("submit", "submit --app APP [--yes]"),
                                  ("settings", "settings [get KEY")):
            with self.subTest(command=command):
                code, out, err = self.run_raw(command, "--help")
                self.assertEqual((code, err), (0, ""))
                self.assertIn(synopsis, out)
                # Only that command: no other command's line.
                self.assertNotIn("pad-export --app APP FILE", out)
                self.assertIn("Exit codes:", out)

    def test_a_usage_error_creates_nothing(self):
        missing = Path(self.tmp.name) / "typo home"
        for args in (["mark", "--app", "Tool"], ["submit", "--app", "Tool", "--jobs", "99"],
                     ["settings", "set", "Bogus", "1"], ["nosuchcommand"]):
            with self.subTest(args=args):
                code, out, _ = self.run_raw("--home", str(missing), *args)
                self.assertEqual((code, out), (2, ""))
                self.assertFalse(missing.exists())

    def test_a_site_missing_from_the_catalogue(self):
        (self.home / "sites" / "User_Sites.dat").write_bytes(b"Mine\r\n")
        (self.home / "sites" / "Mine.ini").write_bytes(b"[SETTINGS]\r\n")
        cases = [
            (["--site", "Nowhere"], (2, "", "tavrisk-cli: no site named Nowhere\n")),
            # A settings file alone does not make a site of the catalogue.
            (["--site", "Example HTTP_NEW"],
             (2, "", "tavrisk-cli: no site named Example HTTP_NEW\n")),
            (["--site", "EXAMPLE"], (0, "Example", "")),
            (["--site", "mine"], (0, "Mine", "")),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                self.assertEqual(self.run_cli("expand", "--app", "Tool", *args, "%SITENAME%"),
                                 expected)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
