"""The same program on the SDL back end, kept working: it starts at its place with the cover, a
topic click shows its diagram, and a close request ends it. Left out when the build has no SDL
back end."""

from corvuline_case import CorvulineTestCase, is_configured, run_tests
from corvuline_layout import (COVER_BANNERS_AND_LABEL, DIAGRAM_AREA, MAIN_WINDOW,
                              TOPIC_6630_CAMERA_ROW, topic_radio_button)


class SdlBackEndTest(CorvulineTestCase):
    def setUp(self):
        if not is_configured("corvuline_sdl"):
            self.skipTest("this build has no SDL back end")
        super().setUp()

    def test_starts_with_the_cover_shows_a_diagram_and_a_close_request_ends_it(self):
        window = self.start_corvuline("corvuline_sdl")
        self.assert_window_at(window, MAIN_WINDOW)
        diagram_area = DIAGRAM_AREA.inside(MAIN_WINDOW)
        self.assert_shows_bitmap(diagram_area, "Form1/Image62.bmp", COVER_BANNERS_AND_LABEL)

        self.screen.click(*topic_radio_button(TOPIC_6630_CAMERA_ROW).inside(MAIN_WINDOW).centre())
        self.assert_shows_jpeg(diagram_area, "Form1/Image18.jpg", "Form1/Image17.jpg")

        self.screen.send_close_request(window)
        self.assert_exits_with(0)


if __name__ == "__main__":
    run_tests()
