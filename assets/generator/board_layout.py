"""Where the parts of a handset board lie: a seeded, non-overlapping layout.

All coordinates are picture pixels (floats) of the final picture; drawing
may happen at a larger scale (see board_drawing.py).
"""

from dataclasses import dataclass, field

# Footprints (width, height) of the kinds of part, in picture pixels.
CHIP_SIZES = {
    "CPU": (70, 70), "PMU": (52, 52), "RF IC": (44, 44), "FLASH": (56, 40),
    "AUDIO": (32, 32), "CHG IC": (24, 24), "BT": (28, 28), "KEY IC": (24, 24),
    "LED DRV": (18, 18), "IHF AMP": (18, 18), "PA": (32, 26), "FEM": (26, 22),
    "CAM IF": (26, 26), "MMC IF": (24, 24), "FM": (22, 22), "RAM": (40, 32),
}
FEATURE_SIZES = {
    "sim": (76, 56), "battery": (60, 28), "jack": (30, 20), "mmc": (82, 62),
    "lcd": (66, 14), "cam": (46, 13), "keypad": (58, 13), "mic": (28, 13),
    "ear": (28, 13), "ihf": (30, 14), "vibra": (24, 12), "dome": (24, 24),
    "antenna": (18, 12), "bt_antenna": (16, 10), "led": (26, 10), "crystal": (16, 10),
    "testpads": (40, 16), "system": (62, 18),
}
PASSIVE_SIZES = [(10, 5), (8, 4), (6, 3), (12, 6)]


@dataclass
class Part:
    kind: str  # "chip", a feature name, or a passive: "C", "R", "L", "Z", "V", "F"
    box: tuple  # (left, top, right, bottom)
    name: str = ""  # designator, such as N2200
    label: str = ""  # what a technician calls it: "PMU", "SIM", ...
    shielded: bool = False
    pins: list = field(default_factory=list)  # anchor points of its signals

    @property
    def centre(self):
        left, top, right, bottom = self.box
        return ((left + right) / 2, (top + bottom) / 2)

    @property
    def width(self):
        return self.box[2] - self.box[0]

    @property
    def height(self):
        return self.box[3] - self.box[1]


def grow(box, amount):
    """The box enlarged by `amount` on every side (shrunk if negative)."""
    return (box[0] - amount, box[1] - amount, box[2] + amount, box[3] + amount)


def boxes_overlap(a, b, gap=0.0):
    return not (a[2] + gap <= b[0] or b[2] + gap <= a[0] or a[3] + gap <= b[1]
                or b[3] + gap <= a[1])


def box_inside(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and inner[2] <= outer[2]
            and inner[3] <= outer[3])


@dataclass
class Layout:
    size: tuple  # picture (width, height)
    board: tuple  # board outline box; may reach past the picture
    area: tuple  # where parts may lie: the board, less a margin, within the picture
    rng: object
    render_seed: int  # seeds the rendering's own details (vias, copper pours)
    keep_out: list = field(default_factory=list)  # boxes no part may cover
    parts: list = field(default_factory=list)
    buses: list = field(default_factory=list)  # background trace bundles, lists of points
    used_names: set = field(default_factory=set)

    def fits(self, box, gap):
        if not box_inside(box, self.area):
            return False
        if any(boxes_overlap(box, k) for k in self.keep_out):
            return False
        grow = 6 if gap > 2 else gap
        return not any(boxes_overlap(box, p.box, grow if p.shielded else gap) for p in self.parts)

    def try_place(self, width, height, near=None, spread=None, gap=3.0, tries=300):
        """A free box of the size, close to `near` if given; None if none was found."""
        rng = self.rng
        left, top, right, bottom = self.area
        for attempt in range(tries):
            if near is None:
                x = rng.uniform(left, right - width)
                y = rng.uniform(top, bottom - height)
            else:
                reach = (spread or 40) * (1 + attempt / 60)
                x = near[0] + rng.uniform(-reach, reach) - width / 2
                y = near[1] + rng.uniform(-reach, reach) - height / 2
            box = (x, y, x + width, y + height)
            if self.fits(box, gap):
                return box
        return None

    def designator(self, prefix, base):
        """A unique designator: prefix and a four-digit number from base up."""
        while True:
            number = base + self.rng.randrange(0, 400)
            name = f"{prefix}{number}"
            if name not in self.used_names:
                self.used_names.add(name)
                return name

    def add(self, part):
        self.parts.append(part)
        return part
