"""tavrisk-cli submit to an SFTP site against Debian's OpenSSH server: a host key not yet known
is refused with its fingerprint and taken only with --accept-host-key SITE; once known it is
trusted, and a changed key fails the site whatever the command line says."""

import os
import pwd
import socket
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from submit_home import write_file, write_submit_home

CLI = sys.argv[1]

SSHD = "/usr/sbin/sshd"
KEYGEN = "/usr/bin/ssh-keygen"
SETTINGS = ("[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n"
            "FTPRetries=2\r\n")
SITE = "SFTP Site"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def make_key(path):
    subprocess.run([KEYGEN, "-q", "-t", "ed25519", "-N", "", "-C", "test", "-f", str(path)],
                   check=True)


def fingerprint(public_key):
    """The key's fingerprint as OpenSSH shows it."""
    line = subprocess.run([KEYGEN, "-l", "-E", "sha256", "-f", str(public_key)], check=True,
                          capture_output=True, text=True).stdout
    return next(word for word in line.split() if word.startswith("SHA256:"))


class Sshd:
    """sshd on a loopback port with a configuration of the test's own."""

    def __init__(self, folder, host_key, authorized_keys, port):
        if not os.path.exists(SSHD):
            raise RuntimeError(SSHD + " is missing: install Debian's openssh-server "
                               "(scripts/setup does)")
        if os.geteuid() == 0:
            os.makedirs("/run/sshd", exist_ok=True)
        folder.mkdir(parents=True, exist_ok=True)
        config = folder / "sshd_config"
        config.write_text(
            "Port %d\nListenAddress 127.0.0.1\nHostKey %s\nAuthorizedKeysFile %s\n"
            "PasswordAuthentication no\nKbdInteractiveAuthentication no\n"
            "PubkeyAuthentication yes\nPermitRootLogin prohibit-password\nStrictModes no\n"
            "UsePAM no\nPidFile %s\nSubsystem sftp internal-sftp\n"
            % (port, host_key, authorized_keys, folder / "sshd.pid"))
        self.log = open(folder / "sshd.log", "ab")
        self.process = subprocess.Popen([SSHD, "-D", "-e", "-f", str(config)], stderr=self.log)
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                return
            except OSError:
                if self.process.poll() is not None:
                    break
                time.sleep(0.05)
        self.stop()
        raise RuntimeError("sshd did not start: " + (folder / "sshd.log").read_text())

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()
        self.log.close()


class SftpSubmitTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.home = self.root / "home"
        self.served = self.root / "served"
        self.served.mkdir()
        write_submit_home(self.home)
        write_file(self.home, "settings.dat", SETTINGS)
        make_key(self.root / "host_key")
        make_key(self.root / "user_key")
        (self.root / "authorized_keys").write_bytes((self.root / "user_key.pub").read_bytes())
        self.port = free_port()
        self.servers = []
        self.start(self.root / "host_key")
        user = "root" if os.geteuid() == 0 else pwd.getpwuid(os.geteuid()).pw_name
        write_file(self.home, "sites/%s.ini" % SITE,
                   "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nFTP_SERVER=sftp://127.0.0.1:%d\r\n"
                   "LOGIN_NAME=%s\r\nSFTP_KEY_FILE=%s\r\nREMOTE_PATH=%s/\r\n"
                   % (self.port, user, self.root / "user_key", self.served))
        write_file(self.home, "sites/Sites.dat", SITE + "\r\n")

    def tearDown(self):
        for server in self.servers:
            server.stop()
        self.tmp.cleanup()

    def start(self, host_key):
        for server in self.servers:
            server.stop()
        self.servers.append(
            Sshd(self.root / ("sshd%d" % len(self.servers)), host_key,
                 self.root / "authorized_keys", self.port))

    def submit(self, *args):
        done = subprocess.run([CLI, "--home", str(self.home), "submit", "--app", "My App",
                               "--yes", *args], capture_output=True, timeout=60)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def mark_again(self):
        """A posted site is set back to no post: marked for the next run."""
        (self.served / "tool.zip").unlink()
        subprocess.run([CLI, "--home", str(self.home), "mark", "--app", "My App", SITE,
                        "--post"], check=True, capture_output=True, timeout=60)

    def known_hosts(self):
        path = self.home / "known_hosts"
        return path.read_text() if path.exists() else ""

    def host_key_blob(self, name="host_key"):
        return (self.root / (name + ".pub")).read_text().split()[1]

    def test_an_unknown_key_is_refused_with_its_fingerprint_and_taken_when_named(self):
        code, out, err = self.submit()
        self.assertEqual(code, 1, out + err)
        self.assertIn(fingerprint(self.root / "host_key.pub"), err)
        self.assertIn('--accept-host-key "%s"' % SITE, err)
        # Asked once: the same key would be refused on every further attempt.
        self.assertEqual(err.count("is not known"), 1, err)
        self.assertFalse((self.served / "tool.zip").exists())
        self.assertNotIn(self.host_key_blob(), self.known_hosts())

        # Another site named: this one's key is still refused.
        code, out, err = self.submit("--accept-host-key", "Other Site")
        self.assertEqual(code, 1, out + err)
        self.assertFalse((self.served / "tool.zip").exists())

        code, out, err = self.submit("--accept-host-key", SITE)
        self.assertEqual(code, 0, out + err)
        self.assertIn("trusting the host key", err)
        self.assertEqual((self.served / "tool.zip").read_bytes(), b"PK")
        self.assertIn(self.host_key_blob(), self.known_hosts())

        # Known from then on.
        self.mark_again()
        code, out, err = self.submit()
        self.assertEqual(code, 0, out + err)
        self.assertNotIn("host key", err)
        self.assertEqual((self.served / "tool.zip").read_bytes(), b"PK")

    def test_a_changed_key_fails_the_site_even_when_named(self):
        code, out, err = self.submit("--accept-host-key", SITE)
        self.assertEqual(code, 0, out + err)
        self.mark_again()
        known = self.known_hosts()
        make_key(self.root / "other_key")
        self.start(self.root / "other_key")
        code, out, err = self.submit("--accept-host-key", SITE)
        self.assertEqual(code, 1, out + err)
        self.assertIn("has changed", out + err)
        self.assertIn(fingerprint(self.root / "other_key.pub"), out + err)
        self.assertFalse((self.served / "tool.zip").exists())
        self.assertEqual(self.known_hosts(), known)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
