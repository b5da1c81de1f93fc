"""tavrisk-cli submit with the passwords the desktop stored: the proxy's and the mail server's
reach their peers; one that cannot be read on this account stops the run before it starts; a
proxy's 407 fails the post."""

import base64
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from peers import Peer, recordings
from submit_home import write_file, write_submit_home

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])
STORE_PASSWORD = sys.argv[3]
SUPPORT = FIXTURES.parent / "support"


class PasswordsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = Path(self.tmp.name)
        self.home = root / "home"
        # This account's per-user store: where the key of the stored passwords lives.
        self.env = dict(os.environ, XDG_CONFIG_HOME=str(root / "config"), HOME=str(root))
        self.peers = []
        write_submit_home(self.home)

    def tearDown(self):
        for peer in self.peers:
            peer.stop()
        self.tmp.cleanup()

    def write(self, name, text):
        write_file(self.home, name, text)

    def peer(self, script, *args):
        peer = Peer(script, *args)
        self.peers.append(peer)
        return peer

    def store(self, key, password, env=None):
        subprocess.run([STORE_PASSWORD, str(self.home / "settings.dat"), key],
                       input=password.encode(), env=env or self.env, check=True, timeout=30)

    def http_site(self, url):
        self.write("sites/Alpha.ini",
                   "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n" % url)
        self.write("sites/Alpha HTTP_NEW.scp", "a=%APPNAME%\r\n")
        self.write("sites/Sites.dat", "Alpha\r\n")

    def proxy_settings(self, port):
        self.write("settings.dat",
                   "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n"
                   "HTTPTimeOut=10\r\nPROXY=127.0.0.1\r\nPORT=%d\r\nPROXYUSERNAME=proxyuser\r\n"
                   % port)

    def submit(self, env=None):
        done = subprocess.run([CLI, "--home", str(self.home), "submit", "--app", "My App",
                               "--yes"], capture_output=True, timeout=60, env=env or self.env)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def test_the_stored_proxy_password_reaches_the_proxy(self):
        proxy = self.peer("http_recorder.py")
        self.proxy_settings(proxy.port)
        self.store("PROXYPASSWORD", "pr0xy secret")
        self.assertNotIn(b"pr0xy secret", (self.home / "settings.dat").read_bytes())
        self.http_site("http://site.example/add")
        code, out, err = self.submit()
        self.assertEqual(code, 0, out + err)
        sent = recordings(proxy.port)
        self.assertEqual(len(sent), 1)
        expected = base64.b64encode(b"proxyuser:pr0xy secret")
        self.assertIn(b"\r\nProxy-Authorization: Basic " + expected + b"\r\n", sent[0])
        self.assertIn("posted  Alpha", out.splitlines())

    def test_a_proxy_answering_407_fails_the_post(self):
        proxy = self.peer("http_recorder.py", "--status", "407 Proxy Authentication Required")
        self.proxy_settings(proxy.port)
        self.store("PROXYPASSWORD", "wrong")
        self.http_site("http://site.example/add")
        code, out, err = self.submit()
        self.assertEqual(code, 1, out + err)
        lines = out.splitlines()
        reason = ("Proxy authentication failed: the proxy 127.0.0.1:%d answered 407 (check the "
                  "proxy user name and password in Settings)" % proxy.port)
        self.assertEqual(lines[:3], ["ERROR:  [%s]" % reason, "Posting Error - (Alpha)",
                                     "failed  Alpha: HTTP site.example: " + reason])
        # The row is not booked: the post never reached the site.
        saved = (self.home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")
        self.assertIn("Alpha\u00b1New\u00b1", saved)

    def test_a_proxy_refusing_an_https_tunnel_gives_the_same_reason(self):
        proxy = self.peer("http_recorder.py", "--status", "407 Proxy Authentication Required")
        self.proxy_settings(proxy.port)
        with open(self.home / "settings.dat", "ab") as settings:
            settings.write(b"HTTPSPosts=1\r\n")
        self.store("PROXYPASSWORD", "wrong")
        self.http_site("https://site.example/add")
        code, out, err = self.submit()
        self.assertEqual(code, 1, out + err)
        reason = ("Proxy authentication failed: the proxy 127.0.0.1:%d answered 407 (check the "
                  "proxy user name and password in Settings)" % proxy.port)
        self.assertEqual(out.splitlines()[:2], ["ERROR:  [%s]" % reason, "Posting Error - (Alpha)"])
        sent = recordings(proxy.port)
        self.assertEqual(len(sent), 1)
        self.assertTrue(sent[0].startswith(b"CONNECT site.example:443 HTTP/1.1\r\n"), sent[0])

    def test_a_password_this_account_cannot_read_stops_the_run(self):
        proxy = self.peer("http_recorder.py")
        self.proxy_settings(proxy.port)
        # Stored by another account (another key): here it cannot be opened.
        other = dict(self.env, XDG_CONFIG_HOME=str(Path(self.tmp.name) / "other"))
        self.store("PROXYPASSWORD", "secret", env=other)
        self.http_site("http://site.example/add")
        code, out, err = self.submit()
        self.assertEqual(code, 1, out + err)
        self.assertIn("The stored proxy password (PROXYPASSWORD) cannot be read on this account",
                      err)
        self.assertIn('Enter it again in Settings ("Proxy Password:" on the Settings page)', err)
        self.assertEqual(recordings(proxy.port), [])
        self.assertFalse((self.home / "reports" / "My App").exists())

    def test_the_stored_mail_password_logs_on_to_the_mail_server(self):
        self.mail_log_on(stored=True)

    def test_a_mail_password_from_the_environment_logs_on_and_is_never_written(self):
        # The stored one, under another account's key, is not used: the run is not stopped.
        other = dict(self.env, XDG_CONFIG_HOME=str(Path(self.tmp.name) / "other"))
        self.store("SMTPPassword", "stale", env=other)
        before = (self.home / "settings.dat").read_bytes()
        self.mail_log_on(stored=False, extra_env={"TAVRISK_SMTP_PASSWORD": "m4il pass"})
        self.assertEqual((self.home / "settings.dat").read_bytes().count(b"m4il"), 0)
        self.assertEqual(self.settings_password(), self.settings_password(before))

    def settings_password(self, data=None):
        data = data if data is not None else (self.home / "settings.dat").read_bytes()
        return [line for line in data.split(b"\r\n") if line.startswith(b"SMTPPassword=")]

    def mail_log_on(self, stored, extra_env=None):
        certs = Path(self.tmp.name) / "certs"
        certs.mkdir()
        subprocess.run(["/usr/bin/python3", str(SUPPORT / "test_ca.py"), str(certs)], check=True)
        mails = Path(self.tmp.name) / "mails"
        mails.mkdir()
        sink = self.peer("smtp_sink.py", str(mails), "--tls-cert", str(certs / "server.pem"),
                         "--tls-key", str(certs / "server.key"), "--auth", "mailer:m4il pass")
        stale = self.settings_password() if not stored else []
        self.write("settings.dat",
                   "[SETTINGS]\r\nSMTP=127.0.0.1:%d\r\nEMAIL=me@test\r\nNAME=Me\r\n"
                   "SMTPStartTLS=1\r\nSMTPUserName=mailer\r\nCAFile=%s\r\n"
                   % (sink.port, certs / "ca.pem")
                   + "".join(line.decode() + "\r\n" for line in stale))
        if stored:
            self.store("SMTPPassword", "m4il pass")
        self.write("sites/Mailer.ini",
                   "[SETTINGS]\r\nUSE_EMAIL=1\r\nEMAIL_TONAME=listing@site.test\r\n")
        self.write("sites/Mailer EMAIL_NEW.scp", "Hello\r\n")
        self.write("sites/Sites.dat", "Mailer\r\n")
        code, out, err = self.submit(dict(self.env, **extra_env) if extra_env else None)
        self.assertEqual(code, 0, out + err)
        self.assertIn("Mailer E-Mailed Information.", out.splitlines())
        self.assertIn("USER mailer", (mails / "1.envelope").read_text())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
