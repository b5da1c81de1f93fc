"""tavrisk-cli completion: the scripts complete commands, options, and the application and site
names of the data home named on the line, as bash runs them."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CLI = sys.argv[1]
FIXTURES = Path(sys.argv[2])


class CompletionTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = Path(self.tmp.name) / "home"
        shutil.copytree(FIXTURES / "cli_home", self.home)

    def tearDown(self):
        self.tmp.cleanup()

    def complete(self, *words):
        """What bash offers for the last word of the line."""
        script = subprocess.run([CLI, "completion", "bash"], capture_output=True, check=True,
                                timeout=30).stdout.decode()
        words_text = " ".join("'%s'" % w for w in ("tavrisk-cli",) + words)
        program = (script + "\ntavrisk-cli() { '%s' \"$@\"; }\n" % CLI +
                   "complete -p tavrisk-cli >/dev/null || exit 3\n"
                   "COMP_WORDS=(%s); COMP_CWORD=%d; _tavrisk_cli\n"
                   "printf '%%s\\n' \"${COMPREPLY[@]}\"\n" % (words_text, len(words)))
        done = subprocess.run(["bash", "-c", program], capture_output=True, timeout=30)
        self.assertEqual(done.returncode, 0, done.stderr)
        return [line for line in done.stdout.decode().splitlines() if line]

    def test_commands_options_and_names(self):
        home = ("--home", str(self.home))
        self.assertEqual(self.complete(*home, "sub"), ["submit"])
        self.assertEqual(sorted(self.complete(*home, "submit", "--j")), ["--jobs", "--json"])
        self.assertEqual(self.complete(*home, "expand", "--app", ""), ["Tool"])
        self.assertIn("Example", self.complete(*home, "mark", "--app", "Tool", ""))
        self.assertEqual(self.complete("completion", "f"), ["fish"])
        # The profile commands: their actions, the keys of set, the names after --app.
        self.assertEqual(self.complete(*home, "app", "s"), ["show", "set"])
        self.assertEqual(self.complete(*home, "app", "set", "--app", "Tool", "VER"),
                         ["VERSION="])
        self.assertEqual(self.complete(*home, "company", "set", "CU"), ["CURL="])
        self.assertEqual(self.complete(*home, "app", "show", "--app", ""), ["Tool"])
        self.assertEqual(self.complete(*home, "pad-import", "x.xml", "--up"), ["--update"])
        self.assertEqual(self.complete(*home, "submit", "--p"), ["--pad"])
        # account: its actions, the site names after them, its options.
        self.assertEqual(self.complete(*home, "account", "re"), ["remove"])
        self.assertIn("Example", self.complete(*home, "account", "set", ""))
        self.assertEqual(self.complete(*home, "account", "set", "Example", "me", "--pa"),
                         ["--password-stdin"])

    def test_every_shell_has_its_script(self):
        for shell, first in (("bash", "# bash"), ("zsh", "#compdef tavrisk-cli"),
                             ("fish", "# fish")):
            with self.subTest(shell=shell):
                done = subprocess.run([CLI, "completion", shell], capture_output=True,
                                      timeout=30)
                self.assertEqual(done.returncode, 0)
                self.assertTrue(done.stdout.decode().startswith(first))
        self.assertEqual(subprocess.run([CLI, "completion"], capture_output=True,
                                        timeout=30).returncode, 2)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
