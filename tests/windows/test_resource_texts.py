#!/usr/bin/env python3
"""The build-time texts reach the program's version information byte for byte: the resource
script the build writes is compiled with the resource compiler and its VERSIONINFO read back.
Environment: CORVULINE_SOURCE (repository), CORVULINE_VERSION, CORVULINE_WINDRES."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from version_resource import RT_VERSION, resources, string_table  # noqa: E402

SOURCE = os.environ["CORVULINE_SOURCE"]
VERSION = os.environ["CORVULINE_VERSION"]
WINDRES = os.environ["CORVULINE_WINDRES"]

# Texts that a naive resource script would break or change: quotes (doubled in .rc strings),
# backslashes (escapes), one at the very end, a configure_file-like @NAME@, non-ASCII UTF-8,
# and the names' semicolons.
CASES = {
    "plain defaults": {
        "CORVULINE_FORUM_ADDRESS": "www.brenmoor-forum.example",
        "CORVULINE_TEAM_ADDRESS": "www.tessaly.example",
        "CORVULINE_CREDIT_TEAM": "Tessaly Service Team",
        "CORVULINE_CREDIT_NAMES": "Arvid Lorn;Mira Sadeko;Tobin Hale;Rafi Quennet;Ilse Varga;Dov Maren",
    },
    "quotes, backslashes and UTF-8": {
        "CORVULINE_FORUM_ADDRESS": 'forum "repair" \\\\server\\share\\',
        "CORVULINE_TEAM_ADDRESS": "@PROJECT_VERSION@ 100% \\n not a line break",
        "CORVULINE_CREDIT_TEAM": "Équipe Ремонт 修理 – “Team”",
        "CORVULINE_CREDIT_NAMES": 'Zoë;"Q";O\'Brien;a\\b;Ünal;Łucja',
    },
}


def version_texts(settings, folder):
    rc_file = os.path.join(folder, "corvuline.rc")
    defines = [f"-D{name}={value}" for name, value in settings.items()]
    subprocess.run(["cmake", f"-DOUTPUT={rc_file}", f"-DSOURCE={SOURCE}", f"-DVERSION={VERSION}",
                    *defines, "-P", os.path.join(SOURCE, "tests/windows/write_resource_script.cmake")],
                   check=True, capture_output=True)
    res_file = os.path.join(folder, "corvuline.res")
    compiled = subprocess.run([WINDRES, "-i", rc_file, "-O", "res", "-o", res_file],
                              capture_output=True, text=True)
    if compiled.returncode != 0:
        raise AssertionError(f"windres failed: {compiled.stderr}")
    with open(res_file, "rb") as file:
        found = resources(file.read())
    versions = [data for kind, _, data in found if kind == RT_VERSION]
    assert len(versions) == 1, [(kind, name) for kind, name, _ in found]
    return string_table(versions[0]), found


class ResourceTextTest(unittest.TestCase):
    def test_texts_arrive_unchanged(self):
        for case, settings in CASES.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                texts, _ = version_texts(settings, folder)
                self.assertEqual(texts["ForumAddress"], settings["CORVULINE_FORUM_ADDRESS"])
                self.assertEqual(texts["TeamAddress"], settings["CORVULINE_TEAM_ADDRESS"])
                self.assertEqual(texts["CreditTeam"], settings["CORVULINE_CREDIT_TEAM"])
                self.assertEqual(texts["CreditNames"], settings["CORVULINE_CREDIT_NAMES"])
                self.assertEqual(texts["Comments"],
                                 "Forum: " + settings["CORVULINE_FORUM_ADDRESS"])
                self.assertEqual(texts["ProductName"], "Corvuline")
                self.assertEqual(texts["ProductVersion"], VERSION)

    def test_icon_and_manifest_are_compiled_in(self):
        with tempfile.TemporaryDirectory() as folder:
            _, found = version_texts(CASES["plain defaults"], folder)
        names = {(kind, name) for kind, name, _ in found}
        self.assertIn((14, "MAINICON"), names)  # RT_GROUP_ICON
        manifest = [data for kind, name, data in found if (kind, name) == (24, 1)]
        self.assertEqual(len(manifest), 1)
        text = manifest[0].decode()
        for needle in ("asInvoker", "PerMonitorV2", "<dpiAware", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a",
                       "35138b9a-5d96-4fbd-8e2d-a2440225f93a"):
            self.assertIn(needle, text)


if __name__ == "__main__":
    unittest.main()
