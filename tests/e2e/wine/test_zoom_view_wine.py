#!/usr/bin/env python3
"""The zoom view of the Windows program, corvuline.exe, under Wine and openbox: a double click on
a diagram opens it in a window of its own named by the topic, owned by the main window, which the
window manager may resize and maximize; the diagram fitted in it, the wheel zooming about the
pointer, a drag panning, 0 fitting it again and a new size keeping it fitted, Escape and the close box closing it, and the
keypad's + opening it again. The expected pictures are the diagram scaled by Pillow, as in the X
test (test_zoom_view_e2e.py).

Paths as test_program_wine.py says.
"""

import test_program_wine as program
import test_zoom_view_e2e as x11_zoom
from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import DIAGRAM_AREA, TOPIC_6630_CAMERA_ROW, topic_radio_button
from window_manager import Openbox, atom_names, client_rect, close_box_centre, wait_for, window_ids
from wine_session import CLASSIC_LIGHT_SCHEME, WineSession

VIEW_NAME = x11_zoom.VIEW_NAME
WHEEL_NOTCH = x11_zoom.WHEEL_NOTCH
kept_in_view = x11_zoom.kept_in_view


class ZoomViewUnderWine(program.WineStart, CorvulineTestCase):
    DIAGRAM = x11_zoom.DIAGRAM
    # What the view shows is measured as in the X test.
    fitted_placement = x11_zoom.ZoomViewTest.fitted_placement
    expected_view = x11_zoom.ZoomViewTest.expected_view
    assert_shows = x11_zoom.ZoomViewTest.assert_shows
    middle_box = x11_zoom.ZoomViewTest.middle_box

    def setUp(self):
        self.wine = WineSession().__enter__()
        self.addCleanup(self.wine.__exit__, None, None, None)
        self.wine.set_colour_scheme(CLASSIC_LIGHT_SCHEME)
        self.screen = self.wine.screen
        self.app = None
        window_manager = Openbox(self.screen)
        window_manager.start()
        self.addCleanup(window_manager.stop)

    def show_diagram(self):
        self.main_window = self.start_corvuline()
        self.main = self.client_of(self.main_window, *program.MAIN_CLIENT_SIZE)
        self.screen.click(*topic_radio_button(TOPIC_6630_CAMERA_ROW).inside(self.main).centre())
        self.diagram = self.asset(self.DIAGRAM)

    def test_double_click_opens_it_fitted_wheel_drag_resize_escape_and_close_box(self):
        self.show_diagram()
        self.screen.move_pointer(*DIAGRAM_AREA.inside(self.main).centre())
        self.screen.run_tool("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        view = self.screen.find_visible_window(VIEW_NAME)

        self.assertEqual(window_ids(self.screen, view, "WM_TRANSIENT_FOR"), [self.main_window])
        self.assertLessEqual(program.RESIZING,
                             set(atom_names(self.screen, view, "_NET_WM_ALLOWED_ACTIONS")))
        client = client_rect(self.screen, view)
        self.assertGreater(client.height, 600, "as large as the 1024 × 768 screen allows")
        fitted = self.fitted_placement(client)
        self.assert_shows(view, fitted, self.middle_box(client, *fitted), "not fitted and centred")

        # One notch up (Wine's WM_MOUSEWHEEL of 120) zooms by 1.25 about the pointer.
        pointer = (int(fitted[1] + 150), int(fitted[2] + 200))
        self.screen.move_pointer(client.left + pointer[0], client.top + pointer[1])
        self.screen.run_tool("xdotool", "click", "4")
        scale = fitted[0] * WHEEL_NOTCH
        zoomed = (scale,
                  kept_in_view(pointer[0] + 0.5 - (pointer[0] + 0.5 - fitted[1]) * WHEEL_NOTCH,
                               self.diagram.width * scale, client.width),
                  kept_in_view(pointer[1] + 0.5 - (pointer[1] + 0.5 - fitted[2]) * WHEEL_NOTCH,
                               self.diagram.height * scale, client.height))
        around = (pointer[0] - 80, pointer[1] - 80, pointer[0] + 80, pointer[1] + 80)
        self.assert_shows(view, zoomed, around, "the wheel did not zoom about the pointer")

        # A drag 40 down moves the picture with the pointer (WM_MOUSEMOVE with the button held).
        self.screen.run_tool("xdotool", "mousedown", "1")
        self.screen.move_pointer(client.left + pointer[0] + 30, client.top + pointer[1] + 20)
        self.screen.move_pointer(client.left + pointer[0] + 60, client.top + pointer[1] + 40)
        self.screen.run_tool("xdotool", "mouseup", "1")
        panned = (scale, zoomed[1],
                  kept_in_view(zoomed[2] + 40, self.diagram.height * scale, client.height))
        self.assertNotEqual(panned[2], zoomed[2])
        self.assert_shows(view, panned, around, "dragging did not pan the picture")

        # 0 (the main keyboard's, VK_0) fits it again; a fitted view stays fitted at a new size
        # (WM_SIZE), in new pixels.
        self.screen.press("0")
        self.assert_shows(view, fitted, self.middle_box(client, *fitted), "0 did not fit it")
        self.screen.run_tool("xdotool", "windowsize", str(view), "500", "400")
        self.assertTrue(wait_for(lambda: client_rect(self.screen, view).width == 500))
        small = client_rect(self.screen, view)
        fitted = self.fitted_placement(small)
        self.assert_shows(view, fitted, self.middle_box(small, *fitted, half=60),
                          "not fitted again after resizing")

        self.screen.press("Escape")
        self.assertTrue(self.screen.wait_until_unmapped(view))

        # The keypad's + (VK_ADD) opens it again; the window manager's close box closes it.
        self.screen.move_pointer(*DIAGRAM_AREA.inside(self.main).centre())
        self.screen.press("KP_Add")
        view = self.screen.find_visible_window(VIEW_NAME)
        self.screen.click(*close_box_centre(self.screen, view))
        self.assertTrue(self.screen.wait_until_unmapped(view))


if __name__ == "__main__":
    run_tests()
