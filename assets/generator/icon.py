"""The program icon: a white-and-grey skull over crossed bones, 32 x 32 in the
16 colours of the standard VGA palette, with a transparency mask, drawn from the
measures in emblem.py the way it always has been."""

import math

from PIL import Image, ImageDraw, ImageFilter

from .emblem import (BONE_SHADE, BONE_WIDTH, BONES, CRANIUM, EYE_BOTTOM, EYE_LEFTS, EYE_TOP,
                     EYE_WIDTH, HOLE_SHADE, JAW, JAW_RADIUS, JAW_SHADE, KNOB_OFFSET, KNOB_RADIUS,
                     NOSE, SHADED_SIDE, SHADED_SIDE_ARC, SHADED_SIDE_SHADE, SKULL_SHADE,
                     TOOTH_GAP_BOTTOM, TOOTH_GAP_SHADE, TOOTH_GAP_TOP, TOOTH_GAP_WIDTH, TOOTH_GAPS)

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


def _scaled(box, n):
    return [v * n for v in box]


def _draw_bone(draw, start, end, n, fill):
    (x0, y0), (x1, y1) = (start[0] * n, start[1] * n), (end[0] * n, end[1] * n)
    draw.line((x0, y0, x1, y1), fill=fill, width=int(BONE_WIDTH * n))
    length = math.hypot(x1 - x0, y1 - y0)
    px, py = -(y1 - y0) / length, (x1 - x0) / length  # unit normal
    r = KNOB_RADIUS * n
    for x, y in ((x0, y0), (x1, y1)):
        for side in (-1, 1):
            cx, cy = x + side * px * KNOB_OFFSET * n, y + side * py * KNOB_OFFSET * n
            draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill)


def _draw_silhouette(draw, n, bone_fill, skull_fill):
    for start, end in BONES:
        _draw_bone(draw, start, end, n, bone_fill)
    draw.ellipse(_scaled(CRANIUM, n), fill=skull_fill)
    draw.rounded_rectangle(_scaled(JAW, n), radius=JAW_RADIUS * n, fill=skull_fill)


def _draw_features(draw, n):
    draw.chord(_scaled(SHADED_SIDE, n), *SHADED_SIDE_ARC, fill=SHADED_SIDE_SHADE)
    draw.rounded_rectangle(_scaled(JAW, n), radius=JAW_RADIUS * n, fill=JAW_SHADE)
    for x in EYE_LEFTS:
        draw.ellipse(_scaled((x, EYE_TOP, x + EYE_WIDTH, EYE_BOTTOM), n), fill=HOLE_SHADE)
    draw.polygon([(x * n, y * n) for x, y in NOSE], fill=HOLE_SHADE)
    for x in TOOTH_GAPS:
        draw.line((x * n, TOOTH_GAP_TOP * n, x * n, TOOTH_GAP_BOTTOM * n), fill=TOOTH_GAP_SHADE,
                  width=int(TOOTH_GAP_WIDTH * n))


def _artwork():
    """Brightness and coverage ('L' images) of the emblem, drawn large."""
    n = SIZE * DRAW_SCALE
    shade = Image.new("L", (n, n), 0)
    cover = Image.new("L", (n, n), 0)
    _draw_silhouette(ImageDraw.Draw(cover), n, 255, 255)
    shade_draw = ImageDraw.Draw(shade)
    _draw_silhouette(shade_draw, n, BONE_SHADE, SKULL_SHADE)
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
