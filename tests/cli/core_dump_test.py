"""A run of tavrisk-cli that aborts (SIGABRT) while it holds the proxy and mail passwords leaves
no core file with them in it; the same run without passwords leaves one, which shows that this
machine writes core files at all (where it does not, the test skips and says why)."""

import os
import resource
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from peers import Peer
from submit_home import write_file, write_submit_home

CLI = str(Path(sys.argv[1]).resolve())  # the runs go on in folders of their own
FIXTURES = Path(sys.argv[2])
PROXY_SECRET = "proxy-secret-0815"
SMTP_SECRET = "smtp-secret-4711"


def allow_core_files():
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


class CoreDumpTest(unittest.TestCase):
    def setUp(self):
        pattern = Path("/proc/sys/kernel/core_pattern").read_text().strip()
        if pattern.startswith("|") or "/" in pattern:
            self.skipTest("core files go to %r here, not to the program's folder" % pattern)
        if resource.getrlimit(resource.RLIMIT_CORE)[1] == 0:
            self.skipTest("core files are not allowed here (hard limit 0)")
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.root = Path(self.tmp.name)
        self.home = self.root / "home"
        write_submit_home(self.home)
        write_file(self.home, "settings.dat",
                   "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n"
                   "HTTPTimeOut=30\r\nSMTPUserName=me\r\n")
        self.slow = Peer("http_recorder.py", "--delay", "20")
        self.addCleanup(self.slow.stop)
        write_file(self.home, "sites/Alpha.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n"
                   "HTTP_NEW_SCRIPT_URL=%s\r\n" % self.slow.url("/a"))
        write_file(self.home, "sites/Alpha HTTP_NEW.scp", "a=%APPNAME%\r\n")
        write_file(self.home, "sites/Sites.dat", "Alpha\r\n")

    def aborted_run(self, name, environment):
        """The cores a run left in its folder when aborted during its post."""
        folder = self.root / name
        folder.mkdir()
        process = subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app", "My App",
                                    "--yes"], cwd=folder, env=environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=allow_core_files)
        time.sleep(1.5)  # the post is under way, the passwords long read
        process.send_signal(signal.SIGABRT)
        process.wait(timeout=60)
        self.assertEqual(process.returncode, -signal.SIGABRT)
        return [path for path in folder.iterdir() if path.name.startswith("core")]

    def test_a_run_holding_passwords_leaves_no_core_file(self):
        plain = {key: value for key, value in os.environ.items()
                 if not key.startswith("TAVRISK_")}
        control = self.aborted_run("without", plain)
        if not control:
            self.skipTest("an aborted run leaves no core file on this machine")
        with_secrets = self.aborted_run("with", dict(plain, TAVRISK_PROXY_PASSWORD=PROXY_SECRET,
                                                     TAVRISK_SMTP_PASSWORD=SMTP_SECRET))
        self.assertEqual(with_secrets, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
