"""The base of every end-to-end test: a private X server, the real executable started on it,
and the checks that compare what the screen shows with the picture files.

The executable, the close-request tool and the assets folder come from the environment
(CORVULINE_EXE, CORVULINE_CLOSE_REQUEST, CORVULINE_ASSETS) or from the command line
(--corvuline, --close-request, --assets), which run_tests() takes before unittest sees it. So do
the same program on the SDL back end (CORVULINE_SDL_EXE, --corvuline-sdl) and the fixture programs
that fail on purpose (CORVULINE_DAMAGED_DIAGRAM_EXE, --damaged-diagram; CORVULINE_BROKEN_START_EXE,
--broken-start).
"""

import os
import sys
import unittest
from pathlib import Path

from PIL import Image

from bounded_process import BoundedProcess
from corvuline_layout import MAIN_WINDOW_NAME
from pixel_compare import differing_pixel_count, mean_difference
from virtual_screen import SCREEN_SIZE, VirtualScreen

APP_LIFETIME_SECONDS = 120
APP_EXIT_SECONDS = 20
PICTURE_WAIT_SECONDS = 15

# The executable decodes JPEG pictures with the floating-point DCT, Pillow with the integer one:
# the same picture differs by a level or two here and there, a different one by tens of levels.
JPEG_TOLERANCE_LEVELS = 3.0
DIFFERENT_PICTURE_LEVELS = 10.0

_paths = {
    "corvuline": os.environ.get("CORVULINE_EXE"),
    "close_request": os.environ.get("CORVULINE_CLOSE_REQUEST"),
    "assets": os.environ.get("CORVULINE_ASSETS"),
    "corvuline_sdl": os.environ.get("CORVULINE_SDL_EXE"),
    "damaged_diagram": os.environ.get("CORVULINE_DAMAGED_DIAGRAM_EXE"),
    "broken_start": os.environ.get("CORVULINE_BROKEN_START_EXE"),
}


def take_path_options(paths):
    """Takes the --NAME PATH options whose NAME (dashes for underscores) is a key of `paths` out
    of the command line into `paths`; returns the arguments left."""
    arguments = [sys.argv[0]]
    options = iter(sys.argv[1:])
    for argument in options:
        name = argument[2:].replace("-", "_") if argument.startswith("--") else None
        if name in paths:
            paths[name] = next(options, None)
        else:
            arguments.append(argument)
    return arguments


def run_tests():
    """unittest.main(), after taking the --corvuline/--close-request/--assets options."""
    unittest.main(argv=take_path_options(_paths), verbosity=2)


def is_configured(name):
    return bool(_paths[name])


def configured_path(name):
    path = _paths[name]
    if not path or not Path(path).exists():
        option = "--" + name.replace("_", "-")
        raise AssertionError(
            f"{name} not found ({path!r}): set its environment variable or pass {option} "
            "(see corvuline_case.py)")
    return Path(path)


class CorvulineTestCase(unittest.TestCase):
    # Further arguments for the X server, e.g. to leave out its font files.
    SERVER_ARGUMENTS = ()
    # The screen's size and depth, as Xvfb takes them.
    SCREEN_SIZE = SCREEN_SIZE

    def setUp(self):
        self.screen = VirtualScreen(configured_path("close_request"), screen_size=self.SCREEN_SIZE,
                                    server_arguments=self.SERVER_ARGUMENTS)
        self.screen.start()
        self.addCleanup(self.screen.stop)
        self.app = None

    def start_corvuline(self, program="corvuline", window_name=MAIN_WINDOW_NAME):
        """Starts the executable (or another program configured by that name) and returns the
        id of its window of that name once it is mapped."""
        self.app = BoundedProcess([str(configured_path(program))], APP_LIFETIME_SECONDS,
                                  env=self.screen.environment(SDL_VIDEODRIVER="x11"))
        self.addCleanup(self.app.stop)
        try:
            return self.screen.find_visible_window(window_name)
        except AssertionError as error:
            raise AssertionError(f"{error}\nstderr: {self.app.stderr_text()}\n"
                                 f"windows: {self.screen.window_tree()}")

    def asset(self, relative_path):
        return Image.open(configured_path("assets") / relative_path).convert("RGB")

    def assert_shows_jpeg(self, screen_rect, jpeg, other_jpeg):
        """The rectangle shows the top-left part of jpeg, and is clearly not other_jpeg."""
        size = (0, 0, screen_rect.width, screen_rect.height)
        expected = self.asset(jpeg).crop(size)
        difference, screenshot = self.screen.poll(
            lambda shot: mean_difference(shot.crop(screen_rect.box()), expected),
            lambda difference: difference < JPEG_TOLERANCE_LEVELS, PICTURE_WAIT_SECONDS)
        self.assertLess(difference, JPEG_TOLERANCE_LEVELS, f"the screen does not show {jpeg}")
        other = self.asset(other_jpeg).crop(size)
        self.assertGreater(mean_difference(screenshot.crop(screen_rect.box()), other),
                           DIFFERENT_PICTURE_LEVELS,
                           f"{jpeg} and {other_jpeg} cannot be told apart on the screen")
        return screenshot

    def assert_shows_bitmap(self, screen_rect, bitmap, ignored_boxes=()):
        """The rectangle shows the top-left part of the bitmap pixel for pixel, outside the
        ignored boxes (relative to the rectangle)."""
        expected = self.asset(bitmap).crop((0, 0, screen_rect.width, screen_rect.height))
        differing, screenshot = self.screen.poll(
            lambda shot: differing_pixel_count(shot.crop(screen_rect.box()), expected,
                                               ignored_boxes),
            lambda differing: differing == 0, PICTURE_WAIT_SECONDS)
        self.assertEqual(differing, 0, f"{differing} pixels differ from {bitmap}")
        return screenshot

    def assert_window_at(self, window_id, rect):
        geometry = self.screen.geometry(window_id)
        self.assertTrue(geometry.mapped)
        self.assertEqual((geometry.left, geometry.top, geometry.width, geometry.height),
                         (rect.left, rect.top, rect.width, rect.height))

    def assert_exits_with(self, expected_code):
        code = self.app.wait(APP_EXIT_SECONDS)
        self.assertIsNotNone(code, f"corvuline still runs {APP_EXIT_SECONDS} s later")
        self.assertEqual(code, expected_code, f"stderr: {self.app.stderr_text()}")
