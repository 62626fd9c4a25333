"""The real executable, on SDL's Wayland driver, in a headless sway compositor without
XWayland: the main window and its cover, a topic click, the test-point window opened and closed
from the keyboard, and the compositor closing the main window; and on an output of scale 2, the
windows drawn larger at the output's full density, their pictures scaled with them; the
zoom view opened by a double click on a diagram, fitted, and closed by Escape.

Skips (exit code 77) when the machine cannot run sway. The executable comes from CORVULINE_EXE
and the virtual pointer tool from CORVULINE_VIRTUAL_POINTER (or --corvuline, --virtual-pointer).
"""

import os
import sys
import unittest

from PIL import Image

from bounded_process import BoundedProcess
from corvuline_case import take_path_options
from corvuline_layout import (COVER_BANNERS_AND_LABEL, DIAGRAM_AREA, Rect,
                              TOPIC_6630_CAMERA_ROW, topic_radio_button)
from picture_scaling import scaled_exactly
from pixel_compare import differing_pixel_count, mean_difference
from wayland_session import OUTPUT_SIZE, SessionUnavailable, WaylandSession

SKIP_RETURN_CODE = 77
APP_LIFETIME_SECONDS = 120
APP_EXIT_SECONDS = 20
PICTURE_WAIT_SECONDS = 15
JPEG_TOLERANCE_LEVELS = 3.0
DIFFERENT_PICTURE_LEVELS = 10.0

MAIN_WINDOW_SIZE = (633, 466)
TEST_POINT_WINDOW_SIZE = (601, 650)

_paths = {
    "corvuline": os.environ.get("CORVULINE_EXE"),
    "virtual_pointer": os.environ.get("CORVULINE_VIRTUAL_POINTER"),
    "assets": os.environ.get("CORVULINE_ASSETS"),
}


def is_main_window(window):
    return window["name"].startswith("   Corvuline by Halvorsk ..::")


def is_test_point_window(window):
    return window["name"].startswith("   BB5 Testpoint")


def placed(window, rect):
    """A rectangle given relative to the window's client area, in output coordinates."""
    return Rect(window["left"] + rect.left, window["top"] + rect.top, rect.width, rect.height)


class WaylandCase(unittest.TestCase):
    """Each test class has a compositor of its own; each test a fresh seat and program."""
    session = None
    output_scale = 1
    output_size = OUTPUT_SIZE

    @classmethod
    def setUpClass(cls):
        cls.session = WaylandSession(cls.output_scale, cls.output_size)
        cls.session.start()

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    def setUp(self):
        pointer_tool = self.session.runnable_copy(self.path("virtual_pointer"))
        for holder in self.session.hold_input_devices(pointer_tool, APP_LIFETIME_SECONDS):
            self.addCleanup(holder.stop)
        executable = self.session.runnable_copy(self.path("corvuline"))
        self.app = BoundedProcess(self.session.as_user([executable]), APP_LIFETIME_SECONDS,
                                  env=self.session.environment(SDL_VIDEODRIVER="wayland"))
        self.addCleanup(self.app.stop)

    def path(self, name):
        path = _paths[name]
        if not path or not os.path.exists(path):
            raise AssertionError(f"{name} not found ({path!r}): set CORVULINE_EXE, "
                                 "CORVULINE_VIRTUAL_POINTER and CORVULINE_ASSETS")
        return path

    def asset(self, relative_path):
        return Image.open(os.path.join(self.path("assets"), relative_path)).convert("RGB")

    def wait_for_main_window(self):
        try:
            return self.session.wait_for_window(is_main_window, "named Corvuline")
        except AssertionError as error:
            raise AssertionError(f"{error}\nstderr: {self.app.stderr_text()}")

    def assert_closing_ends_it(self):
        self.session.kill('[app_id="corvuline"]')
        code = self.app.wait(APP_EXIT_SECONDS)
        self.assertIsNotNone(code, f"corvuline still runs {APP_EXIT_SECONDS} s later")
        self.assertEqual(code, 0, f"stderr: {self.app.stderr_text()}")



