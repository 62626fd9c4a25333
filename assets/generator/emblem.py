"""The skull over crossed bones as shapes in a unit square (y down), with the brightness of each.

The 16-colour window icon (icon.py) is drawn from the same measures; the desktop icons
(desktop_icon.py, svg_icon.py) are drawn from the shapes here, at any size. Every shape is a
filled area, so that one list serves both the pixel renderer and the SVG writer. What paints()
lays on stays inside the silhouette, so neither needs to clip.
"""

import math
from dataclasses import dataclass

BONES = [((0.11, 0.55), (0.89, 0.86)), ((0.89, 0.55), (0.11, 0.86))]
BONE_WIDTH = 0.12
KNOB_RADIUS = 0.07
KNOB_OFFSET = 0.06  # from the bone's axis to the centre of each knob at its ends
CRANIUM = (0.2, 0.04, 0.8, 0.6)
JAW = (0.32, 0.44, 0.68, 0.77)
JAW_RADIUS = 0.06
SHADED_SIDE = (0.5, 0.06, 0.8, 0.6)  # ellipse box of the darker right side of the cranium,
SHADED_SIDE_ARC = (290, 70)  # cut by the chord between these angles (clockwise from 3 o'clock)
EYE_LEFTS = (0.29, 0.54)
EYE_WIDTH = 0.17
EYE_TOP, EYE_BOTTOM = 0.28, 0.46
NOSE = [(0.5, 0.48), (0.44, 0.58), (0.56, 0.58)]
TOOTH_GAPS = (0.41, 0.5, 0.59)
TOOTH_GAP_TOP, TOOTH_GAP_BOTTOM, TOOTH_GAP_WIDTH = 0.64, 0.77, 0.04

BONE_SHADE = 175
SKULL_SHADE = 250
SHADED_SIDE_SHADE = 170
JAW_SHADE = 215
HOLE_SHADE = 0
TOOTH_GAP_SHADE = 40

# The dark rim around the emblem that keeps it readable on any background.
RIM_WIDTH = 0.03


@dataclass(frozen=True)
class Ellipse:
    box: tuple


@dataclass(frozen=True)
class RoundedRect:
    box: tuple
    radius: float


@dataclass(frozen=True)
class Polygon:
    points: tuple


@dataclass(frozen=True)
class Chord:
    """The part of the ellipse in box cut off by the line between two angles of its outline."""

    box: tuple
    start_degrees: float
    end_degrees: float

    def point_at(self, degrees):
        x0, y0, x1, y1 = self.box
        angle = math.radians(degrees)
        return ((x0 + x1) / 2 + (x1 - x0) / 2 * math.cos(angle),
                (y0 + y1) / 2 + (y1 - y0) / 2 * math.sin(angle))


@dataclass(frozen=True)
class Paint:
    shape: object
    shade: int


def _grown_box(box, grow):
    x0, y0, x1, y1 = box
    return (x0 - grow, y0 - grow, x1 + grow, y1 + grow)


def _circle(x, y, radius):
    return Ellipse((x - radius, y - radius, x + radius, y + radius))


def _bone(start, end, grow):
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length  # along the bone
    nx, ny = -uy, ux  # across it
    half = BONE_WIDTH / 2 + grow
    ends = ((x0 - ux * grow, y0 - uy * grow), (x1 + ux * grow, y1 + uy * grow))
    bar = Polygon((
        (ends[0][0] + nx * half, ends[0][1] + ny * half),
        (ends[1][0] + nx * half, ends[1][1] + ny * half),
        (ends[1][0] - nx * half, ends[1][1] - ny * half),
        (ends[0][0] - nx * half, ends[0][1] - ny * half),
    ))
    knobs = [_circle(x + side * nx * KNOB_OFFSET, y + side * ny * KNOB_OFFSET, KNOB_RADIUS + grow)
             for x, y in (start, end) for side in (-1, 1)]
    return [bar, *knobs]


def silhouette(grow=0.0):
    """The outline of the whole emblem as shapes, each grown outward by grow."""
    shapes = [shape for start, end in BONES for shape in _bone(start, end, grow)]
    shapes.append(Ellipse(_grown_box(CRANIUM, grow)))
    shapes.append(RoundedRect(_grown_box(JAW, grow), JAW_RADIUS + grow))
    return shapes


def _tooth_gap(x):
    half = TOOTH_GAP_WIDTH / 2
    return Polygon(((x - half, TOOTH_GAP_TOP), (x + half, TOOTH_GAP_TOP),
                    (x + half, TOOTH_GAP_BOTTOM), (x - half, TOOTH_GAP_BOTTOM)))


def paints():
    """What is painted inside the silhouette, in order: bones, skull, then its features."""
    bone_count = len(silhouette()) - 2
    layers = [Paint(shape, BONE_SHADE) for shape in silhouette()[:bone_count]]
    layers.append(Paint(Ellipse(CRANIUM), SKULL_SHADE))
    layers.append(Paint(Chord(SHADED_SIDE, *SHADED_SIDE_ARC), SHADED_SIDE_SHADE))
    layers.append(Paint(RoundedRect(JAW, JAW_RADIUS), JAW_SHADE))
    layers += [Paint(Ellipse((x, EYE_TOP, x + EYE_WIDTH, EYE_BOTTOM)), HOLE_SHADE)
               for x in EYE_LEFTS]
    layers.append(Paint(Polygon(tuple(NOSE)), HOLE_SHADE))
    layers += [Paint(_tooth_gap(x), TOOTH_GAP_SHADE) for x in TOOTH_GAPS]
    return layers


def _corners(shape):
    if isinstance(shape, Polygon):
        return shape.points
    x0, y0, x1, y1 = shape.box
    return ((x0, y0), (x1, y1))


def placement(margin):
    """(scale, dx, dy) that put the emblem, rim included, in the middle of the unit square with
    at least margin free on every side: a point (x, y) goes to (x * scale + dx, y * scale + dy)."""
    points = [point for shape in silhouette(grow=RIM_WIDTH) for point in _corners(shape)]
    left, right = min(x for x, _ in points), max(x for x, _ in points)
    top, bottom = min(y for _, y in points), max(y for _, y in points)
    scale = (1 - 2 * margin) / max(right - left, bottom - top)
    return (scale, 0.5 - scale * (left + right) / 2, 0.5 - scale * (top + bottom) / 2)
