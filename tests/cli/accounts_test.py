"""tavrisk-cli account and a submission to sites that log in (tests/support/today_site.py): the
password only from standard input, listed only as set, sealed in the data home; one site at a
time and eight at once give the same results, each site's verdict and reason in --json."""

import json
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from peers import Peer
from submit_home import write_file, write_submit_home

CLI = sys.argv[1]
PASSWORD = "pa ss+w=rd&%/"  # the test site's account: publisher / this


class AccountsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.home = self.root / "home"
        self.env = dict(os.environ, XDG_CONFIG_HOME=str(self.root / "config"),
                        HOME=str(self.root))
        write_submit_home(self.home)
        write_file(self.home, "settings.dat", "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\n"
                   "NAME=Me\r\nHTTPTimeOut=10\r\n")
        self.site = Peer("today_site.py")

    def tearDown(self):
        self.site.stop()
        self.tmp.cleanup()

    def cli(self, *args, stdin=b"", home=None):
        done = subprocess.run([CLI, "--home", str(home or self.home), *args], input=stdin,
                              capture_output=True, env=self.env, timeout=60)
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def sites(self, names):
        catalogue = ""
        for name in names:
            write_file(self.home, "sites/%s.ini" % name,
                       "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n"
                       "HTTP_LOGIN_URL=%s\r\nHTTP_OK_TEXT=thank you\r\n"
                       % (self.site.url("/members-only"), self.site.url("/login")))
            write_file(self.home, "sites/%s HTTP_NEW.scp" % name, "title=%APPNAME%\r\n")
            write_file(self.home, "sites/%s HTTP_LOGIN.scp" % name,
                       "csrf=%FORM:csrf%&user=%SITEUSER%&password=%SITEPASSWORD%\r\n")
            catalogue += name + "\r\n"
        write_file(self.home, "sites/Sites.dat", catalogue)

    def picture_site(self):
        """Alpha: the whole site of today, with its picture to read."""
        self.sites(["Alpha"])
        write_file(self.home, "sites/Alpha.ini",
                   "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_POST_TYPE=3\r\n"
                   "HTTP_NEW_SCRIPT_URL=%s\r\nHTTP_LOGIN_URL=%s\r\nHTTP_FORM_URL=%s\r\n"
                   "HTTP_CAPTCHA_IMAGE=captcha\r\nHTTP_FOLLOW_REDIRECTS=1\r\n"
                   "HTTP_OK_TEXT=thank you\r\n"
                   % (self.site.url("/submit-program"), self.site.url("/login"),
                      self.site.url("/submit-form")))
        write_file(self.home, "sites/Alpha HTTP_NEW.scp",
                   "token=%FORM:token%\r\ntitle=%APPNAME%\r\nscreenshot=@SCREENSHOT\r\n"
                   "captcha=%CAPTCHA%\r\n")
        (self.home / "files" / "shot.png").write_bytes(b"\x89PNG pic")
        app = (self.home / "data" / "My App.dat").read_bytes().decode("cp1252")
        write_file(self.home, "data/My App.dat", app.replace(
            "[APPINFO]\r\n", "[APPINFO]\r\nSCREENPATH=%s\r\n" % (self.home / "files" / "shot.png")))
        self.cli("account", "set", "Alpha", "publisher", "--password-stdin",
                 stdin=PASSWORD.encode())

    def test_a_picture_without_a_terminal_needs_a_person(self):
        self.picture_site()
        code, out, err = self.cli("submit", "--app", "My App", "--yes", "--json", "-")
        self.assertEqual(code, 1, err)
        site = json.loads(out)["sites"][0]
        self.assertEqual(site["reason"], "HTTP 127.0.0.1:%d: Alpha needs a person: it asks for "
                         "the text in a picture" % self.site.port)
        self.assertIs(site["needs_person"], True)

    def asking_run(self):
        """A run on a terminal, once it asks for the picture: (process, master, its errors)."""
        master, slave = pty.openpty()
        done = subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app", "My App",
                                 "--yes", "--json", "-"], stdin=slave, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, env=self.env)
        os.close(slave)
        err = b""
        while b"an empty line skips the site" not in err:
            ready, _, _ = select.select([done.stderr], [], [], 30)
            self.assertTrue(ready, err)
            chunk = os.read(done.stderr.fileno(), 4096)
            self.assertTrue(chunk, err)
            err += chunk
        return done, master, err

    def test_ctrl_c_reaches_a_site_that_waits_for_its_picture(self):
        self.picture_site()
        done, master, _ = self.asking_run()
        done.send_signal(2)
        out, _ = done.communicate(timeout=30)
        os.close(master)
        self.assertEqual(done.returncode, 130)
        self.assertEqual(json.loads(out)["sites"][0]["result"], "skipped")

    def test_a_picture_is_read_on_the_terminal(self):
        self.picture_site()
        # What a person does: open the picture named in the question and type its text.
        done, master, err = self.asking_run()
        path = re.search(rb"Alpha asks for the text in this picture: (.*)\n", err).group(1)
        picture = Path(path.decode()).read_bytes()
        text = picture[picture.index(b"tEXtText\0") + 9:picture.index(b"IDAT") - 8]
        os.write(master, text + b"\n")
        out, rest = done.communicate(timeout=60)
        os.close(master)
        run = json.loads(out)
        self.assertEqual((run["posted"], run["failed"]), (1, 0), err + rest)
        self.assertEqual(Path(path.decode()).parent, Path(run["report"]).parent)

    def test_set_list_and_remove(self):
        self.assertEqual(self.cli("account", "set", "Alpha", "publisher", "--password-stdin",
                                  stdin=(PASSWORD + "\n").encode())[0], 0)
        self.assertEqual(self.cli("account", "set", "Beta", "other")[0], 0)
        code, out, _ = self.cli("account", "list")
        self.assertEqual((code, out), (0, "Alpha\tpublisher\t(password set)\nBeta\tother\n"))
        code, out, _ = self.cli("account", "list", "--json")
        self.assertEqual(json.loads(out), [
            {"site": "Alpha", "user": "publisher", "password": True},
            {"site": "Beta", "user": "other", "password": False}])
        # A password as a word of the command line is refused, and not echoed.
        code, out, err = self.cli("account", "set", "Alpha", "publisher", "secret-word")
        self.assertEqual(code, 2)
        self.assertIn("only from standard input", err)
        self.assertNotIn("secret-word", out + err)
        self.assertNotIn(b"pa ss", (self.home / "accounts.dat").read_bytes())
        self.assertEqual((self.home / "accounts.dat").stat().st_mode & 0o777, 0o600)
        self.assertEqual(self.cli("account", "remove", "beta")[0], 0)
        code, _, err = self.cli("account", "remove", "Beta")
        self.assertEqual(code, 1)
        self.assertIn("no account is set for Beta", err)
        self.assertEqual(self.cli("account", "list")[1], "Alpha\tpublisher\t(password set)\n")

    def test_sites_that_log_in_one_at_a_time_and_eight_at_once(self):
        names = ["Site%02d" % i for i in range(1, 13)] + ["Wrong", "Nobody"]
        self.sites(names)
        for name in names[:-2]:
            self.cli("account", "set", name, "publisher", "--password-stdin",
                     stdin=PASSWORD.encode())
        self.cli("account", "set", "Wrong", "publisher", "--password-stdin", stdin=b"guess")
        parallel = self.root / "home8"
        shutil.copytree(self.home, parallel)
        write_file(parallel, "data/My App.dat", (self.home / "data" / "My App.dat").read_text()
                   .replace(str(self.home), str(parallel)))
        results = []
        for home, jobs in ((self.home, "1"), (parallel, "8")):
            code, out, err = self.cli("submit", "--app", "My App", "--yes", "--jobs", jobs,
                                      "--json", "-", home=home)
            self.assertEqual(code, 1, err)
            run = json.loads(out)
            results.append([(s["site"], s["result"], s["reason"],
                             [step.get("verdict") for step in s["steps"]])
                            for s in run["sites"]])
            self.assertEqual((run["posted"], run["failed"]), (12, 2), err)
            self.assertNotIn("ss+w", out + err)
            # Everything the run left in the data home: the password is in none of it.
            for path in home.rglob("*"):
                if path.is_file():
                    data = path.read_bytes()
                    for form in (PASSWORD.encode(), b"pa%20ss%2Bw", b"ss+w=rd"):
                        self.assertNotIn(form, data, path)
            # Only the accepted sites are booked.
            booked = (home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")
            self.assertEqual(booked.count("\xb1Update\xb1"), 12, booked)
            self.assertIn("Wrong\xb1New\xb1N/A\xb1N/A\xb1Unknown\xb1Y", booked)
        self.assertEqual(results[0], results[1])
        host = "127.0.0.1:%d" % self.site.port
        self.assertIn(("Wrong", "failed", "HTTP %s: The site did not take the log-in of "
                       "publisher: its reply asks for the password again" % host, ["refused"]),
                      results[0])
        self.assertIn(("Nobody", "failed", "HTTP %s: No account set for Nobody (Site Builder, "
                       "Your account at this site)" % host, ["no reply"]), results[0])
        self.assertIn(("Site07", "posted", "", ["accepted"]), results[0])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
