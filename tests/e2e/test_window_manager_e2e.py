"""The real executable under a real window manager (openbox): what the window manager makes of
the program's hints, and closing, minimizing and activating through it."""

from bounded_process import BoundedProcess
from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import (ABOUT_BUTTON, ABOUT_WINDOW_NAME, BB5_TP_BUTTON, Rect,
                              TEST_POINT_WINDOW_NAME)
from window_manager import (Openbox, active_window, atom_names, client_rect, close_box_centre,
                            stacking_order, wait_for, window_ids)

DIALOGS = ((ABOUT_BUTTON, ABOUT_WINDOW_NAME), (BB5_TP_BUTTON, TEST_POINT_WINDOW_NAME))
RESIZING = {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
OTHER_CLIENT_SECONDS = 60


class WindowManagerTest(CorvulineTestCase):
    def setUp(self):
        super().setUp()
        window_manager = Openbox(self.screen)
        window_manager.start()
        self.addCleanup(window_manager.stop)

    def open_dialog(self, main_window, button, name):
        self.screen.click(*button.inside(client_rect(self.screen, main_window)).centre())
        return self.screen.find_visible_window(name)

    def wait_until_active(self, window):
        active = wait_for(lambda: active_window(self.screen) == window)
        self.assertTrue(active, f"window {window} is not active: {active_window(self.screen)}")

    def taskbar_windows(self):
        """The managed windows that a taskbar shows."""
        return [window for window in window_ids(self.screen, "root", "_NET_CLIENT_LIST")
                if "_NET_WM_STATE_SKIP_TASKBAR" not in atom_names(self.screen, window,
                                                                  "_NET_WM_STATE")]

    def allowed_actions(self, window):
        return set(atom_names(self.screen, window, "_NET_WM_ALLOWED_ACTIONS"))

    def test_one_taskbar_window_and_modal_dialogs_none_of_them_resizable(self):
        main_window = self.start_corvuline()
        main_actions = self.allowed_actions(main_window)
        self.assertLessEqual({"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_CLOSE",
                              "_NET_WM_ACTION_MINIMIZE"}, main_actions)
        self.assertFalse(RESIZING & main_actions)

        for button, name in DIALOGS:
            with self.subTest(dialog=name):
                dialog = self.open_dialog(main_window, button, name)
                self.assertEqual(window_ids(self.screen, dialog, "WM_TRANSIENT_FOR"),
                                 [main_window])
                self.assertIn("_NET_WM_STATE_MODAL",
                              atom_names(self.screen, dialog, "_NET_WM_STATE"))
                self.assertEqual(self.taskbar_windows(), [main_window])
                actions = self.allowed_actions(dialog)
                self.assertLessEqual({"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_CLOSE"}, actions)
                self.assertFalse((RESIZING | {"_NET_WM_ACTION_MINIMIZE"}) & actions, actions)
                self.screen.send_close_request(dialog)
                self.assertTrue(self.screen.wait_until_unmapped(dialog))

        self.assertEqual(self.taskbar_windows(), [main_window])
        self.assertEqual(self.allowed_actions(main_window), main_actions)

    def test_minimizing_the_main_window_takes_its_dialog_along_and_activating_brings_both(self):
        main_window = self.start_corvuline()
        dialog = self.open_dialog(main_window, ABOUT_BUTTON, ABOUT_WINDOW_NAME)
        self.wait_until_active(dialog)

        self.screen.run_tool("xdotool", "windowminimize", str(main_window))
        for window in (dialog, main_window):
            self.assertTrue(self.screen.wait_until_unmapped(window), f"{window} still shown")

        self.screen.run_tool("xdotool", "windowactivate", str(main_window))
        self.assertTrue(wait_for(lambda: all(self.screen.geometry(window).mapped
                                             for window in (main_window, dialog))))
        self.wait_until_active(dialog)

    def test_the_close_box_alt_f4_and_a_taskbar_close_hide_a_dialog_and_end_the_program(self):
        ways = {
            "close box": lambda window: self.screen.click(*close_box_centre(self.screen, window)),
            "Alt+F4": lambda window: self.screen.press("alt+F4"),
            "_NET_CLOSE_WINDOW": self.screen.ask_window_manager_to_close,
        }
        for way, close in ways.items():
            with self.subTest(way=way):
                main_window = self.start_corvuline()
                for button, name in DIALOGS:
                    dialog = self.open_dialog(main_window, button, name)
                    self.wait_until_active(dialog)
                    close(dialog)
                    self.assertTrue(self.screen.wait_until_unmapped(dialog), f"{name} shown")
                    self.assertTrue(self.screen.geometry(main_window).mapped)
                    self.assertTrue(self.app.is_running())
                    self.wait_until_active(main_window)
                close(main_window)
                self.assert_exits_with(0)

    def test_a_click_on_the_main_window_brings_the_test_point_window_forward(self):
        # openbox brings a modal window forward by itself when its parent is clicked: the same
        # click without a window manager (test_test_point_window_e2e.py) checks what the
        # program does.
        main_window = self.start_corvuline()
        dialog = self.open_dialog(main_window, BB5_TP_BUTTON, TEST_POINT_WINDOW_NAME)
        self.wait_until_active(dialog)
        # Another program's window takes the focus and comes on top, away from the main window.
        other = BoundedProcess(["xmessage", "-geometry", "+700+700", "elsewhere"],
                               OTHER_CLIENT_SECONDS, env=self.screen.environment())
        self.addCleanup(other.stop)
        other_window = self.screen.find_visible_window("^xmessage$")
        self.wait_until_active(other_window)
        self.assertEqual(stacking_order(self.screen)[-1], other_window)

        # The strip of the main window left of the test-point window.
        main = client_rect(self.screen, main_window)
        self.screen.click(*Rect(main.left, main.top + 100, 8, 8).centre())
        self.wait_until_active(dialog)
        stacking = stacking_order(self.screen)
        self.assertEqual(stacking[-1], dialog, f"stacking, bottom first: {stacking}")
        self.assertLess(stacking.index(main_window), stacking.index(dialog))


if __name__ == "__main__":
    run_tests()
