"""tavrisk-cli sitelist: builds, saves and prints an application's site list."""

import shutil
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])

SEP = "\u00b1"  # the field separator of list files, byte 0xB1 in the data code page


def saved_list(*rows):
    return "".join(SEP.join(row) + "\r\n" for row in rows).encode("cp1252")


HEADER = ["Site", "Type", "Submit", "Category1", "Category2", "H", "F", "Z", "E", "Last Post",
          "P"]


def printed(*rows):
    """The printed list: a header line naming the grid's columns, then a line per row."""
    return "".join("\t".join(row) + "\n" for row in (HEADER, *rows))


class SiteListTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        shutil.copytree(FIXTURES / "sitelist_home", self.home)
        self.saved = self.home / "data" / "Tool_SITES.dat"

    def tearDown(self):
        self.tmp.cleanup()

    def run_cli(self, *args):
        done = subprocess.run([CLI, "--home", str(self.home), "sitelist", *args],
                              capture_output=True, timeout=30)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def test_merges_the_saved_choices_into_the_catalogue(self):
        # Catalogue: "zeta", "Alpha", "beta", "NoIni" and the user's "Mine", in alphabetical
        # order ignoring case; "NoIni" has no settings file and gets no row. Saved lines:
        # Alpha with a seventh field, beta (a freeware-only site for a shareware program),
        # Gone (no longer in the catalogue), Mine with two fields only, zeta (a 16-bit site
        # for a Windows 95/98 program) and ZETA, which names no row. Mine's empty post field
        # is not "Y": the row is not posted, and is written back with "N".
        code, out, err = self.run_cli("--app", "Tool")
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(out, printed(
            ["Alpha", "All 32", "Update", "Jeux vidéo", "N/A", "Y", "N", "N", "Y", "3/7/99", "Y"],
            ["beta", "Free 16-32", "New", "N/A", "N/A", "N", "Y", "Y", "N", "Unknown", "N"],
            ["Mine", "All 16-32", "Update", "", "", "N", "N", "N", "N", "", "N"],
            ["zeta", "All 16", "Update", "N/A", "NOT SET!", "N", "N", "N", "N", "1/1/01", "N"],
        ))
        self.assertEqual(self.saved.read_bytes(), saved_list(
            ["Alpha", "Update", "Jeux vidéo", "N/A", "3/7/99", "Y"],
            ["beta", "New", "N/A", "N/A", "Unknown", "N"],
            ["Mine", "Update", "", "", "", "N"],
            ["zeta", "Update", "N/A", "NOT SET!", "1/1/01", "N"],
        ))

    def test_json_holds_the_same_rows_keyed_by_the_columns(self):
        code, out, err = self.run_cli("--app", "Tool")
        self.assertEqual(code, 0, err)
        lines = out.splitlines()
        header = lines[0].split("\t")
        rows = [dict(zip(header, line.split("\t"))) for line in lines[1:]]
        code, json_out, err = self.run_cli("--app", "Tool", "--json")
        self.assertEqual(code, 0, err)
        self.assertEqual(json.loads(json_out), rows)
        self.assertEqual(json.loads(json_out)[0]["Category1"], "Jeux vidéo")

    def test_without_a_saved_list_the_rows_take_the_defaults(self):
        self.saved.unlink()
        code, out, err = self.run_cli("--app", "tool")
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(out, printed(
            ["Alpha", "All 32", "New", "NOT SET!", "N/A", "Y", "N", "N", "Y", "Unknown", "Y"],
            ["beta", "Free 16-32", "New", "N/A", "N/A", "N", "Y", "Y", "N", "Unknown", "N"],
            ["Mine", "All 16-32", "New", "NOT SET!", "NOT SET!", "N", "N", "N", "N", "Unknown",
             "Y"],
            ["zeta", "All 16", "New", "N/A", "NOT SET!", "N", "N", "N", "N", "Unknown", "N"],
        ))
        self.assertEqual(self.saved.read_bytes(), saved_list(
            ["Alpha", "New", "NOT SET!", "N/A", "Unknown", "Y"],
            ["beta", "New", "N/A", "N/A", "Unknown", "N"],
            ["Mine", "New", "NOT SET!", "NOT SET!", "Unknown", "Y"],
            ["zeta", "New", "N/A", "NOT SET!", "Unknown", "N"],
        ))

    def test_an_empty_catalogue_prints_only_the_header_and_keeps_the_file(self):
        (self.home / "sites" / "Sites.dat").unlink()
        (self.home / "sites" / "User_Sites.dat").unlink()
        before = self.saved.read_bytes()
        self.assertEqual(self.run_cli("--app", "Tool"), (0, printed(), ""))
        self.assertEqual(self.saved.read_bytes(), before)

    def test_bad_usage(self):
        for args in ([], ["--app"], ["--app", "Nope"], ["--app", "Tool", "extra"]):
            with self.subTest(args=args):
                code, out, _ = self.run_cli(*args)
                self.assertEqual((code, out), (2, ""))
        self.assertEqual(self.saved.read_bytes()[:5], b"Alpha")

    def test_help_names_the_command(self):
        done = subprocess.run([CLI, "--help"], capture_output=True, timeout=30)
        self.assertIn(b"sitelist --app APP", done.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
