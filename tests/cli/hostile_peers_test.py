"""tavrisk-cli submit against peers that send markup: the report pages show what they sent as
text, and nothing on a page fetches from the network or moves the page elsewhere."""

import os
import re
import resource
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from peers import Peer
from submit_home import write_file, write_submit_home

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])
REFRESH = '<meta http-equiv="refresh" content="0;url=http://127.0.0.1:9/away">'
IMAGE = '<img src="http://127.0.0.1:9/track.png">'


class HostilePeersTest(unittest.TestCase):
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

    def write(self, name, text):
        write_file(self.home, name, text)

    def test_markup_from_peers_is_shown_as_text(self):
        http = self.peer("http_recorder.py", "--body", REFRESH + IMAGE + "<p>Thanks</p>")
        ftp_root = self.root / "ftp"
        (ftp_root / "incoming").mkdir(parents=True)
        ftp = self.peer("ftp_server.py", str(ftp_root), "maker", "s3cret",
                        str(self.root / "ftp.log"), "--banner", REFRESH + IMAGE)
        self.write("sites/Web.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n"
                   "HTTP_NEW_SCRIPT_URL=http://127.0.0.1:%d/add\r\n" % http.port)
        self.write("sites/Web HTTP_NEW.scp", "a=%APPNAME%\r\n")
        self.write("sites/Files.ini", "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\n"
                   "FTP_SERVER=127.0.0.1:%d\r\nLOGIN_NAME=maker\r\nLOGIN_PASSWORD=s3cret\r\n"
                   "REMOTE_PATH=/incoming/\r\n" % ftp.port)
        mails = self.root / "mails"
        mails.mkdir()
        sink = self.peer("smtp_sink.py", str(mails), "--data-reply", "554 " + REFRESH + IMAGE)
        self.write("sites/Mailer.ini", "[SETTINGS]\r\nUSE_EMAIL=1\r\n"
                   "EMAIL_TONAME=site@mailer.test\r\n")
        self.write("sites/Mailer EMAIL_NEW.scp", "Hello from %APPNAME%\r\n")
        # A reply of 4 MiB of line breaks, and one without end.
        breaks = self.root / "breaks.txt"
        breaks.write_bytes(b"\n" * (4 * 1024 * 1024))
        newlines = self.peer("http_recorder.py", "--body-file", str(breaks))
        endless = self.peer("http_recorder.py", "--reply", "endless")
        for name, peer in (("Breaks", newlines), ("Endless", endless)):
            self.write("sites/%s.ini" % name, "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n"
                       "HTTP_NEW_SCRIPT_URL=http://127.0.0.1:%d/add\r\n" % peer.port)
            self.write("sites/%s HTTP_NEW.scp" % name, "a=%APPNAME%\r\n")
        self.write("sites/Sites.dat", "Breaks\r\nEndless\r\nFiles\r\nMailer\r\nWeb\r\n")
        self.write("settings.dat", "[SETTINGS]\r\nSMTP=127.0.0.1:%d\r\nEMAIL=me@test\r\n"
                   "NAME=Me\r\nHTTPTimeOut=10\r\nFTPRetries=0\r\n" % sink.port)
        process = subprocess.Popen([CLI, "--home", str(self.home), "submit", "--app", "My App",
                                    "--yes"], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        out, err = process.communicate(timeout=60)
        # The run is the one child waited for so far: its peak memory, however much the peers
        # sent, in KiB.
        peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        if not os.environ.get("TAVRISK_TEST_SANITIZED"):
            self.assertLess(peak, 100 * 1024)
        out = out.decode("utf-8")
        self.assertEqual(process.returncode, 1, out + err.decode())  # the mail is refused
        self.assertIn("4 posted, 1 failed, 0 skipped", out)
        self.assertIn("failed  Mailer: EMAIL 127.0.0.1:%d: 554 " % sink.port + REFRESH + IMAGE,
                      out)
        report = Path(out.splitlines()[-1][len("Report: "):])
        pages = {page.name: page.read_text(encoding="cp1252")
                 for page in report.parent.glob("*.htm")}
        self.assertIn("Web _HTTP.htm", pages)
        self.assertIn("Files _FTP.htm", pages)
        shown = '&lt;meta http-equiv=&quot;refresh&quot;'
        self.assertIn(shown, pages["Web _HTTP.htm"])
        self.assertIn(shown, pages["Files _FTP.htm"])
        self.assertIn(shown, pages["Mailer _EMAIL.htm"])
        self.assertIn(shown, pages["MainReport.htm"])  # the failed site's reason
        for name, page in pages.items():
            with self.subTest(page=name):
                # Our own policy is the one meta element; no element names the network.
                self.assertEqual(re.findall(r"<meta http-equiv=\"([^\"]+)\"", page),
                                 ["Content-Security-Policy"])
                self.assertNotRegex(page, r"<[^>]+(src|href|background)=\"https?:")
                policy = re.search(r'content="([^"]+)"', page).group(1)
                self.assertNotIn("http:", policy)
                self.assertNotIn("https:", policy)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
