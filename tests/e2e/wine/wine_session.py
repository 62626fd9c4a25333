"""Wine on a private Xvfb server, for the Windows program's tests.

A Wine prefix (Wine's C: drive and registry) takes long to make, so one is made once per build
folder (CORVULINE_WINE_TEMPLATE, guarded by a lock so that tests started side by side wait for the
first) and each session runs in a copy of its own: a session's density, installs and registry
changes never reach another's. Wine writes nothing outside the prefix: HOME and the XDG folders
point into the session's folder, and winemenubuilder (which would put Start-menu shortcuts on the
Linux desktop) is off.

    with WineSession(dpi=120) as wine:
        program = wine.start(exe)          # a BoundedProcess
        window = wine.screen.find_visible_window("^Repair$")
        ...
        assert program.wait(10) == 0
"""

import fcntl
import os
import shutil
import subprocess
import tempfile
import time

from bounded_process import BoundedProcess
from virtual_screen import VirtualScreen

PREFIX_MAKE_SECONDS = 240
WINE_TOOL_SECONDS = 60
PROGRAM_LIFETIME_SECONDS = 240
# Wine draws with the display's 96 pixels per inch unless told otherwise.
DEFAULT_DPI = 96
# The window class of the Windows display's hidden application window (the taskbar entry), to
# which the session's messages go.
APPLICATION_WINDOW_CLASS = "CorvulineApplication"


def wine_environment(prefix, home, display=None, **extra):
    env = dict(os.environ)
    env.update(
        WINEPREFIX=prefix,
        WINEDEBUG="-all",
        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
        HOME=home,
        XDG_CONFIG_HOME=os.path.join(home, ".config"),
        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
        XDG_CACHE_HOME=os.path.join(home, ".cache"),
    )
    if display is not None:
        env["DISPLAY"] = display
    else:
        env.pop("DISPLAY", None)
    env.update(extra)
    return env


def _run(command, env, timeout=WINE_TOOL_SECONDS):
    try:
        done = subprocess.run(command, env=env, capture_output=True, timeout=timeout,
                              stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"{' '.join(command)} did not finish within {timeout} s")
    return done


def end_wineserver(env, timeout=WINE_TOOL_SECONDS):
    """Waits until every process of the prefix has ended and the wineserver has written the
    registry and gone; kills them when that takes longer than the timeout."""
    if _run(["wineserver", "-w"], env, timeout).returncode != 0:
        _run(["wineserver", "-k"], env)


