#!/usr/bin/env python3
"""The icon of corvuline.exe (assets/windows/MAINICON.ico and the exe's MAINICON resource):
an image for each size Windows shows a program's icon at, so that Windows never scales one for
the taskbar, Alt+Tab, Start or Apps; the 32 x 32 one is the classic 16-colour icon, the very
image of assets/MAINICON.ico, and the 256 x 256 one a PNG file.
Environment: CORVULINE_SOURCE, CORVULINE_EXE."""

import os
import re
import struct
import subprocess
import tempfile
import unittest

SOURCE = os.environ["CORVULINE_SOURCE"]
WINDOWS_ICON = os.path.join(SOURCE, "assets", "windows", "MAINICON.ico")
CLASSIC_ICON = os.path.join(SOURCE, "assets", "MAINICON.ico")
# (side, bits per pixel) of every image.
EXPECTED = {(16, 32), (20, 32), (24, 32), (32, 4), (40, 32), (48, 32), (64, 32), (256, 32)}
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def icotool_listing(path):
    """(side, bits per pixel) of each image, as icotool reads the icon's directory."""
    listing = subprocess.run(["icotool", "-l", path], check=True, capture_output=True,
                             text=True).stdout
    found = re.findall(r"--width=(\d+) --height=(\d+) --bit-depth=(\d+)", listing)
    for width, height, _ in found:
        assert width == height, listing
    return [(int(width), int(bits)) for width, _, bits in found]


def icon_images(data):
    """{(side, bits per pixel): image bytes} of an icon file's bytes."""
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    assert kind == 1, "not an icon"
    images = {}
    for index in range(count):
        side, _, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data,
                                                                  6 + 16 * index)
        images[(side or 256, bits)] = data[offset:offset + size]
    return images


def wrestool(*arguments):
    return subprocess.run(["wrestool", *arguments], check=True, capture_output=True).stdout


class WindowsIconTest(unittest.TestCase):
    def test_the_icon_file_has_every_size_once(self):
        sizes = icotool_listing(WINDOWS_ICON)
        self.assertEqual(len(sizes), len(set(sizes)))
        self.assertEqual(set(sizes), EXPECTED)

    def test_the_classic_image_at_32_and_a_png_at_256(self):
        with open(WINDOWS_ICON, "rb") as file:
            images = icon_images(file.read())
        with open(CLASSIC_ICON, "rb") as file:
            classic = icon_images(file.read())
        self.assertEqual(images[(32, 4)], classic[(32, 4)])
        self.assertTrue(images[(256, 32)].startswith(PNG_SIGNATURE))
        for (side, bits), image in images.items():
            if side != 256:  # a bitmap: BITMAPINFOHEADER with the colour and mask rows
                self.assertEqual(struct.unpack_from("<IiiHH", image, 0),
                                 (40, side, 2 * side, 1, bits), side)

    def test_the_program_carries_every_size(self):
        exe = os.environ["CORVULINE_EXE"]
        with tempfile.TemporaryDirectory() as folder:
            # wrestool writes the group and its images back as an icon file.
            extracted = os.path.join(folder, "MAINICON.ico")
            with open(extracted, "wb") as file:
                file.write(wrestool("-x", "--type=14", "--name=MAINICON", exe))
            self.assertEqual(set(icotool_listing(extracted)), EXPECTED)
            with open(extracted, "rb") as file:
                carried = icon_images(file.read())
        with open(WINDOWS_ICON, "rb") as file:
            self.assertEqual(carried, icon_images(file.read()))


if __name__ == "__main__":
    unittest.main(verbosity=2)
