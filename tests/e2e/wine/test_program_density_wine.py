#!/usr/bin/env python3
"""The real Windows program, corvuline.exe, under Wine in Xvfb at 96, 120 and 144 pixels per inch
(Wine's LogPixels), with the X HiDPI test's checks: the cover at start, a topic click showing its
diagram, the page arrows, "BB5 TP" with a model and "EXIT", "ABOUT" with the photograph and the
portrait closing it, the close box ending the program with exit code 0; at 120 and 144 the layout
scaled by the rule and the pictures scaled with it, smoothed. The windows are found inside the
frames Wine draws; the colours are the classic light scheme of the X11 build, so that pictures
and faces compare pixel for pixel.

Paths as test_program_wine.py says.
"""

import test_hidpi_e2e as hidpi
import test_program_wine as program
from corvuline_case import run_tests
from program_windows import window_layout
from wine_session import CLASSIC_LIGHT_SCHEME, WineSession

WINE_CASES = [(96, "LogPixels"), (120, "LogPixels"), (144, "LogPixels")]


# The X HiDPI test's checks, on the Windows program (imported as a module, so that its own test
# does not run here).
class ProgramUnderWineAtEachDensity(program.WineStart, hidpi.HiDpiTest):
    def test_every_case(self):
        designed = window_layout(96)
        for ppi, way in WINE_CASES:
            with self.subTest(ppi=ppi, way=way):
                self.run_case(ppi, way, designed)

    def run_case(self, ppi, way, designed):
        with WineSession(dpi=ppi, screen_size=hidpi.LARGE_SCREEN_SIZE) as self.wine:
            self.screen = self.wine.screen
            self.screen.send_close_request = self.close_with_close_box
            self.wine.set_colour_scheme(CLASSIC_LIGHT_SCHEME)
            built = window_layout(ppi)
            self.expected = {name: hidpi.expected_form(designed[name],
                                                       built[name]["text_height"])
                             for name in designed}
            if ppi != 96:
                self.check_rule_against_the_built_windows(built)
            self.check_the_screen()

    def assert_window_size(self, window_id, form):
        return self.client_of(window_id, form["width"], form["height"])


if __name__ == "__main__":
    run_tests()
