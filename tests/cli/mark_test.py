"""tavrisk-cli mark: the Sites tab's edits of a site list from the command line, with its
rules, so a release script can choose the sites and their categories alone."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from submit_home import write_file, write_submit_home

CLI = sys.argv[1]
SEP = "\u00b1"


class MarkTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        write_submit_home(self.home)
        write_file(self.home, "sites/Sites.dat", "Alpha\r\nCats\r\n")
        write_file(self.home, "sites/Alpha.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n")
        write_file(self.home, "sites/Cats.ini", "[SETTINGS]\r\nUSE_CAT1=1\r\n")
        write_file(self.home, "cat/Cats Cat1.cat", '12">Utilities\r\n13">Games\r\n')

    def tearDown(self):
        self.tmp.cleanup()

    def cli(self, *args):
        done = subprocess.run([CLI, "--home", str(self.home), *args], capture_output=True,
                              timeout=30)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def rows(self):
        text = (self.home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")
        return {line.split(SEP)[0]: line.split(SEP) for line in text.split("\r\n") if line}

    def test_marks_sites_and_sets_their_categories(self):
        self.assertEqual(self.cli("mark", "--app", "My App", "--all", "--no-post")[:2],
                         (0, "0 sites to post\n"))
        self.assertEqual({site: row[-1] for site, row in self.rows().items()},
                         {"Alpha": "N", "Cats": "N"})
        code, out, err = self.cli("mark", "--app", "my app", "cats", "--post", "--update",
                                  "--cat1", "Games")
        self.assertEqual((code, out), (0, "1 sites to post\n"), err)
        cats = self.rows()["Cats"]
        self.assertEqual((cats[1], cats[2], cats[-1]), ("Update", "Games", "Y"))
        self.assertEqual(self.rows()["Alpha"][-1], "N")

    def test_usage_errors_change_nothing(self):
        self.cli("sitelist", "--app", "My App")  # the list as it starts
        before = (self.home / "data" / "My App_SITES.dat").read_bytes()
        cases = [
            (["Cats", "--cat1", "Nope"], 'mark: Cats has no category 1 "Nope"'),
            (["Alpha", "--cat1", "Games"], 'mark: Alpha has no category 1 "Games"'),
            (["Nowhere", "--post"], "mark: no site named Nowhere in the site list of My App"),
            (["--post"], "mark: needs SITE... or --all, not both"),
            (["Alpha", "--post", "--no-post"], "mark: --post and --no-post cannot both be given"),
        ]
        for words, message in cases:
            with self.subTest(words=words):
                code, out, err = self.cli("mark", "--app", "My App", *words)
                self.assertEqual((code, out, err.splitlines()[0]),
                                 (2, "", "tavrisk-cli: " + message))
        self.assertEqual((self.home / "data" / "My App_SITES.dat").read_bytes(), before)


    def test_a_site_that_does_not_take_the_application_says_what_it_takes(self):
        write_file(self.home, "sites/Free.ini", "[SETTINGS]\r\nSITE_TYPE=1\r\n")
        write_file(self.home, "sites/Sites.dat", "Alpha\r\nCats\r\nFree\r\n")
        code, out, err = self.cli("mark", "--app", "My App", "Free", "--post")
        self.assertEqual(code, 1, err)
        self.assertEqual(err.splitlines(), [
            'tavrisk-cli: mark: Free: Cannot change post to yes. Applications "Platform" or '
            '"Status" is not compatable with engines settings!',
            'Free takes freeware only (Status "Freeware" or "Public Domain"; this application\'s '
            'Status is "Shareware").'])
        self.assertEqual(self.rows()["Free"][-1], "N")

    def test_a_category_holding_the_field_separator_is_refused(self):
        # A list written by hand holds it: picked, it would shift every later field of the row.
        write_file(self.home, "cat/Cats Cat1.cat", '12">Utilities\r\n13">Size \u00b1 5\r\n')
        self.cli("sitelist", "--app", "My App")
        before = (self.home / "data" / "My App_SITES.dat").read_bytes()
        code, out, err = self.cli("mark", "--app", "My App", "Cats", "--cat1", "Size \u00b1 5")
        self.assertEqual((code, out), (2, ""), err)
        self.assertEqual(err.splitlines()[0],
                         'tavrisk-cli: mark: The category "Size \u00b1 5" holds the character '
                         '"\u00b1" (0xB1), which separates the fields of a site list: it cannot '
                         'be used there.')
        self.assertEqual((self.home / "data" / "My App_SITES.dat").read_bytes(), before)

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
