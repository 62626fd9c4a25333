"""Windows programs under Wine on a private Xvfb server: the Wine prefix, the desktop settings the
programs read from it (density, colour scheme), and where a Windows window's client area lies.

The prefix is CORVULINE_WINE_PREFIX (or --wine-prefix), made with `wineboot -i` when it has none
yet. Each test class sets the settings it needs and starts the wineserver again, so that they
hold from the first program on.

Without a window manager, Wine draws the frame and small caption of a tool window itself: the X
window is the whole window, frame included, and the client area lies inside it.
"""

import os
import subprocess
import tempfile
import time
from pathlib import Path

from corvuline_layout import Rect

WINE_BOOT_SECONDS = 300
WINE_TOOL_SECONDS = 60

# The classic light scheme, the colours the X11 build draws with (platform/color.cpp), so that a
# window looks pixel for pixel the same on both.
CLASSIC_LIGHT_SCHEME = {
    "ButtonFace": "240 240 240",
    "ButtonHilight": "255 255 255",
    "ButtonShadow": "160 160 160",
    "ButtonDkShadow": "105 105 105",
    "Window": "255 255 255",
    "WindowText": "0 0 0",
    "ButtonText": "0 0 0",
    "Menu": "240 240 240",
    "ActiveTitle": "0 84 227",
}

_paths = {"wine_prefix": os.environ.get("CORVULINE_WINE_PREFIX")}


def take_wine_options(arguments):
    """Takes --wine-prefix PATH out of `arguments`; returns the rest."""
    rest = []
    options = iter(arguments)
    for argument in options:
        if argument == "--wine-prefix":
            _paths["wine_prefix"] = next(options, None)
        else:
            rest.append(argument)
    return rest


class WinePrefix:
    """A Wine prefix on one X server: runs Windows programs and sets what they read."""

    def __init__(self, screen):
        self._screen = screen
        self._temporary = None
        if _paths["wine_prefix"]:
            self.path = Path(_paths["wine_prefix"])
        else:
            self._temporary = tempfile.TemporaryDirectory(prefix="corvuline-wine-")
            self.path = Path(self._temporary.name)

    def environment(self, **extra):
        return self._screen.environment(WINEPREFIX=str(self.path), WINEDEBUG="-all",
                                        WINEDLLOVERRIDES="mscoree,mshtml=", **extra)

    def run(self, *command, timeout=WINE_TOOL_SECONDS):
        done = subprocess.run(command, env=self.environment(), capture_output=True,
                              timeout=timeout)
        if done.returncode != 0:
            raise AssertionError(f"{' '.join(command)} failed ({done.returncode}): "
                                 f"{done.stderr.decode(errors='replace')[-2000:]}")
        return done

    def make(self):
        if not (self.path / "system.reg").exists():
            self.path.mkdir(parents=True, exist_ok=True)
            self.run("wineboot", "-i", timeout=WINE_BOOT_SECONDS)

    def set_desktop(self, pixels_per_inch=96, scheme=CLASSIC_LIGHT_SCHEME):
        """Sets the density and colour scheme, then ends the wineserver so that the next program
        starts with them."""
        lines = ["REGEDIT4", "", r"[HKEY_CURRENT_USER\Control Panel\Colors]"]
        lines += [f'"{name}"="{value}"' for name, value in scheme.items()]
        lines += ["", r"[HKEY_CURRENT_USER\Control Panel\Desktop]",
                  f'"LogPixels"=dword:{pixels_per_inch:08x}', ""]
        with tempfile.NamedTemporaryFile("w", suffix=".reg", delete=False) as file:
            file.write("\r\n".join(lines))
        try:
            self.run("wine", "reg", "import", file.name)
        finally:
            os.unlink(file.name)
        self.end_server()

    def end_server(self):
        subprocess.run(["wineserver", "-k"], env=self.environment(), capture_output=True,
                       timeout=WINE_TOOL_SECONDS)
        subprocess.run(["wineserver", "-w"], env=self.environment(), capture_output=True,
                       timeout=WINE_TOOL_SECONDS)

    def remove(self):
        self.end_server()
        if self._temporary is not None:
            self._temporary.cleanup()


def client_rect(geometry, client_width, client_height):
    """Where a window's client area of that size lies on the screen, given the X geometry of the
    whole window: the frame is as wide on the left, right and bottom, the caption on top."""
    side = (geometry.width - client_width) // 2
    top = geometry.height - client_height - side
    return Rect(geometry.left + side, geometry.top + top, client_width, client_height)


def wait_for(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"{what} within {timeout} s")
        time.sleep(0.1)
