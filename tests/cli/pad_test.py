"""tavrisk-cli pad-import and pad-export: PAD files in and out."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2]) / "pad"


class PadTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.env = dict(os.environ, XDG_CONFIG_HOME=str(self.root / "config"))

    def tearDown(self):
        self.tmp.cleanup()

    def run_cli(self, home, *args):
        done = subprocess.run([CLI, "--home", str(home), *args],
                              capture_output=True, timeout=60, env=self.env)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def test_import_needs_yes_and_then_creates_the_profiles(self):
        home = self.root / "home"
        pad = str(FIXTURES / "brightnotes_311.xml")
        code, out, err = self.run_cli(home, "pad-import", pad)
        self.assertEqual((code, out), (1, ""))
        self.assertIn("Program_Descriptions/English/Char_Desc_45: 60 characters, "
                      "the short description holds 46\n", err)
        self.assertTrue(err.rstrip("\n").endswith(" No"), err)
        self.assertFalse((home / "data" / "Applications.dat").exists())
        self.assertFalse((home / "companies" / "companies.dat").exists())

        code, out, err = self.run_cli(home, "pad-import", "--yes", pad)
        self.assertEqual((code, out), (0, "Imported BrightNotes of Brightwater Software\n"))
        self.assertEqual((home / "data" / "Applications.dat").read_bytes(), b"BrightNotes\r\n")

    def test_export_then_import_elsewhere_gives_the_same_files(self):
        first = self.root / "first"
        self.assertEqual(self.run_cli(first, "pad-import", "--yes",
                                      str(FIXTURES / "severclock_40.xml"))[0], 0)
        exported = self.root / "out.xml"
        self.assertEqual(self.run_cli(first, "pad-export", "--app", "sever clock", str(exported)),
                         (0, "", ""))
        self.assertIn(b"<MASTER_PAD_VERSION>3.11</MASTER_PAD_VERSION>", exported.read_bytes())
        second = self.root / "second"
        code, out, err = self.run_cli(second, "pad-import", "--yes", str(exported))
        self.assertEqual((code, out), (0, "Imported Sever Clock of Sever Soft\n"), err)
        for name in ("data/Sever Clock.dat", "data/Sever Clock.lds", "companies/Sever Soft.dat"):
            self.assertEqual((second / name).read_bytes(), (first / name).read_bytes(), name)

    def test_bad_files_and_usage(self):
        home = self.root / "home"
        bad = self.root / "bad.xml"
        bad.write_bytes(b"<XML_DIZ_INFO><Program_Info></XML_DIZ_INFO>")
        code, out, err = self.run_cli(home, "pad-import", "--yes", str(bad))
        self.assertEqual((code, out), (1, ""))
        self.assertIn(f"Error: {bad}: The file is not well-formed XML: ", err)
        self.assertFalse((home / "data" / "Applications.dat").exists())
        self.assertEqual(self.run_cli(home, "pad-import")[0], 2)
        self.assertEqual(self.run_cli(home, "pad-export", "out.xml")[0], 2)
        code, _, err = self.run_cli(home, "pad-export", "--app", "Nothing", "out.xml")
        self.assertEqual(code, 2)
        self.assertIn("no application named Nothing", err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
