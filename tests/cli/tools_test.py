"""tavrisk-cli check-engines and reports: the engine checker and the report folders."""

import os
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CLI = sys.argv[1]


class ToolsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        for folder in ("sites", "cat", "data", "reports"):
            (self.home / folder).mkdir(parents=True)
        self.env = dict(os.environ, XDG_CONFIG_HOME=str(Path(self.tmp.name) / "config"))

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, relative, text):
        (self.home / relative).write_bytes(text.encode("cp1252"))

    def run_cli(self, *args):
        done = subprocess.run([CLI, "--home", str(self.home), *args],
                              capture_output=True, timeout=60, env=self.env)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def catalogue(self):
        self.write("sites/Sites.dat", "Beta\r\nAlpha\r\nCats\r\n")
        self.write("sites/Alpha HTTP_NEW.scp", "a=%APPNAME%&b=%NAME%\r\n")
        self.write("sites/Alpha EMAIL_NEW.scp", "Hello %APPNAME\r\n")
        self.write("sites/Beta FTP_NEW.scp", "cat=%SITECAT1%\r\n")
        self.write("sites/Cats.ini", "[SITE]\r\nUSE_CAT1=1\r\n")
        self.write("cat/Cats Cat1.cat", '12">Utilities\r\n')

    def test_check_engines_lists_each_error_with_tab_separated_columns(self):
        self.catalogue()
        code, out, err = self.run_cli("check-engines")
        sites = self.home / "sites"
        # No site shown in the Site Builder: the category has no list to stand in.
        self.assertEqual((code, err), (1, ""))
        self.assertEqual(out, "".join(line + "\n" for line in [
            f"Alpha\tError! -> [NAME]\t{sites / 'Alpha HTTP_NEW.scp'}",
            f"Alpha\tError! -> []\t{sites / 'Alpha EMAIL_NEW.scp'}",
            f"Beta\tError! -> [%UNKNOWN%]\t{sites / 'Beta FTP_NEW.scp'}",
        ]))

    def test_check_engines_with_a_site_of_categories(self):
        self.catalogue()
        self.write("sites/Alpha HTTP_NEW.scp", "a=%APPNAME%\r\n")
        self.write("sites/Alpha EMAIL_NEW.scp", "Hello %APPNAME%\r\n")
        self.assertEqual(self.run_cli("check-engines", "--site", "cats"),
                         (0, "No Errors found! :)\n", ""))
        code, _, err = self.run_cli("check-engines", "--site", "Nowhere")
        self.assertEqual(code, 2)
        self.assertIn("Nowhere", err)

    def test_reports_lists_applications_then_runs(self):
        self.assertEqual(self.run_cli("reports"), (0, "No Reports Found\n", ""))
        for run in ("Tool/1999-03-07 10.00.00", "Tool/1999-03-08 11.00.00", "Other"):
            (self.home / "reports" / run).mkdir(parents=True)
        (self.home / "reports" / "notes.txt").write_text("x")
        code, out, err = self.run_cli("reports")
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(sorted(out.splitlines()), ["Other", "Tool"])
        code, out, err = self.run_cli("reports", "--app", "Tool")
        self.assertEqual(sorted(out.splitlines()),
                         ["1999-03-07 10.00.00", "1999-03-08 11.00.00"])
        self.assertEqual(self.run_cli("reports", "--app", "Other"),
                         (0, "No Reports Found\n", ""))
        code, _, err = self.run_cli("reports", "--app", "../reports")
        self.assertEqual(code, 2)
        # For scripts: the same folders as JSON; a run with its main report names it.
        (self.home / "reports" / "Tool/1999-03-08 11.00.00" / "MainReport.htm").write_text("x")
        code, out, err = self.run_cli("reports", "--json")
        self.assertEqual(sorted(json.loads(out)), ["Other", "Tool"])
        code, out, err = self.run_cli("reports", "--app", "Tool", "--json")
        runs = sorted(json.loads(out), key=lambda r: r["run"])
        self.assertEqual([(r["run"], r["preview"]) for r in runs],
                         [("1999-03-07 10.00.00", False), ("1999-03-08 11.00.00", False)])
        self.assertEqual(runs[0]["report"], "")
        self.assertTrue(runs[1]["report"].endswith("/Tool/1999-03-08 11.00.00/MainReport.htm"))

    def test_reports_finds_the_application_as_the_other_commands_do(self):
        # The exact name, else the only folder equal ignoring case; two such folders name
        # none of them.
        for run in ("Tool/1999-03-07 10.00.00", "Café/2001-01-01 09.00.00",
                    "Twin/2002-02-02 08.00.00", "TWIN/2003-03-03 07.00.00"):
            (self.home / "reports" / run).mkdir(parents=True)
        cases = [("tool", "1999-03-07 10.00.00\n"), ("CAFÉ", "2001-01-01 09.00.00\n"),
                 ("Twin", "2002-02-02 08.00.00\n"), ("twin", "No Reports Found\n")]
        for name, listed in cases:
            with self.subTest(name=name):
                self.assertEqual(self.run_cli("reports", "--app", name), (0, listed, ""))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
