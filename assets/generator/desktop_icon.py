"""The desktop icons: the emblem at any size in full colour with an alpha channel, drawn large
from its shapes and scaled down by averaging, so that each size is drawn for that size."""

import io

from PIL import Image, ImageDraw

from . import emblem

OVERSAMPLING = 8
MARGIN = 1 / 32  # free space around the emblem, as a share of the icon's side


class _Pen:
    """Draws emblem shapes on an n x n image, placed with the icon's margin."""

    def __init__(self, image):
        self._draw = ImageDraw.Draw(image)
        self._n = image.width
        self._scale, self._dx, self._dy = emblem.placement(MARGIN)

    def _point(self, x, y):
        return ((x * self._scale + self._dx) * self._n, (y * self._scale + self._dy) * self._n)

    def _box(self, box):
        return [*self._point(box[0], box[1]), *self._point(box[2], box[3])]

    def draw(self, shape, fill):
        if isinstance(shape, emblem.Ellipse):
            self._draw.ellipse(self._box(shape.box), fill=fill)
        elif isinstance(shape, emblem.RoundedRect):
            self._draw.rounded_rectangle(self._box(shape.box),
                                         radius=shape.radius * self._scale * self._n, fill=fill)
        elif isinstance(shape, emblem.Polygon):
            self._draw.polygon([self._point(x, y) for x, y in shape.points], fill=fill)
        elif isinstance(shape, emblem.Chord):
            self._draw.chord(self._box(shape.box), shape.start_degrees, shape.end_degrees,
                             fill=fill)
        else:
            raise TypeError(f"no way to draw {shape!r}")


def desktop_icon(size):
    """The size x size RGBA image: the shaded emblem inside a dark rim, transparent around it."""
    n = size * OVERSAMPLING
    outline = Image.new("L", (n, n), 0)
    shade = Image.new("L", (n, n), 0)
    for shape in emblem.silhouette(grow=emblem.RIM_WIDTH):
        _Pen(outline).draw(shape, 255)
    shade_pen = _Pen(shade)
    for paint in emblem.paints():
        shade_pen.draw(paint.shape, paint.shade)
    # The rim and the background are both black, so averaging them leaves no light fringe.
    grey = shade.resize((size, size), Image.BOX)
    alpha = outline.resize((size, size), Image.BOX)
    return Image.merge("RGBA", (grey, grey, grey, alpha))


def encode_png(image):
    """PNG bytes with no time stamp or other varying chunk."""
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()
