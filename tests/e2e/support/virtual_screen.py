"""A private Xvfb server for one test, and the X tools that drive it and look at it.

There is no window manager: a window lands exactly where it asks to be, nothing decorates it, and
only the application itself moves the keyboard focus between its windows.
"""

import os
import select
import subprocess
import time
from dataclasses import dataclass

from bounded_process import BoundedProcess
from pixel_compare import ScreenshotPolling, png_screenshot

SCREEN_SIZE = "1024x768x24"
SERVER_LIFETIME_SECONDS = 300
SERVER_START_SECONDS = 15
TOOL_SECONDS = 20


@dataclass(frozen=True)
class WindowGeometry:
    left: int
    top: int
    width: int
    height: int
    mapped: bool


class VirtualScreen(ScreenshotPolling):
    def __init__(self, close_request_tool, screen_size=SCREEN_SIZE, dpi=96,
                 lifetime_seconds=SERVER_LIFETIME_SECONDS, server_arguments=()):
        self._close_request_tool = close_request_tool
        self._lifetime_seconds = lifetime_seconds
        self._screen_size = screen_size
        self._dpi = dpi
        self._server_arguments = tuple(server_arguments)
        self._server = None
        self.display = None

    def start(self):
        ready_read, ready_write = os.pipe()
        try:
            self._server = BoundedProcess(
                ["Xvfb", "-displayfd", str(ready_write), "-screen", "0", self._screen_size,
                 "-dpi", str(self._dpi), "-noreset", "-nolisten", "tcp", *self._server_arguments],
                self._lifetime_seconds,
                pass_fds=(ready_write,),
            )
            os.close(ready_write)
            ready_write = None
            self.display = ":" + self._read_display_number(ready_read)
        finally:
            os.close(ready_read)
            if ready_write is not None:
                os.close(ready_write)

    def stop(self):
        if self._server is not None:
            self._server.stop()

    def kill_server(self):
        """Kills the X server at once, as a crash would, and waits until it is gone."""
        self._server.kill()

    def environment(self, **extra):
        env = dict(os.environ, DISPLAY=self.display)
        env.update(extra)
        return env

    def run_tool(self, *command, timeout=TOOL_SECONDS):
        """Runs an X client to its end and returns its standard output as bytes."""
        try:
            done = subprocess.run(command, env=self.environment(), capture_output=True,
                                  timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{' '.join(command)} did not finish within {timeout} s")
        if done.returncode != 0:
            raise AssertionError(f"{' '.join(command)} failed ({done.returncode}): "
                                 f"{done.stderr.decode(errors='replace').strip()}")
        return done.stdout

    def merge_resources(self, text):
        """Merges resource lines ("Xft.dpi: 144") into the server's resource database."""
        try:
            done = subprocess.run(["xrdb", "-nocpp", "-merge"], input=text.encode(),
                                  env=self.environment(), capture_output=True,
                                  timeout=TOOL_SECONDS)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"xrdb did not finish within {TOOL_SECONDS} s")
        if done.returncode != 0:
            raise AssertionError(f"xrdb failed: {done.stderr.decode(errors='replace').strip()}")

    def find_visible_window(self, name_pattern, timeout=TOOL_SECONDS):
        """The id of a mapped window whose name matches the extended regex, waiting for it.

        xdotool lists the windows, then asks each for its attributes; one destroyed in between
        (a window manager's or the program's short-lived window) ends it with BadWindow. That is
        no answer about the window looked for, so the search runs again."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                found = self.run_tool("xdotool", "search", "--sync", "--onlyvisible", "--name",
                                      name_pattern,
                                      timeout=max(1.0, deadline - time.monotonic()))
                return int(found.split()[0])
            except AssertionError as error:
                if "BadWindow" in str(error) and time.monotonic() < deadline:
                    time.sleep(0.05)
                    continue
                raise AssertionError(f"no visible window named /{name_pattern}/: {error}")

    def visible_windows(self, name_pattern):
        done = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", name_pattern],
            env=self.environment(), capture_output=True, timeout=TOOL_SECONDS)
        return [int(word) for word in done.stdout.split()]

    def window_name(self, window_id):
        return self.run_tool("xdotool", "getwindowname", str(window_id)).decode().rstrip("\n")

    def geometry(self, window_id):
        info = self.run_tool("xwininfo", "-id", str(window_id)).decode()
        fields = dict(line.strip().split(":", 1) for line in info.splitlines()
                      if line.strip().count(":") == 1 and not line.startswith("xwininfo"))
        return WindowGeometry(
            left=int(fields["Absolute upper-left X"]),
            top=int(fields["Absolute upper-left Y"]),
            width=int(fields["Width"]),
            height=int(fields["Height"]),
            mapped=fields["Map State"].strip() == "IsViewable",
        )

    def wait_until_unmapped(self, window_id, timeout=TOOL_SECONDS):
        """Whether the window was unmapped (or destroyed) within the timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if not self.geometry(window_id).mapped:
                    return True
            except AssertionError:
                return True
            time.sleep(0.05)
        return False

    def move_pointer(self, x, y):
        # Each tool ends with a round trip to the server, so the move is done when it returns.
        # (xdotool's --sync would wait 15 s when the pointer is there already.)
        self.run_tool("xdotool", "mousemove", str(x), str(y))

    def click(self, x, y):
        self.move_pointer(x, y)
        self.run_tool("xdotool", "click", "1")

    def press(self, key):
        self.run_tool("xdotool", "key", key)

    def send_close_request(self, window_id):
        self.run_tool(self._close_request_tool, str(window_id))

    def ask_window_manager_to_close(self, window_id):
        """_NET_CLOSE_WINDOW to the root window: the window manager sends the close request."""
        self.run_tool(self._close_request_tool, "--through-window-manager", str(window_id))

    def window_tree(self):
        """The server's windows as xwininfo lists them, for a failure's message."""
        try:
            return self.run_tool("xwininfo", "-root", "-tree").decode(errors="replace")
        except AssertionError as error:
            return str(error)

    def screenshot(self):
        return png_screenshot(self.run_tool("import", "-window", "root", "png:-"))

    def _read_display_number(self, ready_read):
        text = b""
        deadline = time.monotonic() + SERVER_START_SECONDS
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            readable, _, _ = select.select([ready_read], [], [], max(remaining, 0))
            chunk = os.read(ready_read, 16) if readable else b""
            if not chunk:
                complaint = self._server.stderr_text().strip()
                self._server.stop()
                raise RuntimeError("Xvfb did not start: " + complaint)
            text += chunk
        return text.decode().strip()
