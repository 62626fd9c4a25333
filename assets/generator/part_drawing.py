"""How each kind of part looks from above, drawn with a Pen."""

from .board_layout import grow
from .pen import (CHIP_BODY, CHIP_EDGE, GOLD, GOLD_LIGHT, PLASTIC_DARK, PLASTIC_LIGHT, SILVER,
                  SILVER_DARK, UNDERFILL, lighter)


def _horizontal(part):
    return part.width >= part.height


def _draw_shield_frame(pen, box):
    frame = grow(box, 7)
    pen.rect(frame, outline=SILVER, width=3.2)
    left, top, right, bottom = frame
    for x in range(int(left + 8), int(right - 4), 9):
        pen.circle((x, top + 1.6), 0.8, fill=SILVER_DARK)
        pen.circle((x, bottom - 1.6), 0.8, fill=SILVER_DARK)


def _draw_chip(pen, part, colours):
    if part.shielded:
        _draw_shield_frame(pen, part.box)
    large = part.width >= 36 or part.height >= 36
    if large:
        pen.rect(grow(part.box, 1.4), fill=UNDERFILL, radius=1.5)
    else:
        _draw_chip_leads(pen, part)
    pen.rect(part.box, fill=CHIP_BODY, outline=CHIP_EDGE, width=0.8)
    pen.circle((part.box[0] + 3.5, part.box[3] - 3.5), 1.4, fill=CHIP_EDGE)  # pin-1 mark


def _draw_chip_leads(pen, part):
    left, top, right, bottom = part.box
    count = max(3, int(part.width / 4))
    for i in range(count):
        x = left + (i + 0.5) * part.width / count
        pen.rect((x - 0.8, top - 1.6, x + 0.8, top), fill=SILVER)
        pen.rect((x - 0.8, bottom, x + 0.8, bottom + 1.6), fill=SILVER)
    count = max(3, int(part.height / 4))
    for i in range(count):
        y = top + (i + 0.5) * part.height / count
        pen.rect((left - 1.6, y - 0.8, left, y + 0.8), fill=SILVER)
        pen.rect((right, y - 0.8, right + 1.6, y + 0.8), fill=SILVER)


def _draw_passive(pen, part, colours):
    body = {"C": (184, 146, 96), "R": (22, 22, 22), "L": (84, 84, 90), "F": (226, 224, 212),
            "V": (24, 24, 24), "Z": (24, 24, 26)}[part.kind]
    left, top, right, bottom = part.box
    if part.kind == "Z":
        _draw_filter_array(pen, part, body)
        return
    pen.rect(part.box, fill=body)
    end = 0.22
    if _horizontal(part):
        cap = part.width * end
        pen.rect((left - 0.4, top - 0.4, left + cap, bottom + 0.4), fill=SILVER)
        pen.rect((right - cap, top - 0.4, right + 0.4, bottom + 0.4), fill=SILVER)
        if part.kind == "V":
            pen.rect((left + cap, top, left + cap + 1.2, bottom), fill=(150, 150, 150))
    else:
        cap = part.height * end
        pen.rect((left - 0.4, top - 0.4, right + 0.4, top + cap), fill=SILVER)
        pen.rect((left - 0.4, bottom - cap, right + 0.4, bottom + 0.4), fill=SILVER)
        if part.kind == "V":
            pen.rect((left, top + cap, right, top + cap + 1.2), fill=(150, 150, 150))


def _draw_filter_array(pen, part, body):
    left, top, right, bottom = part.box
    pen.rect(part.box, fill=body, outline=CHIP_EDGE, width=0.5)
    horizontal = _horizontal(part)
    for i in range(4):
        t = (i + 0.5) / 4
        if horizontal:
            x = left + t * part.width
            pen.rect((x - 0.9, top - 1.2, x + 0.9, top + 1), fill=SILVER)
            pen.rect((x - 0.9, bottom - 1, x + 0.9, bottom + 1.2), fill=SILVER)
        else:
            y = top + t * part.height
            pen.rect((left - 1.2, y - 0.9, left + 1, y + 0.9), fill=SILVER)
            pen.rect((right - 1, y - 0.9, right + 1.2, y + 0.9), fill=SILVER)


def _draw_contact(pen, centre, horizontal, length, thickness):
    x, y = centre
    if horizontal:
        box = (x - thickness / 2, y - length / 2, x + thickness / 2, y + length / 2)
    else:
        box = (x - length / 2, y - thickness / 2, x + length / 2, y + thickness / 2)
    pen.rect(box, fill=GOLD, radius=min(length, thickness) / 3)
    pen.rect(grow(box, -thickness / 4), fill=GOLD_LIGHT)


def _draw_sim(pen, part, colours):
    pen.rect(part.box, outline=PLASTIC_LIGHT, width=3.5, radius=3)
    for pin in part.pins:
        _draw_contact(pen, pin, _horizontal(part), 14, 5)


