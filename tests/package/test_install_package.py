"""The package on this machine: apt installs it, `corvuline` from PATH shows the main window with
the cover on an X server and ends with exit code 0 on a close request, and purging the package
leaves none of its files behind.

It changes the system, so it runs only as root (it is skipped otherwise), never while another
copy of it runs (a lock file), and never over a corvuline that was installed before it started
(skipped then, as purging would take that one away).
"""

import fcntl
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from bounded_process import BoundedProcess
from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import COVER_BANNERS_AND_LABEL, DIAGRAM_AREA, MAIN_WINDOW, MAIN_WINDOW_NAME
from package_facts import INSTALLED_FILES, package_path, run

SKIPPED = 77  # CTest's SKIP_RETURN_CODE for this test
LOCK_FILE = Path(tempfile.gettempdir()) / "corvuline-package-install-test.lock"
LOCK_WAIT_SECONDS = 900
APT_LOCK_WAIT_SECONDS = 600
APP_LIFETIME_SECONDS = 120
# Packages whose file triggers refresh the menu and the icon cache when ours comes or goes.
TRIGGERING_PACKAGES = ("desktop-file-utils", "hicolor-icon-theme")


def is_installed(package):
    done = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package], capture_output=True,
                          text=True)
    return done.returncode == 0 and done.stdout.endswith(" installed")


def apt_get(*arguments):
    environment = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    return run("apt-get", "-y", "--no-install-recommends",
               f"-oDPkg::Lock::Timeout={APT_LOCK_WAIT_SECONDS}", *arguments, env=environment)


def package_paths():
    """Every path the package holds, directories included, as absolute paths."""
    members = [line.split(maxsplit=5)[5]
               for line in run("dpkg-deb", "--contents", package_path()).splitlines()]
    return [Path("/" + member.removeprefix("./").rstrip("/")) for member in members
            if member != "./"]


class InstalledPackageTest(CorvulineTestCase):
    def test_installs_runs_from_path_and_purges_cleanly(self):
        paths = package_paths()
        new_paths = [path for path in paths if not path.exists()]
        self.addCleanup(self.purge_if_installed)

        output = apt_get("install", str(package_path()))
        self.assertTrue(is_installed("corvuline"), output)
        self.assert_triggers_ran(output)
        owned = run("dpkg-query", "-L", "corvuline").split()
        self.assertEqual(sorted(path for path in owned if not Path(path).is_dir()),
                         [f"/usr/{path}" for path in INSTALLED_FILES])

        self.assertEqual(shutil.which("corvuline"), "/usr/bin/corvuline")
        self.run_from_path_and_close()

        output = apt_get("purge", "corvuline")
        self.assertFalse(is_installed("corvuline"), output)
        self.assertEqual([str(path) for path in new_paths if path.exists()], [])

    def run_from_path_and_close(self):
        environment = self.screen.environment()
        environment.pop("WAYLAND_DISPLAY", None)
        self.app = BoundedProcess(["corvuline"], APP_LIFETIME_SECONDS, env=environment)
        self.addCleanup(self.app.stop)
        try:
            window = self.screen.find_visible_window(MAIN_WINDOW_NAME)
        except AssertionError as error:
            raise AssertionError(f"{error}\nstderr: {self.app.stderr_text()}")
        self.assert_shows_bitmap(DIAGRAM_AREA.inside(MAIN_WINDOW), "Form1/Image62.bmp",
                                 COVER_BANNERS_AND_LABEL)
        self.screen.send_close_request(window)
        self.assert_exits_with(0)

    def assert_triggers_ran(self, apt_output):
        for package in TRIGGERING_PACKAGES:
            if is_installed(package):
                self.assertIn(f"Processing triggers for {package}", apt_output)

    @staticmethod
    def purge_if_installed():
        if is_installed("corvuline"):
            apt_get("purge", "corvuline")


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIPPED)


def hold_lock():
    """Waits until no other copy of this test runs, and keeps the lock until the process ends."""
    lock = open(LOCK_FILE, "a")
    deadline = time.monotonic() + LOCK_WAIT_SECONDS
    while True:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return lock
        except BlockingIOError:
            if time.monotonic() > deadline:
                sys.exit(f"another copy of this test held {LOCK_FILE} for {LOCK_WAIT_SECONDS} s")
            time.sleep(1)


if __name__ == "__main__":
    if os.geteuid() != 0:
        skip("installing a package needs root; run ctest as root to include this test")
    for tool in ("apt-get", "dpkg-query", "dpkg-deb"):
        if not shutil.which(tool):
            skip(f"{tool} is missing: this test needs a Debian system")
    held_lock = hold_lock()
    if is_installed("corvuline"):
        skip("a corvuline package is installed already; this test would remove it "
             "(apt-get purge corvuline, then run it again)")
    run_tests()
