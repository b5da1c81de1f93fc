"""tavrisk-cli app and company: the profile pages without the pages. A value the form would not
take is refused with exit code 2 and nothing written; what is taken is saved as the desktop's
Save saves the same edit."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])
DESKTOP_SAVE = sys.argv[4]


def files_of(home):
    """Every profile and list file of a data home, by its path in the home."""
    return {str(p.relative_to(home)): p.read_bytes()
            for folder in ("data", "companies") for p in sorted((home / folder).rglob("*"))
            if p.is_file()}


class ProfileTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.env = dict(os.environ, XDG_CONFIG_HOME=str(self.root / "config"))
        self.home = self.root / "home"
        code, _, err = self.cli("pad-import", str(FIXTURES / "pad" / "brightnotes_311.xml"),
                                "--yes")
        self.assertEqual(code, 0, err)

    def tearDown(self):
        self.tmp.cleanup()

    def cli(self, *args, home=None):
        done = subprocess.run([CLI, "--home", str(home or self.home), *args],
                              capture_output=True, timeout=60, env=self.env)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def test_each_kind_of_value_the_form_refuses_exits_2_and_writes_nothing(self):
        before = files_of(self.home)
        long_text = self.root / "long.txt"
        long_text.write_bytes(b"$5 off this week\n")
        cases = [
            (["MONTH=1x"], 'MONTH: "1x" is not a number; the release month holds digits only'),
            (["SIZE32=1.5"],
             'SIZE32: "1.5" is not a number; the 32-bit file size in bytes holds digits only'),
            (["DAY=123"], "DAY: 3 characters would be cut; the release day holds 2"),
            (["YEAR=20266"],
             "YEAR: 5 characters would be cut; the release year (its last two digits) holds 2"),
            (["FILENAME=brightnotes-26.zip"],
             "FILENAME: 18 characters would be cut; the archive file name holds 16"),
            (["SHORTDESC=" + "x" * 47],
             "SHORTDESC: 47 characters would be cut; the short description holds 46"),
            (["PLATFORM=Windows 11"],
             'PLATFORM: "Windows 11" is not one of the choices: Windows 3.1, Windows 95/98, '
             "Windows NT, Windows 95/98 and NT"),
            (["STATUS=Trial"],
             'STATUS: "Trial" is not one of the choices: Feature Limit Demo, Time Limit Demo, '
             "Public Domain, Freeware, Shareware, Beta"),
            (["installer=Yes"],
             'installer: "Yes" is not one of the choices: No Install Feature, Install Feature '
             "Only, Uninstall Feature Only, Install/Uninstall"),
            (["APPURL=http://x.example/a b"],
             'APPURL: "http://x.example/a b" holds a blank, which the information page address '
             "cannot hold"),
            (["PRICE=$5"],
             'PRICE: "$5" holds "$", which the price in US dollars (0.00 for free programs) '
             "cannot hold"),
            (["LONGDESC=@" + str(long_text)],
             'LONGDESC: holds "$", which the long description (several lines) cannot hold'),
            (["8CHAR=my.app"],
             '8CHAR: "my.app": You can only have alpha-numeric values in this field.'),
            (["NAME=Other"],
             "NAME: is the application's name: it is chosen from the list, not set here"),
            (["SHORTDESC=\u4e2d"],
             "SHORTDESC: holds characters the data files' code page (Windows Latin-1) cannot "
             "store"),
            (["VERSON=2.6"], "no key VERSON. Did you mean VERSION?"),
            (["VERSION"], "not KEY=VALUE: VERSION"),
            (["NOTES=@" + str(self.root / "missing.txt")],
             "NOTES: no file " + str(self.root / "missing.txt")),
            (["CONAME=Nobody"],
             "no company named Nobody; the company list holds: Brightwater Software"),
            # A good value beside a bad one is not written either.
            (["VERSION=2.6", "DAY=x"],
             'DAY: "x" is not a number; the release day holds digits only'),
        ]
        for values, message in cases:
            with self.subTest(values=values):
                code, out, err = self.cli("app", "set", "--app", "BrightNotes", *values)
                self.assertEqual((code, out), (2, ""), err)
                self.assertEqual(err, "tavrisk-cli: " + message + "\n")
                self.assertEqual(files_of(self.home), before)
        for values, message in [
                (["CURL=http://a b"],
                 'CURL: "http://a b" holds a blank, which the company home page cannot hold'),
                (["BHSID=1"],
                 "BHSID: is the BHS account ID: it is obtained from the site, not set here")]:
            with self.subTest(values=values):
                code, out, err = self.cli("company", "set", "--company", "Brightwater Software",
                                          *values)
                self.assertEqual((code, err), (2, "tavrisk-cli: " + message + "\n"))
                self.assertEqual(files_of(self.home), before)

    def test_app_set_writes_what_the_desktops_save_of_the_same_edit_writes(self):
        desktop = self.root / "desktop"
        shutil.copytree(self.home, desktop)
        text = self.root / "long.txt"
        text.write_text("BrightNotes 2.6 keeps your notes.\nNow with tags.\n", encoding="utf-8")
        notes = self.root / "notes.txt"
        notes.write_text("Caf\u00e9 test account: demo/demo\n", encoding="utf-8")
        edit = ["VERSION=2.6", "MONTH=11", "DAY=20", "YEAR=2026", "PLATFORM=Windows NT",
                "SIZE32=2345678", "8CHAR=BrNotes", "SHORTDESC=Notes, lists and ideas in one pad",
                "STATUS=Freeware", "PRICE=0.00", "DL2_32=", "LONGDESC=@" + str(text),
                "NOTES=@" + str(notes)]
        code, out, err = self.cli("app", "set", "--app", "BrightNotes", *edit)
        self.assertEqual(code, 0, err)
        self.assertEqual(out, "8CHAR: brightno \u2192 brnotes\n"
                              "VERSION: 2.5 \u2192 2.6\n"
                              "DAY: 09 \u2192 20\n"
                              "MONTH: 3 \u2192 11\n"
                              "YEAR: 04 \u2192 26\n"
                              "PLATFORM: Windows 95/98 and NT \u2192 Windows NT\n"
                              "SIZE32: 1234567 \u2192 2345678\n"
                              "PRICE: 19.95 \u2192 0.00\n"
                              "STATUS: Shareware \u2192 Freeware\n"
                              "DL2_32: http://dl2.brightwater.example/bn25.zip \u2192 (empty)\n"
                              "SHORTDESC: Keeps your notes, lists and ideas in one tidy \u2192 "
                              "Notes, lists and ideas in one pad\n"
                              "LONGDESC: 2 lines \u2192 2 lines (another text)\n"
                              "NOTES: 0 lines \u2192 1 line\n")
        saved = subprocess.run([DESKTOP_SAVE, str(desktop), "BrightNotes", *edit],
                               capture_output=True, timeout=60, env=self.env)
        self.assertEqual(saved.returncode, 0, saved.stderr)
        self.assertEqual(files_of(self.home), files_of(desktop))
        # The site list, which the save built, is among them.
        self.assertIn("data/BrightNotes_SITES.dat", files_of(self.home))

    def test_show_gives_every_key_and_json_the_same(self):
        code, out, _ = self.cli("app", "show", "--app", "brightnotes")
        self.assertEqual(code, 0)
        lines = out.splitlines()
        self.assertEqual(lines[:4], ["CONAME=Brightwater Software", "FILENAME=BrightNotes.zip",
                                     "NAME=BrightNotes", "8CHAR=brightno"])
        self.assertIn("OSSUPPORT=Win95,Win98,WinME,WinNT 4.x,Windows2000,WinXP", lines)
        self.assertEqual(lines[-2:], ["LONGDESC=BrightNotes keeps your notes in one place.",
                                      "LONGDESC=Caf\u00e9-grade search: type a word and find it."])
        code, out, _ = self.cli("app", "show", "--app", "BrightNotes", "--json")
        shown = json.loads(out)
        self.assertEqual(shown["VERSION"], "2.5")
        self.assertEqual(shown["NOTES"], [])
        self.assertEqual(shown["LONGDESC"][1], "Caf\u00e9-grade search: type a word and find it.")
        # A key a one-line field; the text shows the long description's two lines, no notes.
        self.assertEqual(len(shown), len(lines))
        code, out, _ = self.cli("company", "show", "--company", "Brightwater Software",
                                "--json")
        self.assertEqual(json.loads(out)["CADDR"], "12 Caf\u00e9 Street, Suite 4")
        self.assertEqual(self.cli("app", "show", "--app", "Nothing")[0], 2)

    def test_importing_a_program_on_the_list_points_to_the_update(self):
        code, out, err = self.cli("pad-import", str(FIXTURES / "pad" / "brightnotes_311_next.xml"),
                                  "--yes")
        self.assertEqual((code, out), (1, ""))
        self.assertIn("is already on the list", err)
        self.assertTrue(err.endswith("tavrisk-cli: pad-import --update takes a newer PAD file of "
                                     "BrightNotes into its profile\n"), err)

    def test_new_and_delete_applications_and_companies(self):
        self.assertEqual(self.cli("company", "new", "Acme")[:2], (0, "Made Acme\n"))
        self.assertEqual(self.cli("company", "set", "--company", "acme",
                                  "CONTACT=Ann Lee")[:2], (0, "CONTACT: (empty) \u2192 Ann Lee\n"))
        self.assertIn(b"CONTACT=Ann Lee\r\n", (self.home / "companies" / "Acme.dat").read_bytes())
        self.assertEqual(self.cli("app", "new", "Tool", "--company", "Acme")[:2],
                         (0, "Made Tool of Acme\n"))
        self.assertEqual(self.cli("apps")[1], "BrightNotes\nTool\n")
        self.assertIn(b"[COMPANY]\r\nCONAME=Acme\r\n", (self.home / "data" / "Tool.dat").read_bytes())
        code, _, err = self.cli("app", "new", "tool")
        self.assertEqual(code, 1)
        self.assertIn("APP NAME DUPLICATE", err)
        # Without --yes the question is answered No.
        code, _, err = self.cli("app", "delete", "Tool")
        self.assertEqual(code, 1)
        self.assertIn("Delete This Application ? \u2014 Tool No", err)
        self.assertEqual(self.cli("app", "delete", "Tool", "--yes")[:2], (0, "Deleted Tool\n"))
        self.assertEqual(self.cli("apps")[1], "BrightNotes\n")
        self.assertEqual(self.cli("company", "delete", "Acme", "--yes")[:2], (0, "Deleted Acme\n"))
        self.assertEqual(self.cli("companies")[1], "Brightwater Software\n")
        code, _, err = self.cli("app", "remove")
        self.assertEqual(code, 2)
        self.assertIn("unknown app command remove", err)

    def test_the_questions_and_messages_stay_english_in_a_german_session(self):
        # The desktop shows the core's texts in the user's language; the command line prints
        # them as the core wrote them, whatever the session's language.
        self.env.update(LANG="de_DE.UTF-8", LANGUAGE="de", LC_ALL="de_DE.UTF-8")
        self.assertEqual(self.cli("app", "new", "Tool", "--company", "Brightwater Software")[:2],
                         (0, "Made Tool of Brightwater Software\n"))
        code, _, err = self.cli("app", "new", "tool")
        self.assertEqual(code, 1)
        self.assertIn("APP NAME DUPLICATE", err)
        self.assertIn("The App name you entered is already on the list!", err)
        code, _, err = self.cli("app", "delete", "Tool")
        self.assertEqual(code, 1)
        self.assertIn("Delete This Application ? \u2014 Tool No", err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
