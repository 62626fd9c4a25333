"""Renders a board layout: solder mask, copper, parts, silkscreen.

Shapes are drawn SCALE times larger and shrunk afterwards, which smooths
their edges; small text is drawn at the final size so it stays crisp.
"""

import random

from PIL import Image, ImageDraw

from . import fonts, noise
from .board_layout import grow
from .part_drawing import draw_part
from .pen import GOLD, SCALE, SILK, Pen, lighter

def _draw_board_body(pen, layout, colours):
    pen.rect(grow(layout.board, 1.5), fill=colours.edge, radius=16)
    pen.rect(layout.board, fill=colours.mask, radius=15)


def _board_mask(size, layout):
    mask = Image.new("L", size, 0)
    Pen(mask).rect(layout.board, fill=255, radius=15)
    return mask


def _draw_pours(pen, layout, colours, rng):
    left, top, right, bottom = layout.area
    for _ in range(rng.randrange(2, 5)):
        w, h = rng.uniform(60, 160), rng.uniform(40, 130)
        x, y = rng.uniform(left, right - w), rng.uniform(top, bottom - h)
        pen.rect((x, y, x + w, y + h), fill=lighter(colours.mask, 8), radius=6)
        for vy in range(int(y + 6), int(y + h - 4), 12):
            for vx in range(int(x + 6), int(x + w - 4), 12):
                pen.circle((vx, vy), 1.3, fill=lighter(colours.copper, 30))


def _draw_buses(pen, layout, colours):
    for points in layout.buses:
        pen.line(points, fill=colours.copper, width=1.2)


def _nearest_pin(part, chips):
    best, best_distance = None, 70.0
    cx, cy = part.centre
    for chip in chips:
        for px, py in chip.pins:
            distance = abs(px - cx) + abs(py - cy)
            if distance < best_distance:
                best, best_distance = (px, py), distance
    return best


def _draw_stubs(pen, layout, colours):
    """Short traces from the passives to the nearest pin of a chip."""
    chips = [p for p in layout.parts if p.kind == "chip"]
    for part in layout.parts:
        if len(part.kind) != 1:
            continue
        pin = _nearest_pin(part, chips)
        if pin is None:
            continue
        cx, cy = part.centre
        corner = (pin[0], cy) if abs(pin[0] - cx) > abs(pin[1] - cy) else (cx, pin[1])
        pen.line([(cx, cy), corner, pin], fill=colours.copper, width=1.4)


def _draw_vias(pen, layout, colours, rng):
    left, top, right, bottom = layout.area
    for _ in range(int((right - left) * (bottom - top) / 900)):
        centre = (rng.uniform(left, right), rng.uniform(top, bottom))
        pen.circle(centre, 2.0, fill=lighter(colours.copper, 25))
        pen.circle(centre, 0.8, fill=(20, 24, 22))


def _draw_mounting_holes(pen, layout):
    left, top, right, bottom = layout.board
    for x, y in ((left + 14, top + 14), (right - 14, bottom - 14)):
        pen.circle((x, y), 9, fill=GOLD)
        pen.circle((x, y), 5.5, fill=(12, 12, 12))


def draw_board(layout, colours, background):
    """The layout rendered at its picture size, silkscreen text included."""
    return shrink(layout, render_enlarged(layout, colours, background))


def shrink(layout, enlarged):
    """The enlarged rendering brought to picture size, with the silkscreen text added."""
    image = enlarged.resize(layout.size, Image.LANCZOS)
    _draw_silkscreen(image, layout)
    return image


def render_enlarged(layout, colours, background):
    """The layout drawn SCALE times larger, without silkscreen text. The same
    layout always gives the same pixels."""
    width, height = layout.size
    rng = random.Random(layout.render_seed)
    big = Image.new("RGB", (width * SCALE, height * SCALE), background)
    copper = Image.new("RGB", big.size, colours.mask)
    copper_pen = Pen(copper)
    _draw_pours(copper_pen, layout, colours, rng)
    _draw_buses(copper_pen, layout, colours)
    _draw_stubs(copper_pen, layout, colours)
    _draw_vias(copper_pen, layout, colours, rng)
    pen = Pen(big)
    _draw_board_body(pen, layout, colours)
    big.paste(copper, (0, 0), _board_mask(big.size, layout))
    _draw_mounting_holes(pen, layout)
    for part in layout.parts:
        draw_part(pen, part, colours)
    return big


def _draw_silkscreen(image, layout):
    draw = ImageDraw.Draw(image)
    small = fonts.sans(8)
    marking = fonts.mono_bold(8)
    for part in layout.parts:
        if len(part.kind) == 1:
            continue
        left, top, right, bottom = part.box
        name_y = top - 17 if part.shielded else top - 10
        draw.text((left, name_y), part.name, font=small, fill=SILK)
        if part.kind == "chip" and part.width >= 28 and part.height >= 22:
            draw.text((left + 4, top + 4), _marking_code(part), font=marking, fill=(120, 120, 124))


def _marking_code(part):
    digits = sum(ord(c) * (i + 1) for i, c in enumerate(part.name + part.label))
    return f"{part.label[:2]}{digits % 9000 + 1000}"


def add_photo_grain(image, rng, amplitude):
    return noise.add_signed(image, noise.grain(rng, image.size, amplitude))
