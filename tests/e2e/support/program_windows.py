"""The program's three windows seen through python-xlib: where they are, whether they are shown,
close requests, _NET_WM_PING, screen grabs; and XTEST input. The layout of their controls comes
from window_layout."""

import json
import os
import re
import subprocess
import time

from PIL import Image
from Xlib import X, XK, protocol
from Xlib.ext import xtest

from corvuline_layout import ABOUT_WINDOW_NAME, MAIN_WINDOW_NAME, TEST_POINT_WINDOW_NAME

PING_SECONDS = 10
WINDOW_SECONDS = 20
FORMS = {"Form1": MAIN_WINDOW_NAME, "Form2": ABOUT_WINDOW_NAME, "Form3": TEST_POINT_WINDOW_NAME}
MODAL_FORMS = ("Form2", "Form3")
ICONIC_STATE = 3


class WindowProblem(AssertionError):
    pass


def window_layout(ppi=96):
    """The windows' layout as window_layout prints it (CORVULINE_WINDOW_LAYOUT)."""
    tool = os.environ.get("CORVULINE_WINDOW_LAYOUT")
    if not tool:
        raise WindowProblem("set CORVULINE_WINDOW_LAYOUT to the window_layout tool")
    done = subprocess.run([tool, str(ppi)], capture_output=True, timeout=60, check=True)
    return json.loads(done.stdout)


def descendants(window):
    """Every window below `window`, depth first; one that goes meanwhile is passed over with what
    was below it."""
    try:
        children = window.query_tree().children
    except Exception:  # gone meanwhile
        return
    for child in children:
        yield child
        yield from descendants(child)


