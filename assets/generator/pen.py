"""Colours of board materials, and the pen that draws them enlarged."""

from dataclasses import dataclass

from PIL import ImageDraw

SCALE = 3

GOLD = (214, 176, 78)
GOLD_LIGHT = (246, 214, 128)
SILVER = (182, 184, 188)
SILVER_DARK = (120, 122, 128)
CHIP_BODY = (30, 30, 33)
CHIP_EDGE = (68, 68, 72)
UNDERFILL = (150, 118, 60)
PLASTIC_LIGHT = (214, 206, 186)
PLASTIC_DARK = (38, 38, 42)
SILK = (228, 230, 222)


@dataclass
class BoardColours:
    mask: tuple  # solder mask over bare board
    copper: tuple  # solder mask over copper: traces and pours
    edge: tuple  # the board's cut edge


GREEN = BoardColours((30, 92, 50), (48, 120, 62), (172, 160, 104))
DARK_BLUE = BoardColours((22, 40, 86), (36, 60, 118), (160, 150, 110))


class Pen:
    """An ImageDraw that takes picture-pixel coordinates and draws SCALE times larger."""

    def __init__(self, image):
        self.draw = ImageDraw.Draw(image)

    @staticmethod
    def s(values):
        return [v * SCALE for v in values]

    def rect(self, box, fill=None, outline=None, width=1, radius=0):
        if radius:
            self.draw.rounded_rectangle(self.s(box), radius=radius * SCALE, fill=fill,
                                        outline=outline, width=int(width * SCALE))
        else:
            self.draw.rectangle(self.s(box), fill=fill, outline=outline, width=int(width * SCALE))

    def ellipse(self, box, fill=None, outline=None, width=1):
        self.draw.ellipse(self.s(box), fill=fill, outline=outline, width=int(width * SCALE))

    def circle(self, centre, radius, fill=None, outline=None, width=1):
        x, y = centre
        self.ellipse((x - radius, y - radius, x + radius, y + radius), fill, outline, width)

    def line(self, points, fill, width):
        flat = [v * SCALE for point in points for v in point]
        self.draw.line(flat, fill=fill, width=max(1, int(width * SCALE)), joint="curve")

    def polygon(self, points, fill):
        self.draw.polygon([(x * SCALE, y * SCALE) for x, y in points], fill=fill)


def lighter(colour, amount):
    return tuple(min(255, c + amount) for c in colour)
