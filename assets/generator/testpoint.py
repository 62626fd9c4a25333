"""A test-point photograph: the board of a handset model with the DATA, CLK and
GND test points of its service interface ringed and labelled, and an enlarged
view of the spot."""

import random

from PIL import Image, ImageDraw, ImageFilter

from . import board_generation as generation
from . import fonts
from .board_drawing import add_photo_grain, render_enlarged, shrink
from .board_layout import grow
from .catalogue import model_of
from .diagram import board_colours
from .markup import CYAN, RED, YELLOW, Markup, caption_box, draw_caption, text_size
from .pen import SCALE

WIDTH, HEIGHT = 470, 637
SEEN = (4, 4, 461, 629)  # the program shows the top-left 465 x 633; keep a margin
CAPTION_ORIGIN = (6, 6)
BACKGROUND = (34, 32, 30)
SIGNALS = [("DATA", RED), ("CLK", YELLOW), ("GND", CYAN)]
INSET_SIZE = (196, 150)
ZOOM = 3.0


def _inset_box(rng):
    width, height = INSET_SIZE
    left = rng.choice((12, WIDTH - 12 - 5 - width))
    top = HEIGHT - 4 - 14 - height
    return (left, top, left + width, top + height)


def _spot_near(rng, inset):
    """Where the test points go: the upper part of the board, across from the inset."""
    x = rng.uniform(WIDTH * 0.55, WIDTH * 0.8) if inset[0] < WIDTH / 2 else \
        rng.uniform(WIDTH * 0.2, WIDTH * 0.45)
    return (x, rng.uniform(HEIGHT * 0.3, HEIGHT * 0.6))


def _build_layout(rng, keep_out, inset):
    layout = generation.new_layout(rng, (WIDTH, HEIGHT), keep_out)
    pads = None
    for spread in (30, 80, None):
        near = _spot_near(rng, inset) if spread else None
        pads = generation.place_feature(layout, "testpads", near, spread)
        if pads is not None:
            break
    chips = ["CPU", "PMU", "FLASH", "RF IC", "PA", "AUDIO", "BT", "RAM", "CHG IC"]
    rng.shuffle(chips)
    features = ["battery", "sim", "crystal", "mic", "dome", "antenna", "system", "vibra"]
    rng.shuffle(features)
    generation.fill_board(layout, chips[:6], features[:5], 1.0)
    return layout, pads


