"""Measures how far a piece of the screen is from a reference picture."""

import io
import time

from PIL import Image, ImageChops, ImageDraw, ImageStat


def mean_difference(shown, reference):
    """Mean absolute difference in levels (0 to 255) over every pixel and colour channel."""
    _require_same_size(shown, reference)
    difference = ImageChops.difference(shown.convert("RGB"), reference.convert("RGB"))
    channel_means = ImageStat.Stat(difference).mean
    return sum(channel_means) / len(channel_means)


def differing_pixel_count(shown, reference, ignored_boxes=()):
    """How many pixels differ in any channel, leaving out the (left, top, right, bottom) boxes."""
    _require_same_size(shown, reference)
    difference = ImageChops.difference(shown.convert("RGB"), reference.convert("RGB"))
    red, green, blue = difference.split()
    largest = ImageChops.lighter(ImageChops.lighter(red, green), blue)
    draw = ImageDraw.Draw(largest)
    for left, top, right, bottom in ignored_boxes:
        draw.rectangle((left, top, right - 1, bottom - 1), fill=0)
    unchanged = largest.histogram()[0]
    return largest.width * largest.height - unchanged


def _require_same_size(shown, reference):
    if shown.size != reference.size:
        raise ValueError(f"sizes differ: shown {shown.size}, reference {reference.size}")


class ScreenshotPolling:
    """Polling for a screen whose screenshot() returns the whole screen as an RGB image, taken
    by a tool that writes PNG (png_screenshot)."""

    POLL_SECONDS = 20

    def poll(self, measure, is_good, timeout=POLL_SECONDS):
        """Takes screenshots until measure(screenshot) is good or the time is up; returns the
        last measurement and its screenshot."""
        deadline = time.monotonic() + timeout
        while True:
            screenshot = self.screenshot()
            value = measure(screenshot)
            if is_good(value) or time.monotonic() > deadline:
                return value, screenshot
            time.sleep(0.05)


def png_screenshot(png):
    return Image.open(io.BytesIO(png)).convert("RGB")
