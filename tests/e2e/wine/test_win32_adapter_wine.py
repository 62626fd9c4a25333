#!/usr/bin/env python3
"""The Win32 display under Wine in Xvfb, through win32_adapter_probe.exe: a program on the display
alone that writes each message the display hands over as a line ("main CloseRequest"). The tests
drive it with xdotool and read what the display made of Windows' input: one close request per
close, however asked for; keys by virtual-key code; double clicks and capture; the modal owner
disabled; the client area's place and size; the desktop's colour scheme; the end of the session.

The probe comes from CORVULINE_WIN32_PROBE or --probe; Wine as wine_session.py says.
"""

import os
import sys
import time
import unittest
from pathlib import Path

from wine_session import APPLICATION_WINDOW_CLASS, WineSession, end_wineserver

PROBE_LIFETIME_SECONDS = 90
WAIT_SECONDS = 30

# The probe's windows: outer corner and client size (tests/e2e/fixtures/win32_adapter_probe.cpp).
MAIN_CORNER = (100, 100)
MAIN_CLIENT = (200, 150)
DIALOG_CORNER = (400, 100)
CHANGED_FACE = (10, 120, 200)  # what the probe sets the button face to on F4
# Longer than the desktop's delay before a held key repeats, for a few repeats.
KEY_HELD_SECONDS = 1.2

_paths = {"probe": os.environ.get("CORVULINE_WIN32_PROBE")}


class ProbeRun:
    """The probe running under Wine, and the lines it has written."""

    def __init__(self, wine):
        self.process = wine.start(_paths["probe"], lifetime_seconds=PROBE_LIFETIME_SECONDS)
        self.wait_for_line("session shown")

    def lines(self):
        return self.process.stdout_text().splitlines()

    def wait_for_line(self, line, count=1):
        deadline = time.monotonic() + WAIT_SECONDS
        while self.lines().count(line) < count:
            if time.monotonic() > deadline or not self.process.is_running():
                raise AssertionError(f"no {count} × {line!r}; the probe wrote {self.lines()}, "
                                     f"stderr {self.process.stderr_text()[-2000:]!r}")
            time.sleep(0.05)

    def lines_after(self, mark):
        lines = self.lines()
        return lines[mark:]


