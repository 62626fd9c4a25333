"""Seeded generation of a board layout: outline, chips, connectors, passives and
trace bundles, with the parts a repair needs placed first."""

import math

from .board_layout import CHIP_SIZES, FEATURE_SIZES, PASSIVE_SIZES, Layout, Part

CHIP_PREFIX = {"CPU": ("D", 2800), "FLASH": ("D", 3000), "RAM": ("D", 3100),
               "RF IC": ("N", 7500), "PA": ("N", 7520), "FEM": ("Z", 7600),
               "BT": ("N", 6000), "FM": ("N", 6100)}
FEATURE_PREFIX = {"sim": "X", "battery": "X", "jack": "X", "mmc": "X", "lcd": "X",
                  "cam": "X", "keypad": "X", "system": "X", "antenna": "X", "bt_antenna": "X",
                  "mic": "B", "ear": "B", "ihf": "B", "vibra": "M", "dome": "S", "led": "V",
                  "crystal": "B", "testpads": "J"}
FEATURE_LABEL = {"sim": "SIM", "battery": "BATT", "jack": "CHARGER", "mmc": "MMC",
                 "lcd": "LCD CONN", "cam": "CAMERA", "keypad": "KEYPAD CONN",
                 "system": "SYSTEM CONN", "antenna": "ANT", "bt_antenna": "BT ANT", "mic": "MIC",
                 "ear": "EAR", "ihf": "IHF SPK", "vibra": "VIBRA", "dome": "PWR KEY",
                 "led": "LED", "crystal": "VCXO", "testpads": "TP"}
ELONGATED = {"battery", "lcd", "cam", "keypad", "system", "mic", "ear", "ihf", "vibra",
             "led", "testpads", "crystal"}
PASSIVE_KINDS = "CCCCRRRLLZVF"
SHIELDED_CHIPS = {"CPU", "RF IC", "PA", "PMU", "FLASH"}


def board_outline(rng, size, margin):
    """A board box: each side either shows its edge inside the picture or runs off it."""
    width, height = size
    open_sides = rng.sample(range(4), rng.choice((1, 2)))
    sides = []
    for index, extent in enumerate((width, height, width, height)):
        if index in open_sides:
            sides.append(-30 if index < 2 else extent + 30)
        else:
            inset = rng.uniform(margin, margin + 18)
            sides.append(inset if index < 2 else extent - inset)
    return tuple(sides)


def _usable_area(board, size, edge):
    width, height = size
    return (max(board[0] + edge, 4), max(board[1] + edge, 4), min(board[2] - edge, width - 8),
            min(board[3] - edge, height - 8))


def new_layout(rng, size, keep_out, margin=10):
    board = board_outline(rng, size, margin)
    return Layout(size=size, board=board, area=_usable_area(board, size, 10), rng=rng,
                  render_seed=rng.randrange(1 << 30), keep_out=list(keep_out))


def _chip_designator(layout, label):
    prefix, base = CHIP_PREFIX.get(label, ("N", 2000 + 100 * layout.rng.randrange(0, 9)))
    return layout.designator(prefix, base)


def place_chip(layout, label, near=None, spread=None):
    width, height = CHIP_SIZES[label]
    if width != height and layout.rng.random() < 0.5:
        width, height = height, width
    shielded = label in SHIELDED_CHIPS and layout.rng.random() < 0.6
    box = layout.try_place(width, height, near, spread, gap=12 if shielded else 5)
    if box is None:
        return None
    part = Part("chip", box, _chip_designator(layout, label), label, shielded)
    part.pins = _edge_pins(box, 8)
    return layout.add(part)


def _edge_pins(box, count):
    left, top, right, bottom = box
    pins = []
    for i in range(count):
        t = (i + 0.5) / count
        pins += [(left + t * (right - left), top), (left + t * (right - left), bottom),
                 (left, top + t * (bottom - top)), (right, top + t * (bottom - top))]
    return pins


def _row_points(box, count, along_x, offset=0.5):
    left, top, right, bottom = box
    points = []
    for i in range(count):
        t = (i + 0.5) / count
        if along_x:
            points.append((left + t * (right - left), top + offset * (bottom - top)))
        else:
            points.append((left + offset * (right - left), top + t * (bottom - top)))
    return points


def _feature_pins(kind, box):
    left, top, right, bottom = box
    along_x = (right - left) >= (bottom - top)
    if kind == "sim":
        return _row_points(box, 3, along_x, 0.3) + _row_points(box, 3, along_x, 0.7)
    if kind == "battery":
        return _row_points(box, 4, along_x)
    if kind in ("lcd", "cam", "keypad", "system"):
        return _row_points(box, 6, along_x, 0.15) + _row_points(box, 6, along_x, 0.85)
    if kind == "mmc":
        return _row_points((left, top, right, top + (bottom - top) * 0.3), 6, True)
    if kind in ("mic", "ear", "ihf", "vibra", "led", "crystal"):
        return _row_points(box, 2, along_x)
    if kind == "testpads":
        return _row_points(box, 3, along_x)
    return [((left + right) / 2, (top + bottom) / 2)]


