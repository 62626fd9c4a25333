"""A real window manager (openbox) on a test's private X server, and the properties through which
the window manager and the program speak to each other, read back with xprop."""

import re
import time

from bounded_process import BoundedProcess
from corvuline_layout import Rect

WINDOW_MANAGER_LIFETIME_SECONDS = 300
WINDOW_MANAGER_START_SECONDS = 15
# How long one probe window may wait to be framed before another takes its place.
PROBE_SECONDS = 3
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
        self._wait_until_it_frames_a_window(deadline)

    def _wait_until_it_frames_a_window(self, deadline):
        """openbox names its check window before it handles the first map request: a program
        started in between can stay unmapped. A probe window that openbox frames shows it has
        got that far; a probe that went unframed is replaced by a new one after a while."""
        while time.monotonic() < deadline:
            probe = BoundedProcess(["xmessage", "-name", "openbox-probe", "ready"],
                                   WINDOW_MANAGER_START_SECONDS, env=self._screen.environment())
            try:
                probe_deadline = min(deadline, time.monotonic() + PROBE_SECONDS)
                while time.monotonic() < probe_deadline:
                    if _framed_window_named(self._screen, "openbox-probe"):
                        return
                    time.sleep(0.05)
            finally:
                probe.stop()
        raise RuntimeError("openbox did not frame a probe window in time")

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


def _framed_window_named(screen, instance):
    """Whether a window of that WM_CLASS instance has frame extents set by the window manager."""
    try:
        found = screen.run_tool("xdotool", "search", "--classname", f"^{instance}$").split()
        return any(_property_values(screen, int(window), "_NET_FRAME_EXTENTS") for window in found)
    except AssertionError:  # no such window yet, or it went meanwhile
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
