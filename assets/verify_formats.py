#!/usr/bin/python3
"""Checks every picture file in this folder (or in the folder given) against the
formats the program embeds them in.

    /usr/bin/python3 assets/verify_formats.py [FOLDER]

Prints one line for each fault and exits with status 1 if there was any. Uses
only the standard library: every header is parsed here, byte by byte.
"""

import hashlib
import struct
import sys
from pathlib import Path

JPEG_SMALLEST, JPEG_LARGEST = 24_354, 126_935
WHITE, BLUE, LIGHT_BLUE, BLACK = (255, 255, 255), (0, 0, 255), (0, 128, 255), (0, 0, 0)

# (relative path, width, height)
JPEGS = ([(f"Form1/Image{n}.jpg", 453, 453) for n in range(1, 61)]
         + [(f"Form3/Image{n}.jpg", 470, 637) for n in range(1, 15)]
         + [("Form2/Image1.jpg", 909, 617)])
# (relative path, width, height, bits per pixel, colour of the lettering or None if opaque)
BITMAPS = [
    ("Form1/Image62.bmp", 909, 617, 24, None),
    ("Form1/Image63.bmp", 235, 56, 8, BLUE),
    ("Form1/Image64.bmp", 297, 48, 24, BLUE),
    ("Form1/Image65.bmp", 282, 48, 24, LIGHT_BLUE),
    ("Form1/Panah1.bmp", 17, 15, 24, BLACK),
    ("Form1/Panah2.bmp", 17, 15, 24, BLACK),
    ("Form1/Panah3.bmp", 17, 15, 24, BLACK),
    ("Form1/Image61.bmp", 17, 15, 24, BLACK),
    ("Form2/Image2.bmp", 176, 208, 24, None),
]
SAME_BYTES = [("Form1/Panah1.bmp", "Form1/Panah2.bmp"), ("Form1/Panah3.bmp", "Form1/Image61.bmp")]
ARROWS = {"Form1/Panah1.bmp": True, "Form1/Panah2.bmp": True, "Form1/Panah3.bmp": False,
          "Form1/Image61.bmp": False}


class Faults:
    def __init__(self):
        self.lines = []

    def check(self, condition, name, message):
        if not condition:
            self.lines.append(f"{name}: {message}")
        return condition


# JPEG -----------------------------------------------------------------------

STANDALONE = {0x01} | set(range(0xD0, 0xD8))


def jpeg_segments(data):
    """(marker, payload) of each segment up to and including the first SOS;
    raises ValueError on a broken marker structure."""
    if data[:2] != b"\xff\xd8":
        raise ValueError("does not start with SOI")
    position, segments = 2, []
    while position < len(data):
        if data[position] != 0xFF:
            raise ValueError(f"no marker at byte {position}")
        marker = data[position + 1]
        if marker in STANDALONE or marker == 0xFF:
            position += 1 if marker == 0xFF else 2
            continue
        length = struct.unpack(">H", data[position + 2 : position + 4])[0]
        segments.append((marker, data[position + 4 : position + 2 + length]))
        position += 2 + length
        if marker == 0xDA:
            return segments, position
    raise ValueError("no SOS segment")


def scan_markers(data, position):
    """Markers that follow the entropy-coded data of the first scan."""
    markers = []
    while True:
        position = data.find(b"\xff", position)
        if position < 0 or position + 1 >= len(data):
            return markers
        following = data[position + 1]
        if following == 0x00 or 0xD0 <= following <= 0xD7 or following == 0xFF:
            position += 1 if following == 0xFF else 2
            continue
        markers.append(following)
        if following == 0xD9:
            return markers
        length = struct.unpack(">H", data[position + 2 : position + 4])[0]
        position += 2 + length


