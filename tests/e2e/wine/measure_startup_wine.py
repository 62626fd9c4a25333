#!/usr/bin/env python3
"""Measures corvuline.exe's start-up under Wine on a private Xvfb server, side by side with a
yardstick that shows the same cover: plain_image_window_win32.exe, a minimal Win32 program with a
tool window of the same style, place and size. For each: process start to the first frame (the
cover's pixels on the screen, inside the frame Wine draws). The two take turns, run after run, so
that a change in the machine's load falls on both alike; Wine's own start dominates both. Then the
working set of corvuline.exe 2 s after its start (VmRSS of its process, which Wine runs as a Linux
process), the yardstick's (what Wine's own libraries take) and, when given, the X11 build's
resident set beside them. A measurement for people, not a
test: it prints every run, the medians and the ratio.

Usage: measure_startup_wine.py CORVULINE_EXE PLAIN_IMAGE_WINDOW_EXE FIRST_FRAME_TIME ASSETS
       [RUNS] [X11_CORVULINE]
Wine as wine_session.py says.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# Run by hand as well as by CTest: the shared helpers are in tests/e2e/support/.
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "measure"))

from corvuline_layout import DIAGRAM_AREA, MAIN_WINDOW
from measure_startup import COVER_POINTS, cover_path, probe
from PIL import Image
from wine_session import CLASSIC_LIGHT_SCHEME, WineSession, client_rect, end_wineserver

RUN_SECONDS = 60
RESIDENT_AFTER_SECONDS = 2.0


def cover_probes(screen, wine, command, assets):
    """Probes of the cover's pixels where the program's window shows them: its X window is found
    once, and the client area lies inside Wine's frame."""
    process = subprocess.Popen(["wine", *map(str, command)], env=wine.environment(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = screen.find_visible_window("Corvuline by|^Plain image window$")
        time.sleep(2)
        geometry = screen.geometry(window)
    finally:
        process.terminate()
        process.wait()
        end_wineserver(wine.environment())
    client = client_rect(geometry, MAIN_WINDOW.width, MAIN_WINDOW.height)
    cover = Image.open(cover_path(assets)).convert("RGB")
    area = DIAGRAM_AREA.inside(client)
    return [probe(area.left + x, area.top + y, cover.getpixel((x, y))) for x, y in COVER_POINTS]


def first_frame_ms(wine, first_frame_time, probes, command):
    # Into a file, not a pipe: Wine's own processes (services, the desktop) inherit the output
    # and outlive the program, so a pipe would not end with it.
    with tempfile.TemporaryFile() as output:
        done = subprocess.run([str(first_frame_time), *probes, "--", "wine", *map(str, command)],
                              env=wine.environment(), stdout=output, stderr=subprocess.DEVNULL,
                              timeout=RUN_SECONDS)
        output.seek(0)
        text = output.read().decode()
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]}: no first frame ({done.returncode}): {text}")
    return float(text.split()[1])


def resident_kib(name_part, start_command, env):
    """The largest VmRSS of the processes whose command line holds name_part (under Wine, the
    program's own process), RESIDENT_AFTER_SECONDS after the start."""
    process = subprocess.Popen(start_command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        time.sleep(RESIDENT_AFTER_SECONDS)
        found = []
        for status in Path("/proc").glob("[0-9]*/status"):
            if status.parent.name == str(os.getpid()):
                continue  # this script, whose command line names the programs too
            try:
                cmdline = (status.parent / "cmdline").read_bytes().replace(b"\0", b" ")
                if name_part.encode() in cmdline:
                    found += [int(line.split()[1]) for line in status.read_text().splitlines()
                              if line.startswith("VmRSS:")]
            except OSError:
                continue
        return max(found, default=None)
    finally:
        process.terminate()
        process.wait()


def main():
    arguments = sys.argv[1:]
    corvuline, plain, first_frame_time, assets = map(Path, arguments[:4])
    runs = int(arguments[4]) if len(arguments) > 4 else 5
    x11_corvuline = Path(arguments[5]) if len(arguments) > 5 else None
    with WineSession() as wine:
        screen = wine.screen
        wine.set_colour_scheme(CLASSIC_LIGHT_SCHEME)
        programs = {"corvuline.exe": [corvuline],
                    "plain_image_window_win32.exe": [plain, cover_path(assets)]}
        probes = {name: cover_probes(screen, wine, command, assets)
                  for name, command in programs.items()}
        # A wineserver that stays between the runs, as it does on a desktop where Wine runs.
        subprocess.run(["wineserver", "-p"], env=wine.environment(), check=True)
        times = {name: [] for name in programs}
        for run in range(runs):
            for name, command in programs.items():
                times[name].append(first_frame_ms(wine, first_frame_time, probes[name], command))
            print(f"run {run + 1}: " + ", ".join(f"{name} {values[-1]:.0f} ms"
                                                   for name, values in times.items()))
        medians = {name: statistics.median(values) for name, values in times.items()}
        for name, median in medians.items():
            print(f"median first frame, {name}: {median:.0f} ms")
        print(f"corvuline.exe / plain_image_window_win32.exe: "
              f"{medians['corvuline.exe'] / medians['plain_image_window_win32.exe']:.2f}")
        wine_rss = resident_kib(corvuline.name, ["wine", str(corvuline)], wine.environment())
        print(f"working set of corvuline.exe {RESIDENT_AFTER_SECONDS:.0f} s after start: "
              f"{wine_rss} KiB")
        plain_rss = resident_kib(plain.name, ["wine", str(plain), str(cover_path(assets))],
                                 wine.environment())
        print(f"working set of plain_image_window_win32.exe (Wine's own share): {plain_rss} KiB")
        if x11_corvuline is not None:
            x11_rss = resident_kib(str(x11_corvuline), [str(x11_corvuline)],
                                   screen.environment())
            print(f"resident set of the X11 build {RESIDENT_AFTER_SECONDS:.0f} s after start: "
                  f"{x11_rss} KiB")


if __name__ == "__main__":
    main()
