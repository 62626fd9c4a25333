"""A technician's markings over a board picture: highlighted paths, rings,
jumper wires, crosses and labelled tags, plus caption and legend boxes.

Shapes are collected on an enlarged transparent layer and shrunk for smooth
edges; the tags' text is drawn afterwards at the final size.
"""

import math

from PIL import Image, ImageDraw

from . import fonts
from .board_layout import boxes_overlap
from .pen import SCALE, Pen

RED = (255, 40, 40)
YELLOW = (255, 222, 0)
CYAN = (0, 224, 255)
GREEN = (90, 255, 90)
MAGENTA = (255, 90, 255)
ORANGE = (255, 150, 30)
LINE_COLOURS = [RED, YELLOW, CYAN, GREEN, MAGENTA]
OUTLINE = (0, 0, 0, 200)
TAG_FONT_SIZE = 11


def route(points):
    """Joins the points with board-style segments: diagonal first, then straight."""
    routed = [points[0]]
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        run = min(abs(dx), abs(dy))
        corner = (ax + math.copysign(run, dx), ay + math.copysign(run, dy))
        routed += [corner, (bx, by)]
    return routed


def text_size(text, font):
    left, top, right, bottom = ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((0, 0), text,
                                                                              font=font)
    return right - left, bottom - top, left, top


class Markup:
    def __init__(self, size, seen, reserved):
        width, height = size
        self.size = size
        self.seen = seen  # (left, top, right, bottom) the program will show
        self.layer = Image.new("RGBA", (width * SCALE, height * SCALE), (0, 0, 0, 0))
        self.pen = Pen(self.layer)
        self.taken = list(reserved)  # boxes tags must not cover
        self.tags = []  # (box, text, colour, font)

    # Shapes ---------------------------------------------------------------

    def path(self, points, colour, width=3.0):
        routed = route(points)
        self.pen.line(routed, fill=OUTLINE, width=width + 2.4)
        self.pen.line(routed, fill=colour + (255,), width=width)

    def dashed(self, points, colour, width=1.6, dash=5.0):
        for a, b in zip(route(points), route(points)[1:]):
            length = math.dist(a, b)
            steps = max(1, int(length / dash))
            for i in range(0, steps, 2):
                t0, t1 = i / steps, min(1.0, (i + 1) / steps)
                p = (a[0] + (b[0] - a[0]) * t0, a[1] + (b[1] - a[1]) * t0)
                q = (a[0] + (b[0] - a[0]) * t1, a[1] + (b[1] - a[1]) * t1)
                self.pen.line([p, q], fill=colour + (255,), width=width)

    def ring(self, centre, radius, colour, width=2.2):
        self.pen.circle(centre, radius + 1, outline=OUTLINE, width=width + 2)
        self.pen.circle(centre, radius, outline=colour + (255,), width=width)

    def frame(self, box, colour, width=2.2, margin=4):
        left, top, right, bottom = box
        grown = (left - margin, top - margin, right + margin, bottom + margin)
        self.pen.rect(grown, outline=OUTLINE, width=width + 2.4, radius=3)
        self.pen.rect(grown, outline=colour + (255,), width=width, radius=3)

    def cross(self, box, colour=RED):
        left, top, right, bottom = box
        for a, b in (((left - 2, top - 2), (right + 2, bottom + 2)),
                     ((left - 2, bottom + 2), (right + 2, top - 2))):
            self.pen.line([a, b], fill=OUTLINE, width=3.4)
            self.pen.line([a, b], fill=colour + (255,), width=1.8)

    def jumper(self, start, end, bow):
        """A thin insulated wire soldered at both ends, bowed sideways by `bow`."""
        (ax, ay), (bx, by) = start, end
        length = max(1.0, math.dist(start, end))
        nx, ny = -(by - ay) / length, (bx - ax) / length
        control = ((ax + bx) / 2 + nx * bow, (ay + by) / 2 + ny * bow)
        curve = []
        for i in range(25):
            t = i / 24
            x = (1 - t) ** 2 * ax + 2 * (1 - t) * t * control[0] + t * t * bx
            y = (1 - t) ** 2 * ay + 2 * (1 - t) * t * control[1] + t * t * by
            curve.append((x, y))
        self.pen.line(curve, fill=(0, 0, 0, 220), width=3.6)
        self.pen.line(curve, fill=(240, 240, 236, 255), width=1.8)
        for point in (start, end):
            self.pen.circle(point, 2.6, fill=(200, 202, 206, 255), outline=(60, 60, 60, 255),
                            width=0.8)
        return control

    # Tags -----------------------------------------------------------------

    def _fits(self, box):
        left, top, right, bottom = self.seen
        inside = box[0] >= left and box[1] >= top and box[2] <= right and box[3] <= bottom
        return inside and not any(boxes_overlap(box, t, 2) for t in self.taken)

    def tag(self, text, anchor, colour, clearance=8.0, size=TAG_FONT_SIZE):
        """Places a labelled tag near `anchor` and draws its leader line."""
        font = fonts.sans_bold(size)
        width, height, _, _ = text_size(text, font)
        box_w, box_h = width + 8, height + 7
        ax, ay = anchor
        for distance in (clearance + 6, clearance + 18, clearance + 32, clearance + 50,
                         clearance + 72, clearance + 100):
            for angle in range(0, 360, 30):
                cx = ax + math.cos(math.radians(angle)) * (distance + box_w / 2)
                cy = ay + math.sin(math.radians(angle)) * (distance + box_h / 2)
                box = (cx - box_w / 2, cy - box_h / 2, cx + box_w / 2, cy + box_h / 2)
                if self._fits(box):
                    self._commit_tag(box, text, colour, font, anchor, clearance)
                    return box
        return None

    def _commit_tag(self, box, text, colour, font, anchor, clearance):
        self.taken.append(box)
        self.tags.append((box, text, colour, font))
        cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
        ax, ay = anchor
        length = max(1.0, math.dist((ax, ay), (cx, cy)))
        start = (ax + (cx - ax) / length * clearance, ay + (cy - ay) / length * clearance)
        end = (min(max(start[0], box[0]), box[2]), min(max(start[1], box[1]), box[3]))
        self.pen.line([start, end], fill=OUTLINE, width=2.6)
        self.pen.line([start, end], fill=colour + (255,), width=1.2)

    # Output ---------------------------------------------------------------

    def apply(self, image):
        """Lays the shapes over the picture, then draws the tags."""
        shapes = self.layer.resize(self.size, Image.LANCZOS)
        result = image.convert("RGBA")
        result.alpha_composite(shapes)
        draw = ImageDraw.Draw(result, "RGBA")
        for box, text, colour, font in self.tags:
            draw.rectangle(box, fill=(0, 0, 0, 215), outline=colour + (255,))
            _, _, offset_x, offset_y = text_size(text, font)
            draw.text((box[0] + 4 - offset_x, box[1] + 3.5 - offset_y), text, font=font,
                      fill=colour)
        return result.convert("RGB")


