"""A window uncovered again shows what it showed before, pixel for pixel, on each kind of X
screen the program draws for in its own way: 24-bit with shared memory (drawn straight into the
shared image), 24-bit without shared memory (PutImage) and 16-bit (converted pixels)."""

import subprocess
import sys
from pathlib import Path

from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import (DIAGRAM_AREA, MAIN_WINDOW, TOPIC_6630_CAMERA_ROW, Rect,
                              topic_radio_button)
from pixel_compare import differing_pixel_count, mean_difference

COVER_SECONDS = 10
# Converted to 5, 6 and 5 bits a channel, a picture differs from its file by a few levels more.
SIXTEEN_BIT_TOLERANCE_LEVELS = 8.0


class Exposure:
    TOLERANCE_LEVELS = 3.0

    def show_diagram(self):
        self.start_corvuline()
        self.screen.click(*topic_radio_button(TOPIC_6630_CAMERA_ROW).inside(MAIN_WINDOW).centre())
        area = DIAGRAM_AREA.inside(MAIN_WINDOW)
        expected = self.asset("Form1/Image18.jpg").crop((0, 0, area.width, area.height))
        difference, _ = self.screen.poll(
            lambda shot: mean_difference(shot.crop(area.box()), expected),
            lambda difference: difference < self.TOLERANCE_LEVELS)
        self.assertLess(difference, self.TOLERANCE_LEVELS, "the diagram is not shown")

    def cover_and_uncover(self, rect):
        """Maps a black window over `rect` until the screen shows it, then destroys it."""
        cover = subprocess.Popen(
            [sys.executable, str(Path(__file__).with_name("cover_window.py")), str(rect.left),
             str(rect.top), str(rect.width), str(rect.height)],
            env=self.screen.environment(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            text=True)
        try:
            self.assertEqual(cover.stdout.readline().strip(), "mapped")
            extrema, _ = self.screen.poll(lambda shot: shot.crop(rect.box()).getextrema(),
                                          lambda e: all(high == 0 for _, high in e),
                                          COVER_SECONDS)
            self.assertTrue(all(high == 0 for _, high in extrema), "the cover is not shown")
        finally:
            cover.stdin.close()
            self.assertEqual(cover.wait(timeout=COVER_SECONDS), 0)

    def test_an_uncovered_window_shows_what_it_showed_before(self):
        self.show_diagram()
        before = self.screen.screenshot().crop(MAIN_WINDOW.box())
        # Over part of the diagram and part of the topic list.
        covered = Rect(MAIN_WINDOW.left + 100, MAIN_WINDOW.top + 50, 300, 200)
        self.cover_and_uncover(covered)
        differing, _ = self.screen.poll(
            lambda shot: differing_pixel_count(shot.crop(MAIN_WINDOW.box()), before),
            lambda differing: differing == 0)
        self.assertEqual(differing, 0, f"{differing} pixels differ from before the cover")


class SharedMemoryExposureTest(Exposure, CorvulineTestCase):
    pass


class PutImageExposureTest(Exposure, CorvulineTestCase):
    SERVER_ARGUMENTS = ("-extension", "MIT-SHM")


class SixteenBitExposureTest(Exposure, CorvulineTestCase):
    SCREEN_SIZE = "1024x768x16"
    TOLERANCE_LEVELS = SIXTEEN_BIT_TOLERANCE_LEVELS


if __name__ == "__main__":
    run_tests()