class WaylandTest(WaylandCase):
    def test_main_window_cover_topic_test_point_window_and_closing(self):
        main = self.wait_for_main_window()
        self.assertEqual((main["width"], main["height"]), MAIN_WINDOW_SIZE)
        diagram = placed(main, DIAGRAM_AREA)

        cover = self.asset("Form1/Image62.bmp").crop((0, 0, diagram.width, diagram.height))
        differing, _ = self.session.poll(
            lambda shot: differing_pixel_count(shot.crop(diagram.box()), cover,
                                               COVER_BANNERS_AND_LABEL),
            lambda count: count == 0, PICTURE_WAIT_SECONDS)
        self.assertEqual(differing, 0, "pixels of the cover differ at the window's place")

        # "BB5 TP" has the keyboard at start; in the test-point window, Shift+Tab goes round to
        # EXIT.
        self.session.press("Return")
        test_points = self.session.wait_for_window(is_test_point_window, "BB5 Testpoint")
        self.assertEqual((test_points["width"], test_points["height"]), TEST_POINT_WINDOW_SIZE)
        self.assertTrue(test_points["floating"], "the modal window is not kept above")
        self.session.press("Tab", modifier="shift")
        self.session.press("Return")
        self.assertTrue(self.session.wait_until_gone(is_test_point_window),
                        "Shift+Tab, Return did not close the test-point window")

        self.session.click(*placed(main, topic_radio_button(TOPIC_6630_CAMERA_ROW)).centre())
        camera = self.asset("Form1/Image18.jpg").crop((0, 0, diagram.width, diagram.height))
        difference, shot = self.session.poll(
            lambda shot: mean_difference(shot.crop(diagram.box()), camera),
            lambda value: value < JPEG_TOLERANCE_LEVELS, PICTURE_WAIT_SECONDS)
        self.assertLess(difference, JPEG_TOLERANCE_LEVELS, "the click did not show 6630 Camera")
        bluetooth = self.asset("Form1/Image17.jpg").crop((0, 0, diagram.width, diagram.height))
        self.assertGreater(mean_difference(shot.crop(diagram.box()), bluetooth),
                           DIFFERENT_PICTURE_LEVELS)

        self.assert_closing_ends_it()


DESIGNED_TEXT_HEIGHT = 13


class ZoomViewTest(WaylandCase):
    VIEW_NAME = "6630 Camera"
    # Smoothing, JPEG decoding and rounding of the scale differ a little from Pillow's.
    ZOOM_TOLERANCE_LEVELS = 10

    def is_view(self, window):
        return window["name"] == self.VIEW_NAME

    def test_double_click_opens_the_view_fitted_and_escape_closes_it(self):
        main = self.wait_for_main_window()
        diagram_area = placed(main, DIAGRAM_AREA)
        shown = self.asset("Form1/Image18.jpg").crop((0, 0, diagram_area.width,
                                                      diagram_area.height))
        # The pointer's first place in a newly mapped window may be lost: the topic is clicked
        # until its diagram shows.
        for _ in range(3):
            self.session.click(*placed(main, topic_radio_button(TOPIC_6630_CAMERA_ROW)).centre())
            difference, _ = self.session.poll(
                lambda shot: mean_difference(shot.crop(diagram_area.box()), shown),
                lambda value: value < JPEG_TOLERANCE_LEVELS, 3)
            if difference < JPEG_TOLERANCE_LEVELS:
                break
        self.assertLess(difference, JPEG_TOLERANCE_LEVELS, "the click did not show 6630 Camera")
        self.session.double_click(*diagram_area.centre())
        try:
            view = self.session.wait_for_window(self.is_view, self.VIEW_NAME)
        except AssertionError as error:
            raise AssertionError(f"{error}\nstderr: {self.app.stderr_text()}")
        self.assertGreater(view["height"], MAIN_WINDOW_SIZE[1], "as large as the output allows")

        # Whatever size the compositor gave it (a tile is a new size), the diagram is fitted
        # and centred in it: its middle as Pillow scales it.
        diagram = self.asset("Form1/Image18.jpg")
        scale = min(view["width"] / diagram.width, view["height"] / diagram.height)
        size = (round(diagram.width * scale), round(diagram.height * scale))
        origin = ((view["width"] - diagram.width * scale) / 2,
                  (view["height"] - diagram.height * scale) / 2)
        middle = (int(origin[0] + size[0] / 2), int(origin[1] + size[1] / 2))
        box = (middle[0] - 100, middle[1] - 100, middle[0] + 100, middle[1] + 100)
        expected = diagram.resize(size, Image.BILINEAR).crop(
            (round(box[0] - origin[0]), round(box[1] - origin[1]),
             round(box[2] - origin[0]), round(box[3] - origin[1])))
        on_output = (view["left"] + box[0], view["top"] + box[1],
                     view["left"] + box[2], view["top"] + box[3])
        difference, _ = self.session.poll(
            lambda shot: mean_difference(shot.crop(on_output), expected),
            lambda value: value < self.ZOOM_TOLERANCE_LEVELS, PICTURE_WAIT_SECONDS)
        self.assertLess(difference, self.ZOOM_TOLERANCE_LEVELS, "not fitted and centred")

        self.session.press("Escape")
        self.assertTrue(self.session.wait_until_gone(self.is_view), "Escape did not close it")
        self.assert_closing_ends_it()


