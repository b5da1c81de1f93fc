"""tavrisk-cli submit --jobs N: several sites at once give the run one site at a time gives (the
same run log, bookings, report pages and bytes at the peers), Ctrl-C ends it as a cancelled
run, and a kill at any moment leaves the site list whole."""

import random
import re
import shutil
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
SEP = "\u00b1"


def site_list(home):
    return (home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")


class ParallelSubmitTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.home = self.root / "home"
        self.peers = []
        write_submit_home(self.home)

    def tearDown(self):
        for peer in self.peers:
            peer.stop()
        self.tmp.cleanup()

    def peer(self, script, *args):
        peer = Peer(script, *args)
        self.peers.append(peer)
        return peer

    def write(self, name, text, home=None):
        write_file(home or self.home, name, text)

    def catalogue(self, sites):
        """sites: (name, engine keys, HTTP script or None, e-mail script or None)."""
        for name, keys, http_script, mail_script in sites:
            self.write("sites/%s.ini" % name, "[SETTINGS]\r\n" + keys)
            if http_script is not None:
                self.write("sites/%s HTTP_NEW.scp" % name, http_script)
            if mail_script is not None:
                self.write("sites/%s EMAIL_NEW.scp" % name, mail_script)
        self.write("sites/Sites.dat", "".join(site[0] + "\r\n" for site in sites))

    def submit(self, home, *args, timeout=120):
        done = subprocess.run([CLI, "--home", str(home), "submit", "--app", "My App", "--yes",
                               "--verbose", *args], capture_output=True, timeout=timeout)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def test_eight_at_once_give_the_run_one_at_a_time_gives(self):
        fast = self.peer("http_recorder.py")
        failing = self.peer("http_recorder.py", "--status", "500 Internal Server Error")
        silent = self.peer("http_recorder.py", "--delay", "30")
        ftp_root = self.root / "ftp"
        (ftp_root / "incoming").mkdir(parents=True)
        ftp_log = self.root / "ftp.log"
        ftp = self.peer("ftp_server.py", str(ftp_root), "maker", "s3cret", str(ftp_log))
        mails = self.root / "mails"
        mails.mkdir()
        sink = self.peer("smtp_sink.py", str(mails))
        ftp_keys = ("USE_FTP_UPLOAD=1\r\nFTP_SERVER=127.0.0.1:%d\r\nLOGIN_NAME=maker\r\n"
                    "REMOTE_PATH=/incoming/\r\nUSE_ZIP_FILE=1\r\n" % ftp.port)
        http = "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n"
        self.catalogue([
            ("Alpha", http % fast.url("/alpha"), "a=%APPNAME%\r\n", None),
            ("Failing", http % failing.url("/fail"), "f=1\r\n", None),
            ("Silent", http % silent.url("/silent"), "s=1\r\n", None),
            ("Uploads", ftp_keys + "LOGIN_PASSWORD=s3cret\r\n", None, None),
            ("Mailer", "USE_EMAIL=1\r\nEMAIL_TONAME=site@mailer.test\r\nEMAIL_SEND_COPY=1\r\n"
             "EMAIL_SUBJECT=New: %APPNAME%\r\n", None, "Hello from %APPNAME%\r\n"),
            ("Broken", http % fast.url("/broken"), "b=%NOPE%\r\n", None),
            ("Refused", ftp_keys + "LOGIN_PASSWORD=wrong\r\n", None, None),
            ("Beta", http % fast.url("/beta"), "b=%APPNAME%&n=2\r\n", None),
            ("Gamma", http % fast.url("/gamma") + "USE_CAT1=1\r\n", "g=3&c=%SITECAT1%\r\n",
             None),
            ("Delta", http % fast.url("/delta"), "d=4\r\n", None),
        ])
        # Gamma's category, chosen in the site list, is sent as its list's value.
        self.write("cat/Gamma Cat1.cat", 't9">Tools\r\nu1">Utilities\r\n')
        self.write("data/My App_SITES.dat", SEP.join(["Gamma", "New", "Utilities", "N/A", "",
                                                      "Y"]) + "\r\n")
        self.write("companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\nCEMAIL=jane@acme.test\r\n")
        self.write("settings.dat", "[SETTINGS]\r\nSMTP=127.0.0.1:%d\r\nEMAIL=me@test\r\n"
                   "NAME=Me\r\nHTTPTimeOut=10\r\nFTPRetries=0\r\n" % sink.port)
        # The same data home twice: one for each run.
        serial_home = self.home
        parallel_home = self.root / "home8"
        shutil.copytree(serial_home, parallel_home)
        self.write("data/My App.dat", (serial_home / "data" / "My App.dat").read_text()
                   .replace(str(serial_home), str(parallel_home)), parallel_home)

        def peers_so_far():
            return (len(recordings(fast.port)), len(recordings(failing.port)),
                    len(list(mails.glob("*.data"))), len(ftp_log.read_text().splitlines()))

        def run(home, jobs, before):
            code, out, err = self.submit(home, "--jobs", str(jobs))
            self.assertEqual(code, 1, out + err)  # some sites fail
            received = {
                "http": sorted(recordings(fast.port)[before[0]:]),
                "failing": sorted(recordings(failing.port)[before[1]:]),
                "mails": sorted(self.mail_text(path) for path in
                                sorted(mails.glob("*.data"))[before[2]:]),
                "ftp": sorted(ftp_log.read_text().splitlines()[before[3]:]),
                "uploaded": (ftp_root / "incoming" / "tool.zip").read_bytes(),
            }
            return self.normal(out, home), site_list(home), self.pages(out, home), received

        serial = run(serial_home, 1, (0, 0, 0, 0))
        self.assertTrue(any(b"g=3&c=u1" in request for request in serial[3]["http"]))
        # The application's archive is the files folder's tool.zip itself: it was sent as it
        # is and is still there.
        self.assertEqual(serial[3]["uploaded"], b"PK")
        self.assertEqual((serial_home / "files" / "tool.zip").read_bytes(), b"PK")
        parallel = run(parallel_home, 8, peers_so_far())

        self.assertEqual(parallel[0], serial[0])  # the run log and transfer list
        self.assertEqual(parallel[1], serial[1])  # the bookings
        self.assertEqual(parallel[2], serial[2])  # the report pages
        self.assertEqual(parallel[3], serial[3])  # what the peers received
        # The run went through every kind of row.
        log = serial[0]
        # Failing answers 500: the site did not take it.
        for line in ["Completed HTTP Post to: Alpha",
                     "ERROR:  [The site answered HTTP 500 Internal Server Error]",
                     "ERROR:  [Operation timed out]", "Uploaded tool.zip to Uploads",
                     "Mailer E-Mailed Information.", "jane@acme.test E-Mailed Copy.",
                     "Unable to post HTTP to: Broken", "Refused -> FTP error: Unable to Log in.",
                     "posted  Delta", "6 posted, 4 failed, 0 skipped"]:
            self.assertTrue(any(line in entry for entry in log), line + "\n" + "\n".join(log))
        self.assertIn("failed  Silent: HTTP 127.0.0.1:PORT: Operation timed out", log)
        # No work folder of a job is left behind.
        self.assertEqual([p.name for p in (parallel_home / "files").iterdir()], ["tool.zip"])

    def test_a_preview_of_eight_at_once_says_what_one_at_a_time_says(self):
        ftp_keys = ("USE_FTP_UPLOAD=1\r\nFTP_SERVER=ftp.site.test\r\nLOGIN_NAME=maker\r\n"
                    "LOGIN_PASSWORD=s3cret\r\nREMOTE_PATH=/incoming/\r\nUSE_ZIP_FILE=1\r\n")
        http = "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=http://%s.test/add\r\n"
        self.catalogue([("Site%d" % i, http % i, "n=%d&a=%%APPNAME%%\r\n" % i, None)
                        for i in range(6)] + [
            ("Uploads", ftp_keys, None, None),
            ("Mailer", "USE_EMAIL=1\r\nEMAIL_TONAME=site@mailer.test\r\n", None,
             "Hello from %APPNAME%\r\n"),
        ])
        self.write("settings.dat",
                   "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n")
        other = self.root / "home8"
        shutil.copytree(self.home, other)
        self.write("data/My App.dat", (self.home / "data" / "My App.dat").read_text()
                   .replace(str(self.home), str(other)), other)
        runs = []
        for home, jobs in ((self.home, "1"), (other, "8")):
            code, out, err = self.submit(home, "--dry-run", "--jobs", jobs)
            self.assertEqual(code, 0, out + err)
            runs.append((self.normal(out, home), self.pages(out, home), site_list(home)))
        self.assertEqual(runs[1], runs[0])
        self.assertIn("Preview: 8 would be posted, 0 failed, 0 skipped - nothing was sent",
                      runs[0][0])
        self.assertIn("Would upload tool.zip to Uploads", runs[0][0])
        # A preview leaves the files folder as it was.
        self.assertEqual([p.name for p in (other / "files").iterdir()], ["tool.zip"])

    def mail_text(self, path):
        text = path.read_bytes().decode("latin-1")
        # What the clock and chance put in a message.
        text = re.sub(r"(?m)^(Date|Message-ID|Message-Id):.*$", r"\1: -", text)
        return re.sub(r"=_[0-9A-Za-z_.=-]+", "=_BOUNDARY", text)

    def normal(self, out, home):
        """The run log and transfer lines without the data home's path and the job folders."""
        lines = []
        for line in out.splitlines():
            if line.startswith("Report: "):
                continue
            lines.append(self.without_chance(line.replace(str(home), "HOME")))
        return lines

    @staticmethod
    def without_chance(text):
        """Without the job folders and the ports the system chose."""
        text = re.sub(r"/\.tvjob-(\d+|archives)", "", text)
        text = re.sub(r"127\.0\.0\.1\|\d+\|", "127.0.0.1|PORT|", text)
        text = re.sub(r"127\.0\.0\.1:\d+", "127.0.0.1:PORT", text)
        text = re.sub(r"\(127,0,0,1,\d+,\d+\)", "(127,0,0,1,PORT)", text)
        # What the clock and chance put in a message a preview shows.
        text = re.sub(r"Message-I[Dd]: (<|&lt;)[^\r\n]*", "Message-ID: -", text)
        return re.sub(r"(?m)^Date: [^\r\n]*", "Date: -", text)

    def pages(self, out, home):
        report = Path(next(line for line in out.splitlines() if line.startswith("Report: "))[8:])
        pages = {}
        for page in sorted(report.parent.glob("*.htm")):
            text = self.without_chance(page.read_bytes().decode("cp1252").replace(str(home),
                                                                                  "HOME"))
            text = re.sub(r"\d{1,2}:\d{2}:\d{2}", "TIME", text)
            text = re.sub(r"\d{1,2}/\d{1,2}/\d{2,4}", "DATE", text)
            text = re.sub(r"Submission Reports/[^/\"]+/", "Submission Reports/RUN/", text)
            text = re.sub(r"file://[^\"]*/(?=[^/\"]+\")", "file://RUN/", text)
            pages[page.name] = text
        return pages

    def http_catalogue(self, count, url):
        self.catalogue([("Site%03d" % i, "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n" % url,
                         "n=%d\r\n" % i, None) for i in range(count)])
        self.write("settings.dat",
                   "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\nHTTPTimeOut=10\r\n")

    def test_ctrl_c_starts_no_new_row_and_ends_the_rows_in_progress(self):
        slow = self.peer("http_recorder.py", "--delay", "0.3")
        self.http_catalogue(40, slow.url("/s"))
        process = subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app", "My App",
                                    "--yes", "--jobs", "8"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        time.sleep(1.2)
        process.send_signal(signal.SIGINT)
        out, err = process.communicate(timeout=60)
        self.assertEqual(process.returncode, 130, err)
        lines = out.decode("utf-8").splitlines()
        totals = next(line for line in lines if " posted, " in line)
        posted = int(totals.split()[0])
        # Some rows went through, the run did not reach the end of the list.
        self.assertGreater(posted, 0)
        self.assertLess(len([line for line in lines if line.startswith(("posted  ",
                                                                        "skipped  "))]), 40)
        self.assertEqual(site_list(self.home).count(SEP + "Update" + SEP), posted)
        # The rows appear in list order.
        results = [line.split()[1].rstrip(":") for line in lines
                   if line.startswith(("posted  ", "skipped  ", "failed  "))]
        self.assertEqual(results, sorted(results))
        self.assertTrue(lines[-1].startswith("Report: "))

    def test_sigterm_and_sighup_end_the_run_as_ctrl_c_does(self):
        # Each site posts by HTTP, then mails its script as an attachment: its row has a work
        # folder of its own while it is in progress.
        slow = self.peer("http_recorder.py", "--delay", "0.5")
        mails = self.root / "mails"
        mails.mkdir()
        sink = self.peer("smtp_sink.py", str(mails))
        for sent, code in ((signal.SIGTERM, 143), (signal.SIGHUP, 129)):
            with self.subTest(signal=sent.name):
                shutil.rmtree(self.home / "reports", ignore_errors=True)
                (self.home / "data" / "My App_SITES.dat").unlink(missing_ok=True)
                self.catalogue([("Site%03d" % i, "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n"
                                 "USE_EMAIL=1\r\nEMAIL_TONAME=site@mailer.test\r\n"
                                 "EMAIL_ATTACH_SCRIPT=1\r\n" % slow.url("/s"),
                                 "n=%d\r\n" % i, "Hello\r\n") for i in range(40)])
                self.write("settings.dat", "[SETTINGS]\r\nSMTP=127.0.0.1:%d\r\nEMAIL=me@test\r\n"
                           "NAME=Me\r\nHTTPTimeOut=10\r\n" % sink.port)
                process = subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app",
                                            "My App", "--yes", "--jobs", "8"],
                                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                time.sleep(1.2)
                process.send_signal(sent)
                out, err = process.communicate(timeout=60)
                self.assertEqual(process.returncode, code, err)
                self.assertIn("Cancelling after the current step\u2026", err.decode("utf-8"))
                lines = out.decode("utf-8").splitlines()
                totals = next(line for line in lines if " posted, " in line)
                posted = int(totals.split()[0])
                self.assertGreater(posted, 0)
                self.assertLess(posted, 40)
                # Every site posted is booked, both reports are written, no work folder stays.
                self.assertEqual(site_list(self.home).count(SEP + "Update" + SEP), posted)
                self.assertTrue(lines[-1].startswith("Report: "))
                report = Path(lines[-1][len("Report: "):])
                self.assertTrue(report.is_file())
                self.assertTrue((report.parent / "LogReport.htm").is_file())
                self.assertEqual([p.name for p in (self.home / "files").iterdir()], ["tool.zip"])

    def test_a_kill_at_any_moment_leaves_the_site_list_whole(self):
        slow = self.peer("http_recorder.py", "--delay", "0.05")
        self.http_catalogue(40, slow.url("/s"))
        names = ["Site%03d" % i for i in range(40)]
        chance = random.Random(24)
        for attempt in range(20):
            shutil.rmtree(self.home / "data" / "My App_SITES.dat", ignore_errors=True)
            (self.home / "data" / "My App_SITES.dat").unlink(missing_ok=True)
            process = subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app",
                                        "My App", "--yes", "--jobs", "8"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(chance.uniform(0.05, 0.6))
            process.send_signal(signal.SIGKILL)
            process.wait()
            path = self.home / "data" / "My App_SITES.dat"
            if not path.exists():
                continue  # killed before the list was first written
            rows = site_list(self.home).split("\r\n")
            self.assertEqual(rows[-1], "", attempt)
            self.assertEqual([row.split(SEP)[0] for row in rows[:-1]], names, attempt)
            for row in rows[:-1]:
                fields = row.split(SEP)
                self.assertEqual(len(fields), 6, (attempt, row))
                self.assertIn(fields[1], ("New", "Update"), (attempt, row))
                self.assertIn(fields[5], ("Y", "N"), (attempt, row))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
