"""The real program on a 1920 x 1080 screen at 144 and 168 pixels per inch (Xft.dpi), under
openbox with a dock that reserves a 48-pixel strip along the foot of the screen, as a laptop's
panel does. Every window's frame lies inside the work area the dock leaves, the windows are
scaled alike and only as far as the tallest fits, EXIT can be clicked and closes the test-point
window, and the test-point photograph is shown whole at its natural size.
"""

import re

from corvuline_case import CorvulineTestCase, configured_path, run_tests
from corvuline_layout import (ABOUT_WINDOW_NAME, MAIN_WINDOW_NAME, Rect,
                              TEST_POINT_WINDOW_NAME)
from dock import Dock
from program_windows import window_layout
from screen_fit import (DESIGNED_TEXT_HEIGHT, assert_frame_inside, assert_largest_that_fits,
                        covers)
import test_hidpi_e2e as hidpi
from virtual_screen import VirtualScreen
from window_manager import Openbox, cardinals, wait_for

SCREEN_SIZE = "1920x1080x24"
DOCK_HEIGHT = 48
WORK_AREA = Rect(0, 0, 1920, 1080 - DOCK_HEIGHT)
class ScreenFitTest(CorvulineTestCase):
    assert_window_size = hidpi.HiDpiTest.assert_window_size
    click_control = hidpi.HiDpiTest.click_control
    assert_picture_at = hidpi.HiDpiTest.assert_picture_at

    def setUp(self):
        self.app = None  # each density starts its own server

    def test_every_window_fits_the_work_area_at_150_and_175_percent(self):
        designed = window_layout(96)
        for ppi in (144, 168):
            with self.subTest(ppi=ppi):
                self.screen = VirtualScreen(configured_path("close_request"), SCREEN_SIZE, 96)
                self.screen.start()
                try:
                    self.run_case(ppi, designed)
                finally:
                    if self.app is not None:
                        self.app.stop()
                        self.app = None
                    self.screen.stop()

    def run_case(self, ppi, designed):
        self.screen.merge_resources(f"Xft.dpi: {ppi}\n")
        window_manager = Openbox(self.screen)
        window_manager.start()
        try:
            dock = Dock(self.screen, DOCK_HEIGHT)
            try:
                self.assertTrue(wait_for(lambda: self.work_area() == WORK_AREA),
                                f"openbox's work area is {self.work_area()}")
                self.check_the_windows(ppi, designed)
            finally:
                dock.close()
        finally:
            window_manager.stop()

    def check_the_windows(self, ppi, designed):
        main_window = self.start_corvuline()
        main_rect = self.assert_fits(main_window, MAIN_WINDOW_NAME)
        self.click_control(main_rect, self.layout_of(designed, ppi, main_window, "Form1"),
                           "Button1")  # BB5 TP
        window = self.screen.find_visible_window(TEST_POINT_WINDOW_NAME)
        test_point_rect = self.assert_fits(window, TEST_POINT_WINDOW_NAME)
        test_points = self.expected["Form3"]
        self.assert_window_size(window, test_points)
        self.click_control(test_point_rect, test_points, hidpi.button_captioned(test_points, "5500"))
        photograph = test_points["controls"]["Image2"]
        whole = Rect(photograph["form_left"], photograph["form_top"],
                     photograph["picture_width"], photograph["picture_height"])
        self.assertTrue(covers(WORK_AREA, whole.inside(test_point_rect)),
                        f"the photograph at {whole.inside(test_point_rect)} is not all on screen")
        self.assert_picture_at(test_point_rect, test_points, "Image2", "Form3/Image2.jpg")
        self.click_control(test_point_rect, test_points, "Button1")  # EXIT
        self.assertTrue(self.screen.wait_until_unmapped(window), "EXIT left it shown")

        self.click_control(main_rect, self.expected["Form1"], "Button2")  # ABOUT
        about = self.screen.find_visible_window(ABOUT_WINDOW_NAME)
        self.assert_fits(about, ABOUT_WINDOW_NAME)
        self.screen.send_close_request(about)
        self.assertTrue(self.screen.wait_until_unmapped(about))
        self.screen.send_close_request(main_window)
        self.assert_exits_with(0)

    def layout_of(self, designed, ppi, main_window, name):
        """The windows as the rule lays them out for the text height the program chose, which
        the main window's size tells; checks that it is the largest that fits."""
        geometry = self.screen.geometry(main_window)
        full = window_layout(ppi)["Form1"]["text_height"]
        text_height = next(h for h in range(full, DESIGNED_TEXT_HEIGHT - 1, -1)
                           if hidpi.expected_form(designed["Form1"], h)["width"] == geometry.width)
        self.expected = {n: hidpi.expected_form(designed[n], text_height) for n in designed}
        frame_height = sum(self.frame_extents(main_window)[2:])
        assert_largest_that_fits(self, text_height, ppi, frame_height, WORK_AREA)
        return self.expected[name]

    def assert_fits(self, window, name):
        """The window's frame lies inside the work area; returns its client rectangle."""
        geometry = self.screen.geometry(window)
        client = Rect(geometry.left, geometry.top, geometry.width, geometry.height)
        left, right, top, bottom = self.frame_extents(window)
        frame = Rect(client.left - left, client.top - top, client.width + left + right,
                     client.height + top + bottom)
        assert_frame_inside(self, WORK_AREA, frame, name)
        return client

    def frame_extents(self, window):
        extents = wait_for(lambda: cardinals(self.screen, window, "_NET_FRAME_EXTENTS"))
        self.assertEqual(len(extents), 4, "openbox frames the window")
        return extents

    def work_area(self):
        area = cardinals(self.screen, "root", "_NET_WORKAREA")
        return Rect(*area[:4]) if len(area) >= 4 else None


if __name__ == "__main__":
    run_tests()
