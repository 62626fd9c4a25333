#!/usr/bin/env python3
"""What the Windows build delivers, read without running it: corvuline.exe is a window program
that imports only DLLs Windows always loads from System32, carries MAINICON, its manifest and
version information with the build-time texts; the portable zip holds it with the licences.
Environment: CORVULINE_EXE, CORVULINE_ZIP, CORVULINE_OBJDUMP, CORVULINE_VERSION and the
build-time texts CORVULINE_FORUM_ADDRESS, _TEAM_ADDRESS, _CREDIT_TEAM, _CREDIT_NAMES."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from version_resource import string_table  # noqa: E402

EXE = os.environ["CORVULINE_EXE"]
VERSION = os.environ["CORVULINE_VERSION"]
# Windows' KnownDLLs: these are always mapped from System32, whatever lies beside the program,
# so a DLL dropped into a Downloads folder next to corvuline.exe is never loaded in their place.
KNOWN_DLLS = {
    "advapi32.dll", "clbcatq.dll", "combase.dll", "comdlg32.dll", "coml2.dll", "gdi32.dll",
    "gdiplus.dll", "imagehlp.dll", "imm32.dll", "kernel32.dll", "msctf.dll", "msvcrt.dll",
    "normaliz.dll", "nsi.dll", "ole32.dll", "oleaut32.dll", "psapi.dll", "rpcrt4.dll",
    "sechost.dll", "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll", "user32.dll",
    "wldap32.dll", "ws2_32.dll",
}


def objdump(*arguments):
    return subprocess.run([os.environ["CORVULINE_OBJDUMP"], *arguments, EXE], check=True,
                          capture_output=True, text=True).stdout


class ExecutableTest(unittest.TestCase):
    def test_imports_only_known_system_dlls(self):
        imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", objdump("-p"))}
        self.assertTrue({"kernel32.dll", "msvcrt.dll"} <= imports, imports)
        self.assertEqual(imports - KNOWN_DLLS, set(), "DLLs that could be loaded from beside "
                         "the program")

    def test_is_a_64_bit_window_program(self):
        headers = objdump("-p")
        self.assertIn("file format pei-x86-64", headers)
        self.assertRegex(headers, r"Subsystem\s+00000002")  # Windows GUI: no console window

    def test_resources(self):
        listing = subprocess.run(["wrestool", "-l", EXE], check=True, capture_output=True,
                                 text=True).stdout
        self.assertRegex(listing, r"--type=14 --name='MAINICON'")  # the icon group
        self.assertRegex(listing, r"--type=24 --name=1 ")  # the manifest Windows reads
        with tempfile.TemporaryDirectory() as folder:
            version = os.path.join(folder, "version")
            subprocess.run(["wrestool", "-x", "--raw", "--type=16", "-o", version, EXE],
                           check=True)
            with open(version, "rb") as file:
                texts = string_table(file.read())
        self.assertEqual(texts["ProductName"], "Corvuline")
        self.assertEqual(texts["ProductVersion"], VERSION)
        self.assertEqual(texts["OriginalFilename"], "corvuline.exe")
        for setting, key in (("FORUM_ADDRESS", "ForumAddress"), ("TEAM_ADDRESS", "TeamAddress"),
                             ("CREDIT_TEAM", "CreditTeam"), ("CREDIT_NAMES", "CreditNames")):
            self.assertEqual(texts[key], os.environ["CORVULINE_" + setting], key)

    def test_portable_zip(self):
        top = f"corvuline-{VERSION}-win64/"
        with zipfile.ZipFile(os.environ["CORVULINE_ZIP"]) as archive:
            names = {name for name in archive.namelist() if not name.endswith("/")}
            self.assertEqual(names, {top + name for name in (
                "corvuline.exe", "LICENSE.txt", "LICENSE-sserife.txt",
                "LICENSE-LiberationSans.txt")})
            with open(EXE, "rb") as file:
                built = file.read()
            packed = archive.read(top + "corvuline.exe")
        # The packed program is the built one, stripped of its symbols.
        self.assertTrue(packed.startswith(b"MZ"))
        self.assertLessEqual(len(packed), len(built))


if __name__ == "__main__":
    unittest.main(verbosity=2)
