"""tavrisk-cli submit: a whole run against a loopback HTTP recorder, its output and exit codes."""

import json
import os
import re
import signal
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

SETTINGS = "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n"


def Recorder(*args):
    """The loopback HTTP peer of the tests, on a free port."""
    return Peer("http_recorder.py", *args)


class SubmitTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        self.recorders = []
        write_submit_home(self.home)
        self.write("settings.dat", SETTINGS)

    def tearDown(self):
        for recorder in self.recorders:
            recorder.stop()
        self.tmp.cleanup()

    def write(self, name, text):
        write_file(self.home, name, text)

    def recorder(self, *args):
        recorder = Recorder(*args)
        self.recorders.append(recorder)
        return recorder

    def sites(self, *sites):
        """sites: (name, url) pairs, each posting the script 'a=%APPNAME%'."""
        for name, url in sites:
            self.write("sites/%s.ini" % name,
                       "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n" % url)
            self.write("sites/%s HTTP_NEW.scp" % name, "a=%APPNAME%\r\n")
        self.write("sites/Sites.dat", "".join(name + "\r\n" for name, _ in sites))

    def submit(self, *args):
        done = subprocess.run([CLI, "--home", str(self.home), "submit", "--app", "My App", *args],
                              capture_output=True, timeout=60)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def test_a_run_prints_its_log_and_the_report_and_books_the_sites(self):
        recorder = self.recorder()
        self.sites(("Alpha", recorder.url("/a")), ("Beta", recorder.url("/b")))
        code, out, err = self.submit("--yes")
        self.assertEqual(code, 0, err)
        lines = out.splitlines()
        # The run log, then a line per posted row and the totals, the question that ends the
        # run with its answer, then the report.
        self.assertEqual(lines[:6], ["Completed HTTP Post to: Alpha",
                                     "Completed HTTP Post to: Beta",
                                     "posted  Alpha", "posted  Beta",
                                     "2 posted, 0 failed, 0 skipped",
                                     "Submission Process Done. View Report? Yes"])
        self.assertTrue(lines[6].startswith("Report: "), out)
        report = Path(lines[6][len("Report: "):])
        self.assertEqual(report.name, "MainReport.htm")
        self.assertTrue(report.is_file())
        self.assertEqual(len(lines), 7)
        self.assertIn("Submission Verification: My App (Acme): 2 sites", err)
        saved = (self.home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")
        self.assertEqual(saved.count("\u00b1Update\u00b1"), 2)

    def test_loading_the_profiles_is_no_unsaved_edit(self):
        # A company with more than its name: loading it fills fields, which the user never
        # edited, so the run neither asks to save it nor rewrites its file.
        company = ("[COMPANY]\r\nCONAME=Acme\r\nCONTACT=Jane Doe\r\n"
                   "CEMAIL=jane@acme.test\r\nCCITY=Springfield\r\n")
        self.write("companies/Acme.dat", company)
        recorder = self.recorder()
        self.sites(("Alpha", recorder.url("/a")))
        code, out, err = self.submit("--yes")
        self.assertEqual(code, 0, err)
        self.assertNotIn("Would you like to save", err + out)
        self.assertEqual((self.home / "companies" / "Acme.dat").read_bytes(), company.encode())

    def test_a_dry_run_sends_nothing_and_books_nothing(self):
        self.sites(("Alpha", "http://127.0.0.1:9/a"))
        code, out, err = self.submit("--yes", "--dry-run", "--verbose")
        self.assertEqual(code, 0, err)
        lines = out.splitlines()
        self.assertIn("Preview: the request that would be sent:", lines)
        self.assertIn("POST /a HTTP/1.1", lines)
        # Nothing claims to have been sent.
        self.assertIn("Would post HTTP to: Alpha", lines)
        self.assertNotIn("Completed HTTP Post to: Alpha", lines)
        self.assertEqual(lines[-4:-1], [
            "would post  Alpha",
            "Preview: 1 would be posted, 0 failed, 0 skipped - nothing was sent",
            "Preview done: nothing was sent. View the preview report? Yes"])
        report = Path(lines[-1][len("Report: "):])
        self.assertEqual(report.parent.name[-len(" Preview"):], " Preview")
        saved = (self.home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")
        self.assertIn("\u00b1New\u00b1", saved)

    def test_a_dry_run_needs_no_yes(self):
        recorder = self.recorder()
        self.sites(("Alpha", recorder.url("/a")))
        code, out, err = self.submit("--dry-run")
        self.assertEqual(code, 0, err)
        self.assertNotIn("not confirmed", err)
        lines = out.splitlines()
        self.assertIn("would post  Alpha", lines)
        # Without --yes the question at its end is answered No, in the log.
        self.assertEqual(lines[-2], "Preview done: nothing was sent. View the preview report? No")
        report = Path(lines[-1][len("Report: "):])
        self.assertTrue(report.is_file())
        self.assertEqual(report.parent.name[-len(" Preview"):], " Preview")
        self.assertEqual(recordings(recorder.port), [])
        saved = (self.home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")
        self.assertIn("\u00b1New\u00b1", saved)

    def test_answers_go_with_the_log_lines(self):
        recorder = self.recorder()
        self.sites(("Alpha", recorder.url("/a")))
        answer = "Submission Process Done. View Report? Yes"
        for json_target in (None, "-"):
            with self.subTest(json=json_target):
                (self.home / "data" / "My App_SITES.dat").unlink(missing_ok=True)
                extra = ["--json", json_target] if json_target else []
                code, out, err = self.submit("--yes", *extra)
                self.assertEqual(code, 0, err)
                # With "--json -" the log is on standard error and the result alone on
                # standard output; else the log is on standard output.
                log, other = (err, out) if json_target else (out, err)
                lines = log.splitlines()
                self.assertIn(answer, lines)
                self.assertEqual(lines[lines.index(answer) - 1], "1 posted, 0 failed, 0 skipped")
                self.assertNotIn(answer, other)
                if json_target:
                    self.assertEqual(json.loads(out)["posted"], 1)

    def test_the_reports_write_dates_and_times_as_the_users_locale_does(self):
        locales = Path(self.tmp.name) / "locales"
        locales.mkdir()
        made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                               str(locales / "de_DE.UTF-8")], capture_output=True)
        if not (locales / "de_DE.UTF-8" / "LC_TIME").is_file():
            self.skipTest("no German locale can be made here: " + made.stderr.decode())
        recorder = self.recorder()
        self.sites(("Alpha", recorder.url("/a")),)
        days = {time.strftime("%d.%m.%Y")}
        env = dict(os.environ, LOCPATH=str(locales), LC_ALL="de_DE.UTF-8")
        done = subprocess.run([CLI, "--home", str(self.home), "submit", "--app", "My App", "--yes"],
                              capture_output=True, timeout=60, env=env)
        days.add(time.strftime("%d.%m.%Y"))
        self.assertEqual(done.returncode, 0, done.stderr)
        report = Path(done.stdout.decode().splitlines()[-1][len("Report: "):])
        main = report.read_bytes().decode("cp1252")
        step = (report.parent / "Alpha _HTTP.htm").read_bytes().decode("cp1252")
        # German: day, month, four-digit year with dots; the 24-hour clock.
        date_cell = re.compile(r'<font face="Arial">(\d\d\.\d\d\.\d{4})</font>')
        for page in (main, step):
            found = date_cell.findall(page)
            self.assertTrue(found and set(found) <= days, (found, days))
        self.assertRegex(main, r'<font face="Arial">\d\d:\d\d:\d\d</font>')
        self.assertRegex(step, r"\[\d\d:\d\d:\d\d\] - \[Starting Transfer\]")
        # The run folder keeps its fixed form.
        self.assertRegex(report.parent.name, r"^\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d-\d{2,3}$")

    def test_a_failed_site_is_exit_code_1(self):
        recorder = self.recorder()
        self.sites(("Alpha", recorder.url("/a")), ("Beta", "https://secure.example/b"))
        code, out, _ = self.submit("--yes")
        self.assertEqual(code, 1)
        self.assertEqual(out.splitlines()[:7], [
            "Completed HTTP Post to: Alpha",
            "ERROR:  [Invalid URL]",
            "Posting Error - (Beta)",
            'HTTPS post URLs are off: turn them on in Settings, page Security, "Allow HTTPS '
            'post URLs".',
            "posted  Alpha",
            "failed  Beta: HTTP secure.example: Invalid URL",
            "1 posted, 1 failed, 0 skipped"])
        self.assertTrue(out.splitlines()[8].startswith("Report: "))

    def test_the_result_for_scripts(self):
        recorder = self.recorder()
        self.sites(("Alpha", recorder.url("/a")), ("Beta", "https://secure.example/b"))
        for target in ("-", str(Path(self.tmp.name) / "result.json")):
            with self.subTest(target=target):
                (self.home / "data" / "My App_SITES.dat").unlink(missing_ok=True)
                code, out, err = self.submit("--yes", "--json", target)
                self.assertEqual(code, 1, err)
                text = out if target == "-" else Path(target).read_text(encoding="utf-8")
                result = json.loads(text)
                # With "-" the run log goes to standard error, the result alone to output.
                log = err if target == "-" else out
                self.assertIn("Completed HTTP Post to: Alpha", log.splitlines())
                self.assertEqual(result["application"], "My App")
                self.assertEqual(result["outcome"], "completed")
                self.assertFalse(result["preview"])
                self.assertTrue(Path(result["report"]).is_file())
                self.assertEqual((result["posted"], result["failed"], result["skipped"]),
                                 (1, 1, 0))
                self.assertEqual(result["sites"], [
                    {"site": "Alpha", "result": "posted", "reason": "",
                     "steps": [{"step": "HTTP", "ok": True, "detail": "HTTP 200",
                                "verdict": "accepted"}]},
                    {"site": "Beta", "result": "failed",
                     "reason": "HTTP secure.example: Invalid URL",
                     "steps": [{"step": "HTTP", "ok": False, "detail": "Invalid URL",
                                "verdict": "no reply"}]},
                ])

    def test_without_yes_the_verification_is_refused_and_nothing_is_sent(self):
        recorder = self.recorder()
        self.sites(("Alpha", recorder.url("/a")))
        code, out, err = self.submit()
        self.assertEqual((code, out), (1, ""))
        self.assertIn("the submission was not confirmed (give --yes to start it)", err)
        self.assertFalse((self.home / "reports" / "My App").exists())

    def test_without_the_simtel_password_simtel_is_left_out_of_the_run(self):
        recorder = self.recorder()
        self.sites(("Alpha", recorder.url("/a")), ("Simtel", recorder.url("/s")))
        code, out, err = self.submit("--yes")
        self.assertEqual(code, 0, err)
        self.assertIn("The Simtel upload password is not set: the Simtel sites are not posted "
                      "to in this run", err)
        self.assertEqual(out.splitlines()[:3], ["Completed HTTP Post to: Alpha",
                                                "posted  Alpha",
                                                "1 posted, 0 failed, 0 skipped"])
        self.assertTrue(out.splitlines()[4].startswith("Report: "), out)
        saved = (self.home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")
        self.assertIn("Simtel\u00b1New\u00b1N/A\u00b1N/A\u00b1Unknown\u00b1N", saved)

    def test_missing_mail_settings_are_named(self):
        self.sites(("Alpha", "http://127.0.0.1:9/a"))
        self.write("settings.dat", "[SETTINGS]\r\nEMAIL=me@test\r\n")
        code, out, err = self.submit("--yes")
        self.assertEqual((code, out), (2, ""))
        self.assertIn("settings.dat lacks SMTP, NAME", err)

    def test_ctrl_c_cancels_the_run_and_the_report_is_still_written(self):
        slow = self.recorder("--reply", "trickle", "--interval", "0.2", "--body", "x" * 400)
        fast = self.recorder()
        self.sites(("Alpha", slow.url("/a")), ("Beta", fast.url("/b")))
        process = subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app", "My App",
                                    "--yes"], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # The site list is written when the application opens; half a second later the
        # slow transfer is under way.
        deadline = time.monotonic() + 30
        while not (self.home / "data" / "My App_SITES.dat").exists():
            self.assertLess(time.monotonic(), deadline, "the run did not start")
            time.sleep(0.05)
        time.sleep(0.5)
        process.send_signal(signal.SIGINT)
        out, err = process.communicate(timeout=30)
        lines = out.decode("utf-8").splitlines()
        self.assertEqual(process.returncode, 130)
        self.assertIn("Cancelling after the current step\u2026", err.decode("utf-8"))
        # The row in progress was skipped by the cancel; the run did not reach Beta.
        self.assertEqual(lines[:4], ["ERROR:  [Operation has been canceled]",
                                     "Posting Error - (Alpha)",
                                     "skipped  Alpha: HTTP: the run was cancelled",
                                     "0 posted, 0 failed, 1 skipped"])
        self.assertTrue(lines[-1].startswith("Report: "))
        self.assertTrue(Path(lines[-1][len("Report: "):]).is_file())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
