#!/usr/bin/env python3
"""The real Windows program, corvuline.exe, under Wine in Xvfb, with the X tests' scenarios: the
keyboard (Tab, Enter, Space, Alt+F4), copies named REPAIR.EXE and RÉPARER.EXE, the taskbar
entry's icons at 96 and 144 pixels per inch, the start-up error box with exit code 1, the end of
the session, and under openbox the taskbar entry, the dialog's owner and
stacking and no resizing. The pictures, clicks and densities are in test_program_density_wine.py.

Paths as for the X tests (corvuline_case.py): --corvuline is the Windows program, --broken-start
its fixture that fails at start, --assets as there; CORVULINE_WINDOW_LAYOUT the window_layout tool
of a Linux build; Wine as wine_session.py says. The colours are the classic light scheme of the
X11 build. Windows are closed with their close box, as a Windows user would.
"""

import shutil
import tempfile
import time
from pathlib import Path

from PIL import Image

from corvuline_case import APP_LIFETIME_SECONDS, CorvulineTestCase, configured_path, run_tests
from corvuline_layout import ABOUT_WINDOW_NAME, MAIN_WINDOW_NAME, TEST_POINT_WINDOW_NAME
from corvuline_layout import BB5_TP_BUTTON
from window_manager import Openbox, atom_names, stacking_order, window_ids
from wine_session import (APPLICATION_WINDOW_CLASS, CLASSIC_LIGHT_SCHEME, WineSession, client_rect,
                          close_box)

