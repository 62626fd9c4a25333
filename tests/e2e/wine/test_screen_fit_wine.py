#!/usr/bin/env python3
"""The real Windows program, corvuline.exe, under Wine on a 1920 x 1080 screen at 144 and 168
pixels per inch (Wine's LogPixels) whose work area leaves out a 48-pixel strip along the foot, as
the taskbar does on Windows. Windows moves no window into the work area by itself: every window's
frame lies inside it because the program puts it there, the windows are scaled alike and only as
far as the tallest fits, EXIT can be clicked and closes the test-point window, and the test-point
photograph is shown whole at its natural size.

Wine reads the work area from the root window's _NET_WORKAREA when a program starts; with no window
manager the test sets it itself. Paths as test_program_wine.py says.
"""

import test_hidpi_e2e as hidpi
import test_program_wine as program
from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import (ABOUT_WINDOW_NAME, MAIN_WINDOW_NAME, Rect,
                              TEST_POINT_WINDOW_NAME)
from program_windows import window_layout
from screen_fit import (DESIGNED_TEXT_HEIGHT, assert_frame_inside, assert_largest_that_fits,
                        covers)
from wine_session import CLASSIC_LIGHT_SCHEME, WineSession

SCREEN_SIZE = "1920x1080x24"
WORK_AREA = Rect(0, 0, 1920, 1032)


class ScreenFitUnderWine(program.WineStart, CorvulineTestCase):
    click_control = hidpi.HiDpiTest.click_control
    assert_picture_at = hidpi.HiDpiTest.assert_picture_at

    def setUp(self):
        self.app = None  # each density has its own session

    def test_every_window_fits_the_work_area_at_150_and_175_percent(self):
        designed = window_layout(96)
        for ppi in (144, 168):
            with self.subTest(ppi=ppi):
                with WineSession(dpi=ppi, screen_size=SCREEN_SIZE) as self.wine:
                    self.screen = self.wine.screen
                    area = WORK_AREA
                    self.screen.run_tool("xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set",
                                         "_NET_WORKAREA",
                                         f"{area.left}, {area.top}, {area.width}, {area.height}")
                    self.wine.set_colour_scheme(CLASSIC_LIGHT_SCHEME)
                    self.run_case(ppi, designed)

    def run_case(self, ppi, designed):
        main_window = self.start_corvuline()
        self.assert_fits(main_window, MAIN_WINDOW_NAME)
        self.expected = self.layout_chosen(designed, ppi, main_window)
        main = self.expected["Form1"]
        main_rect = self.client_of(main_window, main["width"], main["height"])

        self.click_control(main_rect, main, "Button1")  # BB5 TP
        window = self.screen.find_visible_window(TEST_POINT_WINDOW_NAME)
        self.assert_fits(window, TEST_POINT_WINDOW_NAME)
        test_points = self.expected["Form3"]
        test_point_rect = self.client_of(window, test_points["width"], test_points["height"])
        self.click_control(test_point_rect, test_points,
                           hidpi.button_captioned(test_points, "5500"))
        photograph = test_points["controls"]["Image2"]
        whole = Rect(photograph["form_left"], photograph["form_top"],
                     photograph["picture_width"], photograph["picture_height"])
        self.assertTrue(covers(WORK_AREA, whole.inside(test_point_rect)),
                        f"the photograph at {whole.inside(test_point_rect)} is not all on screen")
        self.assert_picture_at(test_point_rect, test_points, "Image2", "Form3/Image2.jpg")
        self.click_control(test_point_rect, test_points, "Button1")  # EXIT
        self.assertTrue(self.screen.wait_until_unmapped(window), "EXIT left it shown")

        self.click_control(main_rect, main, "Button2")  # ABOUT
        about = self.screen.find_visible_window(ABOUT_WINDOW_NAME)
        self.assert_fits(about, ABOUT_WINDOW_NAME)
        self.client_of(about, self.expected["Form2"]["width"], self.expected["Form2"]["height"])
        self.close_with_close_box(about)
        self.assertTrue(self.screen.wait_until_unmapped(about))
        self.close_with_close_box(main_window)
        self.assert_exits_with(0)

    def layout_chosen(self, designed, ppi, main_window):
        """The windows as the rule lays them out for the text height the program chose, which
        the main window's frame tells (a frame of even width around the scaled client area);
        checks that it is the largest at which the test-point window fits."""
        geometry = self.screen.geometry(main_window)
        full = window_layout(ppi)["Form1"]["text_height"]
        for text_height in range(full, DESIGNED_TEXT_HEIGHT - 1, -1):
            client = hidpi.expected_form(designed["Form1"], text_height)
            sides = geometry.width - client["width"]
            if 0 <= sides <= 2 * program.LARGEST_FRAME_SIDE and sides % 2 == 0:
                break
        else:
            self.fail(f"no scaled main window fits the frame {geometry}")
        frame_height = geometry.height - client["height"]
        assert_largest_that_fits(self, text_height, ppi, frame_height, WORK_AREA)
        return {name: hidpi.expected_form(designed[name], text_height) for name in designed}

    def assert_fits(self, window, name):
        """With no window manager the X window is the whole window, frame and caption included."""
        g = self.screen.geometry(window)
        frame = Rect(g.left, g.top, g.width, g.height)
        assert_frame_inside(self, WORK_AREA, frame, name)


if __name__ == "__main__":
    run_tests()