def _draw_battery(pen, part, colours):
    pen.rect(part.box, fill=PLASTIC_DARK, radius=2)
    for pin in part.pins:
        _draw_contact(pen, pin, _horizontal(part), min(part.width, part.height) - 6, 5)


def _draw_jack(pen, part, colours):
    pen.rect(part.box, fill=SILVER, outline=SILVER_DARK, width=1, radius=4)
    cx, cy = part.centre
    pen.circle((cx, cy), min(part.width, part.height) * 0.3, fill=(20, 20, 22))
    pen.circle((cx, cy), min(part.width, part.height) * 0.1, fill=SILVER)


def _draw_mmc(pen, part, colours):
    pen.rect(part.box, fill=(168, 170, 174), outline=SILVER_DARK, width=1.2, radius=2)
    left, top, right, bottom = part.box
    pen.rect((left + 6, top + 4, right - 6, top + part.height * 0.4), fill=(140, 142, 146))
    for pin in part.pins:
        _draw_contact(pen, pin, True, 10, 4)
    for y in range(int(top + part.height * 0.5), int(bottom - 4), 6):
        pen.line([(left + 8, y), (right - 8, y)], fill=(150, 152, 156), width=0.6)


def _draw_board_to_board(pen, part, colours):
    pen.rect(part.box, fill=PLASTIC_LIGHT, radius=1.5)
    left, top, right, bottom = part.box
    horizontal = _horizontal(part)
    if horizontal:
        pen.rect((left + 3, (top + bottom) / 2 - 1, right - 3, (top + bottom) / 2 + 1),
                 fill=(120, 112, 96))
    else:
        pen.rect(((left + right) / 2 - 1, top + 3, (left + right) / 2 + 1, bottom - 3),
                 fill=(120, 112, 96))
    count = int((part.width if horizontal else part.height) / 3)
    for i in range(count):
        t = (i + 0.5) / count
        if horizontal:
            x = left + t * part.width
            pen.rect((x - 0.6, top - 1.5, x + 0.6, top + 1.5), fill=GOLD)
            pen.rect((x - 0.6, bottom - 1.5, x + 0.6, bottom + 1.5), fill=GOLD)
        else:
            y = top + t * part.height
            pen.rect((left - 1.5, y - 0.6, left + 1.5, y + 0.6), fill=GOLD)
            pen.rect((right - 1.5, y - 0.6, right + 1.5, y + 0.6), fill=GOLD)


def _draw_pad_pair(pen, part, colours):
    size = min(part.width, part.height) * 0.45
    for pin in part.pins:
        pen.circle(pin, size, fill=GOLD)
        pen.circle((pin[0] - size * 0.3, pin[1] - size * 0.3), size * 0.35, fill=GOLD_LIGHT)


def _draw_dome(pen, part, colours):
    radius = part.width / 2
    pen.circle(part.centre, radius, fill=GOLD)
    pen.circle(part.centre, radius * 0.72, fill=colours.mask)
    pen.circle(part.centre, radius * 0.38, fill=GOLD)
    pen.circle(part.centre, radius * 0.18, fill=GOLD_LIGHT)


def _draw_clip(pen, part, colours):
    pen.rect(part.box, fill=GOLD, radius=2)
    left, top, right, bottom = part.box
    pen.rect((left + 2, top + 2, right - 2, (top + bottom) / 2), fill=GOLD_LIGHT, radius=1)


def _draw_leds(pen, part, colours):
    for pin in part.pins:
        x, y = pin
        pen.rect((x - 4, y - 3.5, x + 4, y + 3.5), fill=(236, 236, 226))
        pen.circle(pin, 2.2, fill=(246, 222, 120))


def _draw_crystal(pen, part, colours):
    pen.rect(part.box, fill=SILVER, outline=SILVER_DARK, width=0.8, radius=2)
    left, top, right, bottom = part.box
    pen.rect((left + 2, top + 2, right - 2, top + 3.5), fill=lighter(SILVER, 40))


def _draw_test_pads(pen, part, colours):
    for pin in part.pins:
        pen.circle(pin, 3.6, fill=GOLD)
        pen.circle((pin[0] - 1, pin[1] - 1), 1.4, fill=GOLD_LIGHT)


DRAWERS = {
    "chip": _draw_chip, "sim": _draw_sim, "battery": _draw_battery, "jack": _draw_jack,
    "mmc": _draw_mmc, "lcd": _draw_board_to_board, "cam": _draw_board_to_board,
    "keypad": _draw_board_to_board, "system": _draw_board_to_board, "mic": _draw_pad_pair,
    "ear": _draw_pad_pair, "ihf": _draw_pad_pair, "vibra": _draw_pad_pair, "dome": _draw_dome,
    "antenna": _draw_clip, "bt_antenna": _draw_clip, "led": _draw_leds,
    "crystal": _draw_crystal, "testpads": _draw_test_pads,
}


def draw_part(pen, part, colours):
    DRAWERS.get(part.kind, _draw_passive)(pen, part, colours)