class Win32AdapterUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WineSession().__enter__()
        cls.screen = cls.wine.screen

    @classmethod
    def tearDownClass(cls):
        cls.wine.__exit__(None, None, None)

    def setUp(self):
        self.probe = ProbeRun(self.wine)
        self.addCleanup(self.probe.process.stop)
        self.main = self.screen.find_visible_window("^Probe main$")

    def test_a_window_placed_by_its_frame_gets_its_client_size_inside_the_work_area(self):
        # The probe made a window reaching below the work area and placed it as the layer does.
        line = next((l for l in self.probe.lines() if l.startswith("session placed ")), None)
        self.assertIsNotNone(line, self.probe.lines())
        facts = {key: tuple(int(v) for v in value.split(","))
                 for key, value in (word.split("=") for word in line.split()[2:])}
        self.assertEqual(facts["client"], (0, 0) + facts["asked"], "the client area as asked")
        left, top, width, height = facts["window"]
        work_left, work_top, work_width, work_height = facts["work"]
        self.assertGreater(height, facts["asked"][1], "the frame is around the client area")
        self.assertTrue(work_left <= left and work_top <= top
                        and left + width <= work_left + work_width
                        and top + height <= work_top + work_height,
                        f"the frame {facts['window']} is not inside the work area {facts['work']}")
        self.assertEqual(top + height, work_top + work_height, "moved up only as far as needed")

    # The pointer rests on a window while keys are typed: with no window manager, the X server's
    # keyboard focus follows the pointer.
    def keys_to(self, window_point, *keys):
        self.screen.move_pointer(*window_point)
        for key in keys:
            self.screen.press(key)

    def show_dialog(self):
        self.keys_to((150, 200), "Escape")
        self.probe.wait_for_line("main KeyDown Escape")
        return self.screen.find_visible_window("^Probe dialog$")

    def close_box_of(self, window):
        g = self.screen.geometry(window)
        return (g.left + g.width - 12, g.top + 9)

    def assert_closed_once(self, mark, window_name):
        time.sleep(1.0)  # a second close would come within this
        after = self.probe.lines_after(mark)
        self.assertEqual(after.count(f"{window_name} CloseRequest"), 1, after)
        self.assertFalse([line for line in after if "KeyDown F4" in line], after)

    def test_each_way_of_closing_is_one_close_request(self):
        dialog = self.show_dialog()
        mark = len(self.probe.lines())
        self.screen.click(*self.close_box_of(dialog))
        self.probe.wait_for_line("dialog CloseRequest")
        self.assert_closed_once(mark, "dialog")
        self.assertTrue(self.screen.wait_until_unmapped(dialog))

        dialog = self.show_dialog()
        mark = len(self.probe.lines())
        self.keys_to((480, 180), "alt+F4")
        self.probe.wait_for_line("dialog CloseRequest", count=2)
        self.assert_closed_once(mark, "dialog")

        mark = len(self.probe.lines())
        self.keys_to((150, 200), "alt+space")
        time.sleep(0.5)  # the system menu opens
        self.screen.press("c")  # its Close
        self.assertEqual(self.probe.process.wait(WAIT_SECONDS), 0, self.probe.lines())
        after = self.probe.lines_after(mark)
        self.assertEqual(after.count("main CloseRequest"), 1, after)
        self.assertEqual(after[-1], "session end")

    def test_keys_come_by_virtual_key_code_with_their_modifiers(self):
        self.keys_to((150, 200), "Tab", "shift+Tab", "Left", "Right", "Up", "Down", "Return",
                     "KP_Enter", "space", "a")
        self.probe.wait_for_line("main KeyDown Other")  # "a", the last
        keys = [line for line in self.probe.lines()
                if line.startswith("main KeyDown") and line != "main KeyDown Other shift"]
        self.assertEqual(keys, ["main KeyDown Tab", "main KeyDown Tab shift", "main KeyDown Left",
                                "main KeyDown Right", "main KeyDown Up", "main KeyDown Down",
                                "main KeyDown Enter", "main KeyDown Enter", "main KeyDown Space",
                                "main KeyDown Other"])

    def test_double_clicks_and_capture(self):
        self.screen.move_pointer(150, 160)
        self.screen.run_tool("xdotool", "click", "--repeat", "3", "--delay", "50", "1")
        self.probe.wait_for_line("main MouseUp left 47 41", count=3)
        downs = [line for line in self.probe.lines() if "MouseDown" in line]
        self.assertEqual(downs, ["main MouseDown left 47 41 clicks=1",
                                 "main MouseDown left 47 41 clicks=2",
                                 "main MouseDown left 47 41 clicks=1"])

        # Released far outside: the window holds the mouse, so the release still comes to it.
        time.sleep(0.7)  # this press pairs with none before it
        self.screen.run_tool("xdotool", "mousemove", "150", "160", "mousedown", "1")
        self.screen.run_tool("xdotool", "mousemove", "600", "500", "mouseup", "1")
        self.probe.wait_for_line("main MouseUp left 497 381")

        # Slower than the double-click time (500 ms by default): two single clicks.
        self.screen.move_pointer(160, 170)
        self.screen.run_tool("xdotool", "click", "--repeat", "2", "--delay", "700", "1")
        self.probe.wait_for_line("main MouseUp left 57 51", count=2)
        self.assertEqual([line for line in self.probe.lines() if "MouseDown" in line][-2:],
                         ["main MouseDown left 57 51 clicks=1"] * 2)

    def test_a_modal_dialog_disables_its_owner(self):
        self.show_dialog()
        mark = len(self.probe.lines())
        self.screen.click(150, 200)
        self.probe.wait_for_line("main Activated")
        after = self.probe.lines_after(mark)
        self.assertFalse([line for line in after if "main Mouse" in line],
                         "a disabled window takes no clicks: " + repr(after))

    def test_the_client_area_and_the_colour_scheme(self):
        # The probe draws its main window in the button face; F4 makes that face blue. The
        # wineserver keeps the changed colours until it ends.
        self.addCleanup(end_wineserver, self.wine.environment())
        self.addCleanup(self.probe.process.stop)  # first, so that the wineserver can end
        self.keys_to((150, 200), "F4")
        self.probe.wait_for_line("session SchemeChanged")
        self.screen.move_pointer(700, 700)
        geometry = self.screen.geometry(self.main)
        self.assertEqual((geometry.left, geometry.top), MAIN_CORNER, "the outer corner")

        def client_box(screenshot):
            # The probe draws a red line around the client area.
            pixels = screenshot.load()
            red = [(x, y) for y in range(geometry.top, geometry.top + geometry.height)
                   for x in range(geometry.left, geometry.left + geometry.width)
                   if pixels[x, y] == (255, 0, 0)]
            if not red:
                return None
            left, top = min(p[0] for p in red), min(p[1] for p in red)
            right, bottom = max(p[0] for p in red) + 1, max(p[1] for p in red) + 1
            return (left, top, right - left, bottom - top, pixels[left + 1, top + 1])

        box, _ = self.screen.poll(client_box, lambda b: b is not None and b[4] == CHANGED_FACE)
        self.assertIsNotNone(box, "no red line around a client area")
        left, top, width, height, inside = box
        self.assertEqual((width, height), MAIN_CLIENT, "the client area keeps its size")
        self.assertEqual(inside, CHANGED_FACE, "drawn again in the new face")
        frame_right = geometry.left + geometry.width - (left + width)
        self.assertEqual(left - geometry.left, frame_right, "a frame of the same width each side")

    def test_the_end_of_the_session_ends_the_program_with_exit_code_0(self):
        # The helper kills nothing: the probe leaves because the display handed it Quit.
        self.assertEqual(self.wine.end_session(APPLICATION_WINDOW_CLASS), 0)
        self.assertEqual(self.probe.process.wait(WAIT_SECONDS), 0)
        self.assertIn("session Quit", self.probe.lines())

    def test_a_held_key_repeats_are_marked(self):
        self.screen.move_pointer(150, 200)
        self.screen.run_tool("xdotool", "keydown", "Return")
        time.sleep(KEY_HELD_SECONDS)
        self.screen.run_tool("xdotool", "keyup", "Return")
        self.probe.wait_for_line("main KeyDown Enter repeat")
        enters = [line for line in self.probe.lines() if line.startswith("main KeyDown Enter")]
        self.assertEqual(enters[0], "main KeyDown Enter", "the first press is no repeat")
        self.assertEqual(set(enters[1:]), {"main KeyDown Enter repeat"})

    def test_a_press_whose_window_is_disabled_meanwhile_loses_the_capture(self):
        # The mouse is held on the main window while Escape opens the dialog, which disables it.
        self.screen.run_tool("xdotool", "mousemove", "150", "160", "mousedown", "1")
        self.probe.wait_for_line("main MouseDown left 47 41 clicks=1")
        self.screen.press("Escape")
        self.probe.wait_for_line("main CaptureLost")
        self.screen.run_tool("xdotool", "mouseup", "1")
        downs = self.probe.lines().index("main MouseDown left 47 41 clicks=1")
        self.assertNotIn("main CaptureLost", self.probe.lines()[:downs])

    def test_a_display_that_cannot_open_says_so_in_a_box(self):
        second = self.wine.start(_paths["probe"], "open-twice",
                                 lifetime_seconds=PROBE_LIFETIME_SECONDS)
        self.addCleanup(second.stop)
        box = self.screen.find_visible_window("^Probe again$")
        self.assertTrue(second.is_running(), "the box waits for the user")
        g = self.screen.geometry(box)
        self.screen.move_pointer(g.left + g.width // 2, g.top + g.height // 2)
        self.screen.press("Return")
        self.assertEqual(second.wait(WAIT_SECONDS), 2)
        self.assertIn("session unavailable: cannot register the window classes",
                      second.stdout_text())


def take_path_options():
    arguments = [sys.argv[0]]
    options = iter(sys.argv[1:])
    for argument in options:
        name = argument[2:].replace("-", "_") if argument.startswith("--") else None
        if name in _paths:
            _paths[name] = next(options, None)
        else:
            arguments.append(argument)
    return arguments


if __name__ == "__main__":
    arguments = take_path_options()
    if not _paths["probe"] or not Path(_paths["probe"]).exists():
        sys.exit(f"the probe is missing ({_paths['probe']!r}): set CORVULINE_WIN32_PROBE or --probe")
    unittest.main(argv=arguments, verbosity=2)
