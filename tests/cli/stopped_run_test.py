"""tavrisk-cli submit on a data home that fills up: a run whose site list cannot be written posts
nothing, and one whose list stops being writable ends after the site in progress; both say why,
end with exit code 1 and give "outcome": "stopped" in --json. The full disk is a small tmpfs
mounted over data/ (root only; elsewhere the tests skip and say so)."""

import json
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from peers import Peer, recordings
from submit_home import write_file, write_submit_home

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])
SEP = "\u00b1"


class SmallDisk:
    """A 1 MB tmpfs over folder, holding the files the folder held; fill() leaves no byte."""

    def __init__(self, folder):
        self.folder = folder
        files = {p.relative_to(folder): p.read_bytes() for p in folder.rglob("*") if p.is_file()}
        done = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m,mode=0755", "tmpfs",
                               str(folder)], capture_output=True)
        self.problem = None
        if done.returncode != 0:
            self.problem = ("cannot mount a small file system on %s (%s); the full-disk tests "
                            "need root" % (folder, done.stderr.decode().strip()))
            return
        for name, data in files.items():
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / name).write_bytes(data)

    def fill(self):
        with open(self.folder / ".filler", "ab", buffering=0) as filler:
            for size in (65536, 1):
                try:
                    while True:
                        filler.write(b"f" * size)
                except OSError:
                    pass

    def unmount(self):
        if self.problem is None:
            subprocess.run(["umount", "-l", str(self.folder)], check=False)


class StoppedRunTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.root = Path(self.tmp.name)
        self.home = self.root / "home"
        write_submit_home(self.home)
        write_file(self.home, "settings.dat",
                   "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n")
        self.fast = self.peer("--body", "ok")
        self.slow = self.peer("--delay", "1.5")
        for name, peer in (("Alpha", self.fast), ("Beta", self.slow), ("Gamma", self.fast)):
            write_file(self.home, "sites/%s.ini" % name,
                       "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n"
                       % peer.url("/" + name))
            write_file(self.home, "sites/%s HTTP_NEW.scp" % name, "a=%APPNAME%\r\n")
        write_file(self.home, "sites/Sites.dat", "Alpha\r\nBeta\r\nGamma\r\n")
        # The application opens once, so its site list is there before the disk is mounted.
        subprocess.run([CLI, "--home", str(self.home), "sitelist", "--app", "My App"],
                       capture_output=True, check=True, timeout=30)
        self.disk = SmallDisk(self.home / "data")
        self.addCleanup(self.disk.unmount)
        if self.disk.problem:
            self.skipTest(self.disk.problem)

    def peer(self, *args):
        peer = Peer("http_recorder.py", *args)
        self.addCleanup(peer.stop)
        return peer

    def start(self):
        self.json = self.root / "result.json"
        return subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app", "My App",
                                 "--yes", "--json", str(self.json)],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def site_list(self):
        return (self.home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")

    def test_a_full_data_folder_posts_nothing(self):
        before = self.site_list()
        self.disk.fill()
        process = self.start()
        out, err = (text.decode("utf-8") for text in process.communicate(timeout=60))
        message = ("The run did not start: the site list could not be written (No space left "
                   "on device); nothing was posted")
        self.assertEqual(process.returncode, 1, out + err)
        self.assertIn("Error: " + message, err.splitlines())
        self.assertNotIn("Report: ", out)
        self.assertEqual(recordings(self.fast.port) + recordings(self.slow.port), [])
        self.assertEqual(self.site_list(), before)
        result = json.loads(self.json.read_text(encoding="utf-8"))
        self.assertEqual((result["outcome"], result["stopReason"], result["notBooked"],
                          result["posted"], result["report"]),
                         ("stopped", message, [], 0, ""))
        self.assertFalse((self.home / "reports" / "My App").exists())

    def test_a_data_folder_filling_during_the_run_ends_it_after_the_site_in_progress(self):
        process = self.start()
        # Alpha's booking is written before Beta starts; Beta takes a second and a half.
        deadline = time.monotonic() + 30
        while SEP.join(["Alpha", "Update"]) not in self.site_list():
            self.assertLess(time.monotonic(), deadline, "Alpha was not booked")
            time.sleep(0.05)
        self.disk.fill()
        out, err = (text.decode("utf-8") for text in process.communicate(timeout=60))
        message = ("The run stopped: the site list could not be written (No space left on "
                   "device); 1 site was posted but not booked: Beta")
        self.assertEqual(process.returncode, 1, out + err)
        lines = out.splitlines()
        self.assertEqual(lines[-6:-1], ["posted  Alpha", "posted  Beta",
                                        "2 posted, 0 failed, 0 skipped", message,
                                        "Submission Process Done. View Report? Yes"])
        self.assertTrue(lines[-1].startswith("Report: "))
        self.assertTrue(Path(lines[-1][len("Report: "):]).is_file())
        self.assertIn("Error: " + message, err.splitlines())
        self.assertEqual(len(recordings(self.fast.port)), 1)  # Alpha's: Gamma was not posted
        result = json.loads(self.json.read_text(encoding="utf-8"))
        self.assertEqual((result["outcome"], result["stopReason"], result["notBooked"]),
                         ("stopped", message, ["Beta"]))
        saved = self.site_list()
        self.assertIn(SEP.join(["Alpha", "Update"]), saved)
        self.assertIn(SEP.join(["Beta", "New"]), saved)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
