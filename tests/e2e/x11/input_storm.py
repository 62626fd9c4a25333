"""An input storm: a seeded stream of clicks, double clicks, drags, keys and close requests
sent through XTEST to the real program under Xvfb with openbox, with invariants checked after
every event and every few thousand events, and a clean end.

    input_storm.py [--events N] [--seed S] [--check-every K] [--fewest-diagrams D]
                   [--rss-limit-mb M] [--corvuline EXE] [--close-request TOOL]
                   [--window-layout TOOL] [--assets DIR]

(the paths default to CORVULINE_EXE, CORVULINE_CLOSE_REQUEST, CORVULINE_WINDOW_LAYOUT and
CORVULINE_ASSETS, as CTest sets them)

The seed is printed at start; the same seed gives the same stream of events, and without --seed
each run takes a fresh one. After each event the storm waits until openbox has handled it (a
click that openbox holds under its grab is passed on to the program by then) and then until the
program answers a ping (_NET_WM_PING), which it does once it has handled and drawn everything
before the ping: the program handles the events one by one, as a fast user's. After every
event: at most one modal window is up, and the main window moved or was minimized only after a
press outside the program's windows (on openbox's frames or menus); a zoom view that a double
click on a picture opened is closed at once; every few events the diagram area shows the cover or
a topic's diagram. Every --check-every events: the process runs, its
resident memory stays under the limit, and what the storm did through openbox is undone once
(modal windows closed, the main window restored and put back), after which nothing opens or
moves again. By the end both modal windows have been up and at least --fewest-diagrams
different diagrams have been shown. Then the modal windows are closed and the main window: the
exit code must be 0 and the standard error must hold no sanitizer report.
"""

import argparse
import os
import random
import signal
import sys
import time

from PIL import Image
from Xlib import display as xdisplay

from pathlib import Path
# Run by hand as well as by CTest: the shared helpers are in tests/e2e/support/.
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

import corvuline_case
from bounded_process import BoundedProcess
from corvuline_case import JPEG_TOLERANCE_LEVELS, configured_path
from corvuline_layout import COVER_BANNERS_AND_LABEL, DIAGRAM_AREA
from pixel_compare import differing_pixel_count, mean_difference
from program_windows import (MODAL_FORMS, WINDOW_SECONDS, FakeInput, ProgramWindows,
                             WindowManagerRoundTrip, WindowProblem, window_layout)
from virtual_screen import VirtualScreen
from window_manager import Openbox

EXIT_SECONDS = 60
# How often, in events, the diagram area is looked at between the checks.
DIAGRAM_LOOK_EVERY = 20
SCREEN_PIXELS = (1024, 768)
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer")
KEYS = [("Tab", False), ("Tab", True), ("Left", False), ("Right", False), ("Up", False),
        ("Down", False), ("space", False), ("Return", False), ("Escape", False)]


class StormFailure(AssertionError):
    pass


# ----------------------------------------------------------------------------------------------
# The stream of events: made from the seed and the designed layout alone.

