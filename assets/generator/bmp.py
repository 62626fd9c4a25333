"""Windows BMP writers with every header field set explicitly.

Both writers produce the classic layout: a 14-byte file header, a 40-byte
BITMAPINFOHEADER, an optional colour table, then the pixel rows bottom-up,
each padded to a multiple of 4 bytes, uncompressed (BI_RGB).
"""

import struct

FILE_HEADER_SIZE = 14
INFO_HEADER_SIZE = 40
PIXELS_PER_METRE_96_DPI = 3780
BI_RGB = 0


def row_stride(width, bits_per_pixel):
    """Bytes per stored row: the pixel bytes rounded up to a multiple of 4."""
    return ((width * bits_per_pixel + 31) // 32) * 4


def _headers(width, height, bits_per_pixel, palette_entries, image_size):
    pixel_offset = FILE_HEADER_SIZE + INFO_HEADER_SIZE + 4 * palette_entries
    file_size = pixel_offset + image_size
    file_header = struct.pack("<2sIHHI", b"BM", file_size, 0, 0, pixel_offset)
    info_header = struct.pack(
        "<IiiHHIIiiII",
        INFO_HEADER_SIZE,
        width,
        height,  # positive: rows stored bottom-up
        1,  # colour planes
        bits_per_pixel,
        BI_RGB,
        image_size,
        PIXELS_PER_METRE_96_DPI,
        PIXELS_PER_METRE_96_DPI,
        palette_entries,  # colours used
        0,  # all colours important
    )
    return file_header + info_header


def _bottom_up_rows(top_down_rows, stride):
    padded = []
    for row in reversed(top_down_rows):
        padded.append(row + b"\0" * (stride - len(row)))
    return b"".join(padded)


def encode_bmp24(image):
    """Returns the bytes of a 24-bit BMP of an RGB Pillow image."""
    rgb = image.convert("RGB")
    width, height = rgb.size
    raw = rgb.tobytes("raw", "BGR")
    row_bytes = width * 3
    rows = [raw[y * row_bytes : (y + 1) * row_bytes] for y in range(height)]
    stride = row_stride(width, 24)
    pixels = _bottom_up_rows(rows, stride)
    return _headers(width, height, 24, 0, len(pixels)) + pixels


def encode_bmp8(width, height, indices, palette):
    """Returns the bytes of an 8-bit BMP.

    indices: width * height palette indices, top row first.
    palette: exactly 256 (red, green, blue) entries.
    """
    if len(palette) != 256:
        raise ValueError("an 8-bit BMP here always carries a 256-entry colour table")
    if len(indices) != width * height:
        raise ValueError("pixel count does not match the size")
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    data = bytes(indices)
    rows = [data[y * width : (y + 1) * width] for y in range(height)]
    stride = row_stride(width, 8)
    pixels = _bottom_up_rows(rows, stride)
    return _headers(width, height, 8, 256, len(pixels)) + table + pixels
