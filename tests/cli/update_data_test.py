"""tavrisk-cli update-data: the data file update from a loopback server without the dialog."""

import io
import socket
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])
SUPPORT = FIXTURES.parent / "support"


class UpdateDataTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.home = self.root / "home"
        self.servers = []

    def tearDown(self):
        for server in self.servers:
            server.terminate()
            server.wait()
            server.stdout.close()
        self.tmp.cleanup()

    def serve(self, *args):
        server = subprocess.Popen(["/usr/bin/python3", str(SUPPORT / "http_recorder.py"), *args],
                                  stdout=subprocess.PIPE)
        self.servers.append(server)
        return "http://127.0.0.1:%d/tvsites.zip" % int(server.stdout.readline())

    def cli(self, *args):
        done = subprocess.run([CLI, "--home", str(self.home), *args], capture_output=True,
                              timeout=60)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def test_the_archive_is_installed(self):
        archive = io.BytesIO()
        with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as zip_file:
            zip_file.writestr("Sites.dat", "Fresh\r\n")
            zip_file.writestr("engines/Fresh.ini", "[SETTINGS]\r\nUSE_HTTP_POST=1\r\n")
            zip_file.writestr("Fresh Cat1.cat", '1">Tools\r\n')
        body = self.root / "tvsites.zip"
        body.write_bytes(archive.getvalue())
        url = self.serve("--body-file", str(body))
        code, out, err = self.cli("update-data", "--url", url)
        self.assertEqual((code, out), (0, "Data File Update Complete\n"), err)
        self.assertNotIn("Complete", err)  # said once, as the command's result
        self.assertEqual((self.home / "sites" / "Sites.dat").read_bytes(), b"Fresh\r\n")
        self.assertTrue((self.home / "sites" / "Fresh.ini").is_file())
        self.assertEqual((self.home / "cat" / "Fresh Cat1.cat").read_bytes(), b'1">Tools\r\n')
        self.assertEqual(self.cli("sites")[1], "Fresh\n")

    def test_a_server_without_the_archive_changes_nothing(self):
        url = self.serve("--status", "404 Not Found", "--body", "gone")
        self.home.mkdir()
        self.cli("sites")  # the data home as it starts
        before = (self.home / "sites" / "Sites.dat").read_bytes()
        code, out, err = self.cli("update-data", "--url", url)
        self.assertEqual((code, out), (1, ""))
        self.assertIn("Error: The server answered 404 for %s; nothing was changed." % url, err)
        self.assertEqual((self.home / "sites" / "Sites.dat").read_bytes(), before)

    def test_a_server_that_cannot_be_reached_is_named(self):
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        url = "http://127.0.0.1:%d/tvsites.zip" % listener.getsockname()[1]
        listener.close()  # nothing listens there now
        code, out, err = self.cli("update-data", "--url", url)
        self.assertEqual((code, out), (1, ""))
        self.assertIn("Error: Could not reach %s: " % url, err)

    def test_a_proxy_refusing_its_credentials_is_named(self):
        proxy = self.serve("--status", "407 Proxy Authentication Required")
        port = int(proxy.split(":")[2].split("/")[0])
        self.home.mkdir()
        self.cli("sites")
        (self.home / "settings.dat").write_bytes(
            b"[SETTINGS]\r\nPROXY=127.0.0.1\r\nPORT=%d\r\nPROXYUSERNAME=me\r\n" % port)
        code, out, err = self.cli("update-data", "--url", "http://maker.example/tvsites.zip")
        self.assertEqual((code, out), (1, ""))
        self.assertIn("Error: Proxy authentication failed: the proxy 127.0.0.1:%d answered 407 "
                      "(check the proxy user name and password in Settings); nothing was "
                      "changed." % port, err)

    def test_usage_errors_create_nothing(self):
        self.assertEqual(self.cli("update-data", "extra")[0], 2)
        self.assertEqual(self.cli("update-data", "--url")[0], 2)
        self.assertFalse(self.home.exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
