"""Makes the Debian package from this build tree with cpack, into a folder of its own, and checks
what dpkg will see: the file name, the control fields, and that there are no maintainer scripts
(the menu and icon caches are refreshed by other packages' file triggers)."""

import io
import shutil
import subprocess
import tarfile
import unittest
from pathlib import Path

from package_facts import environment_path, package_path, run, version


class MakePackageTest(unittest.TestCase):
    def test_cpack_makes_one_package_with_its_control_fields(self):
        build_dir = environment_path("CORVULINE_BUILD_DIR")
        output = package_path().parent
        shutil.rmtree(output, ignore_errors=True)
        output.mkdir(parents=True)
        run("cpack", "-G", "DEB", "--config", build_dir / "CPackConfig.cmake", "-B", output)

        made = sorted(path.name for path in output.glob("*.deb"))
        self.assertEqual(made, [package_path().name])

        fields = self.control_fields()
        self.assertEqual(fields["Package"], "corvuline")
        self.assertEqual(fields["Version"], version())
        self.assertEqual(fields["Section"], "graphics")
        self.assertRegex(fields["Maintainer"], r"^[^<>]+ <[^@<>]+@[^@<>]+>$")
        # dpkg-shlibdeps found the shared libraries the program links: the C library and XCB's,
        # and no SDL or sound library.
        self.assertRegex(fields["Depends"], r"\blibc6 \(>= ")
        self.assertRegex(fields["Depends"], r"\blibxcb1\b")
        self.assertNotRegex(fields["Depends"], r"(?i)sdl|asound|pulse")
        summary, *extended = fields["Description"].splitlines()
        self.assertTrue(summary and extended, fields["Description"])

        self.assertEqual(self.control_members(), ["control", "md5sums"])

    @staticmethod
    def control_members():
        archive = subprocess.run(["dpkg-deb", "--ctrl-tarfile", package_path()],
                                 capture_output=True, check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(archive)) as tar:
            return sorted(Path(name).name for name in tar.getnames() if name not in (".", "./"))

    def control_fields(self):
        fields = {}
        for name in ("Package", "Version", "Section", "Maintainer", "Depends", "Description"):
            fields[name] = run("dpkg-deb", "--field", package_path(), name).rstrip("\n")
        return fields


if __name__ == "__main__":
    unittest.main(verbosity=2)
