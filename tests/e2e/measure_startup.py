"""Measures Corvuline's start-up on a private Xvfb server started with -noreset: process start to
the main window mapped, and to its first frame (cover pixels on the screen). A measurement for
people, not a test: it prints every run and the medians.

Usage: measure_startup.py CORVULINE FIRST_FRAME_TIME ASSETS [RUNS]
"""

import statistics
import subprocess
import sys
from pathlib import Path

from PIL import Image

from corvuline_layout import COVER_BANNERS_AND_LABEL, DIAGRAM_AREA, MAIN_WINDOW
from virtual_screen import VirtualScreen

RUN_SECONDS = 30
# Points of the cover picture, relative to the diagram area, away from banners and label.
COVER_POINTS = ((10, 10), (60, 40), (300, 60), (440, 150), (20, 440), (440, 300))


def cover_probes(assets):
    cover = Image.open(Path(assets) / "Form1" / "Image62.bmp").convert("RGB")
    area = DIAGRAM_AREA.inside(MAIN_WINDOW)
    for x, y in COVER_POINTS:
        assert not any(l <= x < r and t <= y < b for l, t, r, b in COVER_BANNERS_AND_LABEL)
        red, green, blue = cover.getpixel((x, y))
        yield f"{area.left + x},{area.top + y}={red:02x}{green:02x}{blue:02x}"


def measure_once(screen, first_frame_time, probes, corvuline):
    done = subprocess.run([first_frame_time, *probes, "--", corvuline], env=screen.environment(),
                          capture_output=True, text=True, timeout=RUN_SECONDS)
    if done.returncode != 0:
        raise RuntimeError(f"no first frame: {done.stdout} {done.stderr}")
    mapped, drawn = (float(word) for word in done.stdout.split())
    return mapped, drawn


def main(corvuline, first_frame_time, assets, runs=11):
    screen = VirtualScreen(close_request_tool=None)
    screen.start()
    try:
        probes = list(cover_probes(assets))
        results = [measure_once(screen, first_frame_time, probes, corvuline)
                   for _ in range(int(runs))]
    finally:
        screen.stop()
    for number, (mapped, drawn) in enumerate(results, 1):
        print(f"run {number:2}: mapped {mapped:6.1f} ms, first frame {drawn:6.1f} ms")
    print(f"median: mapped {statistics.median(m for m, _ in results):.1f} ms, "
          f"first frame {statistics.median(d for _, d in results):.1f} ms")


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    main(*sys.argv[1:])
