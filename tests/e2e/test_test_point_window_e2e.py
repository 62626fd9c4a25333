"""The test-point window of the real executable on an X server, opened from the main window."""

from Xlib import X
from Xlib import display as xdisplay
from Xlib.ext import xtest

from bounded_process import BoundedProcess
from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import (EXIT_BUTTON, MAIN_WINDOW, MODEL_5500_ROW, PHOTOGRAPH_AREA, Rect,
                              TEST_POINT_WINDOW, TEST_POINT_WINDOW_NAME, model_button)
from window_manager import wait_for

OTHER_CLIENT_SECONDS = 60


class TestPointWindowTest(CorvulineTestCase):
    def open_with_enter(self):
        """Enter clicks "BB5 TP", which has the main window's focus at start and again after
        the test-point window closes. The pointer stays where it is: the main window must take
        the keyboard focus itself, as no window manager gives it."""
        self.screen.press("Return")
        return self.screen.find_visible_window(TEST_POINT_WINDOW_NAME)

    def test_enter_opens_it_a_model_shows_its_photograph_and_closing_hides_it(self):
        main_window = self.start_corvuline()
        photograph = PHOTOGRAPH_AREA.inside(TEST_POINT_WINDOW)

        window = self.open_with_enter()
        self.assert_window_at(window, TEST_POINT_WINDOW)
        self.screen.click(*model_button(MODEL_5500_ROW).inside(TEST_POINT_WINDOW).centre())
        self.assert_shows_jpeg(photograph, "Form3/Image2.jpg", "Form3/Image3.jpg")

        self.screen.send_close_request(window)
        self.assertTrue(self.screen.wait_until_unmapped(window), "a close request left it shown")
        self.assertEqual(self.screen.visible_windows(TEST_POINT_WINDOW_NAME), [])

        self.assertEqual(self.open_with_enter(), window, "the window was not kept while hidden")
        self.assert_shows_jpeg(photograph, "Form3/Image2.jpg", "Form3/Image3.jpg")
        self.screen.click(*EXIT_BUTTON.inside(TEST_POINT_WINDOW).centre())
        self.assertTrue(self.screen.wait_until_unmapped(window), "EXIT left it shown")

        self.screen.send_close_request(main_window)
        self.assert_exits_with(0)

    def test_a_click_on_the_main_window_brings_it_forward_and_gives_it_the_keyboard(self):
        """With no window manager to do it, the program itself raises the test-point window and
        gives it the focus when the main window, which takes no input meanwhile, is clicked."""
        self.start_corvuline()
        window = self.open_with_enter()
        # Another program's window comes on top of the test-point window and takes the focus.
        other = BoundedProcess(["xmessage", "-geometry", "+300+100", "elsewhere"],
                               OTHER_CLIENT_SECONDS, env=self.screen.environment())
        self.addCleanup(other.stop)
        other_window = self.screen.find_visible_window("^xmessage$")
        self.screen.run_tool("xdotool", "windowfocus", "--sync", str(other_window))
        connection = xdisplay.Display(self.screen.display)
        self.addCleanup(connection.close)
        self.assertEqual(self.stacking_order(connection)[-1], other_window)

        # The strip of the main window left of the test-point window.
        self.screen.click(*Rect(MAIN_WINDOW.left, MAIN_WINDOW.top + 100, 8, 8).centre())
        self.assertTrue(wait_for(lambda: self.stacking_order(connection)[-1] == window),
                        f"stacking, bottom first: {self.stacking_order(connection)}")
        self.assertTrue(wait_for(lambda: connection.get_input_focus().focus.id == window),
                        f"focus on {connection.get_input_focus().focus}, not {window}")

    @staticmethod
    def stacking_order(connection):
        """The mapped top-level windows, bottom first."""
        children = connection.screen().root.query_tree().children
        return [child.id for child in children
                if child.get_attributes().map_state == X.IsViewable]

    def test_a_key_the_keyboard_map_turns_into_enter_while_it_runs_opens_it(self):
        self.start_corvuline()
        self.screen.press("shift")  # the program reads the keyboard map at its first key
        keyboard = xdisplay.Display(self.screen.display)
        self.addCleanup(keyboard.close)
        keycode = keyboard.keysym_to_keycode(ord("q"))
        self.assertNotEqual(keycode, 0)
        self.screen.run_tool("xmodmap", "-e", f"keycode {keycode} = Return")

        xtest.fake_input(keyboard, X.KeyPress, keycode)
        xtest.fake_input(keyboard, X.KeyRelease, keycode)
        keyboard.sync()
        self.screen.find_visible_window(TEST_POINT_WINDOW_NAME)


if __name__ == "__main__":
    run_tests()
