"""The About window of the real executable on an X server, opened from the main window."""

from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import (ABOUT_BUTTON, ABOUT_WINDOW, ABOUT_WINDOW_NAME,
                              BACKGROUND_WITHOUT_LABELS, DIAGRAM_AREA, MAIN_WINDOW, PORTRAIT,
                              PORTRAIT_PICTURE_SIZE, Rect, TOPIC_6630_CAMERA_ROW,
                              topic_radio_button)


class AboutWindowTest(CorvulineTestCase):
    def test_about_opens_it_and_a_click_on_the_portrait_closes_it(self):
        main_window = self.start_corvuline()

        self.screen.click(*ABOUT_BUTTON.inside(MAIN_WINDOW).centre())
        window = self.screen.find_visible_window(ABOUT_WINDOW_NAME)
        self.assert_window_at(window, ABOUT_WINDOW)
        portrait = PORTRAIT.inside(ABOUT_WINDOW)
        self.assert_shows_bitmap(Rect(portrait.left, portrait.top, *PORTRAIT_PICTURE_SIZE),
                                 "Form2/Image2.bmp")
        self.assert_shows_jpeg(BACKGROUND_WITHOUT_LABELS.inside(ABOUT_WINDOW),
                               "Form2/Image1.jpg", "Form1/Image1.jpg")

        self.screen.click(*portrait.centre())
        self.assertTrue(self.screen.wait_until_unmapped(window), "the portrait click left it shown")

        self.screen.click(*topic_radio_button(TOPIC_6630_CAMERA_ROW).inside(MAIN_WINDOW).centre())
        self.assert_shows_jpeg(DIAGRAM_AREA.inside(MAIN_WINDOW), "Form1/Image18.jpg",
                               "Form1/Image17.jpg")
        self.screen.send_close_request(main_window)
        self.assert_exits_with(0)


if __name__ == "__main__":
    run_tests()
