"""The main window of the real executable on an X server: start, cover, topics, closing."""

import os
import subprocess
import unittest
from pathlib import Path

from Xlib import display as xdisplay

from corvuline_case import (CorvulineTestCase, JPEG_TOLERANCE_LEVELS, configured_path,
                            is_configured, run_tests)
from corvuline_layout import (COVER_BANNERS_AND_LABEL, DIAGRAM_AREA, MAIN_WINDOW,
                              TOPIC_6630_BLUETOOTH_ROW, TOPIC_6630_CAMERA_ROW,
                              topic_radio_button)
from pixel_compare import mean_difference
from program_windows import FakeInput, ProgramWindows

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

    def test_its_answer_to_a_ping_comes_once_the_input_before_it_is_handled_and_drawn(self):
        """A window manager (or the input storm) pings to learn that the program has caught up:
        when the answer comes, a click sent before the ping has shown its diagram."""
        self.start_corvuline()
        connection = xdisplay.Display(self.screen.display)
        self.addCleanup(connection.close)
        windows = ProgramWindows(connection)
        windows.find_all()
        fake_input = FakeInput(connection)
        area = DIAGRAM_AREA.inside(MAIN_WINDOW)
        topics = {TOPIC_6630_CAMERA_ROW: "Form1/Image18.jpg",
                  TOPIC_6630_BLUETOOTH_ROW: "Form1/Image17.jpg"}
        references = {row: self.asset(jpeg).crop((0, 0, area.width, area.height))
                      for row, jpeg in topics.items()}
        for click in range(6):
            row = TOPIC_6630_CAMERA_ROW if click % 2 == 0 else TOPIC_6630_BLUETOOTH_ROW
            fake_input.move(*topic_radio_button(row).inside(MAIN_WINDOW).centre())
            fake_input.button(True)
            fake_input.button(False)
            self.assertTrue(windows.ping(), "no answer to the ping")
            shown = windows.grab(area.left, area.top, area.width, area.height)
            self.assertLess(mean_difference(shown, references[row]), JPEG_TOLERANCE_LEVELS,
                            f"click {click + 1}: {topics[row]} is not shown at the answer")


class NoDisplayTest(unittest.TestCase):
    def test_without_a_display_it_says_so_in_one_line_and_exits_with_code_2(self):
        programs = [name for name in ("corvuline", "corvuline_sdl") if is_configured(name)]
        displays = {"unset": None, "no server answers": unused_display(), "unparsable": "::x"}
        for program in programs:
            for case, display in displays.items():
                with self.subTest(program=program, display=case):
                    done = self.run_without_display(program, display)
                    lines = done.stderr.decode(errors="replace").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertRegex(lines[0], r"^cannot open a display: \S")
                    self.assertEqual(done.returncode, 2, lines)

    def run_without_display(self, program, display):
        environment = dict(os.environ, SDL_VIDEODRIVER="x11")
        environment.pop("WAYLAND_DISPLAY", None)
        environment.pop("DISPLAY", None)
        if display is not None:
            environment["DISPLAY"] = display
        try:
            return subprocess.run([str(configured_path(program))], env=environment,
                                  capture_output=True, timeout=NO_DISPLAY_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail(f"no exit within {NO_DISPLAY_SECONDS} s without a display")


if __name__ == "__main__":
    run_tests()