class ScaledOutputTest(WaylandCase):
    # A 4K screen at 200 %: the test-point window fits at the full scale, so the windows are not
    # held back to fit a small screen.
    output_scale = 2
    output_size = (3840, 2160)

    def test_windows_and_their_pictures_grow_with_the_scale(self):
        main = self.wait_for_main_window()
        scale = self.output_scale
        # The layout grows with the pixels per inch (text measured at 192 ppi, so not exactly
        # twofold); the window's points times the scale are its pixels.
        growth = main["width"] * scale / MAIN_WINDOW_SIZE[0]
        self.assertGreater(growth, 1.6, f"the main window did not grow: {main}")

        def pixels(x, y):  # a place in the window's unscaled layout, in output pixels
            return (round(main["left"] * scale + x * growth),
                    round(main["top"] * scale + y * growth))

        # The pictures show scaled as the layout is, by the measured text height over the
        # designed 13 (which the main window's width gives back), where the diagram area begins:
        # first the cover (the window is drawn and takes the pointer), then the clicked topic's.
        left, top = pixels(DIAGRAM_AREA.left, DIAGRAM_AREA.top)
        text_height = round(growth * DESIGNED_TEXT_HEIGHT)

        def scaled(picture, width, height):
            """The picture scaled smoothly by the windows' scale, its top-left width x height
            (designed pixels) kept."""
            return scaled_exactly(picture, text_height, DESIGNED_TEXT_HEIGHT).crop(
                (0, 0, round(width * text_height / DESIGNED_TEXT_HEIGHT),
                 round(height * text_height / DESIGNED_TEXT_HEIGHT)))

        def best_match(picture):
            return lambda shot: min(self.difference_at(shot, picture, left + dx, top + dy)
                                    for dx in range(-3, 4) for dy in range(-3, 4))

        cover = scaled(self.asset("Form1/Image62.bmp"), DIAGRAM_AREA.width, 150)
        difference, _ = self.session.poll(best_match(cover),
                                          lambda value: value < JPEG_TOLERANCE_LEVELS,
                                          PICTURE_WAIT_SECONDS)
        self.assertLess(difference, JPEG_TOLERANCE_LEVELS,
                        "the cover is not shown scaled at the diagram's place")

        row = topic_radio_button(TOPIC_6630_CAMERA_ROW)
        x, y = pixels(row.left + 24, row.top + row.height // 2)
        self.session.click(x // scale, y // scale)
        camera = scaled(self.asset("Form1/Image18.jpg"), DIAGRAM_AREA.width, DIAGRAM_AREA.height)
        difference, _ = self.session.poll(best_match(camera),
                                          lambda value: value < JPEG_TOLERANCE_LEVELS,
                                          PICTURE_WAIT_SECONDS)
        self.assertLess(difference, JPEG_TOLERANCE_LEVELS,
                        "6630 Camera is not shown scaled over the whole diagram area")
        self.assert_closing_ends_it()

    @staticmethod
    def difference_at(shot, picture, left, top):
        """How far the screen at (left, top) is from the picture, over the part on the screen."""
        width = min(picture.width, shot.width - left)
        height = min(picture.height, shot.height - top)
        return mean_difference(shot.crop((left, top, left + width, top + height)),
                               picture.crop((0, 0, width, height)))


def main():
    arguments = take_path_options(_paths)
    probe = WaylandSession()
    try:
        probe.start()
    except SessionUnavailable as reason:
        print(f"SKIP: no headless Wayland session: {reason}")
        sys.exit(SKIP_RETURN_CODE)
    finally:
        probe.stop()
    unittest.main(argv=arguments, verbosity=2)


if __name__ == "__main__":
    main()
