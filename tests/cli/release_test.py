"""A whole release from an empty data home with tavrisk-cli alone, as a pipeline without a
display runs it: import the PAD file, set the mail settings and the password, choose the sites,
submit, read the result."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from peers import Peer, recordings

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])
SUPPORT = FIXTURES.parent / "support"


class ReleaseTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.env = dict(os.environ, XDG_CONFIG_HOME=str(self.root / "config"),
                        HOME=str(self.root))
        self.env.pop("TAVRISK_SMTP_PASSWORD", None)
        self.peers = []
        certs = self.root / "certs"
        certs.mkdir()
        subprocess.run(["/usr/bin/python3", str(SUPPORT / "test_ca.py"), str(certs)],
                       check=True)
        self.ca = certs / "ca.pem"
        self.mails = self.root / "mails"
        self.mails.mkdir()
        self.sink = self.peer("smtp_sink.py", str(self.mails), "--tls-cert",
                              str(certs / "server.pem"), "--tls-key", str(certs / "server.key"),
                              "--auth", "mailer:m4il pass")
        self.web = self.peer("http_recorder.py")
        self.archive = self.root / "dist" / "BrightNotes.zip"
        self.archive.parent.mkdir()
        self.archive.write_bytes(b"PK release")

    def tearDown(self):
        for peer in self.peers:
            peer.stop()
        self.tmp.cleanup()

    def peer(self, script, *args):
        peer = Peer(script, *args)
        self.peers.append(peer)
        return peer

    def cli(self, home, *args, stdin=None, env=None):
        done = subprocess.run([CLI, "--home", str(home), *args], capture_output=True,
                              input=stdin, timeout=60, env=env or self.env)
        self.assertNotIn(b"Traceback", done.stderr)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def ok(self, home, *args, **kwargs):
        code, out, err = self.cli(home, *args, **kwargs)
        self.assertEqual(code, 0, " ".join(args) + "\n" + out + err)
        return out

    def release(self, home, store_password, env=None):
        # An empty folder is a data home to make, for any command.
        home.mkdir(parents=True, exist_ok=True)
        self.ok(home, "apps")
        # The catalogue, as a data file update would bring it.
        (home / "sites" / "Sites.dat").write_bytes(b"Web\r\nMailer\r\nElsewhere\r\n")
        (home / "sites" / "Web.ini").write_bytes(
            b"[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=http://127.0.0.1:%d/add\r\n"
            % self.web.port)
        (home / "sites" / "Web HTTP_NEW.scp").write_bytes(b"name=%APPNAME%\r\n")
        (home / "sites" / "Mailer.ini").write_bytes(
            b"[SETTINGS]\r\nUSE_EMAIL=1\r\nEMAIL_TONAME=listing@site.test\r\n")
        (home / "sites" / "Mailer EMAIL_NEW.scp").write_bytes(b"Please list %APPNAME%\r\n")
        (home / "sites" / "Elsewhere.ini").write_bytes(
            b"[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=http://127.0.0.1:9/x\r\n")

        self.ok(home, "pad-import", str(FIXTURES / "pad" / "brightnotes_311.xml"), "--yes",
                "--file", str(self.archive))
        self.assertEqual(self.ok(home, "apps"), "BrightNotes\n")
        for key, value in (("SMTP", "127.0.0.1:%d" % self.sink.port), ("EMAIL", "me@test"),
                           ("NAME", "Jane Doe"), ("SMTPStartTLS", "1"),
                           ("SMTPUserName", "mailer"), ("CAFile", str(self.ca))):
            self.ok(home, "settings", "set", key, value)
        if store_password:
            self.ok(home, "settings", "set", "SMTPPassword", "--stdin", stdin=b"m4il pass\n")
        self.ok(home, "mark", "--app", "BrightNotes", "--all", "--no-post")
        self.assertEqual(self.ok(home, "mark", "--app", "BrightNotes", "Web", "Mailer",
                                 "--post"), "2 sites to post\n")
        code, out, err = self.cli(home, "submit", "--app", "BrightNotes", "--yes", "--json", "-",
                                  env=env)
        self.assertEqual(code, 0, out + err)
        return json.loads(out), err

    def check(self, result, log, home):
        self.assertEqual(result["application"], "BrightNotes")
        self.assertEqual(result["outcome"], "completed")
        self.assertEqual((result["posted"], result["failed"], result["skipped"]), (2, 0, 0))
        self.assertEqual([(s["site"], s["result"]) for s in result["sites"]],
                         [("Mailer", "posted"), ("Web", "posted")])
        self.assertTrue(Path(result["report"]).is_file())
        self.assertIn("Completed HTTP Post to: Web", log)
        self.assertIn(b"name=BrightNotes", recordings(self.web.port)[-1])
        envelope = sorted(self.mails.glob("*.envelope"))[-1].read_text()
        self.assertIn("USER mailer", envelope)
        self.assertIn("TO listing@site.test", envelope)
        self.assertNotIn(b"m4il", (home / "settings.dat").read_bytes())

    def test_a_release_with_the_password_stored_from_standard_input(self):
        home = self.root / "home"
        result, log = self.release(home, store_password=True)
        self.check(result, log, home)

    def test_a_release_with_the_password_from_the_environment_and_nothing_stored(self):
        home = self.root / "home2"
        env = dict(self.env, TAVRISK_SMTP_PASSWORD="m4il pass")
        result, log = self.release(home, store_password=False, env=env)
        self.check(result, log, home)
        self.assertNotIn(b"SMTPPassword", (home / "settings.dat").read_bytes())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
