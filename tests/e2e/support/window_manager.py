"""A real window manager (openbox) on a test's private X server, and the properties through which
the window manager and the program speak to each other, read back with xprop."""

import re
import time

from Xlib import display as xdisplay

from bounded_process import BoundedProcess
from corvuline_layout import Rect
from program_windows import WindowManagerRoundTrip

WINDOW_MANAGER_LIFETIME_SECONDS = 300
WINDOW_MANAGER_START_SECONDS = 15
# How long to wait for openbox's answer to a frame-extents request before sending another.
REQUEST_AGAIN_SECONDS = 0.1
# In openbox's stock theme the close box ends the title bar, its centre this far left of the
# client area's right edge.
CLOSE_BOX_FROM_RIGHT = 10


class Openbox:
    def __init__(self, screen, lifetime_seconds=WINDOW_MANAGER_LIFETIME_SECONDS):
        self._screen = screen
        self._lifetime_seconds = lifetime_seconds
        self._process = None

    def start(self):
        """Starts openbox with its stock configuration and waits until it manages the screen."""
        self._process = BoundedProcess(["openbox", "--sm-disable"], self._lifetime_seconds,
                                       env=self._screen.environment())
        deadline = time.monotonic() + WINDOW_MANAGER_START_SECONDS
        while not self._supporting_window_checks_out():
            if not self._process.is_running() or time.monotonic() > deadline:
                complaint = self._process.stderr_text().strip()
                self._process.stop()
                raise RuntimeError("openbox did not take over the screen: " + complaint)
            time.sleep(0.05)
        self._wait_until_its_loop_runs(deadline)

    def _wait_until_its_loop_runs(self, deadline):
        """openbox names its check window early in its start. Later in the start it asks the
        server for a timestamp and reads every event that has come meanwhile into a queue of its
        own; its main loop then sleeps until the server sends something new, since it looks only
        at Xlib's queue. A map request read that way waits, and the window stays unmapped, until
        some other event reaches openbox. A frame-extents request, sent again until openbox
        answers, is such an event each time: the answer comes from the main loop, which has then
        emptied its own queue, so every window mapped from now on is handled at once."""
        connection = xdisplay.Display(self._screen.display)
        try:
            round_trip = WindowManagerRoundTrip(connection)
            while time.monotonic() < deadline:
                if round_trip(timeout=REQUEST_AGAIN_SECONDS):
                    return
                if not self._process.is_running():
                    break
        finally:
            connection.close()
        raise RuntimeError("openbox did not answer a frame-extents request in time: " +
                           self._process.stderr_text().strip())

    def stop(self):
        if self._process is not None:
            self._process.stop()

    def kill(self):
        """Kills openbox at once, as a crash would: its check window goes, but the root's
        _NET_SUPPORTING_WM_CHECK still names it."""
        self._process.kill()

    def _supporting_window_checks_out(self):
        """A window manager names its check window on the root and on the window itself."""
        try:
            checks = window_ids(self._screen, "root", "_NET_SUPPORTING_WM_CHECK")
            return bool(checks) and window_ids(self._screen, checks[0],
                                               "_NET_SUPPORTING_WM_CHECK") == checks
        except AssertionError:
            return False


def _property_values(screen, window, name):
    """The values of a property of a window ("root" for the root window), as xprop writes them;
    empty when the property is not set."""
    where = ["-root"] if window == "root" else ["-id", str(window)]
    line = screen.run_tool("xprop", *where, name).decode().strip()
    # "NAME(TYPE) = A, B" for atoms, "NAME(TYPE): window id # 0x1, 0x2" for windows,
    # "NAME:  not found." when the property is not set.
    found = re.match(r"^[^(]*\([^)]*\)\s*[:=]\s*(.*)$", line)
    if found is None or not found.group(1):
        return []
    return [value.strip() for value in found.group(1).split(",")]


def atom_names(screen, window, name):
    """An ATOM[] property, such as _NET_WM_STATE or _NET_WM_ALLOWED_ACTIONS."""
    return _property_values(screen, window, name)


def cardinals(screen, window, name):
    """A property of 32-bit numbers, such as _MOTIF_WM_HINTS."""
    return [int(value, 0) for value in _property_values(screen, window, name)]


def window_ids(screen, window, name):
    """A WINDOW or WINDOW[] property, such as WM_TRANSIENT_FOR or _NET_CLIENT_LIST_STACKING."""
    return [int(value.split("#")[-1].strip(), 16)
            for value in _property_values(screen, window, name)]


def active_window(screen):
    active = window_ids(screen, "root", "_NET_ACTIVE_WINDOW")
    return active[0] if active else None


def stacking_order(screen):
    """The managed windows, bottom first."""
    return window_ids(screen, "root", "_NET_CLIENT_LIST_STACKING")


def client_rect(screen, window):
    """Where the window's client area is on the screen: under a window manager that is inside
    the frame, not at the position the window asked for."""
    geometry = screen.geometry(window)
    return Rect(geometry.left, geometry.top, geometry.width, geometry.height)


def close_box_centre(screen, window):
    """The middle of the close box in the title bar that the window manager put over the window."""
    _, _, top, _ = (int(extent) for extent in
                    _property_values(screen, window, "_NET_FRAME_EXTENTS"))
    client = client_rect(screen, window)
    return (client.left + client.width - CLOSE_BOX_FROM_RIGHT, client.top - top // 2)


def wait_for(condition, timeout=10):
    """Polls condition() until it holds or the time is up; returns its last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)
