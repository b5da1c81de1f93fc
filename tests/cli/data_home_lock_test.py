"""One writer per data home: a second command that writes while a run holds the home waits
briefly, then says who holds it and exits 2; nothing is posted twice, no mark is lost; a
command that only reads does not wait; the lock goes with a killed process."""

import io
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
from pathlib import Path

from peers import Peer, recordings
from submit_home import write_file, write_submit_home

CLI = sys.argv[1]
BUSY = re.compile(r"The data home is in use by a submission run of My App "
                  r"\(pid (\d+), since \d\d:\d\d\)\.")


class DataHomeLockTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        write_submit_home(self.home)
        write_file(self.home, "settings.dat",
                   "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=30\r\n")
        # A site that takes 6 s to answer: the run holds the home that long.
        self.site = Peer("http_recorder.py", "--delay", "6")
        write_file(self.home, "sites/Sites.dat", "Alpha\r\n")
        write_file(self.home, "sites/Alpha.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n"
                   "HTTP_NEW_SCRIPT_URL=%s\r\n" % self.site.url("/add"))
        write_file(self.home, "sites/Alpha HTTP_NEW.scp", "a=%APPNAME%\r\n")
        self.runs = []

    def tearDown(self):
        for run in self.runs:
            if run.poll() is None:
                run.kill()
            run.communicate()
        self.site.stop()
        self.tmp.cleanup()

    def cli(self, *args):
        done = subprocess.run([CLI, "--home", str(self.home), *args], capture_output=True,
                              timeout=60)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def start_run(self):
        run = subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app", "My App",
                                "--yes"], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.runs.append(run)
        # The run holds the home once its request reached the site.
        deadline = time.monotonic() + 20
        while not recordings(self.site.port) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(recordings(self.site.port), "the run never reached the site")
        return run

    def site_list(self):
        return (self.home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")

    def test_a_second_run_is_refused_and_nothing_is_posted_twice(self):
        first = self.start_run()
        code, out, err = self.cli("submit", "--app", "My App", "--yes")
        self.assertEqual(code, 2, out + err)
        match = BUSY.search(err)
        self.assertIsNotNone(match, err)
        self.assertEqual(int(match.group(1)), first.pid)
        out, err = first.communicate(timeout=60)
        self.assertEqual(first.returncode, 0, err)
        self.assertEqual(len(recordings(self.site.port)), 1)
        self.assertIn("Alpha\u00b1Update\u00b1", self.site_list())  # booked by the first run

    def test_a_mark_during_a_run_is_refused_and_takes_effect_after_it(self):
        first = self.start_run()
        code, out, err = self.cli("mark", "--app", "My App", "--post", "Alpha")
        self.assertEqual(code, 2, out + err)
        self.assertRegex(err, BUSY)
        first.communicate(timeout=60)
        self.assertEqual(first.returncode, 0)
        self.assertEqual(self.cli("mark", "--app", "My App", "--post", "Alpha")[0], 0)
        self.assertTrue(self.site_list().rstrip("\r\n").endswith("\u00b1Y"), self.site_list())

    def test_a_command_that_only_reads_does_not_wait(self):
        first = self.start_run()
        code, out, err = self.cli("sites")
        self.assertEqual((code, out), (0, "Alpha\n"), err)
        self.assertNotIn("in use", err)
        self.assertIsNone(first.poll())  # the run was still going on meanwhile
        first.communicate(timeout=60)

    def test_two_updates_at_once_install_one_catalogue(self):
        archive = io.BytesIO()
        with zipfile.ZipFile(archive, "w") as zip_file:
            zip_file.writestr("Sites.dat", "Fresh\r\n")
            zip_file.writestr("Fresh.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n")
        body = Path(self.tmp.name) / "tvsites.zip"
        body.write_bytes(archive.getvalue())
        slow = Peer("http_recorder.py", "--body-file", str(body), "--delay", "6")
        try:
            url = slow.url("/tvsites.zip")
            first = subprocess.Popen([CLI, "--home", str(self.home), "update-data", "--url", url],
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            self.runs.append(first)
            deadline = time.monotonic() + 20
            while not recordings(slow.port) and time.monotonic() < deadline:
                time.sleep(0.05)
            code, out, err = self.cli("update-data", "--url", url)
            self.assertEqual(code, 2, out + err)
            self.assertRegex(err, r"The data home is in use by a data file update \(pid %d, "
                             r"since \d\d:\d\d\)\." % first.pid)
            out, err = first.communicate(timeout=60)
            self.assertEqual(first.returncode, 0, err)
            self.assertRegex(out, rb"^Data File Update Complete: \d+ sites?, \d+ new\n$")
            self.assertEqual((self.home / "sites" / "Sites.dat").read_bytes(), b"Fresh\r\n")
        finally:
            slow.stop()

    def test_a_killed_run_leaves_no_lock_behind(self):
        first = self.start_run()
        first.send_signal(signal.SIGKILL)
        first.communicate(timeout=30)
        code, out, err = self.cli("mark", "--app", "My App", "--no-post", "Alpha")
        self.assertEqual(code, 0, out + err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
