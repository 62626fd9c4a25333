"""Measures Corvuline's start-up on a private Xvfb server started with -noreset, side by side with
two yardsticks showing the same cover picture: feh, and a plain Xlib program that maps a window and
puts one image (plain_image_window). For each: process start to its window mapped, and to its first
frame (the cover's pixels on the screen). The three take turns, run after run, so that a change in
the machine's load falls on all of them alike. A measurement for people, not a test: it prints
every run, the medians and the ratios of Corvuline's medians to the yardsticks'.

Usage: measure_startup.py CORVULINE FIRST_FRAME_TIME PLAIN_IMAGE_WINDOW ASSETS [RUNS]
"""

import statistics
import subprocess
import sys
import time
from pathlib import Path

from PIL import Image

# Run by hand as well as by CTest: the shared helpers are in tests/e2e/support/.
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

from corvuline_layout import COVER_BANNERS_AND_LABEL, DIAGRAM_AREA, MAIN_WINDOW, Rect
from virtual_screen import VirtualScreen

RUN_SECONDS = 30
SETTLE_SECONDS = 10
# Points of the cover picture, relative to the diagram area, away from banners and label.
COVER_POINTS = ((10, 10), (60, 40), (300, 60), (440, 150), (20, 440), (440, 300))
# feh fits the picture into its window, so its frame is read off the screen once it has settled.
FEH_WINDOW = Rect(185, 135, 449, 449)
FEH_PROBE_COUNT = 6


def cover_area():
    return DIAGRAM_AREA.inside(MAIN_WINDOW)


def cover_probes(assets):
    cover = Image.open(cover_path(assets)).convert("RGB")
    area = cover_area()
    for x, y in COVER_POINTS:
        assert not any(l <= x < r and t <= y < b for l, t, r, b in COVER_BANNERS_AND_LABEL)
        yield probe(area.left + x, area.top + y, cover.getpixel((x, y)))


def cover_path(assets):
    return Path(assets) / "Form1" / "Image62.bmp"


def probe(x, y, rgb):
    red, green, blue = rgb
    return f"{x},{y}={red:02x}{green:02x}{blue:02x}"


def feh_command(assets):
    window = FEH_WINDOW
    return ["feh", "-x", "-g", f"{window.width}x{window.height}+{window.left}+{window.top}",
            str(cover_path(assets))]


def settled_frame(screen, command):
    """The screen once the command's window has stopped changing."""
    process = subprocess.Popen(command, env=screen.environment(), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + SETTLE_SECONDS
        previous = None
        while time.monotonic() < deadline:
            time.sleep(0.5)
            frame = screen.screenshot()
            if previous is not None and frame.tobytes() == previous.tobytes():
                return frame
            previous = frame
        raise RuntimeError(f"{command[0]} did not settle within {SETTLE_SECONDS} s")
    finally:
        process.terminate()
        process.wait(timeout=RUN_SECONDS)


def feh_probes(screen, assets):
    """Points of feh's window, spread over it, whose settled colour differs from the screen
    before feh starts."""
    before = screen.screenshot()
    after = settled_frame(screen, feh_command(assets))
    window = FEH_WINDOW
    candidates = [(window.left + window.width * i // 8, window.top + window.height * j // 8)
                  for j in range(1, 8) for i in range(1, 8)]
    changed = [(x, y) for x, y in candidates if after.getpixel((x, y)) != before.getpixel((x, y))]
    if len(changed) < FEH_PROBE_COUNT:
        raise RuntimeError("feh's window does not differ from the empty screen")
    chosen = changed[:: len(changed) // FEH_PROBE_COUNT][:FEH_PROBE_COUNT]
    return [probe(x, y, after.getpixel((x, y))) for x, y in chosen]


def measure_once(screen, first_frame_time, probes, command):
    done = subprocess.run([first_frame_time, *probes, "--", *command], env=screen.environment(),
                          capture_output=True, text=True, timeout=RUN_SECONDS)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]}: no first frame: {done.stdout} {done.stderr}")
    mapped, drawn = (float(word) for word in done.stdout.split())
    return mapped, drawn


def programs(screen, corvuline, plain_image_window, assets):
    """(name, command, probes) of the three programs."""
    cover = list(cover_probes(assets))
    area = cover_area()
    plain_geometry = f"{area.width}x{area.height}+{area.left}+{area.top}"
    return [
        ("corvuline", [corvuline], cover),
        ("feh", feh_command(assets), feh_probes(screen, assets)),
        ("xlib", [plain_image_window, plain_geometry, str(cover_path(assets))], cover),
    ]


def report(results):
    for name, runs in results.items():
        print(f"{name}:")
        for number, (mapped, drawn) in enumerate(runs, 1):
            print(f"  run {number:2}: mapped {mapped:6.1f} ms, first frame {drawn:6.1f} ms")
    medians = {name: statistics.median(drawn for _, drawn in runs) for name, runs in results.items()}
    for name, runs in results.items():
        print(f"median {name:10}: mapped {statistics.median(m for m, _ in runs):6.1f} ms, "
              f"first frame {medians[name]:6.1f} ms")
    for yardstick in ("feh", "xlib"):
        print(f"first frame corvuline / {yardstick}: "
              f"{medians['corvuline'] / medians[yardstick]:.2f}")


def main(corvuline, first_frame_time, plain_image_window, assets, runs=21):
    screen = VirtualScreen(close_request_tool=None)
    screen.start()
    try:
        contenders = programs(screen, corvuline, plain_image_window, assets)
        results = {name: [] for name, _, _ in contenders}
        for _ in range(int(runs)):
            for name, command, probes in contenders:
                results[name].append(measure_once(screen, first_frame_time, probes, command))
    finally:
        screen.stop()
    report(results)


if __name__ == "__main__":
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    main(*sys.argv[1:])
