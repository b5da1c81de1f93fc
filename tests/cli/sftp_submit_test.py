"""tavrisk-cli submit to an SFTP site against Debian's OpenSSH server: a host key not yet known
is refused with its fingerprint and taken only with --accept-host-key SITE; once known it is
trusted, and a changed key fails the site whatever the command line says. Log-on by a key
file, or by the password of a user known to that server only: the password reaches the server
and nothing the run leaves; a wrong one ends the site at its first refusal."""

import ctypes
import json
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


def nss_wrapper():
    """Debian's libnss-wrapper: the user database read from files named in the environment."""
    for folder in ("/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib64",
                   "/usr/lib"):
        library = os.path.join(folder, "libnss_wrapper.so")
        if os.path.exists(library):
            return library
    raise RuntimeError("libnss_wrapper.so is missing: install Debian's libnss-wrapper "
                       "(scripts/setup does)")


def password_hash(password):
    """The password's SHA-512 crypt hash, as a passwd file holds it."""
    libcrypt = ctypes.CDLL("libcrypt.so.1")
    libcrypt.crypt.restype = ctypes.c_char_p
    libcrypt.crypt.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    return libcrypt.crypt(password.encode("utf-8"), b"$6$tavrisktest$").decode("ascii")


class Sshd:
    """sshd on a loopback port with a configuration of the test's own. Log-on by the keys of
    authorized_keys, or, given password_user (name, password), by that user's password: the
    user is in a passwd file of the test's own that sshd reads through nss_wrapper, with the
    test's own ids, so no account of the machine is made or changed."""

    def __init__(self, folder, host_key, port, authorized_keys=None, password_user=None):
        if not os.path.exists(SSHD):
            raise RuntimeError(SSHD + " is missing: install Debian's openssh-server "
                               "(scripts/setup does)")
        if os.geteuid() == 0:
            os.makedirs("/run/sshd", exist_ok=True)
        folder.mkdir(parents=True, exist_ok=True)
        config = folder / "sshd_config"
        environment = dict(os.environ)
        if password_user is None:
            access = ("AuthorizedKeysFile %s\nPasswordAuthentication no\n"
                      "PubkeyAuthentication yes\nPermitRootLogin prohibit-password\n"
                      % authorized_keys)
        else:
            name, password = password_user
            machine = Path("/etc/passwd").read_text().splitlines()
            lines = [line for line in machine if not line.startswith(name + ":")]
            lines.append("%s:%s:%d:%d:test user:%s:/bin/sh"
                         % (name, password_hash(password), os.geteuid(), os.getegid(), folder))
            (folder / "passwd").write_text("\n".join(lines) + "\n")
            (folder / "group").write_text(Path("/etc/group").read_text())
            environment.update(LD_PRELOAD=nss_wrapper(), NSS_WRAPPER_PASSWD=str(folder / "passwd"),
                               NSS_WRAPPER_GROUP=str(folder / "group"))
            access = "PasswordAuthentication yes\nPubkeyAuthentication no\nPermitRootLogin yes\n"
        config.write_text(
            "Port %d\nListenAddress 127.0.0.1\nHostKey %s\n%sKbdInteractiveAuthentication no\n"
            "StrictModes no\nUsePAM no\nPidFile %s\nSubsystem sftp internal-sftp\n"
            "LogLevel VERBOSE\n" % (port, host_key, access, folder / "sshd.pid"))
        self.log_file = folder / "sshd.log"
        self.log = open(self.log_file, "ab")
        self.process = subprocess.Popen([SSHD, "-D", "-e", "-f", str(config)], stderr=self.log,
                                        env=environment)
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


