"""The real executable under a real window manager (openbox): what the window manager makes of
the program's hints, and closing, minimizing and activating through it."""

from Xlib import X
from Xlib import display as xlib_display

from bounded_process import BoundedProcess
from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import (ABOUT_BUTTON, DIAGRAM_AREA, TOPIC_6630_CAMERA_ROW, ABOUT_WINDOW_NAME, BB5_TP_BUTTON, PHOTOGRAPH_AREA,
                              Rect, TEST_POINT_WINDOW_NAME, topic_radio_button)
from window_manager import (Openbox, active_window, atom_names, cardinals, client_rect,
                            close_box_centre, stacking_order, wait_for, window_ids)

DIALOGS = ((ABOUT_BUTTON, ABOUT_WINDOW_NAME), (BB5_TP_BUTTON, TEST_POINT_WINDOW_NAME))
RESIZING = {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
OTHER_CLIENT_SECONDS = 60
# _MOTIF_WM_HINTS: flags, functions, decorations; the functions field counts when flag 1 is set.
MOTIF_FUNCTIONS_FLAG = 1
MOTIF_FUNCTION_MINIMIZE = 1 << 3
FROM_AN_APPLICATION = 1  # the source field of _NET_ACTIVE_WINDOW


class WindowManagerTest(CorvulineTestCase):
    def setUp(self):
        super().setUp()
        self.window_manager = Openbox(self.screen)
        self.window_manager.start()
        self.addCleanup(self.window_manager.stop)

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

    def assert_plain_modal_dialog(self, dialog, main_window):
        """A dialog as the big toolkits make one: typed DIALOG alone, transient for the main
        window, modal, and asking through the Motif hints for no minimize."""
        self.assertEqual(atom_names(self.screen, dialog, "_NET_WM_WINDOW_TYPE"),
                         ["_NET_WM_WINDOW_TYPE_DIALOG"])
        self.assertEqual(window_ids(self.screen, dialog, "WM_TRANSIENT_FOR"), [main_window])
        self.assertIn("_NET_WM_STATE_MODAL", atom_names(self.screen, dialog, "_NET_WM_STATE"))
        flags, functions = cardinals(self.screen, dialog, "_MOTIF_WM_HINTS")[:2]
        self.assertTrue(flags & MOTIF_FUNCTIONS_FLAG)
        self.assertFalse(functions & MOTIF_FUNCTION_MINIMIZE, hex(functions))

    def test_one_taskbar_window_and_modal_dialogs_none_of_them_resizable(self):
        main_window = self.start_corvuline()
        main_actions = self.allowed_actions(main_window)
        self.assertLessEqual({"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_CLOSE",
                              "_NET_WM_ACTION_MINIMIZE"}, main_actions)
        self.assertFalse(RESIZING & main_actions)

        for button, name in DIALOGS:
            with self.subTest(dialog=name):
                dialog = self.open_dialog(main_window, button, name)
                self.assert_plain_modal_dialog(dialog, main_window)
                self.assertEqual(self.taskbar_windows(), [main_window])
                # openbox's own policy gives a dialog a minimize action (it minimizes the main
                # window with it), whatever the Motif hints say; nothing resizes it.
                actions = self.allowed_actions(dialog)
                self.assertLessEqual({"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_CLOSE"}, actions)
                self.assertFalse(RESIZING & actions, actions)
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

    def test_a_click_into_the_test_point_window_after_another_program_gives_it_the_keyboard(self):
        main_window = self.start_corvuline()
        dialog = self.open_dialog(main_window, BB5_TP_BUTTON, TEST_POINT_WINDOW_NAME)
        self.wait_until_active(dialog)
        other = BoundedProcess(["xmessage", "-geometry", "+700+700", "elsewhere"],
                               OTHER_CLIENT_SECONDS, env=self.screen.environment())
        self.addCleanup(other.stop)
        self.wait_until_active(self.screen.find_visible_window("^xmessage$"))

        # A click on the empty photograph frame, on no button; then Enter presses the button
        # that has the window's focus, the first model ("5500").
        window = client_rect(self.screen, dialog)
        self.screen.click(*PHOTOGRAPH_AREA.inside(window).centre())
        self.wait_until_active(dialog)
        self.screen.press("Return")
        self.assert_shows_jpeg(PHOTOGRAPH_AREA.inside(window), "Form3/Image2.jpg",
                               "Form3/Image3.jpg")

    def test_after_the_window_manager_dies_a_new_modal_window_takes_the_keyboard_itself(self):
        main_window = self.start_corvuline()
        self.wait_until_active(main_window)
        self.window_manager.kill()
        self.assertEqual(len(window_ids(self.screen, "root", "_NET_SUPPORTING_WM_CHECK")), 1,
                         "the dead window manager's check is meant to stay on the root")

        # No one else gives the test-point window the focus: the program must see that nobody
        # answers its activation request and set the focus itself.
        dialog = self.open_dialog(main_window, BB5_TP_BUTTON, TEST_POINT_WINDOW_NAME)
        self.screen.press("Return")
        self.assert_shows_jpeg(PHOTOGRAPH_AREA.inside(client_rect(self.screen, dialog)),
                               "Form3/Image2.jpg", "Form3/Image3.jpg")

    def test_a_window_the_window_manager_has_just_activated_is_not_asked_for_again(self):
        main_window = self.start_corvuline()
        self.wait_until_active(main_window)
        other = BoundedProcess(["xmessage", "-geometry", "+700+700", "elsewhere"],
                               OTHER_CLIENT_SECONDS, env=self.screen.environment())
        self.addCleanup(other.stop)
        self.wait_until_active(self.screen.find_visible_window("^xmessage$"))
        # Requests to the window manager go to the root with SubstructureNotify among the masks,
        # so a client that selects it on the root sees them too.
        watcher = xlib_display.Display(self.screen.display)
        self.addCleanup(watcher.close)
        watcher.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        watcher.sync()

        self.screen.run_tool("xdotool", "windowactivate", str(main_window))  # as a pager asks
        self.wait_until_active(main_window)
        # Input after the activation is handled after it: once the click shows its diagram,
        # the program has answered the activation, if at all.
        main = client_rect(self.screen, main_window)
        self.screen.click(*topic_radio_button(TOPIC_6630_CAMERA_ROW).inside(main).centre())
        self.assert_shows_jpeg(DIAGRAM_AREA.inside(main), "Form1/Image18.jpg",
                               "Form1/Image17.jpg")

        active_window_atom = watcher.intern_atom("_NET_ACTIVE_WINDOW")
        echoes = []
        watcher.sync()  # reads what the server has sent the watcher so far
        while watcher.pending_events():
            event = watcher.next_event()
            if (event.type == X.ClientMessage and event.client_type == active_window_atom
                    and event.data[1][0] == FROM_AN_APPLICATION):
                echoes.append(event.window.id)
        self.assertEqual(echoes, [], "the program asked again for the window it was given")


if __name__ == "__main__":
    run_tests()
