"""Takes the README's screenshots of the real executable on a private Xvfb server: the main
window with "6630 Camera" chosen, and the test-point window with the "5500" photograph.

Usage: take_screenshots.py CORVULINE ASSETS OUTPUT_FOLDER
"""

import sys
from pathlib import Path

from PIL import Image

# Run by hand as well as by CTest: the shared helpers are in tests/e2e/support/.
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

from bounded_process import BoundedProcess
from corvuline_layout import (BB5_TP_BUTTON, DIAGRAM_AREA, MAIN_WINDOW, MAIN_WINDOW_NAME,
                              MODEL_5500_ROW, PHOTOGRAPH_AREA, TEST_POINT_WINDOW,
                              TEST_POINT_WINDOW_NAME, TOPIC_6630_CAMERA_ROW, model_button,
                              topic_radio_button)
from pixel_compare import mean_difference
from virtual_screen import VirtualScreen

APP_LIFETIME_SECONDS = 60
SHOWN_WITHIN_LEVELS = 3.0


def wait_for_jpeg(screen, screen_rect, jpeg_path):
    expected = Image.open(jpeg_path).convert("RGB").crop((0, 0, screen_rect.width,
                                                           screen_rect.height))
    difference, screenshot = screen.poll(
        lambda shot: mean_difference(shot.crop(screen_rect.box()), expected),
        lambda difference: difference < SHOWN_WITHIN_LEVELS)
    if difference >= SHOWN_WITHIN_LEVELS:
        raise RuntimeError(f"{jpeg_path} is not shown (mean difference {difference:.1f})")
    return screenshot


def take(screen, assets, output):
    screen.find_visible_window(MAIN_WINDOW_NAME)
    screen.click(*topic_radio_button(TOPIC_6630_CAMERA_ROW).inside(MAIN_WINDOW).centre())
    shot = wait_for_jpeg(screen, DIAGRAM_AREA.inside(MAIN_WINDOW), assets / "Form1/Image18.jpg")
    shot.crop(MAIN_WINDOW.box()).save(output / "screenshot.png", optimize=True)

    screen.click(*BB5_TP_BUTTON.inside(MAIN_WINDOW).centre())
    screen.find_visible_window(TEST_POINT_WINDOW_NAME)
    screen.click(*model_button(MODEL_5500_ROW).inside(TEST_POINT_WINDOW).centre())
    shot = wait_for_jpeg(screen, PHOTOGRAPH_AREA.inside(TEST_POINT_WINDOW),
                         assets / "Form3/Image2.jpg")
    shot.crop(TEST_POINT_WINDOW.box()).save(output / "screenshot-testpoint.png", optimize=True)


def main(corvuline, assets, output):
    screen = VirtualScreen(close_request_tool=None)
    screen.start()
    try:
        app = BoundedProcess([corvuline], APP_LIFETIME_SECONDS,
                             env=screen.environment(SDL_VIDEODRIVER="x11"))
        try:
            take(screen, Path(assets), Path(output))
        finally:
            app.stop()
    finally:
        screen.stop()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