def caption_box(text, origin, size=30, right_limit=440):
    """Box of a caption drawn at origin, without drawing it. Raises ValueError if
    the box would reach past `right_limit`, where the picture may be cut."""
    font = fonts.sans_bold(size)
    width, height, _, _ = text_size(text, font)
    x, y = origin
    if x + width + 16 > right_limit:
        raise ValueError(f"caption too wide for the seen part of the picture: {text}")
    return (x, y, x + width + 16, y + height + 14)


def draw_caption(image, text, origin, size=30, ink=(255, 226, 40)):
    """The caption in large bold letters on a dark box with a red rule below."""
    font = fonts.sans_bold(size)
    box = caption_box(text, origin, size)
    _, _, offset_x, offset_y = text_size(text, font)
    draw = ImageDraw.Draw(image, "RGBA")
    draw.rectangle(box, fill=(8, 8, 8, 228), outline=(255, 255, 255, 255))
    draw.rectangle((box[0] + 1, box[3] - 4, box[2] - 1, box[3] - 1), fill=(220, 24, 24, 255))
    draw.text((box[0] + 8 - offset_x, box[1] + 5 - offset_y), text, font=font, fill=ink)
    return box


def _fitting_font(text, width, largest=12, smallest=9):
    for size in range(largest, smallest, -1):
        if text_size(text, fonts.sans_bold(size))[0] <= width:
            return fonts.sans_bold(size)
    return fonts.sans_bold(smallest)


def legend_box(lines, area):
    """Box of the legend at the bottom of `area` (left, bottom, right)."""
    left, bottom, right = area
    height = 10 + 16 * max(1, len(lines)) + 12
    return (left, bottom - height, right, bottom)


def draw_legend(image, lines, colours, signature, area):
    """Notes of the repair, one per line with a coloured bullet, over a dark box,
    and a small signature in its bottom-right corner."""
    box = legend_box(lines, area)
    draw = ImageDraw.Draw(image, "RGBA")
    draw.rectangle(box, fill=(0, 0, 0, 200), outline=(200, 200, 200, 255))
    for i, (line, colour) in enumerate(zip(lines, colours)):
        y = box[1] + 5 + 16 * i
        font = _fitting_font(line, box[2] - box[0] - 26)
        draw.ellipse((box[0] + 6, y + 3, box[0] + 14, y + 11), fill=colour)
        draw.text((box[0] + 20, y), line, font=font, fill=(255, 255, 255))
    small = fonts.sans(10)
    width, height, offset_x, offset_y = text_size(signature, small)
    draw.text((box[2] - width - 6 - offset_x, box[3] - height - 4 - offset_y), signature,
              font=small, fill=(190, 190, 190))
    return box
