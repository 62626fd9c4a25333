"""Writers of Windows icons: the single 16-colour image (4 bits per pixel) of the window icon,
and the icon of several sizes Windows picks from for the taskbar, Alt+Tab, Start and Apps.

Pillow writes icons with PNG or 32-bit images only, so the bytes are put together here: ICONDIR,
one ICONDIRENTRY per image, then the images. A bitmap image is a BITMAPINFOHEADER whose height
counts both the colour (XOR) bitmap and the transparency (AND) mask, the colour table if any, the
XOR rows and the AND rows, both bottom-up and padded to 4 bytes. A 256 x 256 image is a PNG file,
as Windows Vista and later read it.
"""

import struct
from dataclasses import dataclass

from .bmp import row_stride

ICONDIR_SIZE = 6
ICONDIRENTRY_SIZE = 16


@dataclass(frozen=True)
class IconImage:
    """One image of an icon file: its side, its colour count as the directory gives it (0 for
    more than 256), its bits per pixel and its bytes."""

    size: int
    colours: int
    bits_per_pixel: int
    data: bytes


def _pack_nibbles(row):
    packed = bytearray()
    for x in range(0, len(row), 2):
        high = row[x]
        low = row[x + 1] if x + 1 < len(row) else 0
        packed.append((high << 4) | low)
    return bytes(packed)


def _pack_bits(row):
    packed = bytearray()
    for x in range(0, len(row), 8):
        byte = 0
        for bit, value in enumerate(row[x : x + 8]):
            if value:
                byte |= 0x80 >> bit
        packed.append(byte)
    return bytes(packed)


def _bottom_up(rows, stride):
    return b"".join(row + b"\0" * (stride - len(row)) for row in reversed(rows))


def _info_header(size, bits_per_pixel, pixel_bytes):
    return struct.pack(
        "<IiiHHIIiiII", 40, size, 2 * size, 1, bits_per_pixel, 0, pixel_bytes, 0, 0, 0, 0
    )


def _and_mask(size, transparent):
    masks = [transparent[y * size : (y + 1) * size] for y in range(size)]
    return _bottom_up([_pack_bits(m) for m in masks], row_stride(size, 1))


def icon_image4(size, indices, transparent, palette):
    """A size x size, 4-bit image.

    indices: size * size colour indices (0..15), top row first.
    transparent: size * size booleans, True where the desktop shows through.
    palette: exactly 16 (red, green, blue) entries.
    """
    if len(palette) != 16:
        raise ValueError("a 4-bit icon has a 16-entry colour table")
    rows = [indices[y * size : (y + 1) * size] for y in range(size)]
    xor_bits = _bottom_up([_pack_nibbles(r) for r in rows], row_stride(size, 4))
    and_bits = _and_mask(size, transparent)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    info = _info_header(size, 4, len(xor_bits) + len(and_bits))
    return IconImage(size, 16, 4, info + table + xor_bits + and_bits)


def icon_image32(image):
    """A square RGBA Pillow image as a 32-bit image: blue, green, red and alpha per pixel; the
    AND mask is set where the image is fully transparent, for programs that ignore alpha."""
    if image.mode != "RGBA" or image.width != image.height:
        raise ValueError("a 32-bit icon image is square RGBA")
    size = image.width
    pixels = list(image.getdata())
    rows = [b"".join(struct.pack("<BBBB", b, g, r, a) for (r, g, b, a) in
                     pixels[y * size : (y + 1) * size]) for y in range(size)]
    xor_bits = _bottom_up(rows, size * 4)
    and_bits = _and_mask(size, [a == 0 for (_r, _g, _b, a) in pixels])
    info = _info_header(size, 32, len(xor_bits) + len(and_bits))
    return IconImage(size, 0, 32, info + xor_bits + and_bits)


def icon_png(size, png):
    """A size x size image stored as the PNG file `png` (32-bit RGBA)."""
    if size != 256:
        raise ValueError("PNG images are kept for the 256 x 256 size")
    return IconImage(size, 0, 32, png)


def encode_ico(images):
    """The bytes of an icon file holding `images` (IconImage), in that order."""
    offset = ICONDIR_SIZE + ICONDIRENTRY_SIZE * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for image in images:
        side = image.size % 256  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, image.colours, 0, 1,
                                 image.bits_per_pixel, len(image.data), offset)
        offset += len(image.data)
    return directory + b"".join(image.data for image in images)

