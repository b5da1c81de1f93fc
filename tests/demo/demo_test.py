"""scripts/demo --headless: the whole demo against its own loopback peers, and that every peer
it started is gone afterwards, also after Ctrl-C."""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

SOURCE = Path(sys.argv[1])
BUILD = Path(sys.argv[2])
DEMO = SOURCE / "scripts" / "demo"
SITES = ["Demo Downloads", "Demo Files", "Demo Shareware"]


def processes_naming(folder):
    """Processes whose command line names the folder: the demo's peers while they run."""
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            command = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode("utf-8", "replace")
        except OSError:
            continue
        if str(folder) in command:
            found.append(command)
    return found


class DemoTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.work = Path(self.tmp.name) / "demo"
        self.user_config = Path(self.tmp.name) / "config"
        self.env = dict(os.environ, XDG_CONFIG_HOME=str(self.user_config))
        self.env.pop("DISPLAY", None)
        self.env.pop("WAYLAND_DISPLAY", None)

    def tearDown(self):
        self.tmp.cleanup()

    def command(self):
        return ["/usr/bin/python3", str(DEMO), "--headless", "--build", str(BUILD), "--home",
                str(self.work)]

    def test_the_demo_runs_every_step_of_every_site_and_stops_its_peers(self):
        done = subprocess.run(self.command(), capture_output=True, text=True, env=self.env,
                              timeout=90)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        reports = [line[len("Report: "):] for line in done.stdout.splitlines()
                   if line.startswith("Report: ")]
        self.assertEqual(len(reports), 1, done.stdout)
        main_report = Path(reports[0])
        self.assertTrue(main_report.is_file())
        text = main_report.read_text("cp1252")
        for site in SITES:
            self.assertIn(site, text)
            for step in ["HTTP", "FTP", "EMAIL"]:
                self.assertTrue((main_report.parent / ("%s _%s.htm" % (site, step))).is_file(),
                                "%s %s" % (site, step))
        # The form endpoint answered with what it received; the report keeps that answer.
        http_page = (main_report.parent / "Demo Files _HTTP.htm").read_text("cp1252")
        self.assertIn("Completed HTTP Post to: Demo Files", done.stdout)
        self.assertIn("Completed HTTP Post to: Demo Files", http_page)
        received = self.work / "received"
        self.assertEqual(len(list((received / "mail").glob("*.data"))), 3)
        for number in (1, 2, 3):
            self.assertTrue(list((received / "ftp" / ("site%d" % number)).iterdir()), number)
        self.assertIn("The demo peers received: 3 e-mails", done.stdout)
        self.assertEqual(processes_naming(self.work), [])
        # The demo keeps its own per-user store: the user's is not touched.
        self.assertFalse(self.user_config.exists())
        self.assertTrue((self.work / "config").is_dir())

    def test_ctrl_c_stops_every_peer(self):
        process = subprocess.Popen(self.command(), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   text=True, env=self.env, start_new_session=True)
        deadline = time.monotonic() + 30
        for line in process.stdout:
            if line.startswith("Demo peers:"):
                break
            self.assertLess(time.monotonic(), deadline)
        # Ctrl-C at a terminal reaches the whole foreground group.
        os.killpg(process.pid, signal.SIGINT)
        process.communicate(timeout=60)
        self.assertEqual(processes_naming(self.work), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
