"""A repair diagram: the board of a handset model with one repair marked on it."""

import math
import random
from dataclasses import dataclass, field

from . import board_generation as generation
from .board_drawing import add_photo_grain, draw_board
from .board_layout import CHIP_SIZES, grow
from .catalogue import model_of, subject_of
from .markup import (LINE_COLOURS, ORANGE, RED, YELLOW, Markup, caption_box, draw_caption,
                     draw_legend, legend_box)
from .pen import DARK_BLUE, GREEN
from .repairs import repair_for

WIDTH = HEIGHT = 453
SEEN = (4, 4, 445, 445)  # the program shows the top-left 449 x 449; keep a margin
CAPTION_ORIGIN = (6, 6)
LEGEND_AREA = (6, 443, 443)
BACKGROUND = (26, 27, 30)
SIGNATURE = "Brenmoor Forum"

MODEL_BOARDS = {"3110c": GREEN, "3250": DARK_BLUE, "5200": GREEN, "5300": DARK_BLUE,
                "6233": GREEN, "6270": DARK_BLUE, "6300": GREEN, "6630": GREEN,
                "6680": DARK_BLUE, "N70": DARK_BLUE, "N71": GREEN, "N73": DARK_BLUE,
                "N80": GREEN, "N91": DARK_BLUE, "N95": GREEN}
FILLER_FEATURES = ["battery", "sim", "jack", "lcd", "cam", "mic", "ear", "dome", "led", "crystal",
                   "antenna", "keypad", "system", "vibra", "ihf", "bt_antenna"]
PART_WORDS = {"L": "coil", "Z": "filter", "V": "diode", "F": "fuse"}


def board_colours(model):
    return MODEL_BOARDS.get(model, GREEN if sum(map(ord, model)) % 2 else DARK_BLUE)


@dataclass
class Plan:
    source: object = None
    target: object = None
    lines: list = field(default_factory=list)  # (signal, [parts in series])

    def series_parts(self):
        return [part for _, parts in self.lines for part in parts]

    def fill_note(self, note):
        names = [p.name for p in self.series_parts()]
        return note.format(
            sig=self.lines[0][0] if self.lines else "", parts=", ".join(names[:4]),
            first=names[0] if names else "", last=names[-1] if names else "",
            src=self.source.name if self.source else "",
            dst=self.target.name if self.target else "")


def _polar(layout, angle, fraction):
    left, top, right, bottom = layout.area
    cx, cy = (left + right) / 2, (top + bottom) / 2
    reach = fraction * min(right - left, bottom - top) / 2
    return (cx + math.cos(angle) * reach, cy + math.sin(angle) * reach)


def _place_ends(layout, repair):
    """Target chip and source on opposite sides of the board, so the lines run long."""
    angle = layout.rng.uniform(0, 2 * math.pi)
    target = generation.place_chip(layout, repair.target, _polar(layout, angle, 0.55), 30)
    if target is None:
        target = generation.place_chip(layout, repair.target)
    source = None
    for spread in (30, 60, 120, None):
        near = _polar(layout, angle + math.pi, 0.6) if spread else None
        source = generation.place_feature(layout, repair.source, near, spread)
        if source is not None:
            break
    return source, target


def _along(a, b, t, sideways):
    length = max(1.0, math.dist(a, b))
    nx, ny = -(b[1] - a[1]) / length, (b[0] - a[0]) / length
    return (a[0] + (b[0] - a[0]) * t + nx * sideways, a[1] + (b[1] - a[1]) * t + ny * sideways)


def _place_series(layout, start, end, series, sideways, stagger):
    """Places the parts of one line between its ends; `stagger` (-1..1) shifts
    them along the line so that neighbouring lines do not bunch up."""
    parts = []
    for j, name in enumerate(series):
        t = (j + 1) / (len(series) + 1) + stagger * 0.5 / (len(series) + 1)
        point = _along(start, end, t, sideways)
        if name in CHIP_SIZES:
            part = generation.place_chip(layout, name, point, 25)
        else:
            part = generation.place_passive(layout, name, point, 10, gap=3.0)
        if part is not None:
            parts.append(part)
    return parts


def plan_repair(layout, repair):
    """Places the parts the repair runs through, before the rest of the board."""
    if repair.style == "partlist":
        return Plan()
    source, target = _place_ends(layout, repair)
    plan = Plan(source, target)
    count = len(repair.signals)
    for i, (signal, series) in enumerate(zip(repair.signals, repair.series)):
        start = source.pins[i % len(source.pins)]
        sideways = (i - (count - 1) / 2) * 20
        stagger = 2 * i / (count - 1) - 1 if count > 1 else 0.0
        parts = _place_series(layout, start, target.centre, series, sideways, stagger)
        plan.lines.append((signal, parts))
    return plan


def _fill(layout, rng, plan):
    used = {p.label for p in layout.parts}
    chips = [c for c in CHIP_SIZES if c not in used]
    rng.shuffle(chips)
    features = [f for f in FILLER_FEATURES if not plan.source or f != plan.source.kind]
    rng.shuffle(features)
    generation.fill_board(layout, chips[: rng.randrange(4, 7)], features[: rng.randrange(4, 8)],
                          1.0)


