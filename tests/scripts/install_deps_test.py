"""Once every package is installed, scripts/install-deps finds them all and calls no package tool.

Runs after the set-up succeeded (scripts/test installs first), so a name in the list that dpkg
never reports as installed, such as a virtual package, shows here as a call to a package tool.
"""

import os
import pathlib
import shutil
import stat
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
PACKAGE_TOOLS = ("sudo", "apt-get", "apt", "aptitude", "dpkg")


@unittest.skipUnless(shutil.which("dpkg-query"), "not a Debian system")
class InstallDepsTest(unittest.TestCase):
    def test_second_run_calls_no_package_tool(self):
        with tempfile.TemporaryDirectory() as tmp:
            fakes = pathlib.Path(tmp) / "bin"
            fakes.mkdir()
            calls = pathlib.Path(tmp) / "calls"
            for tool in PACKAGE_TOOLS:
                fake = fakes / tool
                fake.write_text(f'#!/bin/sh\necho "{tool} $*" >> "{calls}"\nexit 1\n')
                fake.chmod(fake.stat().st_mode | stat.S_IXUSR)
            env = dict(os.environ, PATH=f"{fakes}{os.pathsep}{os.environ.get('PATH', '')}")
            run = subprocess.run([str(ROOT / "scripts" / "install-deps")], env=env,
                                 capture_output=True, text=True)
            called = calls.read_text() if calls.exists() else ""
            self.assertEqual(called, "", run.stdout + run.stderr)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()
