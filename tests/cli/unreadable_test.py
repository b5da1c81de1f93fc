"""A data file that exists but cannot be read stops the command with an error naming it:
it is never taken for a missing file (an empty list, the defaults), and nothing is written
over it. The failing read is made by the kernel's own means where it can be (a folder, a link
to nothing, a file the user may not read) and by strace's fault injection for a read that
fails with EIO, as a failing disk gives it."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from submit_home import write_file, write_submit_home

CLI = sys.argv[1]
SEP = "\u00b1"
STRACE = shutil.which("strace")

SETTINGS = "[SETTINGS]\r\nSMTP=127.0.0.1:1\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=5\r\n"


def saved_line(site, submit, post):
    return SEP.join([site, submit, "N/A", "N/A", "1/2/99", post]) + "\r\n"


class UnreadableTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        write_submit_home(self.home)
        write_file(self.home, "settings.dat", SETTINGS)
        sites = ["Alpha", "Beta", "Gamma"]
        write_file(self.home, "sites/Sites.dat", "".join(s + "\r\n" for s in sites))
        for site in sites:
            # Nothing listens there: a run that starts logs refused connections.
            write_file(self.home, "sites/%s.ini" % site,
                       "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n"
                       "HTTP_SUBMIT_URL=http://127.0.0.1:1/%s\r\n" % site)
        # Only Beta is marked; the others were posted and are left alone.
        write_file(self.home, "data/My App_SITES.dat",
                   saved_line("Alpha", "Update", "N") + saved_line("Beta", "Update", "Y")
                   + saved_line("Gamma", "Update", "N"))
        self.list = self.home / "data" / "My App_SITES.dat"
        # The first start puts the program's own files into the home; they are not the point.
        self.assertEqual(self.cli("settings", "get", "SMTP")[0], 0)

    def tearDown(self):
        self.tmp.cleanup()

    def cli(self, *args, eio=None):
        command = [CLI, "--home", str(self.home), *args]
        if eio is not None:
            # Every read of that one file fails as a failing disk makes it fail.
            command = [STRACE, "-f", "-qq", "-o", "/dev/null", "-P", str(eio),
                       "-e", "trace=read", "-e", "inject=read:error=EIO"] + command
        done = subprocess.run(command, capture_output=True, timeout=60)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def snapshot(self):
        """The user's data files (the program's own, installed at the first start, aside)."""
        files = [self.home / "settings.dat"]
        for folder in ("data", "sites", "companies"):
            files += (self.home / folder).rglob("*")
        return {p: p.read_bytes() for p in files if p.is_file() and not p.is_symlink()}

    def needs_strace(self):
        if STRACE is None:
            self.skipTest("strace is not installed (scripts/setup installs it)")

    def test_a_site_list_that_fails_to_read_is_neither_rebuilt_nor_posted(self):
        self.needs_strace()
        before = self.snapshot()
        code, out, err = self.cli("mark", "--app", "My App", "Alpha", "--no-post", eio=self.list)
        self.assertEqual(code, 1, out + err)
        self.assertNotIn("sites to post", out)
        self.assertIn("Unable to read the file %s: Input/output error" % self.list, err)
        code, out, err = self.cli("submit", "--app", "My App", "--yes", eio=self.list)
        self.assertEqual(code, 1, out + err)
        self.assertIn("Unable to read the file %s: Input/output error" % self.list, err)
        self.assertNotIn("Report:", out)
        self.assertNotIn("HTTP", out)
        self.assertEqual(self.snapshot(), before)

    def test_settings_that_fail_to_read_are_not_defaults_and_are_not_saved_over(self):
        self.needs_strace()
        settings = self.home / "settings.dat"
        before = self.snapshot()
        code, out, err = self.cli("settings", "set", "SMTP", "mail.test", eio=settings)
        self.assertEqual(code, 1, out + err)
        self.assertIn("Unable to read the file %s: Input/output error" % settings, err)
        code, out, err = self.cli("submit", "--app", "My App", "--yes", eio=settings)
        self.assertEqual(code, 1, out + err)
        self.assertIn("Unable to read the file %s: Input/output error" % settings, err)
        self.assertNotIn("lacks", err)
        self.assertNotIn("Report:", out)
        self.assertEqual(self.snapshot(), before)
        self.assertEqual(self.cli("settings", "get", "SMTP")[:2], (0, "127.0.0.1:1\n"))

    def test_a_site_whose_settings_fail_to_read_keeps_its_marked_line(self):
        self.needs_strace()
        beta = self.home / "sites" / "Beta.ini"
        before = self.snapshot()
        code, out, err = self.cli("mark", "--app", "My App", "--all", "--no-post", eio=beta)
        self.assertEqual(code, 1, out + err)
        self.assertIn("Unable to read the file %s: Input/output error" % beta, err)
        code, out, err = self.cli("sitelist", "--app", "My App", eio=beta)
        self.assertEqual(code, 1, out + err)
        self.assertEqual(self.snapshot(), before)

    def test_other_kinds_of_unreadable_site_list(self):
        def folder(path):
            path.mkdir()

        def link_to_nothing(path):
            path.symlink_to(path.parent / "gone.dat")

        def write_only(path):
            path.write_bytes(b"Beta" + SEP.encode("cp1252") + b"Update\r\n")
            path.chmod(0o200)

        cases = [("a folder", folder, "Is a directory"),
                 ("a link to nothing", link_to_nothing,
                  "it is a link to a file that does not exist")]
        if os.geteuid() != 0:  # the superuser reads any file
            cases.append(("write-only", write_only, "Permission denied"))
        for what, make, reason in cases:
            with self.subTest(what=what):
                if self.list.is_dir() and not self.list.is_symlink():
                    self.list.rmdir()
                else:
                    self.list.unlink()
                make(self.list)
                before = self.snapshot()
                code, out, err = self.cli("mark", "--app", "My App", "--all", "--post")
                self.assertEqual(code, 1, out + err)
                self.assertIn("Unable to read the file %s: %s" % (self.list, reason), err)
                self.assertNotIn("sites to post", out)
                self.assertEqual(self.snapshot(), before)
                self.assertFalse((self.list.parent / "gone.dat").exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