def _nearest_free_pin(part, point, used):
    pins = sorted(part.pins, key=lambda p: math.dist(p, point))
    for pin in pins:
        if pin not in used:
            used.add(pin)
            return pin
    return pins[0]


def _part_tag(part):
    if part.kind == "chip":
        return f"{part.label} {part.name}"
    word = PART_WORDS.get(part.kind, "")
    return f"{part.name} {word}".strip()


def _ring_part(markup, part, colour):
    if part.kind == "chip":
        markup.frame(part.box, colour, margin=9 if part.shielded else 3)
    else:
        markup.ring(part.centre, max(part.width, part.height) / 2 + 4, colour)


def _mark_lines(markup, plan, style):
    used = set()
    for i, (signal, parts) in enumerate(plan.lines):
        colour = LINE_COLOURS[i % len(LINE_COLOURS)]
        start = plan.source.pins[i % len(plan.source.pins)]
        via = [p.centre for p in parts]
        end = _nearest_free_pin(plan.target, via[-1] if via else start, used)
        if style == "jumper":
            markup.dashed([start] + via + [end], RED)
            last = parts[-1] if parts else None
            far = _far_end(last, end) if last else end
            control = markup.jumper(start, far, 18 + 8 * i)
            if i == 0:
                markup.tag("JUMPER", control, (255, 255, 255), clearance=4)
            for part in parts:
                markup.cross(part.box)
        else:
            markup.path([start] + via + [end], colour, 2.2 if style == "replace" else 3.0)
        for part in parts:
            _ring_part(markup, part, colour)
        markup.tag(signal, start, colour, clearance=6)


def _far_end(part, towards):
    """The end of a passive that faces `towards`."""
    left, top, right, bottom = part.box
    if part.width >= part.height:
        x = right if towards[0] > part.centre[0] else left
        return (x, part.centre[1])
    y = bottom if towards[1] > part.centre[1] else top
    return (part.centre[0], y)


def _tag_parts(markup, plan):
    for i, (_, parts) in enumerate(plan.lines):
        colour = LINE_COLOURS[i % len(LINE_COLOURS)]
        for part in parts:
            markup.tag(_part_tag(part), part.centre, colour,
                       clearance=max(part.width, part.height) / 2 + 6)


def _mark_ends(markup, plan, style):
    markup.frame(plan.source.box, (255, 255, 255))
    markup.tag(f"{plan.source.label} {plan.source.name}", plan.source.centre, (255, 255, 255),
               clearance=max(plan.source.width, plan.source.height) / 2 + 6)
    target_colour = RED if style == "replace" else ORANGE
    markup.frame(plan.target.box, target_colour, margin=9 if plan.target.shielded else 4)
    words = f"REPLACE {plan.target.label}" if style == "replace" else plan.target.label
    markup.tag(f"{words} {plan.target.name}", plan.target.centre, target_colour,
               clearance=max(plan.target.width, plan.target.height) / 2 + 10, size=12)


def _mark_part_list(markup, layout):
    named = [p for p in layout.parts if len(p.kind) > 1]
    for i, part in enumerate(named[:14]):
        colour = LINE_COLOURS[i % len(LINE_COLOURS)]
        markup.frame(part.box, colour, width=1.6, margin=2)
        markup.tag(f"{part.label} {part.name}", part.centre, colour,
                   clearance=max(part.width, part.height) / 2 + 4, size=10)


def _mark(markup, layout, plan, repair):
    if repair.style == "partlist":
        _mark_part_list(markup, layout)
        return
    _mark_lines(markup, plan, repair.style)
    _mark_ends(markup, plan, repair.style)
    _tag_parts(markup, plan)


PART_LIST_CHIPS = ("CPU", "PMU", "RF IC", "FLASH", "PA", "AUDIO", "BT", "CHG IC")


def _build_board(rng, repair, reserved):
    """Layout with the repair's parts placed first, clear of the caption and legend."""
    layout = generation.new_layout(rng, (WIDTH, HEIGHT), [grow(box, 13) for box in reserved])
    plan = plan_repair(layout, repair)
    if repair.style == "partlist":
        for label in PART_LIST_CHIPS:
            generation.place_chip(layout, label)
    _fill(layout, rng, plan)
    return layout, plan


def diagram(number, caption):
    """The 453 x 453 diagram of topic `number`. Deterministic for a given number."""
    rng = random.Random(7919 * number)
    repair = repair_for(subject_of(caption))
    reserved = [caption_box(caption, CAPTION_ORIGIN), legend_box(repair.notes, LEGEND_AREA)]
    layout, plan = _build_board(rng, repair, reserved)
    image = draw_board(layout, board_colours(model_of(caption)), BACKGROUND)
    image = add_photo_grain(image, rng, 5)
    markup = Markup((WIDTH, HEIGHT), SEEN, reserved)
    _mark(markup, layout, plan, repair)
    image = markup.apply(image)
    notes = [plan.fill_note(note) for note in repair.notes]
    draw_legend(image, notes, [LINE_COLOURS[0], YELLOW], SIGNATURE, LEGEND_AREA)
    draw_caption(image, caption, CAPTION_ORIGIN)
    return image
