"""The desktop entry's StartupWMClass is the class in the WM_CLASS of the program's main window:
that is how a desktop ties the running window to its menu entry and icon."""

import configparser
import os
from pathlib import Path

from corvuline_case import CorvulineTestCase, run_tests


def startup_wm_class():
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(Path(os.environ["CORVULINE_DESKTOP_FILE"]), encoding="utf-8")
    return parser["Desktop Entry"]["StartupWMClass"]


def class_of(wm_class_property):
    """The class from xprop's `WM_CLASS(STRING) = "instance", "class"` line."""
    _, _, values = wm_class_property.partition("=")
    return [value.strip().strip('"') for value in values.split(",")][-1]


class WindowClassTest(CorvulineTestCase):
    def test_main_window_class_is_the_desktop_entrys_startup_class(self):
        window = self.start_corvuline()
        wm_class = self.screen.run_tool("xprop", "-id", str(window), "WM_CLASS").decode()
        self.assertEqual(class_of(wm_class), startup_wm_class(), wm_class)


if __name__ == "__main__":
    run_tests()
