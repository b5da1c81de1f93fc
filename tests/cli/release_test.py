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
            b"HTTP_UPDATE_SCRIPT_URL=http://127.0.0.1:%d/update\r\n" % (self.web.port, self.web.port))
        for script in ("Web HTTP_NEW.scp", "Web HTTP_UPDATE.scp"):
            (home / "sites" / script).write_bytes(b"name=%APPNAME%&version=%APPVERSION%\r\n")
        (home / "sites" / "Mailer.ini").write_bytes(
            b"[SETTINGS]\r\nUSE_EMAIL=1\r\nEMAIL_TONAME=listing@site.test\r\n"
            b"EMAIL_TONAME_UPDATE=updates@site.test\r\n")
        for script in ("Mailer EMAIL_NEW.scp", "Mailer EMAIL_UPDATE.scp"):
            (home / "sites" / script).write_bytes(b"Please list %APPNAME% %APPVERSION%\r\n")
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

    # --- the next release: a newer PAD file of the same program ---

    # What the newer PAD file changes, in the profile's key order.
    NEXT_CHANGES = (
        "FILENAME: BrightNotes.zip \u2192 bn26.zip\n"
        "VERSION: 2.5 \u2192 2.6\n"
        "DAY: 09 \u2192 20\n"
        "MONTH: 3 \u2192 11\n"
        "YEAR: 04 \u2192 26\n"
        "SIZE32: 1234567 \u2192 2345678\n"
        "DL1_32: http://dl1.brightwater.example/bn25.zip \u2192 "
        "http://dl1.brightwater.example/bn26.zip\n"
        "DL2_32: http://dl2.brightwater.example/bn25.zip \u2192 "
        "http://dl2.brightwater.example/bn26.zip\n"
        "DL3_32: http://dl3.brightwater.example/bn25.zip \u2192 "
        "http://dl3.brightwater.example/bn26.zip\n"
        "DL4_32: http://dl4.brightwater.example/bn25.zip \u2192 "
        "http://dl4.brightwater.example/bn26.zip\n"
        "SHORTDESC: Keeps your notes, lists and ideas in one tidy \u2192 "
        "Notes, lists and ideas in one searchable pad\n"
        "OSSUPPORT: Win95,Win98,WinME,WinNT 4.x,Windows2000,WinXP \u2192 "
        "Win98,WinXP,Win10,Win11\n"
        "LONGDESC: 2 lines \u2192 3 lines\n")
    NEXT_DOES_NOT_FIT = (
        "What does not fit the profile:\n"
        "Program_Info/Program_OS_Support: Win10,Win11: no choice of its own; "
        "set to Windows 95/98 and NT\n"
        "Program_Info/Program_Cost_Dollars: \"$\", which the price cannot hold; removed\n"
        "Program_Info/File_Info/Filename_Generic: \"BrightNotes\" is no eight-character name; "
        "the eight-character name made from it is \"brightno\"\n"
        "Web_Info/Application_URLs/Application_Screenshot_URL: blanks, which the screenshot "
        "address cannot hold; each became %20\n")

    def first_release_then_marks_for_the_next(self, home):
        result, log = self.release(home, store_password=True)
        self.check(result, log, home)
        # The posted sites were unmarked by the run; the next release goes to them as updates.
        self.assertEqual(self.ok(home, "mark", "--app", "BrightNotes", "Web", "Mailer", "--post",
                                 "--update"), "2 sites to post\n")
        return (home / "data" / "BrightNotes_SITES.dat").read_bytes()

    def check_next_release(self, result, home):
        self.assertEqual(result["outcome"], "completed")
        self.assertEqual((result["posted"], result["failed"]), (2, 0))
        self.assertEqual(recordings(self.web.port)[-1].split(b"\r\n")[0],
                         b"POST /update HTTP/1.1")
        self.assertIn(b"name=BrightNotes&version=2.6", recordings(self.web.port)[-1])
        mail = sorted(self.mails.glob("*.data"), key=lambda f: int(f.stem))[-1].read_bytes()
        self.assertIn(b"Please list BrightNotes 2.6", mail)
        dat = (home / "data" / "BrightNotes.dat").read_bytes()
        for line in (b"VERSION=2.6\r\n", b"DAY=20\r\nMONTH=11\r\nYEAR=26\r\n",
                     b"SIZE32=2345678\r\n", b"PLATFORM=Windows 95/98 and NT\r\n",
                     b"PATH=" + str(self.archive).encode() + b"\r\n",
                     b"OSSUPPORT=Win98,WinXP,Win10,Win11\r\n"):
            self.assertIn(line, dat)
        self.assertEqual((home / "data" / "BrightNotes.lds").read_bytes().count(b"\r\n"), 3)

    def test_the_next_release_through_pad_import_update(self):
        home = self.root / "home"
        site_list = self.first_release_then_marks_for_the_next(home)
        profile = (home / "data" / "BrightNotes.dat").read_bytes()
        nxt = str(FIXTURES / "pad" / "brightnotes_311_next.xml")

        # Without --yes the changes are shown and nothing is written.
        code, out, err = self.cli(home, "pad-import", nxt, "--update")
        self.assertEqual((code, out), (1, self.NEXT_CHANGES))
        self.assertEqual(err, self.NEXT_DOES_NOT_FIT +
                         "Update the application \"BrightNotes\" from the PAD file? No\n")
        self.assertEqual((home / "data" / "BrightNotes.dat").read_bytes(), profile)

        code, out, err = self.cli(home, "pad-import", nxt, "--update", "--yes")
        self.assertEqual((code, out), (0, self.NEXT_CHANGES +
                                       "Updated BrightNotes of Brightwater Software\n"), err)
        self.assertEqual(err, self.NEXT_DOES_NOT_FIT +
                         "Update the application \"BrightNotes\" from the PAD file? Yes\n")
        # The site list and its marks are those of before.
        self.assertEqual((home / "data" / "BrightNotes_SITES.dat").read_bytes(), site_list)
        self.assertEqual(self.ok(home, "apps"), "BrightNotes\n")
        # Read again, the file changes nothing more.
        self.assertEqual(self.cli(home, "pad-import", nxt, "--update")[:2],
                         (0, "No field changes\nBrightNotes is as the PAD file describes it\n"))

        code, out, err = self.cli(home, "submit", "--app", "BrightNotes", "--yes", "--json", "-")
        self.assertEqual(code, 0, out + err)
        self.check_next_release(json.loads(out), home)

    def test_the_next_release_through_submit_pad_alone(self):
        home = self.root / "home"
        self.first_release_then_marks_for_the_next(home)
        code, out, err = self.cli(home, "submit", "--pad",
                                  str(FIXTURES / "pad" / "brightnotes_311_next.xml"), "--yes",
                                  "--json", "-")
        self.assertEqual(code, 0, out + err)
        # The log (standard error with --json -) begins with the update, then the run.
        self.assertTrue(err.startswith(self.NEXT_CHANGES + self.NEXT_DOES_NOT_FIT), err)
        self.assertIn("Release of BrightNotes from ", err)
        result = json.loads(out)
        self.assertEqual(result["application"], "BrightNotes")
        self.check_next_release(result, home)

    def test_an_update_needs_an_application_on_the_list(self):
        home = self.root / "home"
        nxt = str(FIXTURES / "pad" / "brightnotes_311_next.xml")
        code, _, err = self.cli(home, "pad-import", nxt, "--update", "--yes")
        self.assertEqual(code, 2)
        self.assertIn("no application named BrightNotes to update", err)
        self.assertFalse((home / "data" / "Applications.dat").exists())
        self.assertEqual(self.cli(home, "pad-import", nxt, "--app", "X")[0], 2)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
