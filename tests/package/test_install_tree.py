"""`cmake --install` into a DESTDIR: exactly the expected files, and the desktop entry and the
AppStream metadata pass their validators without a warning."""

import configparser
import os
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image

from package_facts import APP_ID, ICON_SIZES, INSTALLED_FILES, environment_path, run, version

PREFIX = "usr"


class InstallTreeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._destdir = tempfile.TemporaryDirectory(prefix="corvuline-install-")
        cls.root = Path(cls._destdir.name)
        environment = dict(os.environ, DESTDIR=str(cls.root))
        run("cmake", "--install", environment_path("CORVULINE_BUILD_DIR"), "--prefix",
            f"/{PREFIX}", env=environment)
        cls.prefix = cls.root / PREFIX

    @classmethod
    def tearDownClass(cls):
        cls._destdir.cleanup()

    def test_installs_exactly_the_expected_files(self):
        installed = sorted(str(path.relative_to(self.prefix)) for path in self.root.rglob("*")
                           if not path.is_dir())
        self.assertEqual(installed, INSTALLED_FILES)
        self.assertTrue(os.access(self.prefix / "bin/corvuline", os.X_OK))

    def test_desktop_entry_is_valid_and_names_the_program_and_its_icon(self):
        desktop_file = self.prefix / f"share/applications/{APP_ID}.desktop"
        self.assertEqual(run("desktop-file-validate", desktop_file), "")
        entry = self.desktop_entry(desktop_file)
        self.assertEqual(entry["Exec"], "corvuline")
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertEqual(entry["Terminal"], "false")

    def test_appstream_metadata_is_valid_and_matches_the_release(self):
        metainfo = self.prefix / f"share/metainfo/{APP_ID}.metainfo.xml"
        report = run("appstreamcli", "validate", "--no-net", "--no-color", metainfo)
        problems = [line for line in report.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(problems, [], report)
        component = ElementTree.parse(metainfo).getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.find("launchable").text, f"{APP_ID}.desktop")
        newest = component.find("releases/release")
        self.assertEqual(newest.get("version"), version())

    def test_each_icon_has_the_size_of_its_folder(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                path = self.prefix / f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"
                with Image.open(path) as icon:
                    self.assertEqual((icon.size, icon.mode), ((size, size), "RGBA"))
        svg = ElementTree.parse(self.prefix / f"share/icons/hicolor/scalable/apps/{APP_ID}.svg")
        self.assertEqual(svg.getroot().tag, "{http://www.w3.org/2000/svg}svg")

    def test_manual_page_formats_without_warnings(self):
        page = self.prefix / "share/man/man1/corvuline.1.gz"
        environment = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
        done = subprocess.run(["man", "--warnings", "-l", str(page)], env=environment,
                              capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        self.assertIn("EXIT STATUS", done.stdout)
        self.assertNotIn("@", done.stdout, "a placeholder was left unfilled")

    @staticmethod
    def desktop_entry(path):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(path, encoding="utf-8")
        return parser["Desktop Entry"]


if __name__ == "__main__":
    unittest.main(verbosity=2)
