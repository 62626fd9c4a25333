"""A dock on a test's X server: a window along one screen edge that reserves that strip
(_NET_WM_STRUT and _NET_WM_STRUT_PARTIAL), as a desktop's panel or taskbar does, so that the
window manager takes it out of its work area."""

from Xlib import X, Xatom, Xutil
from Xlib import display as xdisplay


class Dock:
    def __init__(self, screen, height):
        """A dock `height` pixels high along the foot of `screen` (a VirtualScreen)."""
        self._connection = xdisplay.Display(screen.display)
        root = self._connection.screen().root
        geometry = root.get_geometry()
        self.rect = (0, geometry.height - height, geometry.width, height)
        window = root.create_window(*self.rect, 0, X.CopyFromParent,
                                    background_pixel=self._connection.screen().black_pixel)
        atom = self._connection.intern_atom
        window.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                               [atom("_NET_WM_WINDOW_TYPE_DOCK")])
        # left, right, top, bottom; then the start and end of each strip along its edge.
        window.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, 0, height])
        window.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                               [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, geometry.width - 1])
        window.set_wm_name("dock")
        # Where it asks to be: a window manager places a window without this hint itself.
        window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition, x=self.rect[0],
                                   y=self.rect[1])
        window.map()
        self._connection.sync()
        self._window = window

    def close(self):
        self._window.destroy()
        self._connection.close()
