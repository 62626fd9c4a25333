"""The About window's portrait: a stylised head-and-shoulders photograph of a
made-up person, 176 x 208, with studio lighting from the upper left."""

import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import noise

WIDTH, HEIGHT = 176, 208
SCALE = 4
SKIN = (214, 170, 136)
SKIN_SHADOW = (160, 112, 84)
HAIR = (48, 34, 26)
JACKET = (46, 52, 62)
SHIRT = (208, 220, 232)


def _backdrop(size):
    width, height = size
    gradient = Image.linear_gradient("L").resize(size)
    top, bottom = (118, 138, 160), (42, 52, 70)
    image = Image.composite(Image.new("RGB", size, bottom), Image.new("RGB", size, top), gradient)
    glow = Image.new("L", size, 0)
    ImageDraw.Draw(glow).ellipse((width * 0.1, height * 0.05, width * 0.9, height * 0.65), fill=90)
    glow = glow.filter(ImageFilter.GaussianBlur(width // 8))
    return Image.composite(Image.new("RGB", size, (170, 186, 204)), image, glow)


def _soft_paint(image, shape_mask, colour, blur):
    """Paints `colour` through the mask after softening it by `blur` pixels."""
    mask = shape_mask.filter(ImageFilter.GaussianBlur(blur)) if blur else shape_mask
    image.paste(Image.new("RGB", image.size, colour), (0, 0), mask)


def _mask(size, draw_shape, fill=255):
    mask = Image.new("L", size, 0)
    draw_shape(ImageDraw.Draw(mask), fill)
    return mask


def _body(image, s):
    _soft_paint(image, _mask(image.size, lambda d, f: d.rounded_rectangle(
        (70 * s, 112 * s, 106 * s, 160 * s), radius=10 * s, fill=f)), SKIN, s)
    _soft_paint(image, _mask(image.size, lambda d, f: d.ellipse(
        (70 * s, 124 * s, 106 * s, 144 * s), fill=f)), SKIN_SHADOW, 4 * s)
    _soft_paint(image, _mask(image.size, lambda d, f: d.polygon(
        [(64 * s, 150 * s), (88 * s, 190 * s), (112 * s, 150 * s), (112 * s, 208 * s),
         (64 * s, 208 * s)], fill=f)), SHIRT, s)
    jacket = _mask(image.size, lambda d, f: d.pieslice(
        (-10 * s, 144 * s, 186 * s, 290 * s), 180, 360, fill=f))
    ImageDraw.Draw(jacket).polygon(
        [(66 * s, 144 * s), (88 * s, 196 * s), (110 * s, 144 * s)], fill=0)
    _soft_paint(image, jacket, JACKET, s)
    _soft_paint(image, _mask(image.size, lambda d, f: d.line(
        [(68 * s, 150 * s), (87 * s, 198 * s)], fill=f, width=2 * s)), (90, 98, 110), s)


def _head(image, s):
    size = image.size
    for box in ((46, 76, 60, 102), (116, 76, 130, 102)):
        _soft_paint(image, _mask(size, lambda d, f, b=box: d.ellipse(
            [v * s for v in b], fill=f)), SKIN_SHADOW, s)
    face = _mask(size, lambda d, f: d.ellipse((52 * s, 34 * s, 124 * s, 134 * s), fill=f))
    _soft_paint(image, face, SKIN, s)
    shade = _mask(size, lambda d, f: d.ellipse((98 * s, 30 * s, 150 * s, 150 * s), fill=f), 170)
    shade = ImageChops.multiply(shade.filter(ImageFilter.GaussianBlur(9 * s)), face)
    _soft_paint(image, shade, SKIN_SHADOW, 0)
    glow = _mask(size, lambda d, f: d.ellipse((62 * s, 42 * s, 88 * s, 70 * s), fill=f), 90)
    _soft_paint(image, ImageChops.multiply(glow.filter(ImageFilter.GaussianBlur(7 * s)), face),
                (240, 206, 178), 0)
    hair = _mask(size, lambda d, f: d.chord((48 * s, 24 * s, 128 * s, 98 * s), 180, 360, fill=f))
    ImageDraw.Draw(hair).ellipse((58 * s, 48 * s, 122 * s, 88 * s), fill=0)
    ImageDraw.Draw(hair).rectangle((48 * s, 56 * s, 56 * s, 82 * s), fill=255)
    ImageDraw.Draw(hair).rectangle((120 * s, 56 * s, 127 * s, 78 * s), fill=255)
    _soft_paint(image, hair, HAIR, s)


def _face(image, s):
    draw = ImageDraw.Draw(image)
    for cx in (74, 102):
        draw.arc(((cx - 10) * s, 70 * s, (cx + 10) * s, 80 * s), 200, 340, fill=HAIR, width=2 * s)
        draw.ellipse(((cx - 7) * s, 82 * s, (cx + 7) * s, 89 * s), fill=(236, 232, 226))
        draw.ellipse(((cx - 3) * s, 82 * s, (cx + 3) * s, 89 * s), fill=(70, 52, 38))
        draw.ellipse(((cx - 1) * s, 84 * s, (cx + 1) * s, 86 * s), fill=(15, 10, 8))
    _soft_paint(image, _mask(image.size, lambda d, f: d.line(
        [(91 * s, 88 * s), (95 * s, 103 * s), (88 * s, 106 * s)], fill=f, width=3 * s), 200),
                SKIN_SHADOW, 2 * s)
    _soft_paint(image, _mask(image.size, lambda d, f: d.chord(
        (76 * s, 110 * s, 100 * s, 124 * s), 0, 180, fill=f), 200), (170, 92, 82), s)
    _soft_paint(image, _mask(image.size, lambda d, f: d.line(
        [(77 * s, 116 * s), (99 * s, 116 * s)], fill=f, width=s), 160), (110, 60, 50), s)


def portrait():
    """The portrait, 176 x 208 RGB. Deterministic."""
    s = SCALE
    big = _backdrop((WIDTH * s, HEIGHT * s))
    _body(big, s)
    _head(big, s)
    _face(big, s)
    image = big.resize((WIDTH, HEIGHT), Image.LANCZOS).filter(ImageFilter.GaussianBlur(0.4))
    return noise.add_signed(image, noise.grain(random.Random(176208), image.size, 6))
