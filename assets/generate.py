#!/usr/bin/python3
"""Generates every picture file in this folder: the 84 embedded pictures, the window icon and
the desktop icons that are installed with the program.

Run it with Debian's Python, from any directory:

    /usr/bin/python3 assets/generate.py

It needs Pillow (Debian package python3-pil) and the Liberation fonts
(fonts-liberation2), and nothing else. The output is deterministic: fixed
seeds, no timestamps, so a second run rewrites the same bytes. The build does
not run this script; its output is committed next to it. Check the result with
`/usr/bin/python3 assets/verify_formats.py`.
"""

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from generator import bmp, ico, icon, jpeg, two_colour  # noqa: E402
from generator import fonts  # noqa: E402
from generator.desktop_icon import desktop_icon, encode_png  # noqa: E402
from generator.svg_icon import svg_icon  # noqa: E402
from generator.catalogue import TEST_POINT_MODELS, TOPICS  # noqa: E402
from generator.cover import cover_scene  # noqa: E402
from generator.diagram import diagram  # noqa: E402
from generator.portrait import portrait  # noqa: E402
from generator.testpoint import test_point_photo  # noqa: E402

MAKER_NAME = "NORVIK"
TITLE = "RE5 RADADU"
AUTHOR_LINE = "by Halvorsk"
APP_ID = "org.corvuline.Corvuline"
DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def write(relative, data):
    path = HERE / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    return len(data)


def write_diagrams():
    return [write(f"Form1/Image{number}.jpg", jpeg.encode_jpeg(diagram(number, caption)))
            for number, _page, _row, caption, _width in TOPICS]


def write_test_point_photos():
    return [write(f"Form3/Image{number}.jpg", jpeg.encode_jpeg(test_point_photo(number, caption)))
            for number, _button, caption in TEST_POINT_MODELS]


def write_cover_and_banners():
    scene = cover_scene()
    sizes = [write("Form1/Image62.bmp", bmp.encode_bmp24(scene))]
    indices = two_colour.maker_banner_indices(MAKER_NAME, (235, 56), visible_width=233)
    sizes.append(write("Form1/Image63.bmp",
                       bmp.encode_bmp8(235, 56, indices, two_colour.maker_palette())))
    title = two_colour.banner(TITLE, (297, 48), two_colour.BLUE, fonts.SANS_BOLD, 297)
    sizes.append(write("Form1/Image64.bmp", bmp.encode_bmp24(title)))
    author = two_colour.banner(AUTHOR_LINE, (282, 48), two_colour.LIGHT_BLUE, fonts.SANS_BOLD,
                               281)
    sizes.append(write("Form1/Image65.bmp", bmp.encode_bmp24(author)))
    return scene, sizes


def write_arrows():
    forward = bmp.encode_bmp24(two_colour.arrow(forward=True))
    back = bmp.encode_bmp24(two_colour.arrow(forward=False))
    return [write("Form1/Panah1.bmp", forward), write("Form1/Panah2.bmp", forward),
            write("Form1/Panah3.bmp", back), write("Form1/Image61.bmp", back)]


def write_about(scene):
    background = write("Form2/Image1.jpg", jpeg.encode_jpeg(scene))
    photo = write("Form2/Image2.bmp", bmp.encode_bmp24(portrait()))
    return background, photo


def write_icon():
    indices, transparent = icon.icon_pixels()
    return write("MAINICON.ico", ico.encode_ico4(icon.SIZE, indices, transparent,
                                                 icon.VGA_PALETTE))


def write_desktop_icons():
    sizes = [write(f"icons/{size}x{size}/{APP_ID}.png", encode_png(desktop_icon(size)))
             for size in DESKTOP_ICON_SIZES]
    sizes.append(write(f"icons/scalable/{APP_ID}.svg", svg_icon()))
    return sizes


def main():
    jpeg_sizes = write_diagrams()
    print("60 diagrams written", flush=True)
    jpeg_sizes += write_test_point_photos()
    print("14 test-point photographs written", flush=True)
    scene, bitmap_sizes = write_cover_and_banners()
    bitmap_sizes += write_arrows()
    about_background, about_photo = write_about(scene)
    jpeg_sizes.append(about_background)
    bitmap_sizes.append(about_photo)
    icon_size = write_icon()
    desktop_icon_sizes = write_desktop_icons()
    print(f"{len(jpeg_sizes)} JPEG pictures: {sum(jpeg_sizes):,} bytes "
          f"({min(jpeg_sizes):,} to {max(jpeg_sizes):,} each)")
    print(f"{len(bitmap_sizes)} bitmaps: {sum(bitmap_sizes):,} bytes")
    print(f"icon: {icon_size:,} bytes")
    print(f"{len(desktop_icon_sizes)} desktop icons: {sum(desktop_icon_sizes):,} bytes")


if __name__ == "__main__":
    main()
