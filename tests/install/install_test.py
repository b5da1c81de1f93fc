"""cmake --install and the Debian package: the programs, the shipped data, the desktop entry;
an installed program keeps its data home per user."""

import os
import stat
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv[1])
WITH_GUI = sys.argv[2] == "ON"

EXPECTED = ["bin/tavrisk-cli", "share/tavrisk/help/index.html",
            "share/tavrisk/scripts/FTP_DEF_SCRIPT.SCP", "share/tavrisk/catalogue/sites/Sites.dat",
            "share/applications/tavrisk.desktop", "share/icons/hicolor/scalable/apps/tavrisk.svg",
            "share/man/man1/tavrisk.1.gz", "share/man/man1/tavrisk-cli.1.gz",
            "share/doc/tavrisk/copyright", "share/doc/tavrisk/changelog.gz",
            "share/bash-completion/completions/tavrisk-cli",
            "share/zsh/vendor-completions/_tavrisk-cli",
            "share/fish/vendor_completions.d/tavrisk-cli.fish",
            "share/metainfo/com.halvenor.tavrisk.metainfo.xml"]
if WITH_GUI:
    EXPECTED.append("bin/tavrisk")


class InstallTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.prefix = self.root / "prefix"
        subprocess.run(["cmake", "--install", str(BUILD), "--prefix", str(self.prefix)],
                       check=True, capture_output=True, timeout=60)

    def tearDown(self):
        # The read-only program folder must be writable again to be removed.
        (self.prefix / "bin").chmod(0o755)
        self.tmp.cleanup()

    def test_the_prefix_holds_the_programs_the_data_and_the_desktop_entry(self):
        for name in EXPECTED:
            self.assertTrue((self.prefix / name).is_file(), name)
        self.assertTrue(os.access(self.prefix / "bin" / "tavrisk-cli", os.X_OK))
        entry = (self.prefix / "share/applications/tavrisk.desktop").read_text()
        self.assertIn("\nExec=tavrisk\n", entry)
        self.assertIn("\nIcon=tavrisk\n", entry)

    def test_an_installed_program_makes_and_uses_the_per_user_data_home(self):
        program_folder = self.prefix / "bin"
        program_folder.chmod(stat.S_IRUSR | stat.S_IXUSR | stat.S_IRGRP | stat.S_IXGRP)
        xdg = self.root / "xdg data"
        env = {k: v for k, v in os.environ.items() if k != "TAVRISK_HOME"}
        env.update(HOME=str(self.root / "user"), XDG_DATA_HOME=str(xdg),
                   XDG_CONFIG_HOME=str(self.root / "config"))
        home = xdg / "tavrisk"
        first = subprocess.run([str(program_folder / "tavrisk-cli"), "sitelist", "--app", "X"],
                               capture_output=True, text=True, env=env, timeout=60)
        self.assertIn("tavrisk-cli: Data home: %s (per user:" % home, first.stderr)
        self.assertTrue((home / "sites" / "Sites.dat").is_file())
        self.assertTrue((home / "help" / "index.html").is_file())
        self.assertTrue((home / "data").is_dir())
        self.assertEqual(sorted(p.name for p in program_folder.iterdir()),
                         sorted(Path(name).name for name in EXPECTED if name.startswith("bin/")))
        # The second start uses the same home and says nothing about it.
        again = subprocess.run([str(program_folder / "tavrisk-cli"), "sitelist", "--app", "X"],
                               capture_output=True, text=True, env=env, timeout=60)
        self.assertNotIn("Data home", again.stderr)
        self.assertIn("no application named X", again.stderr)
        # TAVRISK_HOME still wins.
        other = self.root / "other"
        subprocess.run([str(program_folder / "tavrisk-cli"), "mark", "--app", "X", "--all"],
                       capture_output=True, env=dict(env, TAVRISK_HOME=str(other)), timeout=60)
        self.assertTrue((other / "sites" / "Sites.dat").is_file())

    def test_the_debian_package_holds_the_programs_the_data_and_the_desktop_entry(self):
        out = self.root / "package"
        subprocess.run(["cpack", "-G", "DEB", "--config", str(BUILD / "CPackConfig.cmake"),
                        "-B", str(out)], check=True, capture_output=True, timeout=300)
        packages = list(out.glob("*.deb"))
        self.assertEqual(len(packages), 1, packages)
        listing = subprocess.run(["dpkg-deb", "-c", str(packages[0])], check=True,
                                 capture_output=True, text=True).stdout
        names = {line.split()[-1] for line in listing.splitlines()}
        for name in EXPECTED:
            self.assertIn("./usr/" + name, names)
        fields = subprocess.run(["dpkg-deb", "-f", str(packages[0]), "Package", "Version",
                                 "Section"], check=True, capture_output=True, text=True).stdout
        self.assertEqual(fields.splitlines(),
                         ["Package: tavrisk", "Version: 2.26", "Section: net"])
        # Debian's own checks find no error in the package, nor any in the desktop entry.
        checked = subprocess.run(["lintian", "--tag-display-limit", "0", str(packages[0])],
                                 capture_output=True, text=True, timeout=240)
        complaints = [line for line in checked.stdout.splitlines()
                      if line.startswith("E:")]
        self.assertEqual(complaints, [])
        entry = subprocess.run(["desktop-file-validate",
                                str(self.prefix / "share/applications/tavrisk.desktop")],
                               capture_output=True, text=True)
        self.assertEqual((entry.returncode, entry.stdout), (0, ""))
        # What software centres read of it is valid AppStream.
        metainfo = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic",
                                   str(self.prefix / "share/metainfo/com.halvenor.tavrisk.metainfo.xml")],
                                  capture_output=True, text=True)
        self.assertEqual(metainfo.returncode, 0, metainfo.stdout + metainfo.stderr)
        # Built as Debian builds its packages: relocations bound at start, read-only.
        for program in ["tavrisk-cli"] + (["tavrisk"] if WITH_GUI else []):
            dynamic = subprocess.run(["readelf", "-d", str(self.prefix / "bin" / program)],
                                     capture_output=True, text=True, check=True).stdout
            self.assertRegex(dynamic, r"FLAGS.*\bNOW\b|BIND_NOW", program)
            headers = subprocess.run(["readelf", "-l", str(self.prefix / "bin" / program)],
                                     capture_output=True, text=True, check=True).stdout
            self.assertIn("GNU_RELRO", headers, program)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
