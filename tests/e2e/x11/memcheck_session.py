"""The real program under Valgrind's memcheck on a private Xvfb server, through a whole session:
start, every topic of the three pages, every model of the test-point window, both modal windows
opened and closed, and a close request to the main window. It passes when the program exits with
0 and memcheck reports no error: no invalid access and no definite or indirect leak. Only
system libraries have suppressions (memcheck_suppressions.txt).

    memcheck_session.py [--corvuline EXE] [--close-request TOOL] [--assets DIR]
"""

import os
import sys
import tempfile
import time
from pathlib import Path

from Xlib import display as xdisplay

import corvuline_case
from bounded_process import BoundedProcess
from corvuline_case import JPEG_TOLERANCE_LEVELS, configured_path
from corvuline_layout import Rect
from pixel_compare import mean_difference
from program_windows import FakeInput, ProgramWindows, WindowProblem, window_layout
from virtual_screen import VirtualScreen

LIFETIME_SECONDS = 400
SLOW_SECONDS = 120  # memcheck runs the program tens of times slower
SUPPRESSIONS = Path(__file__).with_name("memcheck_suppressions.txt")


class Session:
    def __init__(self, layout, log_path):
        self.layout = layout
        self.log_path = log_path
        self.clicks = 0

    def run(self):
        screen = VirtualScreen(configured_path("close_request"))
        screen.start()
        app = None
        try:
            app = BoundedProcess(
                ["valgrind", "--tool=memcheck", "--leak-check=full",
                 "--show-leak-kinds=definite,indirect", "--errors-for-leak-kinds=definite,indirect",
                 "--error-exitcode=99", f"--suppressions={SUPPRESSIONS}",
                 f"--log-file={self.log_path}", str(configured_path("corvuline"))],
                LIFETIME_SECONDS, env=screen.environment())
            connection = xdisplay.Display(screen.display)
            self.windows = ProgramWindows(connection)
            self.windows.find_all(SLOW_SECONDS)
            self.input = FakeInput(connection)
            self.wait_until(lambda: self.windows.shown("Form1"), "the main window is shown")
            self.every_topic()
            self.every_model()
            self.about_window()
            self.windows.send_close_request("Form1")
            return app.wait(SLOW_SECONDS)
        finally:
            if app is not None:
                app.stop()
            screen.stop()

    def control(self, form, name):
        return next(c for c in self.layout[form]["controls"] if c["name"] == name)

    def click(self, form, name):
        c = self.control(form, name)
        left, top = self.windows.origin(form)
        self.input.move(left + c["form_left"] + c["width"] // 2,
                        top + c["form_top"] + c["height"] // 2)
        self.input.button(True)
        self.input.button(False)
        self.input.x.flush()
        self.clicks += 1
        if not self.windows.ping(SLOW_SECONDS):
            raise WindowProblem(f"no answer to a ping after a click on {form}.{name}")

    def every_topic(self):
        controls = self.layout["Form1"]["controls"]
        forward = {c["parent"]: c["name"] for c in controls if c["name"] in ("Panah1", "Panah2")}
        last = None
        for page in ("TopicPage1", "TopicPage2", "TopicPage3"):
            radios = sorted((c for c in controls if c["kind"] == "radio" and c["parent"] == page),
                            key=lambda c: c["top"])
            for radio in radios:
                self.click("Form1", radio["name"])
                last = "Image" + radio["name"].removeprefix("RadioButton")
            if page in forward:
                self.click("Form1", forward[page])
        self.assert_shows("Form1", last, f"Form1/{last}.jpg")

    def every_model(self):
        self.click("Form1", "Button1")
        self.wait_until(lambda: self.windows.shown("Form3"), "the test-point window is shown")
        buttons = [c for c in self.layout["Form3"]["controls"]
                   if c["kind"] == "button" and c["parent"] == "menutp1"]
        for button in buttons + [next(b for b in buttons if b["caption"] == "5500")]:
            self.click("Form3", button["name"])
        self.assert_shows("Form3", "Image2", "Form3/Image2.jpg")
        self.click("Form3", "Button1")  # EXIT
        self.wait_until(lambda: not self.windows.shown("Form3"), "EXIT hides it")

    def about_window(self):
        self.click("Form1", "Button2")
        self.wait_until(lambda: self.windows.shown("Form2"), "the About window is shown")
        self.click("Form2", "Image2")
        self.wait_until(lambda: not self.windows.shown("Form2"), "the portrait click hides it")

    def assert_shows(self, form, picture, asset):
        c = self.control(form, picture)
        area = Rect(c["form_left"], c["form_top"], c["width"], c["height"])
        left, top = self.windows.origin(form)
        expected = corvuline_asset(asset).crop((0, 0, area.width, area.height))

        def difference():
            shown = self.windows.grab(left + area.left, top + area.top, area.width, area.height)
            return mean_difference(shown, expected)

        self.wait_until(lambda: difference() < JPEG_TOLERANCE_LEVELS, f"{asset} is shown")

    def wait_until(self, condition, what):
        deadline = time.monotonic() + SLOW_SECONDS
        while not condition():
            if time.monotonic() > deadline:
                raise WindowProblem(f"not so after {SLOW_SECONDS} s: {what}")
            time.sleep(0.1)


def corvuline_asset(relative_path):
    from PIL import Image
    return Image.open(configured_path("assets") / relative_path).convert("RGB")


def main():
    arguments = iter(sys.argv[1:])
    for argument in arguments:
        name = argument[2:].replace("-", "_")
        if name not in corvuline_case._paths:
            print(__doc__, file=sys.stderr)
            return 2
        corvuline_case._paths[name] = next(arguments, None)
    with tempfile.TemporaryDirectory() as folder:
        log_path = Path(folder) / "memcheck.log"
        started = time.monotonic()
        session = Session(window_layout(), log_path)
        try:
            code = session.run()
        except WindowProblem as problem:
            print(f"FAILED: {problem}", file=sys.stderr)
            code = None
        log = log_path.read_text(errors="replace") if log_path.exists() else ""
        print(log)
        print(f"session under memcheck: {session.clicks} clicks, "
              f"{time.monotonic() - started:.0f} s, exit code {code}")
        return 0 if code == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
