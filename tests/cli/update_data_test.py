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
        self.assertEqual((code, out), (0, "Data File Update Complete: 1 site, 1 new\n"), err)
        self.assertNotIn("Complete", err)  # said once, as the command's result
        self.assertEqual((self.home / "sites" / "Sites.dat").read_bytes(), b"Fresh\r\n")
        self.assertTrue((self.home / "sites" / "Fresh.ini").is_file())
        self.assertEqual((self.home / "cat" / "Fresh Cat1.cat").read_bytes(), b'1">Tools\r\n')
        self.assertEqual(self.cli("sites")[1], "Fresh\n")

    def archive(self, members):
        archive = io.BytesIO()
        with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as zip_file:
            for name, data in members.items():
                zip_file.writestr(name, data)
        body = self.root / "tvsites.zip"
        body.write_bytes(archive.getvalue())
        return self.serve("--body-file", str(body))

    def test_the_simtel_upload_password_survives_the_update(self):
        self.home.mkdir()
        self.cli("sites")
        sites = self.home / "sites"
        (sites / "simtel.ini").write_bytes(b"[SETTINGS]\r\nLOGIN_PASSWORD=s3cret\r\n")
        url = self.archive({"Sites.dat": "Simtel\r\n",
                            "Simtel.ini": "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\n",
                            "Simtel 16bit.ini": "[SETTINGS]\r\nUSE_FTP_UPLOAD=1\r\n"})
        code, out, err = self.cli("update-data", "--url", url)
        self.assertEqual((code, out), (0, "Data File Update Complete: 1 site, 1 new\n"), err)
        for name in ("simtel.ini", "Simtel 16bit.ini"):
            self.assertIn(b"USE_FTP_UPLOAD=1\r\n", (sites / name).read_bytes(), name)
            self.assertIn(b"LOGIN_PASSWORD=s3cret\r\n", (sites / name).read_bytes(), name)
        self.assertNotIn("s3cret", out + err)

    def test_a_file_that_cannot_be_installed_leaves_every_file_as_it_was(self):
        self.home.mkdir()
        self.sites_before = self.cli("sites")[1]
        (self.home / "sites" / "Fresh.ini").mkdir()
        url = self.archive({"Sites.dat": "Fresh\r\n",
                            "Fresh.ini": "[SETTINGS]\r\n",
                            "Fresh Cat1.cat": '1">Tools\r\n'})
        code, out, err = self.cli("update-data", "--url", url)
        self.assertEqual((code, out), (1, ""), err)
        self.assertIn("Is a directory", err)
        self.assertIn("Error: Data File Update Incomplete: 1 file of the update could not be "
                      "installed, so none was; the data files are as they were.", err)
        self.assertNotIn("Complete", err)
        # All or nothing: the files that could have been installed were not.
        self.assertFalse((self.home / "cat" / "Fresh Cat1.cat").exists())
        self.assertEqual(self.cli("sites")[1], self.sites_before)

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