def event_stream(seed, count, layout):
    rng = random.Random(seed)
    controls = {name: [c for c in form["controls"] if c["width"] > 0 and c["height"] > 0]
                for name, form in layout.items()}

    def any_form():
        return rng.choices(("Form1", "Form2", "Form3"), (3, 1, 1))[0]

    def point_in_control(form):
        c = rng.choice(controls[form])
        return (form, c["form_left"] + rng.randrange(c["width"]),
                c["form_top"] + rng.randrange(c["height"]))

    def point_in_window(form):
        return (form, rng.randrange(layout[form]["width"]), rng.randrange(layout[form]["height"]))

    def named(form, name):
        c = next(c for c in layout[form]["controls"] if c["name"] == name)
        return (form, c["form_left"] + c["width"] // 2, c["form_top"] + c["height"] // 2)

    kinds = ["click", "click_anywhere", "double_click", "drag", "key", "open_modal",
             "close_modal", "portrait"]
    weights = [35, 12, 8, 8, 25, 5, 4, 3]
    for _ in range(count):
        kind = rng.choices(kinds, weights)[0]
        if kind == "click":
            yield ("click", point_in_control(any_form()))
        elif kind == "click_anywhere":
            yield ("click", point_in_window(any_form()))
        elif kind == "double_click":
            yield ("double_click", point_in_control(any_form()))
        elif kind == "drag":
            yield ("drag", point_in_control(any_form()), point_in_window(any_form()))
        elif kind == "key":
            yield ("key",) + rng.choice(KEYS)
        elif kind == "open_modal":
            yield ("click", named("Form1", rng.choice(("Button1", "Button2"))))
        elif kind == "close_modal":
            yield ("close", rng.choice(MODAL_FORMS))
        else:
            yield ("click", named("Form2", "Image2"))


# ----------------------------------------------------------------------------------------------

class Storm:
    def __init__(self, options, layout):
        self.options = options
        self.layout = layout
        self.assets = configured_path("assets")
        self.references = self._diagram_references()
        self.peak_rss_kb = 0
        self.modal_shown = {form: 0 for form in MODAL_FORMS}  # events after which it was up
        self.zoom_views = 0  # zoom views a double click opened
        self.diagrams_seen = set()
        self.iconified_main = 0  # events that minimized the main window
        self.moved_main = 0  # events that moved it
        self.main_origin = None  # where the main window was after the last event
        self.main_iconic = False
        # Presses since the last check that did not land in one of the program's windows: on a
        # window manager's frame or menu, which can move or minimize the main window.
        self.presses_outside = 0

    def run(self):
        screen = VirtualScreen(configured_path("close_request"),
                               lifetime_seconds=self.options.lifetime)
        screen.start()
        window_manager = Openbox(screen, lifetime_seconds=self.options.lifetime)
        app = None
        try:
            window_manager.start()
            connection = xdisplay.Display(screen.display)
            app = BoundedProcess([str(configured_path("corvuline"))], self.options.lifetime,
                                 env=screen.environment())
            self.app = app
            self.windows = ProgramWindows(connection)
            self.windows.find_all()
            self.input = FakeInput(connection)
            self.window_manager_round_trip = WindowManagerRoundTrip(connection)
            self._wait_until_shown("Form1")
            self._settle("at start")
            self.main_origin = self.windows.origin("Form1")
            self._storm()
            self._close_all(app)
        finally:
            if app is not None:
                app.stop()
            window_manager.stop()
            screen.stop()

    def _wait_until_shown(self, form):
        deadline = time.monotonic() + WINDOW_SECONDS
        while not self.windows.shown(form):
            if time.monotonic() > deadline:
                raise StormFailure(f"{form} is not shown")
            time.sleep(0.05)

    def _storm(self):
        started = time.monotonic()
        for number, event in enumerate(event_stream(self.options.seed, self.options.events,
                                                    self.layout), 1):
            self._send(event)
            after = f"after event {number}: {event}"
            self._settle(after)
            self._close_zoom_view(after)
            up = [form for form in MODAL_FORMS if self.windows.up(form)]
            if len(up) > 1:
                self._fail(f"two modal windows up {after}")
            for form in up:
                self.modal_shown[form] += 1
            self._note_main_window(after)
            if not up and number % DIAGRAM_LOOK_EVERY == 0:
                self._look_at_diagram(after)
            if number % self.options.check_every == 0 or number == self.options.events:
                self._check(number)
                rate = number / (time.monotonic() - started)
                print(f"{number} events, {rate:.0f}/s, peak RSS {self.peak_rss_kb // 1024} MB",
                      flush=True)
        self._check_what_the_storm_reached()

    def _close_zoom_view(self, after):
        """A double click on a diagram or photograph opens its zoom view over the window; the
        storm closes it at once, as a user who opened it by chance would, and counts it."""
        view = self.windows.zoom_view()
        if view is None:
            return
        self.zoom_views += 1
        self.windows.close_window(view)
        self._settle(after)
        self._wait_until(lambda: self.windows.zoom_view() is None,
                         f"a close request left the zoom view shown {after}")

    def _settle(self, when):
        """Waits until openbox, then the program, have handled all input sent so far. The
        program answers a ping once it has handled and drawn what it read before the ping; a
        click that openbox held under its grab reaches it before openbox answers."""
        if not self.window_manager_round_trip():
            self._fail(f"openbox does not answer {when}")
        if not self.windows.ping():
            self._fail(f"no answer to a ping {when}")

    def _note_main_window(self, after):
        """Counts the moves and minimizes of the main window; only a press outside the
        program's windows (a frame, a window menu) can have made one."""
        iconic = self.windows.iconic("Form1")
        origin = self.windows.origin("Form1")
        moved = not iconic and origin != self.main_origin
        minimized = iconic and not self.main_iconic
        if (moved or minimized) and self.presses_outside == 0:
            what = "moved to " + str(origin) if moved else "minimized"
            self._fail(f"the main window was {what} {after}, with no press outside the "
                       "program's windows since the last check")
        self.moved_main += moved
        self.iconified_main += minimized
        self.main_origin = origin
        self.main_iconic = iconic

    def _check_what_the_storm_reached(self):
        """A storm of that length opens both modal windows and shows several diagrams: a
        storm whose buttons did nothing would pass every other check."""
        never_up = [form for form in MODAL_FORMS if self.modal_shown[form] == 0]
        if never_up:
            self._fail(f"the storm never had {never_up} up")
        diagrams = self.diagrams_seen - {"cover"}
        if len(diagrams) < self.options.fewest_diagrams:
            self._fail(f"the storm showed {len(diagrams)} diagrams, fewer than "
                       f"{self.options.fewest_diagrams}: {sorted(diagrams)}")

    def _send(self, event):
        kind = event[0]
        if kind == "key":
            self.input.key(event[1], event[2])
        elif kind == "close":
            if self.windows.up(event[1]):
                self.windows.send_close_request(event[1])
        else:
            at = self._screen_point(event[1])
            if at is None:
                return
            self.input.move(*at)
            if self.windows.form_under_pointer() is None:
                self.presses_outside += 1
            presses = 2 if kind == "double_click" else 1
            for _ in range(presses):
                self.input.button(True)
                if kind == "drag":
                    to = self._screen_point(event[2]) or at
                    self.input.move(*to)
                self.input.button(False)
            self.input.x.flush()

    def _screen_point(self, target):
        form, x, y = target
        origin = self.windows.origin(form)
        return None if origin is None else (origin[0] + x, origin[1] + y)

    def _check(self, number):
        if not self.app.is_running():
            self._fail(f"the program ended by event {number}")
        self._note_rss()
        # The checks undo what the storm did through the window manager, once: modal windows
        # are closed, the main window is brought back and put at its place. With every event
        # handled (_settle), nothing may open or move them again.
        self._close_zoom_view(f"at the check after event {number}")
        for form in MODAL_FORMS:
            if self.windows.up(form):
                self.windows.send_close_request(form)
                self._wait_until_hidden(form)
        if self.windows.iconic("Form1"):
            self.windows.restore("Form1")
            self._wait_until_shown("Form1")
        if not self._diagram_area_on_screen():
            self.windows.move("Form1", self.layout["Form1"]["left"], self.layout["Form1"]["top"])
            self._wait_until(self._diagram_area_on_screen, "the main window stays partly off "
                             f"the screen: {self.windows.describe('Form1')}")
        when = f"at the check after event {number}"
        self._settle(when)
        up = [form for form in MODAL_FORMS if self.windows.up(form)]
        if up or not self.windows.shown("Form1"):
            self._fail(f"{when}: {up} up again, the main window shown: "
                       f"{self.windows.shown('Form1')}, with no input")
        self.main_origin = self.windows.origin("Form1")
        self.main_iconic = False
        self.presses_outside = 0
        self._look_at_diagram(when)

    def _diagram_area_on_screen(self):
        left, top = self.windows.origin("Form1")
        width, height = self.windows.screen_size()
        area = DIAGRAM_AREA
        return (left + area.left >= 0 and top + area.top >= 0 and
                left + area.left + area.width <= width and top + area.top + area.height <= height)

    def _wait_until(self, condition, complaint):
        deadline = time.monotonic() + WINDOW_SECONDS
        while not condition():
            if time.monotonic() > deadline:
                self._fail(complaint)
            time.sleep(0.02)

    def _wait_until_hidden(self, form):
        self._wait_until(lambda: not self.windows.up(form), f"a close request left {form} shown")

    def _look_at_diagram(self, when):
        """The diagram area shows the cover or one of the topics' diagrams. A second _settle
        lets openbox map or unmap what the program showed or hid meanwhile, and the program
        draw what that uncovered: what the screen shows then is final. A zoom view the program
        opened after answering the first is closed first."""
        self._settle(when)
        self._close_zoom_view(when)
        if (not self.windows.shown("Form1") or self.windows.iconic("Form1")
                or any(self.windows.up(form) for form in MODAL_FORMS)
                or not self._diagram_area_on_screen()):
            return
        shown, verdict = self._diagram_verdict()
        if verdict is not None:
            shown.save("storm_diagram_area.png")
            self.windows.grab(0, 0, *SCREEN_PIXELS).save("storm_screen.png")
            self._fail(f"{when} the diagram area shows {verdict}; the main window: "
                       f"{self.windows.describe('Form1')}; "
                       "saved storm_diagram_area.png and storm_screen.png")

    def _diagram_verdict(self):
        left, top = self.windows.origin("Form1")
        area = DIAGRAM_AREA
        shown = self.windows.grab(left + area.left, top + area.top, area.width, area.height)
        cover = differing_pixel_count(shown, self.references["cover"], COVER_BANNERS_AND_LABEL)
        if cover == 0:
            self.diagrams_seen.add("cover")
            return shown, None
        differences = {name: mean_difference(shown, reference)
                       for name, reference in self.references.items() if name != "cover"}
        best = min(differences, key=differences.get)
        if differences[best] < JPEG_TOLERANCE_LEVELS:
            self.diagrams_seen.add(best)
            return shown, None
        return shown, (f"neither the cover ({cover} pixels differ) nor a diagram (closest "
                       f"{best}, {differences[best]:.1f} levels)")

    def _diagram_references(self):
        size = (0, 0, DIAGRAM_AREA.width, DIAGRAM_AREA.height)
        references = {"cover": Image.open(self.assets / "Form1/Image62.bmp").convert("RGB")
                      .crop(size)}
        for path in sorted(self.assets.glob("Form1/Image*.jpg")):
            references[path.stem] = Image.open(path).convert("RGB").crop(size)
        return references

    def _note_rss(self):
        rss_kb = program_rss_kb(self.app.pid)
        self.peak_rss_kb = max(self.peak_rss_kb, rss_kb)
        if rss_kb > self.options.rss_limit_mb * 1024:
            self._fail(f"resident memory {rss_kb // 1024} MB over {self.options.rss_limit_mb} MB")

    def _close_all(self, app):
        self._settle("at the end")
        self._close_zoom_view("at the end")
        for form in MODAL_FORMS:
            if self.windows.up(form):
                self.windows.send_close_request(form)
                self._wait_until_hidden(form)
        self.windows.send_close_request("Form1")
        code = app.wait(EXIT_SECONDS)
        errors = app.stderr_text()
        if code is None:
            self._fail(f"still running {EXIT_SECONDS} s after the main window's close request")
        reports = [mark for mark in SANITIZER_MARKS if mark in errors]
        if code != 0 or reports:
            self._fail(f"exit code {code}, sanitizer reports {reports}:\n{errors[-4000:]}")
        print(f"exit code 0 after {self.options.events} events, no sanitizer report; "
              f"peak RSS {self.peak_rss_kb // 1024} MB; events after which the About window "
              f"was up: {self.modal_shown['Form2']}, the test-point window: "
              f"{self.modal_shown['Form3']}; events that minimized the main window: "
              f"{self.iconified_main}, that moved it: {self.moved_main}; "
              f"zoom views opened by a double click: {self.zoom_views}; "
              f"{len(self.diagrams_seen)} different diagram-area pictures seen: "
              f"{' '.join(sorted(self.diagrams_seen))}")

    def _fail(self, message):
        stderr = self.app.stderr_text() if self.app else ""
        raise StormFailure(f"seed {self.options.seed}: {message}\n{stderr[-4000:]}")


def program_rss_kb(timeout_pid):
    """VmRSS of the program, the child of the `timeout` that bounds it."""
    try:
        children = open(f"/proc/{timeout_pid}/task/{timeout_pid}/children").read().split()
        pid = children[0] if children else timeout_pid
        for line in open(f"/proc/{pid}/status"):
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    except (OSError, IndexError):
        pass
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--events", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--check-every", type=int, default=1000)
    parser.add_argument("--rss-limit-mb", type=int, default=1024)
    # 3000 events of 25 seeds showed 12 to 38 different diagrams; a storm whose topics did
    # nothing shows none.
    parser.add_argument("--fewest-diagrams", type=int, default=8,
                        help="how many different diagrams the storm must show at least")
    parser.add_argument("--lifetime", type=int, default=3600,
                        help="seconds after which the program and the servers are killed")
    for name in ("corvuline", "close-request", "assets", "window-layout"):
        parser.add_argument(f"--{name}")
    options = parser.parse_args()
    if options.window_layout:
        os.environ["CORVULINE_WINDOW_LAYOUT"] = options.window_layout
    for name in ("corvuline", "close_request", "assets"):
        if getattr(options, name):
            corvuline_case._paths[name] = getattr(options, name)
    # A SIGTERM (ctest's timeout) unwinds through the cleanups, which stop the servers.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(f"input storm: seed {options.seed}, ended "
                                                        "by SIGTERM"))
    if options.seed is None:
        options.seed = random.SystemRandom().randrange(2**32)
    print(f"input storm: seed {options.seed}, {options.events} events "
          f"(replay with --seed {options.seed} --events {options.events})", flush=True)
    try:
        Storm(options, window_layout()).run()
    except (StormFailure, WindowProblem) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
