"""How the real executable ends when the session or the display ends under it."""

import signal
import time

from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import ABOUT_BUTTON, ABOUT_WINDOW_NAME, MAIN_WINDOW

LOST_DISPLAY_LINE = "corvuline: lost the connection to the display"
# The program waits on the connection, so the end of the server wakes it at once; the time is
# the process's own end. The sanitizer build took 0.11 to 0.36 s (median about 0.2 s, 45 runs, its
# leak check included) on two cores under a load average of 15 to 17; the limit leaves room for
# a busier machine and still tells "at once" from a program that wakes only on a timer or never.
SERVER_DEATH_EXIT_SECONDS = 2.0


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
        self.assertEqual(self.app.stderr_text().splitlines(), [LOST_DISPLAY_LINE])

    def test_the_server_dying_under_it_ends_it_at_once_with_code_3_not_a_signal(self):
        self.start_corvuline()
        self.screen.click(*ABOUT_BUTTON.inside(MAIN_WINDOW).centre())
        self.screen.find_visible_window(ABOUT_WINDOW_NAME)
        self.screen.kill_server()
        killed = time.monotonic()
        code = self.app.wait(SERVER_DEATH_EXIT_SECONDS)
        self.assertIsNotNone(
            code, f"still running {SERVER_DEATH_EXIT_SECONDS} s after the server died")
        waited = time.monotonic() - killed
        # A negative code or 128 + n is a signal (a crash, a core dump); 3 is the program's own.
        self.assertEqual(code, 3, f"after {waited:.2f} s; stderr: {self.app.stderr_text()}")
        self.assertEqual(self.app.stderr_text().splitlines(), [LOST_DISPLAY_LINE])


if __name__ == "__main__":
    run_tests()
