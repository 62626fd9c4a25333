"""JPEG encoding in the one form every picture of the program uses.

JFIF, baseline sequential (SOF0), 8-bit, three components with Y sampled
2 x 2 and Cb, Cr 1 x 1 (4:2:0), a single scan, no restart interval.
"""

import io

SMALLEST_BYTES = 24_400
LARGEST_BYTES = 126_900
START_QUALITY = 90


def _encode(image, quality):
    out = io.BytesIO()
    image.convert("RGB").save(
        out,
        format="JPEG",
        quality=quality,
        subsampling=2,  # 4:2:0
        progressive=False,
        optimize=False,
    )
    return out.getvalue()


def encode_jpeg(image):
    """Encodes at quality 90, stepping the quality until the size is in range."""
    quality = START_QUALITY
    data = _encode(image, quality)
    while len(data) > LARGEST_BYTES and quality > 50:
        quality -= 2
        data = _encode(image, quality)
    while len(data) < SMALLEST_BYTES and quality < 97:
        quality += 1
        data = _encode(image, quality)
    return data
