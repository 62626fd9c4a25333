"""The program's own error boxes, on a bare X server with no font files and no window manager:
a picture that fails when first drawn, and a window that cannot be built at start. Fixture
programs (the real program with one picture broken) stand in for the real one, which has no way
to fail."""

from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import (DIAGRAM_AREA, MAIN_WINDOW, MAIN_WINDOW_NAME, Rect,
                              TOPIC_6630_BLUETOOTH_ROW, TOPIC_6630_CAMERA_ROW,
                              topic_radio_button)

ERROR_ICON_RED = (218, 30, 30)
ICON_RED_POINT = (12 + 5, 12 + 16)  # in the box, inside the icon's disc, beside its cross
OK_BUTTON_SIZE = (75, 23)
OK_BUTTON_BOTTOM_MARGIN = 12
DARK_LEVEL = 64
# The letters "OK" at 96 pixels per inch cover some tens of pixels.
LEAST_CAPTION_PIXELS = 20


class ErrorBoxTest(CorvulineTestCase):
    SERVER_ARGUMENTS = ("-fp", "built-ins")

    def assert_error_box(self, box_window, centred_over):
        """The box stands in the middle of the rectangle and shows the red error icon and an
        OK button with its caption."""
        geometry = self.screen.geometry(box_window)
        box = Rect(geometry.left, geometry.top, geometry.width, geometry.height)
        for box_centre, over_centre in zip(box.centre(), centred_over.centre()):
            self.assertLessEqual(abs(box_centre - over_centre), 1, f"box {box} not centred")

        shot = self.screen.screenshot().crop(box.box())
        self.assertEqual(shot.getpixel(ICON_RED_POINT), ERROR_ICON_RED, "no error icon")
        width, height = OK_BUTTON_SIZE
        button = Rect((box.width - width) // 2, box.height - OK_BUTTON_BOTTOM_MARGIN - height,
                      width, height)
        face = shot.getpixel((box.width // 2, 2))
        inside = shot.crop((button.left + 4, button.top + 4, button.left + width - 4,
                            button.top + height - 4))
        pixels = list(inside.getdata())
        dark = sum(1 for pixel in pixels if max(pixel) < DARK_LEVEL)
        self.assertGreaterEqual(dark, LEAST_CAPTION_PIXELS, "no OK caption on the button")
        self.assertGreater(pixels.count(face), len(pixels) // 2, "no button face")

    def test_a_diagram_that_fails_when_drawn_shows_the_box_and_the_program_goes_on(self):
        main_window = self.start_corvuline("damaged_diagram")
        diagram_area = DIAGRAM_AREA.inside(MAIN_WINDOW)

        self.screen.click(*topic_radio_button(TOPIC_6630_CAMERA_ROW).inside(MAIN_WINDOW).centre())
        box = self.screen.find_visible_window("^corvuline-damaged-diagram$")
        self.assert_error_box(box, MAIN_WINDOW)
        self.screen.press("Return")
        self.assertTrue(self.screen.wait_until_unmapped(box), "Enter left the box shown")

        self.assertTrue(self.app.is_running())
        self.screen.click(
            *topic_radio_button(TOPIC_6630_BLUETOOTH_ROW).inside(MAIN_WINDOW).centre())
        self.assert_shows_jpeg(diagram_area, "Form1/Image17.jpg", "Form1/Image18.jpg")
        self.screen.send_close_request(main_window)
        self.assert_exits_with(0)

    def test_a_window_that_cannot_be_built_shows_application_error_and_exits_1_after_ok(self):
        box = self.start_corvuline("broken_start", "^Application Error$")
        self.assert_error_box(box, Rect(0, 0, 1024, 768))
        self.assertEqual(self.screen.visible_windows(MAIN_WINDOW_NAME), [])
        self.screen.press("Return")
        self.assert_exits_with(1)
        self.assertIn("EInvalidGraphic: Error reading Image1.Picture.Data", self.app.stderr_text())


if __name__ == "__main__":
    run_tests()
