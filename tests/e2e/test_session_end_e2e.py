"""How the real executable ends when the session or the display ends under it."""

import signal

from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import ABOUT_BUTTON, ABOUT_WINDOW_NAME, MAIN_WINDOW


class SessionEndTest(CorvulineTestCase):
    def test_a_termination_signal_ends_it_like_closing_even_with_a_modal_window_up(self):
        for number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=number.name):
                self.start_corvuline()
                self.screen.click(*ABOUT_BUTTON.inside(MAIN_WINDOW).centre())
                self.screen.find_visible_window(ABOUT_WINDOW_NAME)
                self.app.send_signal(number)
                self.assert_exits_with(0)
                self.assertEqual(self.app.stderr_text(), "")

    def test_losing_the_display_ends_it_with_one_line_and_code_3(self):
        main_window = self.start_corvuline()
        self.screen.run_tool("xkill", "-id", str(main_window))
        self.assert_exits_with(3)
        self.assertEqual(self.app.stderr_text().splitlines(),
                         ["corvuline: lost the connection to the display"])


if __name__ == "__main__":
    run_tests()
