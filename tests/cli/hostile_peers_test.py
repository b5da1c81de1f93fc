"""tavrisk-cli submit against peers that send markup: the report pages show what they sent as
text, and nothing on a page fetches from the network or moves the page elsewhere."""

import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from submit_home import write_file, write_submit_home

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])
SUPPORT = FIXTURES.parent / "support"
REFRESH = '<meta http-equiv="refresh" content="0;url=http://127.0.0.1:9/away">'
IMAGE = '<img src="http://127.0.0.1:9/track.png">'


class Peer:
    def __init__(self, script, *args):
        self.process = subprocess.Popen(["/usr/bin/python3", str(SUPPORT / script), *args],
                                        stdout=subprocess.PIPE)
        self.port = int(self.process.stdout.readline())

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()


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
        self.write("sites/Sites.dat", "Files\r\nWeb\r\n")
        self.write("settings.dat", "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n"
                   "HTTPTimeOut=10\r\nFTPRetries=0\r\n")
        done = subprocess.run([CLI, "--home", str(self.home), "submit", "--app", "My App",
                               "--yes"], capture_output=True, timeout=60)
        out = done.stdout.decode("utf-8")
        self.assertEqual(done.returncode, 0, out + done.stderr.decode())
        self.assertIn("2 posted, 0 failed, 0 skipped", out)
        report = Path(out.splitlines()[-1][len("Report: "):])
        pages = {page.name: page.read_text(encoding="cp1252")
                 for page in report.parent.glob("*.htm")}
        self.assertIn("Web _HTTP.htm", pages)
        self.assertIn("Files _FTP.htm", pages)
        shown = '&lt;meta http-equiv=&quot;refresh&quot;'
        self.assertIn(shown, pages["Web _HTTP.htm"])
        self.assertIn(shown, pages["Files _FTP.htm"])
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
