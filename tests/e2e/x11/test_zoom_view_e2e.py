"""The zoom view under a real window manager (openbox): opened by a double click on a diagram
and by +, fitted and centred over the work area, zoomed by the wheel about the pointer, panned
by dragging, resized and maximized, closed by Escape and by its close box."""

from PIL import Image
from Xlib import X
from Xlib import display as xlib_display
from Xlib.protocol import event as xlib_event

from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import DIAGRAM_AREA, TOPIC_6630_CAMERA_ROW, Rect, topic_radio_button
from pixel_compare import mean_difference
from window_manager import (Openbox, active_window, atom_names, client_rect, close_box_centre,
                            wait_for, window_ids)

VIEW_NAME = r"^6630 Camera$"
DIAGRAM = "Form1/Image18.jpg"
# Smoothing, JPEG decoding and rounding of the scale differ a little from Pillow's.
ZOOM_TOLERANCE_LEVELS = 10
WHEEL_NOTCH = 1.25


def kept_in_view(origin, length, room):
    """A picture narrower than the view stands centred; a wider one covers it edge to edge."""
    if length <= room:
        return (room - length) / 2
    return min(max(origin, room - length), 0)


class ZoomViewTest(CorvulineTestCase):
    def setUp(self):
        super().setUp()
        self.window_manager = Openbox(self.screen)
        self.window_manager.start()
        self.addCleanup(self.window_manager.stop)

    def show_diagram(self):
        self.main_window = self.start_corvuline()
        self.main = client_rect(self.screen, self.main_window)
        self.screen.click(*topic_radio_button(TOPIC_6630_CAMERA_ROW).inside(self.main).centre())
        self.diagram = self.asset(DIAGRAM)

    def fitted_placement(self, client):
        """The diagram's scale and top-left corner in a fitted view of that client area."""
        scale = min(client.width / self.diagram.width, client.height / self.diagram.height)
        return (scale, (client.width - self.diagram.width * scale) / 2,
                (client.height - self.diagram.height * scale) / 2)

    def expected_view(self, scale, origin_x, origin_y, box):
        """What a box of the client area shows with the diagram at that scale and corner."""
        size = (round(self.diagram.width * scale), round(self.diagram.height * scale))
        scaled = self.diagram.resize(size, Image.BILINEAR)
        left, top, right, bottom = box
        return scaled.crop((round(left - origin_x), round(top - origin_y),
                            round(right - origin_x), round(bottom - origin_y)))

    def assert_shows(self, view, placement, box, what):
        client = client_rect(self.screen, view)
        screen_box = (client.left + box[0], client.top + box[1],
                      client.left + box[2], client.top + box[3])
        expected = self.expected_view(*placement, box)
        difference, _ = self.screen.poll(
            lambda shot: mean_difference(shot.crop(screen_box), expected),
            lambda difference: difference < ZOOM_TOLERANCE_LEVELS)
        self.assertLess(difference, ZOOM_TOLERANCE_LEVELS, what)

    def middle_box(self, client, scale, origin_x, origin_y, half=100):
        """A box in the middle of the picture as placed."""
        x = int(origin_x + self.diagram.width * scale / 2)
        y = int(origin_y + self.diagram.height * scale / 2)
        return (x - half, y - half, x + half, y + half)

    def maximize(self, window):
        connection = xlib_display.Display(self.screen.display)
        atom = connection.intern_atom
        message = xlib_event.ClientMessage(
            window=connection.create_resource_object("window", window),
            client_type=atom("_NET_WM_STATE"),
            data=(32, [1, atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                       atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0]))
        connection.screen().root.send_event(
            message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        connection.flush()
        connection.close()

    def test_double_click_opens_it_fitted_wheel_zooms_about_the_pointer_drag_pans_escape_closes(self):
        self.show_diagram()
        self.screen.move_pointer(*DIAGRAM_AREA.inside(self.main).centre())
        self.screen.run_tool("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        view = self.screen.find_visible_window(VIEW_NAME)

        self.assertEqual(window_ids(self.screen, view, "WM_TRANSIENT_FOR"), [self.main_window])
        self.assertIn("_NET_WM_STATE_MODAL", atom_names(self.screen, view, "_NET_WM_STATE"))
        actions = set(atom_names(self.screen, view, "_NET_WM_ALLOWED_ACTIONS"))
        self.assertLessEqual({"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                              "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_CLOSE"}, actions)
        client = client_rect(self.screen, view)
        self.assertGreater(client.height, 700, "as large as the 1024 × 768 screen allows")
        self.assertEqual(wait_for(lambda: active_window(self.screen)), view)
        fitted = self.fitted_placement(client)
        self.assert_shows(view, fitted, self.middle_box(client, *fitted), "not fitted and centred")

        # One notch up zooms by 1.25 about the pointer.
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

        # Dragging 60 to the right and 40 down moves the picture with the pointer, as far as it
        # goes: across, it is narrower than the view and stays centred.
        self.screen.run_tool("xdotool", "mousedown", "1")
        self.screen.move_pointer(client.left + pointer[0] + 30, client.top + pointer[1] + 20)
        self.screen.move_pointer(client.left + pointer[0] + 60, client.top + pointer[1] + 40)
        self.screen.run_tool("xdotool", "mouseup", "1")
        panned = (scale, zoomed[1],
                  kept_in_view(zoomed[2] + 40, self.diagram.height * scale, client.height))
        self.assertNotEqual(panned[2], zoomed[2])
        self.assert_shows(view, panned, around, "dragging did not pan the picture")

        self.screen.press("Escape")
        self.assertTrue(self.screen.wait_until_unmapped(view))
        self.assertEqual(wait_for(lambda: active_window(self.screen) == self.main_window),
                         True, "the main window is active again")

    def test_plus_opens_it_and_it_refits_when_resized_and_maximized(self):
        self.show_diagram()
        self.screen.press("plus")
        view = self.screen.find_visible_window(VIEW_NAME)
        # Resized once openbox has taken it in, which would otherwise place it anew.
        self.assertEqual(wait_for(lambda: active_window(self.screen) == view), True)
        self.screen.run_tool("xdotool", "windowsize", str(view), "500", "400")
        self.assertTrue(wait_for(lambda: client_rect(self.screen, view).width == 500))
        small = client_rect(self.screen, view)
        fitted = self.fitted_placement(small)
        self.assert_shows(view, fitted, self.middle_box(small, *fitted, half=60),
                          "not fitted again after resizing")

        self.maximize(view)
        self.assertTrue(wait_for(lambda: "_NET_WM_STATE_MAXIMIZED_VERT" in
                                 atom_names(self.screen, view, "_NET_WM_STATE")))
        self.assertTrue(wait_for(lambda: client_rect(self.screen, view).height > 700))
        large = client_rect(self.screen, view)
        fitted = self.fitted_placement(large)
        self.assert_shows(view, fitted, self.middle_box(large, *fitted),
                          "not fitted again when maximized")

        self.screen.click(*close_box_centre(self.screen, view))
        self.assertTrue(self.screen.wait_until_unmapped(view))
        # The keypad's + opens it too.
        self.screen.press("KP_Add")
        view = self.screen.find_visible_window(VIEW_NAME)
        self.screen.press("Escape")
        self.assertTrue(self.screen.wait_until_unmapped(view))


if __name__ == "__main__":
    run_tests()