LARGEST_FRAME_SIDE = 12
MAIN_CLIENT_SIZE = (633, 466)
TEST_POINT_CLIENT_SIZE = (601, 650)
RESIZING = {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
# The sides of the large and the small icon Windows asks for at each density (SM_CXICON,
# SM_CXSMICON); Wine hands both to the X desktop as _NET_WM_ICON.
ICON_SIDES = {96: (32, 16), 144: (48, 24)}


def window_icons(screen, window_id):
    """{side: RGBA image} of a window's _NET_WM_ICON (each image its width, height and that many
    ARGB pixels)."""
    text = screen.run_tool("xprop", "-id", str(window_id), "-notype", "-f", "_NET_WM_ICON",
                           "32c", "_NET_WM_ICON").decode()
    values = [int(v) for v in text.partition("=")[2].replace("\n", " ").split(",") if v.strip()]
    icons = {}
    while len(values) >= 2:
        width, height = values[0], values[1]
        pixels = values[2:2 + width * height]
        values = values[2 + width * height:]
        image = Image.new("RGBA", (width, height))
        image.putdata([((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24) for p in pixels])
        icons[width] = image
    return icons


def program_icon(side):
    """The image of that side in the program's icon (assets/windows/MAINICON.ico)."""
    icon = Image.open(configured_path("assets") / "windows" / "MAINICON.ico")
    icon.size = (side, side)
    return icon.convert("RGBA")


def differing_pixels(shown, drawn):
    """Pixels of two RGBA images that differ, looking at colour only where they are opaque."""
    def differ(a, b):
        if (a[3] > 127) != (b[3] > 127):
            return True
        return a[3] > 127 and max(abs(x - y) for x, y in zip(a[:3], b[:3])) > 8
    return sum(differ(a, b) for a, b in zip(shown.getdata(), drawn.getdata()))


class WineStart:
    """Starting a Windows program of the tests under Wine, and finding its windows' client
    areas inside the frames Wine draws."""

    clients = {}  # client rectangle by X window, as client_of found it

    def start_corvuline(self, program="corvuline", window_name=MAIN_WINDOW_NAME, path=None):
        self.app = self.wine.start(str(path or configured_path(program)),
                                   lifetime_seconds=APP_LIFETIME_SECONDS)
        self.addCleanup(self.app.stop)
        try:
            return self.screen.find_visible_window(window_name)
        except AssertionError as error:
            raise AssertionError(f"{error}\nstderr: {self.app.stderr_text()[-3000:]}\n"
                                 f"windows: {self.screen.window_tree()}")

    def client_of(self, window_id, width, height):
        geometry = self.screen.geometry(window_id)
        self.assertTrue(geometry.mapped)
        client = client_rect(geometry, width, height)
        self.clients[window_id] = client
        side = client.left - geometry.left
        self.assertTrue(0 <= side <= LARGEST_FRAME_SIDE and (geometry.width - width) == 2 * side,
                        f"no frame of even width around a {width} x {height} client area in "
                        f"{geometry}")
        return client

    def close_with_close_box(self, window_id):
        geometry = self.screen.geometry(window_id)
        client = self.clients[window_id]
        self.screen.click(*close_box(geometry, client.width, client.height))


class ProgramUnderWine(WineStart, CorvulineTestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WineSession().__enter__()
        cls.wine.set_colour_scheme(CLASSIC_LIGHT_SCHEME)

    @classmethod
    def tearDownClass(cls):
        cls.wine.__exit__(None, None, None)

    def setUp(self):
        self.screen = self.wine.screen
        self.app = None

    def test_the_keyboard_works_the_windows_and_alt_f4_closes_each_once(self):
        main = self.start_corvuline()
        # With no window manager the X server's keyboard focus follows the pointer.
        self.screen.move_pointer(*self.client_of(main, *MAIN_CLIENT_SIZE).centre())
        self.screen.press("Return")  # "BB5 TP" has the focus at start
        test_points = self.screen.find_visible_window(TEST_POINT_WINDOW_NAME)
        self.screen.move_pointer(*self.screen_centre(test_points))
        self.screen.press("alt+F4")
        self.assertTrue(self.screen.wait_until_unmapped(test_points), "Alt+F4 left it shown")

        self.screen.move_pointer(*self.client_of(main, *MAIN_CLIENT_SIZE).centre())
        self.screen.press("Tab")  # to "ABOUT"
        self.screen.press("space")
        about = self.screen.find_visible_window(ABOUT_WINDOW_NAME)
        self.screen.move_pointer(*self.screen_centre(about))
        self.screen.press("alt+F4")
        self.assertTrue(self.screen.wait_until_unmapped(about), "Alt+F4 left it shown")
        time.sleep(1)  # a second close would reach the main window now
        self.assertTrue(self.app.is_running(), "closing a dialog ended the program")

        self.screen.move_pointer(*self.client_of(main, *MAIN_CLIENT_SIZE).centre())
        self.screen.press("alt+F4")
        self.assert_exits_with(0)

    def test_a_copy_is_on_the_taskbar_by_its_name_in_lower_case_but_the_first_letter(self):
        for file_name, title in (("REPAIR.EXE", "Repair"), ("RÉPARER.EXE", "Réparer")):
            with self.subTest(file_name=file_name), tempfile.TemporaryDirectory() as folder:
                copy = Path(folder) / file_name
                shutil.copyfile(configured_path("corvuline"), copy)
                main = self.start_corvuline(path=copy)
                self.assertNotEqual(self.screen.visible_windows(f"^{title}$"), [],
                                    f"no taskbar window named {title}: "
                                    + self.screen.window_tree())
                self.client_of(main, *MAIN_CLIENT_SIZE)
                self.close_with_close_box(main)
                self.assert_exits_with(0)

    def test_the_taskbar_entry_shows_the_icon_drawn_for_each_size(self):
        main = self.start_corvuline()
        self.check_taskbar_icons(96)
        self.client_of(main, *MAIN_CLIENT_SIZE)
        self.close_with_close_box(main)
        self.assert_exits_with(0)
        with WineSession(dpi=144) as self.wine:
            self.screen = self.wine.screen
            self.start_corvuline()
            self.check_taskbar_icons(144)

    def check_taskbar_icons(self, ppi):
        entry = self.screen.find_visible_window("^corvuline$")
        icons = window_icons(self.screen, entry)
        self.assertEqual(set(icons), set(ICON_SIDES[ppi]), f"icon sides at {ppi} ppi")
        for side, shown in icons.items():
            self.assertEqual(differing_pixels(shown, program_icon(side)), 0,
                             f"the {side} x {side} icon at {ppi} ppi is not the one drawn for it")

    def test_a_window_that_cannot_be_built_shows_application_error_and_exits_1(self):
        self.start_corvuline("broken_start", window_name="^Application Error$")
        self.assertTrue(self.app.is_running())
        box = self.screen.find_visible_window("^Application Error$")
        self.screen.move_pointer(*self.screen_centre(box))
        self.screen.press("Return")
        self.assert_exits_with(1)

    def test_the_end_of_the_session_ends_it_with_exit_code_0(self):
        # The helper only sends the session's messages: the program must leave by itself.
        self.start_corvuline()
        self.assertEqual(self.wine.end_session(APPLICATION_WINDOW_CLASS), 0)
        self.assert_exits_with(0)

    def screen_centre(self, window_id):
        g = self.screen.geometry(window_id)
        return (g.left + g.width // 2, g.top + g.height // 2)


class ProgramUnderWineWithOpenbox(WineStart, CorvulineTestCase):
    """What a window manager makes of the Windows program's windows, as Wine hands them over."""

    def setUp(self):
        self.wine = WineSession().__enter__()
        self.addCleanup(self.wine.__exit__, None, None, None)
        self.wine.set_colour_scheme(CLASSIC_LIGHT_SCHEME)
        self.screen = self.wine.screen
        self.app = None
        window_manager = Openbox(self.screen)
        window_manager.start()
        self.addCleanup(window_manager.stop)

    def taskbar_windows(self):
        return [window for window in window_ids(self.screen, "root", "_NET_CLIENT_LIST")
                if "_NET_WM_STATE_SKIP_TASKBAR" not in atom_names(self.screen, window,
                                                                  "_NET_WM_STATE")]

    def test_one_taskbar_entry_the_dialog_above_the_main_window_nothing_resizable(self):
        main = self.start_corvuline()
        title_windows = self.screen.visible_windows("^corvuline$")
        self.assertEqual(len(title_windows), 1, self.screen.window_tree())
        self.assertEqual(self.taskbar_windows(), title_windows,
                         "the application window, named by the title, is the one entry")
        self.assertFalse(RESIZING & set(atom_names(self.screen, main, "_NET_WM_ALLOWED_ACTIONS")))

        client = self.client_of(main, *MAIN_CLIENT_SIZE)
        self.screen.click(*BB5_TP_BUTTON.inside(client).centre())
        dialog = self.screen.find_visible_window(TEST_POINT_WINDOW_NAME)
        self.assertEqual(window_ids(self.screen, dialog, "WM_TRANSIENT_FOR"), [main])
        self.assertEqual(self.taskbar_windows(), title_windows)
        self.assertFalse(RESIZING & set(atom_names(self.screen, dialog,
                                                   "_NET_WM_ALLOWED_ACTIONS")))
        self.screen.click(client.left + 100, client.top + 440)  # on the main window
        time.sleep(1)
        order = stacking_order(self.screen)
        self.assertGreater(order.index(dialog), order.index(main), "the dialog stays above")

        self.client_of(dialog, *TEST_POINT_CLIENT_SIZE)
        self.close_with_close_box(dialog)
        self.assertTrue(self.screen.wait_until_unmapped(dialog))
        self.close_with_close_box(main)
        self.assert_exits_with(0)


if __name__ == "__main__":
    run_tests()
