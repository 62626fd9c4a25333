"""Writer of a single-image Windows icon of 16 colours (4 bits per pixel).

Pillow writes icons with PNG or 32-bit images only, so the bytes are put
together here: ICONDIR, one ICONDIRENTRY, then a BITMAPINFOHEADER whose height
counts both the colour (XOR) bitmap and the transparency (AND) mask, the
16-entry colour table, the XOR rows and the AND rows, both bottom-up and padded
to 4 bytes.
"""

import struct

from .bmp import row_stride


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


def encode_ico4(size, indices, transparent, palette):
    """Returns the bytes of a size x size, 4-bit icon.

    indices: size * size colour indices (0..15), top row first.
    transparent: size * size booleans, True where the desktop shows through.
    palette: exactly 16 (red, green, blue) entries.
    """
    if len(palette) != 16:
        raise ValueError("a 4-bit icon has a 16-entry colour table")
    rows = [indices[y * size : (y + 1) * size] for y in range(size)]
    masks = [transparent[y * size : (y + 1) * size] for y in range(size)]
    xor_bits = _bottom_up([_pack_nibbles(r) for r in rows], row_stride(size, 4))
    and_bits = _bottom_up([_pack_bits(m) for m in masks], row_stride(size, 1))
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    info = struct.pack(
        "<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(xor_bits) + len(and_bits), 0, 0, 0, 0
    )
    image = info + table + xor_bits + and_bits
    icon_dir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return icon_dir + entry + image
