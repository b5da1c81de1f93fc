"""The run history (history.sqlite in the data home): what a run keeps there equals its run
log and report, tavrisk-cli history shows it, a kill at any moment leaves a database that
opens whole and holds exactly the bookings of the site list, and --retry-failed posts again
exactly what the last run did not post."""

import json
import random
import re
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from peers import Peer, recordings
from submit_home import write_file, write_submit_home

CLI = sys.argv[1]
SEP = "\u00b1"


def site_list(home):
    return (home / "data" / "My App_SITES.dat").read_bytes().decode("cp1252")


def booked_sites(home):
    """The sites the site list holds as booked (posted once: "Update")."""
    return sorted(row.split(SEP)[0] for row in site_list(home).split("\r\n")
                  if row and row.split(SEP)[1] == "Update")


class HistoryTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.home = self.root / "home"
        self.peers = []
        write_submit_home(self.home)
        self.write("settings.dat", "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n"
                   "HTTPTimeOut=2\r\nFTPRetries=0\r\n")

    def tearDown(self):
        for peer in self.peers:
            peer.stop()
        self.tmp.cleanup()

    def peer(self, script, *args):
        peer = Peer(script, *args)
        self.peers.append(peer)
        return peer

    def write(self, name, text):
        write_file(self.home, name, text)

    def catalogue(self, sites):
        """sites: (name, engine keys, HTTP script or None)."""
        for name, keys, http_script in sites:
            self.write("sites/%s.ini" % name, "[SETTINGS]\r\n" + keys)
            if http_script is not None:
                self.write("sites/%s HTTP_NEW.scp" % name, http_script)
        self.write("sites/Sites.dat", "".join(site[0] + "\r\n" for site in sites))

    def cli(self, *args, timeout=120):
        done = subprocess.run([CLI, "--home", str(self.home), *args], capture_output=True,
                              timeout=timeout)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def submit(self, *args):
        return self.cli("submit", "--app", "My App", "--yes", *args)

    def history_json(self, *args):
        code, out, err = self.cli("history", "--json", *args)
        self.assertEqual(code, 0, err)
        return json.loads(out)

    def mixed_catalogue(self):
        """Posted, refused by the site, a broken script, posted again."""
        fast = self.peer("http_recorder.py")
        failing = self.peer("http_recorder.py", "--status", "500 Internal Server Error")
        http = "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n"
        self.catalogue([
            ("Alpha", http % fast.url("/alpha"), "a=%APPNAME%\r\n"),
            ("Failing", http % failing.url("/fail"), "f=1\r\n"),
            ("Broken", http % fast.url("/broken"), "b=%NOPE%\r\n"),
            ("Beta", http % fast.url("/beta"), "b=2\r\n"),
        ])
        return fast, failing

    def test_the_history_of_a_run_equals_its_log_and_report(self):
        self.mixed_catalogue()
        code, out, err = self.submit("--json", "-")
        self.assertEqual(code, 1, err)
        result = json.loads(out)
        runs = self.history_json()
        self.assertEqual(len(runs), 1)
        run = runs[0]
        self.assertEqual((run["application"], run["company"], run["preview"], run["outcome"]),
                         ("My App", "Acme", False, "completed"))
        self.assertEqual((run["posted"], run["failed"], run["skipped"]),
                         (result["posted"], result["failed"], result["skipped"]))
        self.assertEqual(Path(run["report"]), Path(result["report"]).parent)
        kept = self.history_json("--run", str(run["id"]))
        self.assertEqual(kept["run"], run)
        # Every row, its result, reason and each step as the run's own result says them.
        self.assertEqual(
            [(r["site"], r["result"], r["reason"],
              [(s["step"], s["ok"], s["detail"]) for s in r["steps"]]) for r in kept["sites"]],
            [(r["site"], r["result"], r["reason"],
              [(s["step"], s["ok"], s["detail"]) for s in r["steps"]]) for r in result["sites"]])
        by_site = {r["site"]: r for r in kept["sites"]}
        self.assertEqual(by_site["Failing"]["steps"][0]["verdict"], "refused")
        self.assertEqual(by_site["Alpha"]["steps"][0]["verdict"], "accepted")
        self.assertTrue(by_site["Alpha"]["booked"])
        self.assertFalse(by_site["Failing"]["booked"])
        self.assertEqual(by_site["Alpha"]["submit"], "New")
        self.assertGreater(by_site["Alpha"]["bytes"], 0)
        # The run log's result lines, and the main report's failed and skipped sites.
        log = err.splitlines()
        report = Path(result["report"]).read_bytes().decode("cp1252")
        for row in kept["sites"]:
            line = row["result"] + "  " + row["site"] + (": " + row["reason"]
                                                        if row["reason"] else "")
            self.assertIn(line, log)
            if row["result"] != "posted":
                self.assertIn(row["site"], report)
        # The plain listings say the same.
        code, out, _ = self.cli("history", "--app", "My App")
        self.assertIn("completed: 2 posted, 2 failed, 0 skipped", out)
        code, out, _ = self.cli("history", "--run", str(run["id"]))
        self.assertIn("  Failing  New  failed: HTTP ", out)
        code, out, _ = self.cli("history", "--site", "Failing")
        self.assertRegex(out, r"My App  run %d  failed: HTTP " % run["id"])
        # A preview is kept too, as one.
        code, out, err = self.cli("submit", "--app", "My App", "--dry-run")
        self.assertIn("Preview: ", out, err)
        runs = self.history_json("--app", "My App")
        self.assertEqual([r["preview"] for r in runs], [True, False])

    def test_the_main_report_draws_this_run_and_the_last_ones(self):
        self.mixed_catalogue()
        reports = []
        for run in range(2):
            code, out, err = self.submit("--json", "-")
            reports.append(Path(json.loads(out)["report"]).read_bytes().decode("cp1252"))
        first, second = reports
        self.assertIn('aria-label="2 posted, 2 failed, 0 skipped"', first)
        # The first run has no earlier one to stand beside; the second has the first.
        self.assertNotIn(">now</text>", first)
        self.assertIn('aria-label="0 posted, 2 failed, 0 skipped"', second)
        self.assertEqual(second.count(">now</text>"), 1)
        self.assertEqual(second.count('text-anchor="middle"'), 2)
        # Drawn in the page: nothing to run or fetch, the page's policy as it was.
        for page in reports:
            self.assertNotIn("<script", page)
            self.assertNotIn("http://www.w3.org/2000/svg\" href", page)
            self.assertIn("Content-Security-Policy\" content=\"default-src 'none'", page)
        # A preview draws itself alone.
        code, out, err = self.cli("submit", "--app", "My App", "--dry-run", "--json", "-")
        preview = Path(json.loads(out)["report"]).read_bytes().decode("cp1252")
        self.assertIn("<svg", preview)
        self.assertNotIn(">now</text>", preview)

    def test_history_reads_a_home_without_runs_and_refuses_bad_words(self):
        self.assertEqual(self.cli("history"), (0, "No run recorded.\n", ""))
        self.assertEqual(self.history_json("--site", "Alpha"), [])
        code, _, err = self.cli("history", "--run", "12")
        self.assertEqual(code, 1)
        self.assertIn("no run 12", err)
        self.assertFalse((self.home / "history.sqlite").exists())
        for words in (["--run", "x"], ["--app", "A", "--site", "B"], ["extra"]):
            self.assertEqual(self.cli("history", *words)[0], 2, words)

    def test_a_kill_at_any_moment_leaves_the_history_whole_and_as_booked(self):
        slow = self.peer("http_recorder.py", "--delay", "0.02")
        count = 200
        self.catalogue([("Site%03d" % i, "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n"
                         % slow.url("/s"), "n=%d\r\n" % i) for i in range(count)])
        chance = random.Random(39)
        checked = 0
        for attempt in range(20):
            (self.home / "data" / "My App_SITES.dat").unlink(missing_ok=True)
            process = subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app",
                                        "My App", "--yes", "--jobs", "8"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(chance.uniform(0.05, 0.8))
            process.kill()
            process.wait()
            database = self.home / "history.sqlite"
            if not database.exists():
                continue  # killed before the run began
            db = sqlite3.connect(database)
            self.assertEqual(db.execute("PRAGMA integrity_check").fetchone()[0], "ok")
            last = db.execute("SELECT id, outcome FROM runs ORDER BY id DESC LIMIT 1").fetchone()
            db.close()
            if last is None:
                continue
            path = self.home / "data" / "My App_SITES.dat"
            booked = booked_sites(self.home) if path.exists() else []
            # The history holds exactly the bookings of the site list: a booking being written
            # when the run was killed is settled from the list itself.
            kept = self.history_json("--run", str(last[0]))
            self.assertEqual(sorted(r["site"] for r in kept["sites"] if r["booked"]), booked,
                             attempt)
            self.assertTrue(all(r["result"] == "posted" for r in kept["sites"] if r["booked"]))
            if last[1] == "running":
                self.assertEqual(kept["run"]["outcome"], "ended without finishing", attempt)
            checked += 1
        self.assertGreater(checked, 10)
        # The next run marks the killed ones as such.
        (self.home / "data" / "My App_SITES.dat").unlink(missing_ok=True)
        code, out, err = self.submit("--jobs", "8")
        self.assertEqual(code, 0, err)
        db = sqlite3.connect(self.home / "history.sqlite")
        outcomes = [o for (o,) in db.execute("SELECT outcome FROM runs ORDER BY id")]
        open_bookings = db.execute("SELECT count(*) FROM rows WHERE booked = 2").fetchone()[0]
        db.close()
        self.assertEqual(open_bookings, 0)
        self.assertEqual(outcomes[-1], "completed")
        self.assertNotIn("running", outcomes)
        self.assertEqual(self.history_json("--app", "My App")[0]["posted"], count)

    def test_retry_failed_posts_exactly_what_the_last_run_did_not(self):
        fast = self.peer("http_recorder.py")
        failing = self.peer("http_recorder.py", "--status", "500 Internal Server Error")
        slow = self.peer("http_recorder.py", "--delay", "2")
        http = "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n"
        self.catalogue([
            ("Alpha", http % fast.url("/alpha"), "site=alpha\r\n"),
            ("Failing", http % failing.url("/fail"), "site=failing\r\n"),
            ("Broken", http % fast.url("/broken"), "b=%NOPE%\r\n"),
            ("Slow", http % slow.url("/slow"), "site=slow\r\n"),
            ("Never", http % fast.url("/never"), "site=never\r\n"),
        ])
        # One site at a time, cancelled while Slow is in progress: Alpha posted, Failing and
        # Broken failed, Slow skipped, Never not reached.
        process = subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app", "My App",
                                    "--yes", "--jobs", "1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        time.sleep(1.0)
        process.send_signal(2)
        out, _ = process.communicate(timeout=60)
        self.assertIn("skipped  Slow: HTTP: the run was cancelled", out.decode())
        self.assertIn("posted  Alpha", out.decode())
        # The marks do not matter: Failing is marked not to post, Alpha (posted) to post.
        self.assertEqual(self.cli("mark", "--app", "My App", "Failing", "--no-post")[0], 0)
        self.assertEqual(self.cli("mark", "--app", "My App", "Alpha", "--post")[0], 0)
        # Broken was booked since the run (by another program of the home): not retried.
        rows = site_list(self.home).split("\r\n")
        rows = [SEP.join(["Broken", "Update", "N/A", "N/A", "1/1/26", "Y"])
                if row.startswith("Broken" + SEP) else row for row in rows]
        self.write("data/My App_SITES.dat", "\r\n".join(rows))
        before = (len(recordings(fast.port)), len(recordings(failing.port)),
                  len(recordings(slow.port)))
        code, out, err = self.submit("--retry-failed")
        self.assertIn("Retrying the 2 sites that failed or were skipped in the last run", err)
        self.assertIn("whatever their marks; 1 booked since are left out", err)
        self.assertIn("2 sites", err)
        # At the peers: Failing and Slow again, nothing else.
        self.assertEqual(len(recordings(fast.port)), before[0])
        self.assertEqual(len([r for r in recordings(failing.port)[before[1]:]
                          if b"site=failing" in r]), 1)
        self.assertEqual(len([r for r in recordings(slow.port)[before[2]:]
                              if b"site=slow" in r]), 1)
        self.assertIn("posted  Slow", out)
        self.assertIn("failed  Failing", out)
        self.assertNotIn("Alpha", out)
        # The marks are as the user left them; Slow, posted, is booked.
        lines = {row.split(SEP)[0]: row.split(SEP) for row in site_list(self.home).split("\r\n")
                 if row}
        self.assertEqual(lines["Failing"][5], "N")
        self.assertEqual(lines["Alpha"][5], "Y")
        self.assertEqual(lines["Slow"][1], "Update")
        # Now only Failing is left to retry; a home without a run of the application has none.
        code, out, err = self.submit("--retry-failed", "--dry-run")
        self.assertIn("Retrying the 1 site that failed", err)
        (self.home / "history.sqlite").unlink()
        code, out, err = self.submit("--retry-failed")
        self.assertEqual(code, 1)
        self.assertIn("There is no run of My App in the run history", out + err)

    def test_a_site_whose_last_three_runs_failed_is_failing(self):
        fast = self.peer("http_recorder.py")
        failing = self.peer("http_recorder.py", "--status", "500 Internal Server Error")
        http = "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n"
        sites = [("Alpha", http % fast.url("/a"), "a=1\r\n"),
                 ("Dead", http % failing.url("/d"), "d=1\r\n"),
                 ("Flaky", http % failing.url("/f"), "f=1\r\n")]
        self.catalogue(sites)
        for run in range(3):
            if run == 2:
                # Flaky's third run goes through; a preview between runs is not counted.
                self.assertIn("Preview: ", self.cli("submit", "--app", "My App", "--dry-run")[1])
                self.write("sites/Flaky.ini", "[SETTINGS]\r\n" + http % fast.url("/f"))
            self.submit()
        code, out, err = self.cli("sites", "--failing")
        self.assertEqual(code, 0, err)
        self.assertRegex(out, r"^Dead: failed: HTTP 127\.0\.0\.1:\d+: The site answered HTTP 500 "
                              r"Internal Server Error \(\d{4}-\d\d-\d\d\)\n$")
        listed = json.loads(self.cli("sites", "--failing", "--json")[1])
        self.assertEqual([s["site"] for s in listed], ["Dead"])
        self.assertIn("HTTP 500", listed[0]["reason"])
        # The plain list is as it was.
        self.assertEqual(self.cli("sites")[1], "Alpha\nDead\nFlaky\n")

    def test_check_listings_tells_listed_not_listed_and_unreachable(self):
        listed = self.peer("http_recorder.py", "--body", "<html><p>Tools: <b>MY</b>\n app 1.0</p>")
        unlisted = self.peer("http_recorder.py", "--body", "<html>No match for my-app</html>")
        missing = self.peer("http_recorder.py", "--status", "404 Not Found")
        silent = self.peer("http_recorder.py", "--reply", "silent")
        page = "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=http://x.test/\r\nLISTING_URL=%s\r\n"
        self.catalogue([
            ("Listed", page % listed.url("/search?q=%APPNAME%"), "a=1\r\n"),
            ("Unlisted", page % unlisted.url("/s"), "a=1\r\n"),
            ("Missing", page % missing.url("/s"), "a=1\r\n"),
            ("Silent", page % silent.url("/s"), "a=1\r\n"),
            ("Own Text", page % unlisted.url("/s") + "LISTING_TEXT=no match\r\n", "a=1\r\n"),
            ("No Page", "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=http://x.test/\r\n", "a=1\r\n"),
            ("Not Marked", page % listed.url("/s"), "a=1\r\n"),
        ])
        self.write("data/My App_SITES.dat", SEP.join(["Not Marked", "New", "N/A", "N/A",
                                                      "Unknown", "N"]) + "\r\n")
        # In the site list's order.
        expected = [("Listed", "listed"), ("Missing", "not listed"), ("Own Text", "listed"),
                    ("Silent", "unreachable"), ("Unlisted", "not listed")]
        for jobs in ("1", "8"):
            code, out, err = self.cli("check-listings", "--app", "My App", "--jobs", jobs,
                                      "--json")
            self.assertEqual(code, 0, err)
            checks = json.loads(out)
            self.assertEqual([(c["site"], c["state"]) for c in checks], expected, jobs)
            self.assertEqual(checks[1]["detail"], "HTTP 404 Not Found")
            self.assertEqual(checks[0]["url"], listed.url("/search?q=My App"))
            self.assertIn("Operation timed out", checks[3]["detail"])
            self.assertIn("No Page: not checked, the site engine has no LISTING_URL", err)
            self.assertNotIn("Not Marked", out + err)
        # Kept in the history: a check per site and run of the command.
        db = sqlite3.connect(self.home / "history.sqlite")
        kept = db.execute("SELECT site, state FROM listings ORDER BY id").fetchall()
        db.close()
        self.assertEqual(kept, expected * 2)

    def test_a_history_that_cannot_be_written_never_stops_the_run(self):
        fast = self.peer("http_recorder.py")
        self.catalogue([("Alpha", "USE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=%s\r\n"
                         % fast.url("/a"), "a=1\r\n")])
        (self.home / "history.sqlite").write_bytes(b"this is no database, " * 100)
        code, out, err = self.submit()
        self.assertEqual(code, 0, out + err)
        self.assertIn("posted  Alpha", out)
        said = [line for line in out.splitlines() if "not kept in the run history" in line]
        self.assertEqual(len(said), 1, out)
        self.assertEqual(booked_sites(self.home), ["Alpha"])
        code, _, err = self.cli("history")
        self.assertEqual(code, 1)
        self.assertIn("history.sqlite", err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
