"""The main window of the real executable on an X server: start, cover, topics, closing."""

import os
import subprocess
import unittest
from pathlib import Path

from corvuline_case import CorvulineTestCase, configured_path, run_tests
from corvuline_layout import (COVER_BANNERS_AND_LABEL, DIAGRAM_AREA, MAIN_WINDOW,
                              TOPIC_6630_BLUETOOTH_ROW, TOPIC_6630_CAMERA_ROW,
                              topic_radio_button)

NO_DISPLAY_SECONDS = 20


def unused_display():
    """A display name no X server on this machine answers to."""
    for number in range(999, 900, -1):
        traces = (f"/tmp/.X{number}-lock", f"/tmp/.X11-unix/X{number}")
        if not any(Path(trace).exists() for trace in traces):
            return f":{number}"
    raise AssertionError("no unused display number between :901 and :999")


class MainWindowTest(CorvulineTestCase):
    def test_starts_at_its_place_with_the_cover_and_a_close_request_ends_it(self):
        window = self.start_corvuline()

        self.assert_window_at(window, MAIN_WINDOW)
        caption = self.screen.window_name(window)
        self.assertTrue(caption.startswith("   Corvuline by Halvorsk ..::"), repr(caption))
        self.assertTrue(caption.endswith("::.."), repr(caption))
        self.assert_shows_bitmap(DIAGRAM_AREA.inside(MAIN_WINDOW), "Form1/Image62.bmp",
                                 COVER_BANNERS_AND_LABEL)

        self.screen.send_close_request(window)
        self.assert_exits_with(0)

    def test_a_topic_click_shows_its_diagram(self):
        self.start_corvuline()
        diagram_area = DIAGRAM_AREA.inside(MAIN_WINDOW)

        self.screen.click(*topic_radio_button(TOPIC_6630_CAMERA_ROW).inside(MAIN_WINDOW).centre())
        self.assert_shows_jpeg(diagram_area, "Form1/Image18.jpg", "Form1/Image17.jpg")

        self.screen.click(
            *topic_radio_button(TOPIC_6630_BLUETOOTH_ROW).inside(MAIN_WINDOW).centre())
        self.assert_shows_jpeg(diagram_area, "Form1/Image17.jpg", "Form1/Image18.jpg")


class NoDisplayTest(unittest.TestCase):
    def test_without_a_display_it_says_so_in_one_line_and_fails(self):
        environment = dict(os.environ, DISPLAY=unused_display(), SDL_VIDEODRIVER="x11")
        environment.pop("WAYLAND_DISPLAY", None)
        try:
            done = subprocess.run([str(configured_path("corvuline"))], env=environment,
                                  capture_output=True, timeout=NO_DISPLAY_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail(f"no exit within {NO_DISPLAY_SECONDS} s without a display")

        self.assertNotEqual(done.returncode, 0)
        lines = done.stderr.decode(errors="replace").splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(lines[0].startswith("cannot open a display"), lines[0])


if __name__ == "__main__":
    run_tests()
