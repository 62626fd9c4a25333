"""The program icon: a white-and-grey skull over crossed bones, 32 x 32 in the
16 colours of the standard VGA palette, with a transparency mask."""

import math

from PIL import Image, ImageDraw, ImageFilter

SIZE = 32
DRAW_SCALE = 8

VGA_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, SILVER, GREY, WHITE = 0, 7, 8, 15
# Lowest brightness of each shade an opaque pixel may take, brightest first.
SHADES = [(205, WHITE), (150, SILVER), (80, GREY), (0, BLACK)]

BONES = [((0.11, 0.55), (0.89, 0.86)), ((0.89, 0.55), (0.11, 0.86))]
CRANIUM = (0.2, 0.04, 0.8, 0.6)
JAW = (0.32, 0.44, 0.68, 0.77)


def _scaled(box, n):
    return [v * n for v in box]


def _draw_bone(draw, start, end, n, fill):
    (x0, y0), (x1, y1) = (start[0] * n, start[1] * n), (end[0] * n, end[1] * n)
    draw.line((x0, y0, x1, y1), fill=fill, width=int(0.12 * n))
    length = math.hypot(x1 - x0, y1 - y0)
    px, py = -(y1 - y0) / length, (x1 - x0) / length  # unit normal
    r = 0.07 * n
    for x, y in ((x0, y0), (x1, y1)):
        for side in (-1, 1):
            cx, cy = x + side * px * 0.06 * n, y + side * py * 0.06 * n
            draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill)


def _draw_silhouette(draw, n, bone_fill, skull_fill):
    for start, end in BONES:
        _draw_bone(draw, start, end, n, bone_fill)
    draw.ellipse(_scaled(CRANIUM, n), fill=skull_fill)
    draw.rounded_rectangle(_scaled(JAW, n), radius=0.06 * n, fill=skull_fill)


def _draw_features(draw, n):
    draw.chord(_scaled((0.5, 0.06, 0.8, 0.6), n), 290, 70, fill=170)  # shaded right side
    draw.rounded_rectangle(_scaled(JAW, n), radius=0.06 * n, fill=215)
    for x in (0.29, 0.54):
        draw.ellipse(_scaled((x, 0.28, x + 0.17, 0.46), n), fill=0)
    draw.polygon([(0.5 * n, 0.48 * n), (0.44 * n, 0.58 * n), (0.56 * n, 0.58 * n)], fill=0)
    for x in (0.41, 0.5, 0.59):
        draw.line((x * n, 0.64 * n, x * n, 0.77 * n), fill=40, width=int(0.04 * n))


def _artwork():
    """Brightness and coverage ('L' images) of the emblem, drawn large."""
    n = SIZE * DRAW_SCALE
    shade = Image.new("L", (n, n), 0)
    cover = Image.new("L", (n, n), 0)
    _draw_silhouette(ImageDraw.Draw(cover), n, 255, 255)
    shade_draw = ImageDraw.Draw(shade)
    _draw_silhouette(shade_draw, n, 175, 250)
    _draw_features(shade_draw, n)
    return shade, cover


def _shade_index(brightness):
    return next(index for lowest, index in SHADES if brightness >= lowest)


def icon_pixels():
    """(indices, transparent) of the 32 x 32 icon, top row first.

    Pixels the emblem covers take its shade; a one-pixel black rim around it
    keeps it readable on any desktop; all else is transparent.
    """
    shade, cover = _artwork()
    small_shade = shade.resize((SIZE, SIZE), Image.BOX)
    small_cover = cover.resize((SIZE, SIZE), Image.BOX).point(lambda v: 255 if v >= 110 else 0)
    rim = small_cover.filter(ImageFilter.MaxFilter(3))
    indices, transparent = [], []
    for brightness, inside, near in zip(small_shade.getdata(), small_cover.getdata(),
                                        rim.getdata()):
        indices.append(_shade_index(brightness) if inside else BLACK)
        transparent.append(not inside and not near)
    return indices, transparent
