"""A private headless sway compositor for one test, and the Wayland tools that drive it and look
at it (swaymsg, grim, wtype).

sway refuses to run as root. Run by root, the session runs sway, the tools and the program as
the ordinary system user TEST_USER (made when missing), with a runtime folder of its own under
/tmp. The output is one screen of the size asked for (in pixels, 1024 × 768 unless told) at the
scale asked for; no XWayland, no borders, no title bars. Window places and sizes from swaymsg are in points (pixels / scale);
screenshots are in pixels.
"""

import json
import os
import pwd
import shutil
import subprocess
import tempfile
import time

from bounded_process import BoundedProcess
from pixel_compare import ScreenshotPolling, png_screenshot

TEST_USER = "corvuline-test"
REQUIRED_TOOLS = ("sway", "swaymsg", "grim", "wtype", "timeout")
OUTPUT_SIZE = (1024, 768)
SESSION_LIFETIME_SECONDS = 300
START_SECONDS = 15
TOOL_SECONDS = 20
NEW_KEYBOARD_PAUSE_MS = 300

SWAY_CONFIG = """\
output * resolution {width}x{height} position 0 0 scale {scale}
default_border none
default_floating_border none
focus_follows_mouse no
xwayland disable
"""


class SessionUnavailable(Exception):
    """The machine cannot run the session: the reason is the message."""


def missing_tools():
    return [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]