def place_feature(layout, kind, near=None, spread=None):
    width, height = FEATURE_SIZES[kind]
    if kind in ELONGATED and layout.rng.random() < 0.5:
        width, height = height, width
    box = layout.try_place(width, height, near, spread, gap=6)
    if box is None:
        return None
    name = layout.designator(FEATURE_PREFIX[kind], 2000 + 100 * layout.rng.randrange(0, 8))
    part = Part(kind, box, name, FEATURE_LABEL[kind])
    part.pins = _feature_pins(kind, box)
    return layout.add(part)


PASSIVE_BASE = {"C": 2100, "R": 2100, "L": 2200, "Z": 2400, "V": 2000, "F": 2000}


def place_passive(layout, kind, near=None, spread=None, gap=2.0):
    width, height = layout.rng.choice(PASSIVE_SIZES)
    if kind == "Z":
        width, height = 13, 8
    if kind == "V":
        width, height = 9, 6
    if layout.rng.random() < 0.5:
        width, height = height, width
    box = layout.try_place(width, height, near, spread, gap=gap, tries=120)
    if box is None:
        return None
    name = layout.designator(kind, PASSIVE_BASE[kind] + 100 * layout.rng.randrange(0, 6))
    part = Part(kind, box, name, "")
    part.pins = [part.centre]
    return layout.add(part)


def surround_with_passives(layout, part, count):
    reach = max(part.width, part.height) * 0.75 + 10
    for _ in range(count):
        place_passive(layout, layout.rng.choice(PASSIVE_KINDS), part.centre, reach)


def place_passive_row(layout, count):
    """A row of like passives side by side, as pick-and-place lays out decoupling."""
    rng = layout.rng
    kind = rng.choice("CCCRRL")
    width, height = rng.choice(PASSIVE_SIZES[:3])
    horizontal = rng.random() < 0.5
    pitch = (height if horizontal else width) + 2.5
    if horizontal:
        box = layout.try_place(width, pitch * count, gap=2.0, tries=40)
    else:
        box = layout.try_place(pitch * count, height, gap=2.0, tries=40)
    if box is None:
        return
    for i in range(count):
        if horizontal:
            part_box = (box[0], box[1] + i * pitch, box[2], box[1] + i * pitch + height)
        else:
            part_box = (box[0] + i * pitch, box[1], box[0] + i * pitch + width, box[3])
        name = layout.designator(kind, PASSIVE_BASE[kind] + 100 * rng.randrange(0, 6))
        part = Part(kind, part_box, name, "")
        part.pins = [part.centre]
        layout.add(part)


def scatter_passives(layout, count):
    for _ in range(count // 6):
        place_passive_row(layout, layout.rng.randrange(3, 7))
    for _ in range(count // 2):
        place_passive(layout, layout.rng.choice(PASSIVE_KINDS))


def add_buses(layout, count):
    """Bundles of parallel traces that cross the board with one 45-degree jog."""
    rng = layout.rng
    left, top, right, bottom = layout.area
    for _ in range(count):
        lanes = rng.randrange(3, 9)
        pitch = rng.choice((3.0, 3.5, 4.0))
        horizontal = rng.random() < 0.5
        start = rng.uniform(top, bottom) if horizontal else rng.uniform(left, right)
        jog = rng.uniform(-60, 60)
        bend = rng.uniform(0.2, 0.8)
        for lane in range(lanes):
            s = start + lane * pitch
            if horizontal:
                x0 = left + bend * (right - left)
                points = [(left - 20, s), (x0, s), (x0 + abs(jog), s + jog), (right + 20, s + jog)]
            else:
                y0 = top + bend * (bottom - top)
                points = [(s, top - 20), (s, y0), (s + jog, y0 + abs(jog)), (s + jog, bottom + 20)]
            layout.buses.append(points)


def fill_board(layout, filler_chips, filler_features, passive_density):
    """Places the given optional parts where they fit, then passives and traces."""
    for label in filler_chips:
        place_chip(layout, label)
    for kind in filler_features:
        place_feature(layout, kind)
    for part in list(layout.parts):
        if part.kind == "chip":
            surround_with_passives(layout, part, int(math.sqrt(part.width * part.height) / 3))
    left, top, right, bottom = layout.area
    scatter_passives(layout, int(passive_density * (right - left) * (bottom - top) / 1000))
    add_buses(layout, layout.rng.randrange(3, 7))