def check_jpeg(faults, name, data, width, height):
    faults.check(JPEG_SMALLEST <= len(data) <= JPEG_LARGEST, name,
                 f"{len(data):,} bytes, outside {JPEG_SMALLEST:,} to {JPEG_LARGEST:,}")
    try:
        segments, end_of_header = jpeg_segments(data)
    except ValueError as error:
        faults.check(False, name, f"broken JPEG: {error}")
        return
    markers = [m for m, _ in segments] + scan_markers(data, end_of_header)
    faults.check(any(m == 0xE0 and p.startswith(b"JFIF\0") for m, p in segments), name,
                 "no JFIF APP0 segment")
    frames = [m for m in markers if 0xC0 <= m <= 0xCF and m not in (0xC4, 0xC8, 0xCC)]
    faults.check(frames == [0xC0], name, f"frame markers {[hex(m) for m in frames]}, "
                                         "expected one baseline SOF0")
    faults.check(markers.count(0xDA) == 1, name, f"{markers.count(0xDA)} scans, expected 1")
    faults.check(0xDD not in markers, name, "has a restart interval (DRI)")
    faults.check(markers[-1:] == [0xD9], name, "does not end with EOI")
    sof = next((p for m, p in segments if m == 0xC0), None)
    if sof is None:
        return
    precision, rows, columns, count = struct.unpack(">BHHB", sof[:6])
    faults.check(precision == 8, name, f"{precision}-bit samples")
    faults.check((columns, rows) == (width, height), name,
                 f"{columns} x {rows}, expected {width} x {height}")
    sampling = [sof[6 + 3 * i + 1] for i in range(count)]
    faults.check(sampling == [0x22, 0x11, 0x11], name,
                 f"sampling {[hex(s) for s in sampling]}, expected 0x22 0x11 0x11")


# BMP ------------------------------------------------------------------------


def bmp_pixels(data):
    """Header fields and the colour of every pixel, top row first."""
    fields = struct.unpack("<2sIHHIIiiHHIIiiII", data[:54])
    (kind, file_size, _, _, offset, info_size, width, height, planes, bits, compression,
     image_size, _, _, used, _) = fields
    header = dict(kind=kind, file_size=file_size, offset=offset, info_size=info_size,
                  width=width, height=height, planes=planes, bits=bits,
                  compression=compression, image_size=image_size, used=used)
    palette_entries = (used or 256) if bits == 8 else 0
    palette = [tuple(reversed(data[54 + 4 * i : 54 + 4 * i + 3])) for i in range(palette_entries)]
    stride = ((width * bits + 31) // 32) * 4
    start = 54 + 4 * palette_entries
    rows = []
    for stored in range(abs(height)):
        row = data[start + stored * stride : start + (stored + 1) * stride]
        if bits == 24:
            rows.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(width)])
        else:
            rows.append([palette[row[x]] for x in range(width)])
    header["palette"] = palette
    header["stride"] = stride
    return header, list(reversed(rows)) if height > 0 else rows