class ProgramWindows:
    """The three windows of the program, found by their names."""

    def __init__(self, connection):
        self.x = connection
        self.root = connection.screen().root
        self.ids = {}
        self.origins = {}
        self.wm_protocols = connection.intern_atom("WM_PROTOCOLS")
        self.wm_delete = connection.intern_atom("WM_DELETE_WINDOW")
        self.net_wm_ping = connection.intern_atom("_NET_WM_PING")
        self.net_active = connection.intern_atom("_NET_ACTIVE_WINDOW")
        self.net_moveresize = connection.intern_atom("_NET_MOVERESIZE_WINDOW")
        self.wm_state = connection.intern_atom("WM_STATE")
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.ping_serial = 0

    def find_all(self, timeout=WINDOW_SECONDS):
        deadline = time.monotonic() + timeout
        while len(self.ids) < len(FORMS):
            self._walk(self.root)
            if time.monotonic() > deadline:
                raise WindowProblem(f"windows not found: {set(FORMS) - set(self.ids)}")
            time.sleep(0.1)

    def _walk(self, window):
        for child in descendants(window):
            try:
                name = child.get_wm_name()
            except Exception:  # gone meanwhile
                continue
            for form, pattern in FORMS.items():
                if isinstance(name, str) and re.match(pattern, name) and form not in self.ids:
                    self.ids[form] = child

    def shown(self, form):
        return self.ids[form].get_attributes().map_state == X.IsViewable

    def zoom_view(self):
        """A window made for one of the program's windows, transient for it, that is none of the
        three: the zoom view a double click on a picture opens, from the moment it is made (the
        window manager may not have mapped it yet) until it is destroyed. None when there is
        none."""
        owners = {window.id for window in self.ids.values()}
        for child in descendants(self.root):
            try:
                owner = child.get_wm_transient_for()
            except Exception:  # gone meanwhile
                continue
            if owner is not None and owner.id in owners and child.id not in owners:
                return child
        return None

    def close_window(self, window):
        """A close request to any window (WM_DELETE_WINDOW)."""
        self._send(window, [self.wm_delete, X.CurrentTime, 0, 0, 0])

    def iconic(self, form):
        """Whether the window manager has iconified the window (WM_STATE IconicState)."""
        state = self.ids[form].get_full_property(self.wm_state, self.wm_state)
        return state is not None and len(state.value) > 0 and state.value[0] == ICONIC_STATE

    def up(self, form):
        """Shown, or iconified by the window manager: the program has not hidden it."""
        return self.shown(form) or self.iconic(form)

    def restore(self, form):
        """Asks the window manager to bring an iconified window back (_NET_ACTIVE_WINDOW)."""
        message = protocol.event.ClientMessage(window=self.ids[form], client_type=self.net_active,
                                               data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask)
        self.x.flush()

    def move(self, form, left, top):
        """Asks the window manager to put the window's frame at (left, top)
        (_NET_MOVERESIZE_WINDOW with x and y only, from a pager)."""
        flags = (1 << 8) | (1 << 9) | (2 << 12)
        message = protocol.event.ClientMessage(window=self.ids[form], client_type=self.net_moveresize,
                                               data=(32, [flags, left, top, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask)
        self.x.flush()

    def origin(self, form):
        """The window's client corner on the screen, noted when it was last seen shown."""
        if self.shown(form):
            corner = self.root.translate_coords(self.ids[form], 0, 0)
            self.origins[form] = (corner.x, corner.y)
        return self.origins.get(form)

    def describe(self, form):
        """Where the window is, its size, map state and window-manager state, for a report."""
        window = self.ids[form]
        geometry = window.get_geometry()
        corner = self.root.translate_coords(window, 0, 0)
        state = window.get_full_property(self.x.intern_atom("_NET_WM_STATE"), 0)
        names = [self.x.get_atom_name(atom) for atom in (state.value if state else [])]
        return (f"{geometry.width}x{geometry.height} at {corner.x},{corner.y}, map state "
                f"{window.get_attributes().map_state}, _NET_WM_STATE {names}")

    def send_close_request(self, form):
        self._send(self.ids[form], [self.wm_delete, X.CurrentTime, 0, 0, 0])

    def ping(self, timeout=PING_SECONDS):
        """Pings the main window and waits for the answer on the root window."""
        self.ping_serial += 1
        stamp = self.ping_serial
        self._send(self.ids["Form1"], [self.net_wm_ping, stamp, self.ids["Form1"].id, 0, 0])
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.x.pending_events():
                event = self.x.next_event()
                if (event.type == X.ClientMessage and event.client_type == self.wm_protocols
                        and event.data[1][0] == self.net_wm_ping and event.data[1][1] == stamp):
                    return True
            time.sleep(0.0005)
            self.x.flush()
        return False

    def form_under_pointer(self):
        """The form whose client area is under the pointer, or None when it is something else:
        a window manager's frame or menu, the desktop."""
        forms = {window.id: form for form, window in self.ids.items()}
        window = self.root
        while True:
            child = window.query_pointer().child
            if not child:
                return None
            if child.id in forms:
                return forms[child.id]
            window = child

    def _send(self, window, data):
        message = protocol.event.ClientMessage(window=window, client_type=self.wm_protocols,
                                               data=(32, data))
        window.send_event(message, event_mask=X.NoEventMask)
        self.x.flush()

    def screen_size(self):
        geometry = self.root.get_geometry()
        return geometry.width, geometry.height

    def grab(self, left, top, width, height):
        image = self.root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (width, height), image.data, "raw", "BGRX")


class WindowManagerRoundTrip:
    """Asks the window manager for the frame extents of a window of our own that it does not
    manage (_NET_REQUEST_FRAME_EXTENTS) and waits for them. A window manager handles its events
    in order: when the extents come, it has handled everything it was sent before, and passed on
    to the program the clicks it held under its grab."""

    def __init__(self, connection):
        self.x = connection
        self.root = connection.screen().root
        self.request = connection.intern_atom("_NET_REQUEST_FRAME_EXTENTS")
        self.extents = connection.intern_atom("_NET_FRAME_EXTENTS")
        self.window = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                              event_mask=X.PropertyChangeMask)

    def __call__(self, timeout=PING_SECONDS):
        """Whether the window manager answered within the timeout."""
        message = protocol.event.ClientMessage(window=self.window, client_type=self.request,
                                               data=(32, [0, 0, 0, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask)
        self.x.flush()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.x.pending_events():
                event = self.x.next_event()
                if (event.type == X.PropertyNotify and event.window == self.window
                        and event.atom == self.extents):
                    return True
            time.sleep(0.0005)
            self.x.flush()
        return False


class FakeInput:
    """Pointer and keyboard input made by the server itself (XTEST), as from real devices."""

    def __init__(self, connection):
        self.x = connection
        self.shift = connection.keysym_to_keycode(XK.string_to_keysym("Shift_L"))

    def move(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)

    def button(self, pressed):
        xtest.fake_input(self.x, X.ButtonPress if pressed else X.ButtonRelease, 1)

    def key(self, name, shifted):
        code = self.x.keysym_to_keycode(XK.string_to_keysym(name))
        if shifted:
            xtest.fake_input(self.x, X.KeyPress, self.shift)
        xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyRelease, code)
        if shifted:
            xtest.fake_input(self.x, X.KeyRelease, self.shift)
        self.x.flush()
