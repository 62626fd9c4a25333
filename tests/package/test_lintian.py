"""lintian finds no error and no warning in the package (information tags are allowed)."""

import unittest

from package_facts import package_path, run


class LintianTest(unittest.TestCase):
    def test_package_has_no_lintian_errors_or_warnings(self):
        report = run("lintian", "--fail-on", "error,warning", "--no-tag-display-limit",
                     package_path())
        problems = [line for line in report.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(problems, [], report)
        print(report)


if __name__ == "__main__":
    unittest.main(verbosity=2)