class SftpHomeTest(unittest.TestCase):
    """A data home with one SFTP site, a folder the server stores into, and its host key."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.home = self.root / "home"
        self.served = self.root / "served"
        self.served.mkdir()
        write_submit_home(self.home)
        write_file(self.home, "settings.dat", SETTINGS)
        write_file(self.home, "sites/Sites.dat", SITE + "\r\n")
        make_key(self.root / "host_key")
        self.port = free_port()
        self.servers = []

    def tearDown(self):
        for server in self.servers:
            server.stop()
        self.tmp.cleanup()

    def write_site(self, keys):
        write_file(self.home, "sites/%s.ini" % SITE,
                   "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\nFTP_SERVER=sftp://127.0.0.1:%d\r\n%s"
                   "REMOTE_PATH=%s/\r\n" % (self.port, keys, self.served))

    def submit(self, *args):
        done = subprocess.run([CLI, "--home", str(self.home), "submit", "--app", "My App",
                               "--yes", *args], capture_output=True, timeout=60)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


class SftpSubmitTest(SftpHomeTest):
    def setUp(self):
        super().setUp()
        make_key(self.root / "user_key")
        (self.root / "authorized_keys").write_bytes((self.root / "user_key.pub").read_bytes())
        self.start(self.root / "host_key")
        user = "root" if os.geteuid() == 0 else pwd.getpwuid(os.geteuid()).pw_name
        self.write_site("LOGIN_NAME=%s\r\nSFTP_KEY_FILE=%s\r\n" % (user, self.root / "user_key"))

    def start(self, host_key):
        for server in self.servers:
            server.stop()
        self.servers.append(
            Sshd(self.root / ("sshd%d" % len(self.servers)), host_key, self.port,
                 authorized_keys=self.root / "authorized_keys"))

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


class SftpPasswordSubmitTest(SftpHomeTest):
    USER = "uploader"
    # What a URL or the site file's line would change or cut.
    PASSWORD = "s3cret p@ss:w/rd%41&;#"

    def setUp(self):
        super().setUp()
        # The application's own archive, sent as it is.
        self.archive = b"PK" + bytes(i * 7 % 251 for i in range(200 * 1024))
        (self.home / "files" / "tool.zip").write_bytes(self.archive)
        self.server = Sshd(self.root / "sshd", self.root / "host_key", self.port,
                           password_user=(self.USER, self.PASSWORD))
        self.servers.append(self.server)

    def write_password(self, password):
        self.write_site("LOGIN_NAME=%s\r\nLOGIN_PASSWORD=%s\r\n" % (self.USER, password))

    def submit(self, *args):
        return super().submit("--json", "-", *args)

    def server_log(self):
        return self.server.log_file.read_text()

    def site_file(self):
        return self.home / "sites" / ("%s.ini" % SITE)

    def files_holding(self, forms):
        """The files the runs left in the data home (step pages, reports, history, lists)
        that hold one of forms; the site's own file, where the password was typed, aside."""
        holding = []
        pages = 0
        for path in self.home.rglob("*"):
            if not path.is_file() or path == self.site_file():
                continue
            pages += path.suffix == ".htm"
            data = path.read_bytes()
            holding += [(str(path), form) for form in forms if form.encode("cp1252") in data]
        self.assertGreaterEqual(pages, 3)  # the step's page, the log and the main report
        return holding

    def test_the_password_logs_on_after_the_host_key_and_is_in_nothing_the_run_leaves(self):
        self.write_password(self.PASSWORD)
        # The host key is checked first: refused with its fingerprint, no password sent.
        code, out, err = self.submit()
        self.assertEqual(code, 1, out + err)
        self.assertIn(fingerprint(self.root / "host_key.pub"), err)
        self.assertIn('--accept-host-key "%s"' % SITE, err)
        self.assertNotIn("password", self.server_log())
        self.assertFalse((self.served / "tool.zip").exists())
        outputs = out + err

        code, out, err = self.submit("--accept-host-key", SITE)
        self.assertEqual(code, 0, out + err)
        self.assertEqual((self.served / "tool.zip").read_bytes(), self.archive)
        self.assertEqual(json.loads(out)["sites"][0]["result"], "posted", out)
        self.assertEqual(self.server_log().count("Accepted password for " + self.USER), 1)
        outputs += out + err

        forms = [self.PASSWORD, "s3cret", "p%40ss", "ss:w/rd"]
        for form in forms:
            self.assertNotIn(form, outputs)
        self.assertEqual(self.files_holding(forms), [])
        self.assertIn(self.PASSWORD.encode("cp1252"), self.site_file().read_bytes())

    def test_a_wrong_password_fails_the_site_at_its_first_refusal(self):
        self.write_password("s3cret")
        code, out, err = self.submit("--accept-host-key", SITE)
        self.assertEqual(code, 1, out + err)
        site = json.loads(out)["sites"][0]
        self.assertEqual(site["result"], "failed", out)
        self.assertIn("Unable to Log in. The server refused the password of " + self.USER,
                      out + err)
        # FTPRetries is 2: a refused password is not tried again.
        self.assertEqual(self.server_log().count("Failed password"), 1, self.server_log())
        self.assertFalse((self.served / "tool.zip").exists())
        self.assertNotIn("s3cret", out + err)
        self.assertEqual(self.files_holding(["s3cret"]), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