class WaylandSession(ScreenshotPolling):
    def __init__(self, scale=1, size=OUTPUT_SIZE):
        self.scale = scale
        self.size = size
        self._compositor = None
        self._ids = None  # (uid, gid) to switch to, None when already an ordinary user
        self.runtime_dir = None

    def start(self):
        missing = missing_tools()
        if missing:
            raise SessionUnavailable("missing " + ", ".join(missing) +
                                     " (scripts/setup.sh installs them)")
        if os.geteuid() == 0 and shutil.which("setpriv") is None:
            raise SessionUnavailable("sway cannot run as root and setpriv is missing")
        self._ids = self._test_user_ids() if os.geteuid() == 0 else None
        self.runtime_dir = tempfile.mkdtemp(prefix="corvuline-wayland-")
        if self._ids is not None:
            os.chown(self.runtime_dir, *self._ids)
        os.chmod(self.runtime_dir, 0o700)
        config = os.path.join(self.runtime_dir, "sway.config")
        with open(config, "w") as file:
            file.write(SWAY_CONFIG.format(width=self.size[0], height=self.size[1],
                                          scale=self.scale))
        self._compositor = BoundedProcess(
            self.as_user(["sway", "--config", config]), SESSION_LIFETIME_SECONDS,
            env=self.environment(WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                                 WLR_LIBINPUT_NO_DEVICES="1"))
        self._wait_for_sockets()

    def stop(self):
        if self._compositor is not None:
            self._compositor.stop()
        if self.runtime_dir is not None:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def as_user(self, command):
        """The command, run as the session's user."""
        if self._ids is None:
            return list(command)
        uid, gid = self._ids
        return ["setpriv", f"--reuid={uid}", f"--regid={gid}", "--clear-groups", *command]

    def environment(self, **extra):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DISPLAY", "WAYLAND_", "SWAYSOCK", "XDG_", "SDL_"))}
        env.update(HOME=self.runtime_dir, XDG_RUNTIME_DIR=self.runtime_dir)
        for name in os.listdir(self.runtime_dir):
            if name.startswith("sway-ipc"):
                env["SWAYSOCK"] = os.path.join(self.runtime_dir, name)
            elif name.startswith("wayland-") and not name.endswith(".lock"):
                env["WAYLAND_DISPLAY"] = name
        env.update(extra)
        return env

    def runnable_copy(self, executable):
        """The executable itself when the session's user can run it, else a copy it can run."""
        check = subprocess.run(self.as_user(["test", "-r", executable, "-a", "-x", executable]),
                               env=self.environment(), timeout=TOOL_SECONDS)
        if check.returncode == 0:
            return executable
        copy = os.path.join(self.runtime_dir, os.path.basename(executable))
        shutil.copy(executable, copy)
        if self._ids is not None:
            os.chown(copy, *self._ids)
        return copy

    def run_tool(self, *command, timeout=TOOL_SECONDS):
        """Runs a client to its end and returns its standard output as bytes."""
        try:
            done = subprocess.run(self.as_user(command), env=self.environment(),
                                  capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{' '.join(command)} did not finish within {timeout} s")
        if done.returncode != 0:
            raise AssertionError(f"{' '.join(command)} failed ({done.returncode}): "
                                 f"{done.stderr.decode(errors='replace').strip()}")
        return done.stdout

    def swaymsg(self, *arguments):
        return json.loads(self.run_tool("swaymsg", "--raw", *arguments))

    def windows(self):
        """Every window on the screen as {name, app_id, floating, focused, content rect}."""
        found = []

        def walk(node, floating):
            if node.get("pid") is not None:
                # A surface smaller than its tile is centred in it.
                outer, inner, surface = node["rect"], node["window_rect"], node["geometry"]
                left = outer["x"] + inner["x"] + max(inner["width"] - surface["width"], 0) // 2
                top = outer["y"] + inner["y"] + max(inner["height"] - surface["height"], 0) // 2
                found.append(dict(name=node.get("name") or "", app_id=node.get("app_id"),
                                  floating=floating, focused=node.get("focused", False),
                                  left=left, top=top, width=surface["width"],
                                  height=surface["height"]))
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)

        walk(self.swaymsg("-t", "get_tree"), False)
        return found

    def wait_for_window(self, is_wanted, what, timeout=TOOL_SECONDS):
        deadline = time.monotonic() + timeout
        while True:
            wanted = [window for window in self.windows() if is_wanted(window)]
            if wanted:
                return wanted[0]
            if time.monotonic() > deadline:
                raise AssertionError(f"no window {what} within {timeout} s: {self.windows()}")
            time.sleep(0.05)

    def wait_until_gone(self, is_wanted, timeout=TOOL_SECONDS):
        """Whether every matching window was gone within the timeout."""
        deadline = time.monotonic() + timeout
        while any(is_wanted(window) for window in self.windows()):
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def hold_input_devices(self, virtual_pointer_tool, lifetime_seconds):
        """Gives the seat a pointer and a keyboard, which a headless compositor lacks, until the
        returned processes are stopped. The keyboard stays while each press brings and takes
        away a keyboard of its own: a seat left without one sends windows that take the focus
        no keymap, which SDL 2.26 does not survive."""
        holders = [
            BoundedProcess(self.as_user([virtual_pointer_tool]), lifetime_seconds,
                           env=self.environment()),
            BoundedProcess(self.as_user(["wtype", "-s", str(lifetime_seconds * 1000)]),
                           lifetime_seconds, env=self.environment()),
        ]
        deadline = time.monotonic() + START_SECONDS
        while not {"pointer", "keyboard"} <= {device["type"] for device in
                                              self.swaymsg("-t", "get_inputs")}:
            if time.monotonic() > deadline:
                for holder in holders:
                    holder.stop()
                raise AssertionError(f"the seat has no pointer or keyboard: "
                                     f"{self.swaymsg('-t', 'get_inputs')}")
            time.sleep(0.05)
        return holders

    def click(self, x, y):
        """A left click through the compositor's seat, at output coordinates."""
        # The first move brings the pointer into the window, and SDL takes the pointer's place
        # from motion alone, not from the pointer entering: so a second move, to the spot.
        self.run_tool("swaymsg", "seat - cursor set", str(x - 1), str(y))
        self.run_tool("swaymsg", "seat - cursor set", str(x), str(y))
        self.run_tool("swaymsg", "seat - cursor press button1")
        self.run_tool("swaymsg", "seat - cursor release button1")

    def double_click(self, x, y):
        """Two left clicks at one spot, well within SDL's double-click time."""
        self.click(x, y)
        self.run_tool("swaymsg", "seat - cursor press button1")
        self.run_tool("swaymsg", "seat - cursor release button1")

    def press(self, key, modifier=None):
        """A key press and release through a virtual keyboard of its own, to the focused window.
        The pause lets the seat take the new keyboard first: sway 1.7 crashes when a key from a
        keyboard that has just appeared closes the focused window."""
        keys = ["-k", key] if modifier is None else ["-M", modifier, "-k", key, "-m", modifier]
        self.run_tool("wtype", "-s", str(NEW_KEYBOARD_PAUSE_MS), *keys)

    def kill(self, criteria):
        """Asks the matching windows to close, as the compositor's close binding does."""
        self.swaymsg(f"{criteria} kill")

    def screenshot(self):
        return png_screenshot(self.run_tool("grim", "-t", "png", "-"))

    @staticmethod
    def _test_user_ids():
        try:
            entry = pwd.getpwnam(TEST_USER)
        except KeyError:
            made = subprocess.run(["useradd", "--system", "--no-create-home", "--shell",
                                   "/usr/sbin/nologin", TEST_USER], capture_output=True)
            if made.returncode != 0:
                raise SessionUnavailable(f"sway cannot run as root and the user {TEST_USER} "
                                         f"cannot be made: {made.stderr.decode().strip()}")
            entry = pwd.getpwnam(TEST_USER)
        return entry.pw_uid, entry.pw_gid

    def _wait_for_sockets(self):
        deadline = time.monotonic() + START_SECONDS
        while not {"SWAYSOCK", "WAYLAND_DISPLAY"} <= self.environment().keys():
            if not self._compositor.is_running() or time.monotonic() > deadline:
                complaint = self._compositor.stderr_text().strip().splitlines()[-5:]
                self._compositor.stop()
                raise SessionUnavailable("sway did not start: " + " | ".join(complaint))
            time.sleep(0.05)