def check_bmp_header(faults, name, data, header, width, height, bits):
    palette_entries = 256 if bits == 8 else 0
    expected_image = ((width * bits + 31) // 32) * 4 * height
    expected_offset = 54 + 4 * palette_entries
    checks = [
        (header["kind"] == b"BM", "type is not BM"),
        (header["info_size"] == 40, f"information header of {header['info_size']} bytes"),
        ((header["width"], header["height"]) == (width, height),
         f"{header['width']} x {header['height']}, expected {width} x {height} bottom-up"),
        (header["planes"] == 1, f"{header['planes']} colour planes"),
        (header["bits"] == bits, f"{header['bits']} bits per pixel, expected {bits}"),
        (header["compression"] == 0, f"compression {header['compression']}, expected BI_RGB"),
        (header["image_size"] == expected_image,
         f"image size field {header['image_size']}, expected {expected_image}"),
        (header["offset"] == expected_offset, f"pixel offset {header['offset']}"),
        (header["file_size"] == len(data) == expected_offset + expected_image,
         f"file size field {header['file_size']}, file {len(data)} bytes"),
        (bits != 8 or header["used"] == 256, f"{header['used']} colours used, expected 256"),
    ]
    for condition, message in checks:
        faults.check(condition, name, message)


def check_two_colours(faults, name, rows, ink):
    colours = {colour for row in rows for colour in row}
    faults.check(colours == {WHITE, ink}, name,
                 f"colours {sorted(colours)}, expected white and {ink} only")
    faults.check(rows[-1][0] == WHITE, name, f"bottom-left pixel {rows[-1][0]}, expected white")


def expected_arrow_black(row, column, forward):
    k = 7 - abs(row - 7)
    if not 1 <= row <= 13:
        return False
    if forward:
        return 1 <= column < 1 + k or 9 <= column < 9 + k
    return 8 - k <= column <= 7 or 16 - k <= column <= 15


def check_arrow(faults, name, rows, forward):
    wrong = [(x, y) for y, row in enumerate(rows) for x, colour in enumerate(row)
             if (colour == BLACK) != expected_arrow_black(y, x, forward)]
    faults.check(not wrong, name, f"{len(wrong)} pixels differ from the arrow, first {wrong[:3]}")


def check_bitmap(faults, name, data, width, height, bits, ink):
    header, rows = bmp_pixels(data)
    check_bmp_header(faults, name, data, header, width, height, bits)
    if bits == 8:
        faults.check(header["palette"][255] == WHITE, name, "colour table entry 255 is not white")
    if ink is not None:
        check_two_colours(faults, name, rows, ink)
    if name in ARROWS:
        check_arrow(faults, name, rows, ARROWS[name])


# ICO ------------------------------------------------------------------------


def check_icon(faults, name, data):
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    faults.check((reserved, kind, count) == (0, 1, 1), name, "not a single-image icon")
    width, height, colours, _, planes, bits, size, offset = struct.unpack("<BBBBHHII",
                                                                          data[6:22])
    faults.check((width, height, colours, planes, bits) == (32, 32, 16, 1, 4), name,
                 f"entry {width}x{height}, {colours} colours, {planes} planes, {bits} bits")
    faults.check(offset == 22 and offset + size == len(data), name, "image size or offset wrong")
    info = struct.unpack("<IiiHHIIiiII", data[22:62])
    faults.check(info[:5] == (40, 32, 64, 1, 4) and info[5] == 0, name,
                 f"bitmap header {info[:6]}, expected 40, 32 x 64, 1 plane, 4 bits, BI_RGB")
    xor_size, and_size = 16 * 32, 4 * 32
    faults.check(size == 40 + 16 * 4 + xor_size + and_size, name,
                 f"{size} bytes of image, expected colour table, colour rows and mask")
    mask = data[22 + 40 + 64 + xor_size :]
    faults.check(any(b != 0 for b in mask) and any(b != 0xFF for b in mask), name,
                 "the transparency mask is all opaque or all clear")


# Main -----------------------------------------------------------------------


def verify(folder):
    faults = Faults()
    contents = {}
    for name, width, height in JPEGS:
        path = folder / name
        if faults.check(path.is_file(), name, "missing"):
            contents[name] = path.read_bytes()
            check_jpeg(faults, name, contents[name], width, height)
    for name, width, height, bits, ink in BITMAPS:
        path = folder / name
        if faults.check(path.is_file(), name, "missing"):
            contents[name] = path.read_bytes()
            check_bitmap(faults, name, contents[name], width, height, bits, ink)
    for a, b in SAME_BYTES:
        if a in contents and b in contents:
            faults.check(contents[a] == contents[b], b, f"differs from {a}")
    twins = {b for _, b in SAME_BYTES}
    digests = {}
    for name, data in contents.items():
        if name not in twins:
            digest = hashlib.sha256(data).hexdigest()
            faults.check(digest not in digests, name, f"same bytes as {digests.get(digest)}")
            digests[digest] = name
    icon = folder / "MAINICON.ico"
    if faults.check(icon.is_file(), "MAINICON.ico", "missing"):
        check_icon(faults, "MAINICON.ico", icon.read_bytes())
    return faults.lines, contents


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
    lines, contents = verify(folder)
    for line in lines:
        print(line)
    jpeg_total = sum(len(contents[n]) for n, _, _ in JPEGS if n in contents)
    bitmap_total = sum(len(contents[b[0]]) for b in BITMAPS if b[0] in contents)
    print(f"{len(contents)} pictures checked: JPEG {jpeg_total:,} bytes, bitmaps "
          f"{bitmap_total:,} bytes; {len(lines)} faults")
    return 1 if lines else 0


if __name__ == "__main__":
    sys.exit(main())
