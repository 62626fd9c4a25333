"""The test-point window of the real executable on an X server, opened from the main window."""

import time

from Xlib import X, XK
from Xlib import display as xdisplay
from Xlib.ext import xtest

from bounded_process import BoundedProcess
from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import (EXIT_BUTTON, MAIN_WINDOW, MODEL_5500_ROW, PHOTOGRAPH_AREA, Rect,
                              TEST_POINT_WINDOW, TEST_POINT_WINDOW_NAME, model_button)
from window_manager import wait_for

OTHER_CLIENT_SECONDS = 60
# Longer than the server's delay before a held key repeats (660 ms by default), for a dozen repeats.
KEY_HELD_SECONDS = 1.2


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

    def reopen_with_the_focus_on_exit(self):
        """Closed by EXIT, the window has the focus on EXIT when it opens again."""
        window = self.open_with_enter()
        self.screen.click(*EXIT_BUTTON.inside(TEST_POINT_WINDOW).centre())
        self.assertTrue(self.screen.wait_until_unmapped(window), "EXIT left it shown")
        self.assertEqual(self.open_with_enter(), window)
        return window

    def test_enter_held_on_exit_closes_the_window_once(self):
        """The key's repeats reach the main window, whose focused "BB5 TP" must not reopen it."""
        self.start_corvuline()
        window = self.reopen_with_the_focus_on_exit()
        watcher = xdisplay.Display(self.screen.display)
        self.addCleanup(watcher.close)
        watcher.create_resource_object("window", window).change_attributes(
            event_mask=X.StructureNotifyMask)
        watcher.sync()
        keycode = watcher.keysym_to_keycode(XK.XK_Return)
        xtest.fake_input(watcher, X.KeyPress, keycode)
        watcher.sync()
        time.sleep(KEY_HELD_SECONDS)
        xtest.fake_input(watcher, X.KeyRelease, keycode)
        watcher.sync()
        self.assertTrue(self.screen.wait_until_unmapped(window), "Enter left it shown")
        time.sleep(0.5)  # a late repeat would map it again within this
        kinds = []
        while watcher.pending_events():
            kinds.append(watcher.next_event().type)
        self.assertEqual(kinds.count(X.UnmapNotify), 1, "closed more than once")
        self.assertEqual(kinds.count(X.MapNotify), 0, "opened again by a repeat")

    def test_a_press_on_exit_that_loses_the_keyboard_to_a_grab_clicks_nothing(self):
        """Another client (a window manager's window switcher) grabs the keyboard while the
        mouse is held on EXIT: the press ends there, and its release closes nothing."""
        self.start_corvuline()
        window = self.open_with_enter()
        exit_centre = EXIT_BUTTON.inside(TEST_POINT_WINDOW).centre()
        self.screen.run_tool("xdotool", "mousemove", *map(str, exit_centre), "mousedown", "1")
        grabber = xdisplay.Display(self.screen.display)
        self.addCleanup(grabber.close)
        root = grabber.screen().root
        self.assertEqual(root.grab_keyboard(False, X.GrabModeAsync, X.GrabModeAsync,
                                            X.CurrentTime), X.GrabSuccess)
        grabber.sync()
        time.sleep(0.3)
        grabber.ungrab_keyboard(X.CurrentTime)
        grabber.sync()
        self.screen.run_tool("xdotool", "mouseup", "1")
        time.sleep(1.0)  # a click would have closed it within this
        self.assertEqual(self.screen.visible_windows(TEST_POINT_WINDOW_NAME), [window])
        # A whole click afterwards still works.
        self.screen.click(*exit_centre)
        self.assertTrue(self.screen.wait_until_unmapped(window), "EXIT left it shown")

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