def template_prefix():
    """The build's Wine prefix, made on first use: `wineboot -i` under a private Xvfb."""
    template = os.environ.get("CORVULINE_WINE_TEMPLATE")
    if not template:
        raise AssertionError("CORVULINE_WINE_TEMPLATE is not set")
    os.makedirs(os.path.dirname(template), exist_ok=True)
    with open(template + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.exists(os.path.join(template, "made")):
            return template
        shutil.rmtree(template, ignore_errors=True)
        home = template + ".home"
        os.makedirs(home, exist_ok=True)
        screen = VirtualScreen(close_request_tool=None)
        screen.start()
        try:
            env = wine_environment(template, home, screen.display)
            started = time.monotonic()
            made = _run(["wineboot", "-i"], env, PREFIX_MAKE_SECONDS)
            end_wineserver(env, PREFIX_MAKE_SECONDS)
            if made.returncode != 0:
                raise AssertionError("wineboot -i failed: " + made.stderr.decode(errors="replace"))
        finally:
            screen.stop()
        with open(os.path.join(template, "made"), "w") as stamp:
            stamp.write(f"{time.monotonic() - started:.1f} s\n")
        return template


# Wine's own program files, which it only reads: shared between the copies of a prefix.
_READ_ONLY_KINDS = (".dll", ".exe", ".drv", ".sys", ".ocx", ".cpl", ".acm", ".tlb", ".nls",
                    ".ax", ".ds", ".ttf", ".fon", ".com", ".mui")


def _link_or_copy(source, destination):
    if source.lower().endswith(_READ_ONLY_KINDS):
        os.link(source, destination)
    else:
        shutil.copy2(source, destination)


def copy_prefix(template, prefix):
    """A prefix of its own, quickly: Wine's program files (some hundreds of megabytes, which
    Wine only reads) are hard links to the template's; every other file (the registry, which
    the wineserver writes back, win.ini and the like) is a real copy. Symbolic links (the drive
    letters) stay links."""
    shutil.copytree(template, prefix, symlinks=True, copy_function=_link_or_copy)


class WineSession:
    """A copy of the build's Wine prefix at a given density, with its own Xvfb server."""

    def __init__(self, dpi=DEFAULT_DPI, screen_size="1024x768x24"):
        self.dpi = dpi
        self.screen = VirtualScreen(close_request_tool=None, screen_size=screen_size, dpi=dpi)
        self._folder = None
        self.prefix = None
        self.home = None
        self._programs = []

    def __enter__(self):
        template = template_prefix()
        self._folder = tempfile.mkdtemp(prefix="corvuline-wine-")
        self.prefix = os.path.join(self._folder, "prefix")
        self.home = os.path.join(self._folder, "home")
        os.makedirs(self.home)
        copy_prefix(template, self.prefix)
        self.screen.start()
        if self.dpi != DEFAULT_DPI:
            self.set_dpi(self.dpi)
        return self

    def __exit__(self, *exc):
        for program in self._programs:
            program.stop()
        if self.prefix:
            _run(["wineserver", "-k"], self.environment())
        self.screen.stop()
        if self._folder:
            shutil.rmtree(self._folder, ignore_errors=True)

    def environment(self, **extra):
        return wine_environment(self.prefix, self.home, self.screen.display, **extra)

    def set_dpi(self, dpi):
        """Sets the density Windows programs see (Wine's LogPixels); the wineserver is ended so
        that the next program reads it."""
        self.run_tool("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                      "/t", "REG_DWORD", "/d", str(dpi), "/f")
        end_wineserver(self.environment())

    def run_tool(self, *arguments, timeout=WINE_TOOL_SECONDS):
        """Runs a Windows program (`wine <arguments>`) to its end; returns its exit code,
        raising when it fails."""
        done = _run(["wine", *arguments], self.environment(), timeout)
        if done.returncode != 0:
            raise AssertionError(f"wine {' '.join(arguments)} failed ({done.returncode}): "
                                 f"{done.stderr.decode(errors='replace').strip()}")
        return done.stdout.decode(errors="replace")

    def run(self, *arguments, timeout=WINE_TOOL_SECONDS):
        """Runs `wine <arguments>` to its end and returns its exit code."""
        return _run(["wine", *arguments], self.environment(), timeout).returncode

    def start(self, exe, *arguments, lifetime_seconds=PROGRAM_LIFETIME_SECONDS, **extra_env):
        """Starts a Windows program; `wait` on the result gives its exit code."""
        program = BoundedProcess(["wine", exe, *arguments], lifetime_seconds,
                                 env=self.environment(**extra_env))
        self._programs.append(program)
        return program

    def set_colour_scheme(self, scheme):
        """Sets the desktop's colours ({"ButtonFace": "240 240 240", …}, the names of the
        registry's Control Panel\\Colors); the wineserver is ended so that the next program reads
        them."""
        for name, value in scheme.items():
            self.run_tool("reg", "add", r"HKCU\Control Panel\Colors", "/v", name, "/t", "REG_SZ",
                          "/d", value, "/f")
        end_wineserver(self.environment())

    def end_session(self, window_class):
        """Ends the Windows session for the windows of `window_class` as a log-off does
        (WM_QUERYENDSESSION, then WM_ENDSESSION), through the end_session helper, which kills
        nothing (`wineboot --end-session` kills what is left, so that a program that ignored the
        messages would still seem to end). Returns the helper's exit code: 0 when all agreed."""
        helper = os.environ.get("CORVULINE_END_SESSION_EXE")
        if not helper:
            raise AssertionError("CORVULINE_END_SESSION_EXE is not set")
        done = _run(["wine", helper, window_class], self.environment())
        if done.returncode not in (0, 1):
            raise AssertionError(f"end_session {window_class}: {done.returncode}, "
                                 f"{done.stdout.decode(errors='replace')!r}")
        return done.returncode

    def wait_until_idle(self, timeout=WINE_TOOL_SECONDS):
        """Waits until every Windows process of the session has ended and the registry is
        written to the prefix's files."""
        end_wineserver(self.environment(), timeout)

    def processes(self):
        """The command lines of the processes that run in this session's prefix, Wine's own
        services among them, as Wine names them ("C:\\windows\\system32\\services.exe")."""
        prefix = ("WINEPREFIX=" + self.prefix).encode()
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    if prefix not in environ.read().split(b"\0"):
                        continue
                with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                    found.append(cmdline.read().replace(b"\0", b" ").decode(errors="replace"))
            except OSError:
                continue  # ended meanwhile, or not ours to read
        return found

    def wait_until_ended(self, program_name, timeout=WINE_TOOL_SECONDS):
        """Waits until no process of the session runs a program of that file name
        ("Un.exe"), while others (a program under test) go on."""
        deadline = time.monotonic() + timeout
        while any(("\\" + program_name).lower() in line.lower() for line in self.processes()):
            if time.monotonic() > deadline:
                raise AssertionError(f"{program_name} still runs after {timeout} s")
            time.sleep(0.2)

    def drive_c(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def registry_keys(self):
        """Every registry key of the machine and the user, as written in the prefix's files
        (after wait_until_idle), e.g. 'Software\\\\Wine'."""
        keys = set()
        for hive in ("system.reg", "user.reg"):
            with open(os.path.join(self.prefix, hive), encoding="utf-8", errors="replace") as f:
                for line in f:
                    if line.startswith("["):
                        keys.add(hive + ":" + line[1:line.rindex("]")])
        return keys

    def files(self):
        """Every file and folder under C:, relative to it."""
        root = self.drive_c()
        found = set()
        for folder, subfolders, names in os.walk(root):
            for name in subfolders + names:
                found.add(os.path.relpath(os.path.join(folder, name), root))
        return found


# The classic light scheme, the colours the X11 build draws with (platform/color.cpp), so that a
# window looks pixel for pixel as on X11.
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


def client_rect(geometry, client_width, client_height):
    """Where a window's client area of that size lies on the screen. With no window manager Wine
    draws a tool window's frame and caption itself, so the X window is the whole window: the
    frame is as wide on the left, right and bottom, and the caption is on top."""
    from corvuline_layout import Rect
    side = (geometry.width - client_width) // 2
    top = geometry.height - client_height - side
    return Rect(geometry.left + side, geometry.top + top, client_width, client_height)


def close_box(geometry, client_width, client_height):
    """The middle of the close box of such a window: the right end of its caption."""
    client = client_rect(geometry, client_width, client_height)
    side = client.left - geometry.left
    caption = client.top - geometry.top - side
    return (geometry.left + geometry.width - side - caption // 2 - 1, geometry.top + side + caption // 2)
