#!/usr/bin/python3
"""Generates every picture file in this folder: the 84 embedded pictures, the window icon, the
icon of corvuline.exe and the desktop icons that are installed with the program.

The pictures, their files, kinds, sizes and inks are the rows of catalogue.tsv, the table the
program's asset check reads too.

Run it with Debian's Python, from any directory:

    /usr/bin/python3 assets/generate.py

It needs Pillow (Debian package python3-pil) and the Liberation fonts
(fonts-liberation2), and nothing else. The output is deterministic: fixed
seeds, no timestamps, so a second run rewrites the same bytes. The build does
not run this script; its output is committed next to it. Check the result with the
program's asset check: `build/dev/tools/corvuline-check-assets assets`.
"""

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from generator import bmp, ico, icon, jpeg, two_colour  # noqa: E402
from generator import fonts, picture_table  # noqa: E402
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
# The sizes Windows shows a program's icon at, at densities from 100 % to 200 %: the small icon
# (16, 20, 24, 32), the large one (32, 40, 48, 64) and Start's tiles (256, scaled down).
WINDOWS_ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
CLASSIC_ICON_SIZE = icon.SIZE


def write(relative, data):
    path = HERE / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    return len(data)


def number_of(control):
    """The number in a control name: Image18 -> 18."""
    return int(control.removeprefix("Image"))


class Drawings:
    """What each picture of the table shows: a Pillow image of the row's size, or for the 8-bit
    maker banner its file, written from colour-table indices."""

    def __init__(self):
        self.topics = {number: caption for number, _page, _row, caption, _width in TOPICS}
        self.models = {number: caption for number, _button, caption in TEST_POINT_MODELS}
        self.scene = None

    def cover_scene(self):
        if self.scene is None:
            self.scene = cover_scene()
        return self.scene

    def image(self, row):
        size = (row.width, row.height)
        if row.drawing is not None:
            return two_colour.arrow(forward=row.drawing == "forward-arrow")
        if row.window == "Form1" and number_of(row.control) in self.topics:
            number = number_of(row.control)
            return diagram(number, self.topics[number])
        if row.window == "Form3":
            number = number_of(row.control)
            return test_point_photo(number, self.models[number])
        if row.control == "Image64":
            return two_colour.banner(TITLE, size, row.ink, fonts.SANS_BOLD, 297)
        if row.control == "Image65":
            return two_colour.banner(AUTHOR_LINE, size, row.ink, fonts.SANS_BOLD, 281)
        if (row.window, row.control) == ("Form2", "Image2"):
            return portrait()
        return self.cover_scene()  # Form1 Image62 and the About background, Form2 Image1

    def maker_banner(self, row):
        palette = two_colour.maker_palette()
        if palette[two_colour.MAKER_BLUE_INDEX] != row.ink:
            raise ValueError(f"{row.file}: the colour table has no {row.ink} at the ink's index")
        indices = two_colour.maker_banner_indices(MAKER_NAME, (row.width, row.height),
                                                  visible_width=233)
        return bmp.encode_bmp8(row.width, row.height, indices, palette)


def encode(row, drawings):
    """The file's bytes, in the kind and depth the table gives."""
    if row.kind == "TBitmap" and row.depth == 8:
        return drawings.maker_banner(row)
    image = drawings.image(row)
    if image.size != (row.width, row.height):
        raise ValueError(f"{row.file}: drawn {image.size}, the table says "
                         f"{row.width} x {row.height}")
    if row.kind == "TJPEGImage":
        return jpeg.encode_jpeg(image)
    if row.kind == "TBitmap" and row.depth == 24:
        return bmp.encode_bmp24(image)
    raise ValueError(f"{row.file}: no encoder for {row.kind} at {row.depth} bits")


def write_pictures():
    """Writes every picture of the table; a twin gets its partner's bytes. Returns the sizes of
    the JPEG files and of the bitmaps."""
    drawings = Drawings()
    table = picture_table.pictures()
    written = {}
    for row in table:
        if row.same_bytes_as is None:
            written[(row.window, row.control)] = encode(row, drawings)
    for row in table:
        if row.same_bytes_as is not None:
            written[(row.window, row.control)] = written[(row.window, row.same_bytes_as)]
    sizes = {"TJPEGImage": [], "TBitmap": []}
    for row in table:
        sizes[row.kind].append(write(row.file, written[(row.window, row.control)]))
    return sizes["TJPEGImage"], sizes["TBitmap"]


def classic_icon_image():
    indices, transparent = icon.icon_pixels()
    return ico.icon_image4(icon.SIZE, indices, transparent, icon.VGA_PALETTE)


def write_icon():
    return write("MAINICON.ico", ico.encode_ico([classic_icon_image()]))


def windows_icon_image(size):
    """The classic 16-colour image at its own size, the desktop drawing at the others."""
    if size == CLASSIC_ICON_SIZE:
        return classic_icon_image()
    if size == 256:
        return ico.icon_png(size, encode_png(desktop_icon(size)))
    return ico.icon_image32(desktop_icon(size))


def write_windows_icon():
    return write("windows/MAINICON.ico",
                 ico.encode_ico([windows_icon_image(size) for size in WINDOWS_ICON_SIZES]))


def write_desktop_icons():
    sizes = [write(f"icons/{size}x{size}/{APP_ID}.png", encode_png(desktop_icon(size)))
             for size in DESKTOP_ICON_SIZES]
    sizes.append(write(f"icons/scalable/{APP_ID}.svg", svg_icon()))
    return sizes


def main():
    jpeg_sizes, bitmap_sizes = write_pictures()
    icon_size = write_icon()
    windows_icon_size = write_windows_icon()
    desktop_icon_sizes = write_desktop_icons()
    print(f"{len(jpeg_sizes)} JPEG pictures: {sum(jpeg_sizes):,} bytes "
          f"({min(jpeg_sizes):,} to {max(jpeg_sizes):,} each)")
    print(f"{len(bitmap_sizes)} bitmaps: {sum(bitmap_sizes):,} bytes")
    print(f"icon: {icon_size:,} bytes")
    print(f"Windows icon: {windows_icon_size:,} bytes")
    print(f"{len(desktop_icon_sizes)} desktop icons: {sum(desktop_icon_sizes):,} bytes")


if __name__ == "__main__":
    main()
