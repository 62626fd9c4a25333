"""The scalable desktop icon: the emblem's shapes written as plain SVG shapes (no clipping or
masks, which not every icon renderer knows), the rim drawn under them, as the pixel icons are
drawn."""

from . import emblem
from .desktop_icon import MARGIN

CANVAS = 256


def _number(value):
    text = f"{value * CANVAS:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _element(shape, fill):
    attributes = f' fill="{fill}"'
    if isinstance(shape, emblem.Ellipse):
        x0, y0, x1, y1 = shape.box
        return (f'<ellipse cx="{_number((x0 + x1) / 2)}" cy="{_number((y0 + y1) / 2)}" '
                f'rx="{_number((x1 - x0) / 2)}" ry="{_number((y1 - y0) / 2)}"{attributes}/>')
    if isinstance(shape, emblem.RoundedRect):
        x0, y0, x1, y1 = shape.box
        return (f'<rect x="{_number(x0)}" y="{_number(y0)}" width="{_number(x1 - x0)}" '
                f'height="{_number(y1 - y0)}" rx="{_number(shape.radius)}"{attributes}/>')
    if isinstance(shape, emblem.Polygon):
        points = " ".join(f"{_number(x)},{_number(y)}" for x, y in shape.points)
        return f'<polygon points="{points}"{attributes}/>'
    if isinstance(shape, emblem.Chord):
        (sx, sy), (ex, ey) = shape.point_at(shape.start_degrees), shape.point_at(shape.end_degrees)
        x0, y0, x1, y1 = shape.box
        sweep = (shape.end_degrees - shape.start_degrees) % 360
        large_arc = 1 if sweep > 180 else 0
        return (f'<path d="M{_number(sx)},{_number(sy)} A{_number((x1 - x0) / 2)},'
                f'{_number((y1 - y0) / 2)} 0 {large_arc} 1 {_number(ex)},{_number(ey)} Z"'
                f'{attributes}/>')
    raise TypeError(f"no way to write {shape!r}")


def _grey(shade):
    return f"#{shade:02x}{shade:02x}{shade:02x}"


def svg_icon():
    """The SVG document as UTF-8 bytes."""
    rim = [_element(shape, "#000000") for shape in emblem.silhouette(grow=emblem.RIM_WIDTH)]
    paints = [_element(paint.shape, _grey(paint.shade)) for paint in emblem.paints()]
    scale, dx, dy = emblem.placement(MARGIN)
    placed = f'transform="translate({_number(dx)} {_number(dy)}) scale({scale:.5f})"'
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{CANVAS}" height="{CANVAS}" '
        f'viewBox="0 0 {CANVAS} {CANVAS}">',
        '  <title>Corvuline</title>',
        f'  <g {placed}>',
        '    <g id="rim">',
        *(f"      {element}" for element in rim),
        '    </g>',
        '    <g id="emblem">',
        *(f"      {element}" for element in paints),
        '    </g>',
        '  </g>',
        '</svg>',
        '',
    ]
    return "\n".join(lines).encode("utf-8")
