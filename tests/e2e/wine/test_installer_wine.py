#!/usr/bin/env python3
"""The Windows installer under Wine: a silent install puts the program under Program Files with
a Start-menu shortcut and an Add/Remove Programs entry, the installed program starts, while it
runs a silent upgrade and the quiet uninstall stop and change nothing, once it has ended the
upgrade goes through, and the quiet uninstall command from that entry takes away every file and
registry key it made.
Environment: CORVULINE_SETUP_EXE (the installer), CORVULINE_WINE_TEMPLATE (see wine_session.py)."""

import os
import re
import unittest

from corvuline_layout import MAIN_WINDOW_NAME
from wine_session import WineSession

SETUP_EXE = os.environ.get("CORVULINE_SETUP_EXE", "")
VERSION = os.environ.get("CORVULINE_VERSION", "")
INSTALL_SECONDS = 120
PROGRAM_SECONDS = 60
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvuline"
INSTALL_FOLDER = r"C:\Program Files\Corvuline"
INSTALLED_FILES = {"corvuline.exe", "LICENSE.txt", "LICENSE-sserife.txt",
                   "LICENSE-LiberationSans.txt", "Uninstall.exe"}
START_MENU = ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Corvuline")
UNINSTALLER_COPY = re.compile(r"users/[^/]+/Temp/~nsu[^/]*\.tmp(/Un\.exe)?$")
# Exit code of an NSIS installer stopped by its own script.
STOPPED_BY_SCRIPT = 2


def registry_values(session, key):
    """The values of a registry key as `reg query` lists them: {name: (type, text)}."""
    values = {}
    for line in session.run_tool("reg", "query", key).splitlines():
        parts = re.split(r"\s{4}", line.strip())
        if len(parts) == 3:
            values[parts[0]] = (parts[1], parts[2])
    return values


def installed_state(session):
    """What an install or uninstall changes: each installed file's size and the time it was last
    written or made (its status change: NSIS gives a file it writes the packed file's own
    modification time), the Start-menu folder's files and the Add/Remove Programs entry."""
    def files(folder):
        if not os.path.isdir(folder):
            return {}
        stats = {name: os.stat(os.path.join(folder, name)) for name in os.listdir(folder)}
        return {name: (stat.st_size, stat.st_ctime_ns) for name, stat in stats.items()}
    return {"program files": files(session.drive_c("Program Files", "Corvuline")),
            "start menu": files(session.drive_c(*START_MENU)),
            "uninstall entry": registry_values(session, UNINSTALL_KEY)}


def command_line_words(command_line):
    """The words of a Windows command line as a program's C runtime splits them (quoted words
    whole; no escapes in this one)."""
    return [quoted or plain for quoted, plain in re.findall(r'"([^"]*)"|(\S+)', command_line)]


class InstallerTest(unittest.TestCase):
    def test_install_start_uninstall(self):
        self.assertTrue(os.path.isfile(SETUP_EXE), f"no installer at {SETUP_EXE!r}")
        with WineSession() as wine:
            files_before = wine.files()
            keys_before = wine.registry_keys()

            self.assertEqual(wine.run(SETUP_EXE, "/S", timeout=INSTALL_SECONDS), 0)
            wine.wait_until_idle()

            installed = set(os.listdir(wine.drive_c("Program Files", "Corvuline")))
            self.assertEqual(installed, INSTALLED_FILES)
            self.assertTrue(os.path.isfile(os.path.join(wine.drive_c(*START_MENU),
                                                        "Corvuline.lnk")))
            entry = registry_values(wine, UNINSTALL_KEY)
            self.assertEqual(entry["DisplayName"][1], "Corvuline")
            self.assertEqual(entry["DisplayVersion"][1], VERSION)
            self.assertEqual(entry["Publisher"][1], "The Corvuline developers")
            self.assertEqual(entry["DisplayIcon"][1], INSTALL_FOLDER + r"\corvuline.exe")
            self.assertEqual(entry["UninstallString"][1], f'"{INSTALL_FOLDER}\\Uninstall.exe"')
            quiet = entry["QuietUninstallString"][1]
            self.assertEqual(quiet, f'"{INSTALL_FOLDER}\\Uninstall.exe" /S')
            size_kib = int(entry["EstimatedSize"][1], 0)
            exe_kib = os.path.getsize(wine.drive_c("Program Files", "Corvuline",
                                                   "corvuline.exe")) / 1024
            self.assertGreaterEqual(size_kib, exe_kib)
            self.assertLess(size_kib, 2 * exe_kib + 1024)

            program = wine.start(INSTALL_FOLDER + r"\corvuline.exe")
            window = wine.screen.find_visible_window(MAIN_WINDOW_NAME, timeout=PROGRAM_SECONDS)
            self.assertTrue(wine.screen.geometry(window).mapped)

            # While it runs, its files are locked: a silent upgrade stops before it changes
            # anything, and so does the uninstaller (its temporary copy, which does the work;
            # the command itself returns at once, as every NSIS uninstaller's does).
            before = installed_state(wine)
            self.assertEqual(wine.run(SETUP_EXE, "/S", timeout=INSTALL_SECONDS),
                             STOPPED_BY_SCRIPT)
            self.assertEqual(wine.run(*command_line_words(quiet), timeout=INSTALL_SECONDS), 0)
            wine.wait_until_ended("Un.exe", INSTALL_SECONDS)
            self.assertEqual(installed_state(wine), before, "changed while the program ran")
            self.assertTrue(program.is_running())

            # A close request, as Windows' own tools send it (WM_CLOSE to its windows).
            wine.run("taskkill", "/IM", "corvuline.exe")
            self.assertEqual(program.wait(PROGRAM_SECONDS), 0)
            wine.wait_until_idle()

            # Once it has ended, the upgrade goes through: the old version is uninstalled and
            # the new one written in its place.
            self.assertEqual(wine.run(SETUP_EXE, "/S", timeout=INSTALL_SECONDS), 0)
            wine.wait_until_idle(INSTALL_SECONDS)
            after = installed_state(wine)
            self.assertEqual(set(after["program files"]), INSTALLED_FILES)
            self.assertNotEqual(after["program files"]["corvuline.exe"],
                                before["program files"]["corvuline.exe"], "not written again")
            self.assertEqual(after["uninstall entry"]["DisplayName"][1], "Corvuline")

            # Run as Windows runs the entry's command. The uninstaller copies itself to a
            # temporary folder and returns at once; the session is idle once the copy is done.
            self.assertEqual(wine.run(*command_line_words(quiet), timeout=INSTALL_SECONDS), 0)
            wine.wait_until_idle(INSTALL_SECONDS)

            # Only that temporary copy stays, in the user's Temp folder, as every NSIS
            # uninstaller leaves it (Windows' disk clean-up takes it).
            new_files = sorted(path for path in wine.files() - files_before
                               if not UNINSTALLER_COPY.match(path))
            self.assertEqual(new_files, [], "files left after uninstalling")
            new_keys = sorted(wine.registry_keys() - keys_before)
            self.assertEqual(new_keys, [], "registry keys left after uninstalling")


if __name__ == "__main__":
    unittest.main(verbosity=2)