def _lighting(image, angle):
    """Warm lamp light falling from `angle` degrees and a soft focus, as in a bench
    photograph."""
    side = 2 * max(image.size)
    gradient = Image.linear_gradient("L").resize((side, side))
    gradient = gradient.rotate(angle, resample=Image.BILINEAR)
    left, top = (side - image.width) // 2, (side - image.height) // 2
    gradient = gradient.crop((left, top, left + image.width, top + image.height))
    gradient = gradient.point(lambda v: 70 + v * 110 // 255)
    warm = Image.new("RGB", image.size, (255, 236, 200))
    lit = Image.blend(image, Image.composite(warm, image, gradient.point(lambda v: v // 6)), 0.6)
    dark = Image.new("RGB", image.size, (0, 0, 0))
    return Image.composite(lit, dark, gradient.point(lambda v: 170 + v // 3)).filter(
        ImageFilter.GaussianBlur(0.45 * image.width / WIDTH))


def _spot_box(pads):
    cx, cy = pads.centre
    half_w, half_h = INSET_SIZE[0] / ZOOM / 2, INSET_SIZE[1] / ZOOM / 2
    return (cx - half_w, cy - half_h, cx + half_w, cy + half_h)


def _order(rng):
    order = list(SIGNALS)
    rng.shuffle(order)
    return order


def _draw_inset(image, big, spot, inset, pads, order, wires):
    """Pastes the enlarged spot into the inset and marks the pads on it."""
    width, height = INSET_SIZE
    crop = big.crop(tuple(int(v * SCALE) for v in spot)).resize((width, height), Image.LANCZOS)
    shadow = Image.new("L", image.size, 0)
    ImageDraw.Draw(shadow).rectangle((inset[0] + 4, inset[1] + 4, inset[2] + 5, inset[3] + 5),
                                     fill=170)
    image.paste((0, 0, 0), (0, 0), shadow.filter(ImageFilter.GaussianBlur(3)))
    image.paste(crop, (int(inset[0]), int(inset[1])))
    draw = ImageDraw.Draw(image)
    in_column = pads.height > pads.width
    for (name, colour), pin in zip(order, pads.pins):
        x = inset[0] + (pin[0] - spot[0]) * ZOOM
        y = inset[1] + (pin[1] - spot[1]) * ZOOM
        if wires:
            _draw_wire(draw, (x, y), colour, inset, in_column)
        draw.ellipse((x - 14, y - 14, x + 14, y + 14), outline=(0, 0, 0), width=5)
        draw.ellipse((x - 13, y - 13, x + 13, y + 13), outline=colour, width=3)
    draw.rectangle(inset, outline=(255, 255, 255), width=2)
    _inset_legend(draw, inset, order)


def _draw_wire(draw, pad, colour, inset, sideways):
    """A probe lead soldered onto the pad, coming in from the inset's lower edge,
    or from its right edge when the pads stand in a column."""
    x, y = pad
    if sideways:
        end = (inset[2] - 2, y + (y - (inset[1] + inset[3]) / 2) * 0.3)
    else:
        end = (x + (x - (inset[0] + inset[2]) / 2) * 0.3, inset[3] - 2)
    draw.line((x, y) + end, fill=(0, 0, 0), width=7)
    draw.line((x, y) + end, fill=colour, width=4)
    draw.ellipse((x - 5, y - 5, x + 5, y + 5), fill=(196, 198, 202), outline=(90, 90, 90))


def _inset_legend(draw, inset, order):
    font = fonts.sans_bold(13)
    x = inset[0] + 6
    for name, colour in order:
        width = text_size(name, font)[0]
        draw.rectangle((x - 3, inset[1] + 4, x + width + 3, inset[1] + 21), fill=(0, 0, 0))
        draw.text((x, inset[1] + 5), name, font=font, fill=colour)
        x += width + 14
    zoom = "x3"
    width = text_size(zoom, font)[0]
    draw.rectangle((inset[2] - width - 10, inset[1] + 4, inset[2] - 4, inset[1] + 21),
                   fill=(0, 0, 0))
    draw.text((inset[2] - width - 7, inset[1] + 5), zoom, font=font, fill=(255, 255, 255))


def _mark_spot(markup, spot, inset, pads, order):
    for (name, colour), pin in zip(order, pads.pins):
        markup.ring(pin, 5.2, colour, width=1.8)
        markup.tag(name, pin, colour, clearance=7, size=13)
    markup.frame(spot, (255, 255, 255), width=1.4, margin=0)
    near_corners = [(spot[0], spot[3]), (spot[2], spot[3])] if spot[3] < inset[1] else \
        [(spot[0], spot[1]), (spot[2], spot[1])]
    inset_corners = [(inset[0], inset[1]), (inset[2], inset[1])]
    for a, b in zip(near_corners, inset_corners):
        markup.pen.line([a, b], fill=(255, 255, 255, 200), width=1.0)


def _draw_subtitle(image, below):
    font = fonts.sans_bold(13)
    text = "BB5 TEST POINT"
    width, height, offset_x, offset_y = text_size(text, font)
    box = (below[0], below[3] + 4, below[0] + width + 12, below[3] + 4 + height + 10)
    draw = ImageDraw.Draw(image, "RGBA")
    draw.rectangle(box, fill=(180, 16, 16, 235), outline=(255, 255, 255, 255))
    draw.text((box[0] + 6 - offset_x, box[1] + 5 - offset_y), text, font=font, fill=(255,) * 3)
    return box


def _marked_photo(layout, pads, caption, rng, reserved, inset):
    colours = board_colours(model_of(caption))
    enlarged = render_enlarged(layout, colours, BACKGROUND)
    light = rng.choice((-60, 60, 120))
    image = add_photo_grain(_lighting(shrink(layout, enlarged), light), rng, 7)
    spot = _spot_box(pads)
    order = _order(rng)
    markup = Markup((WIDTH, HEIGHT), SEEN, reserved + [spot])
    _mark_spot(markup, spot, inset, pads, order)
    image = markup.apply(image)
    _draw_inset(image, _lighting(enlarged, light), spot, inset, pads, order,
                wires=rng.random() < 0.5)
    return image


def test_point_photo(number, caption):
    """The 470 x 637 test-point photograph `number`. Deterministic for a given number."""
    rng = random.Random(6151 * number)
    caption_rect = caption_box(caption, CAPTION_ORIGIN)
    title_rect = (caption_rect[0], caption_rect[3], caption_rect[0] + 130, caption_rect[3] + 30)
    inset = _inset_box(rng)
    layout, pads = _build_layout(rng, [grow(caption_rect, 30), grow(inset, 30)], inset)
    image = _marked_photo(layout, pads, caption, rng, [caption_rect, title_rect, grow(inset, 4)],
                          inset)
    _draw_subtitle(image, draw_caption(image, caption, CAPTION_ORIGIN))
    return image
