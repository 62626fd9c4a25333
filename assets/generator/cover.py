"""The cover scene: dark perforated metal crossed by horizontal chrome bars,
with the forum's logo and name in the top-left corner.

The main window shows it as a 24-bit bitmap (top-left 449 x 449 seen) and the
About window as a JPEG picture (top-left 600 x 425 seen).
"""

import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import fonts, noise

WIDTH, HEIGHT = 909, 617
FORUM_NAME = "Brenmoor"
FORUM_WORD = "FORUM"
FORUM_TAGLINE = "handset repair community"

HOLE_PITCH = 14
HOLE_RADIUS = 4.2
SUPERSAMPLE = 3

# (top, bottom) of each chrome bar. They pass behind the banners that the
# main window lays over the cover at rows 168, 232 and 352.
CHROME_BARS = [(160, 228), (231, 287), (345, 401)]


def _hole_tile():
    """One cell of the staggered perforation pattern, drawn large and shrunk for
    smooth edges: 128 is the flat plate, holes are dark with a lit lower rim."""
    s = SUPERSAMPLE
    pitch = HOLE_PITCH * s
    tile = Image.new("L", (2 * pitch, 2 * pitch), 128)
    draw = ImageDraw.Draw(tile)
    radius = HOLE_RADIUS * s
    for cx, cy in ((0.5, 0.5), (1.5, 1.5)):
        for dx in (-2, 0, 2):
            for dy in (-2, 0, 2):
                x, y = (cx + dx) * pitch, (cy + dy) * pitch
                draw.ellipse((x - radius - s, y - radius - s, x + radius, y + radius), fill=110)
                draw.ellipse((x - radius + s, y - radius + s, x + radius + 1.5 * s,
                              y + radius + 1.5 * s), fill=205)
                draw.ellipse((x - radius, y - radius, x + radius, y + radius), fill=18)
    return tile.resize((2 * HOLE_PITCH, 2 * HOLE_PITCH), Image.LANCZOS)


def _perforated_plate():
    """Grey-level relief of the whole plate."""
    tile = _hole_tile()
    plate = Image.new("L", (WIDTH, HEIGHT))
    for y in range(0, HEIGHT, tile.height):
        for x in range(0, WIDTH, tile.width):
            plate.paste(tile, (x, y))
    return plate


def _metal_colour(plate, rng):
    """Maps the relief to dark steel, with brushed grain and a soft diagonal sheen."""
    base = plate.point(lambda v: int(14 + v * 0.36))
    brushed = noise.grain(rng, (WIDTH // 6 + 1, HEIGHT), 10).resize((WIDTH, HEIGHT))
    base = ImageChops.add(base, brushed, 1.0, -128)
    side = 2 * WIDTH
    sheen = Image.linear_gradient("L").resize((side, side)).rotate(35, resample=Image.BILINEAR)
    left, top = (side - WIDTH) // 2, (side - HEIGHT) // 2
    sheen = sheen.crop((left, top, left + WIDTH, top + HEIGHT))
    sheen = sheen.point(lambda v: max(0, int(20 * (1 - abs(v - 120) / 70))))
    base = ImageChops.add(base, sheen)
    return Image.merge("RGB", (base, base.point(lambda v: v + 2 if v < 253 else v),
                               base.point(lambda v: v + 6 if v < 249 else v)))


def _chrome_profile(height):
    """Brightness from top to bottom of a bar: a bright lip, a dark horizon, a lit lower half."""
    stops = [(0.0, 70), (0.04, 225), (0.12, 165), (0.42, 105), (0.5, 44), (0.58, 64),
             (0.8, 135), (0.93, 165), (0.97, 100), (1.0, 30)]
    values = []
    for y in range(height):
        t = y / max(1, height - 1)
        for (t0, v0), (t1, v1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                values.append(int(v0 + (v1 - v0) * (t - t0) / (t1 - t0)))
                break
    return values


def _draw_chrome_bars(image, rng):
    for top, bottom in CHROME_BARS:
        height = bottom - top
        column = Image.new("L", (1, height))
        column.putdata(_chrome_profile(height))
        bar = column.resize((WIDTH, height))
        streaks = noise.grain(rng, (WIDTH, max(1, height // 8)), 14).resize((WIDTH, height))
        bar = ImageChops.add(bar, streaks, 1.0, -128)
        bar_rgb = Image.merge("RGB", (bar, bar, bar.point(lambda v: min(255, v + 8))))
        shadow = Image.new("L", (WIDTH, height + 10), 0)
        ImageDraw.Draw(shadow).rectangle((0, 3, WIDTH, height + 5), fill=150)
        shadow = shadow.filter(ImageFilter.GaussianBlur(3))
        image.paste((0, 0, 0), (0, top - 2), shadow)
        image.paste(bar_rgb, (0, top))
        for x in (14, WIDTH - 22):
            _draw_screw(image, x, top + height // 2 - 4)


def _draw_screw(image, x, y):
    draw = ImageDraw.Draw(image)
    draw.ellipse((x - 1, y - 1, x + 9, y + 9), fill=(20, 20, 22))
    draw.ellipse((x, y, x + 8, y + 8), fill=(150, 152, 156))
    draw.ellipse((x + 1, y + 1, x + 6, y + 6), fill=(200, 202, 206))
    draw.line((x + 1, y + 7, x + 7, y + 1), fill=(60, 60, 64), width=2)


def _vignette():
    mask = Image.new("L", (WIDTH, HEIGHT), 0)
    ImageDraw.Draw(mask).ellipse((-WIDTH // 3, -HEIGHT // 3, WIDTH * 4 // 3, HEIGHT * 4 // 3),
                                 fill=255)
    return mask.filter(ImageFilter.GaussianBlur(90))


def _logo_badge(size):
    """Round badge: an orange ring around a handset silhouette and a soldering tip."""
    s = SUPERSAMPLE * 2
    big = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    n = size * s
    draw.ellipse((0, 0, n - 1, n - 1), fill=(15, 15, 18, 255))
    draw.ellipse((n * 0.04, n * 0.04, n * 0.96, n * 0.96), fill=(235, 120, 20, 255))
    draw.ellipse((n * 0.12, n * 0.12, n * 0.88, n * 0.88), fill=(28, 30, 36, 255))
    draw.rounded_rectangle((n * 0.36, n * 0.22, n * 0.6, n * 0.78), radius=n * 0.05,
                           fill=(215, 218, 224, 255))
    draw.rectangle((n * 0.39, n * 0.28, n * 0.57, n * 0.46), fill=(40, 90, 160, 255))
    for row in range(3):
        for col in range(3):
            x = n * (0.40 + col * 0.06)
            y = n * (0.52 + row * 0.07)
            draw.rectangle((x, y, x + n * 0.04, y + n * 0.04), fill=(60, 60, 66, 255))
    draw.polygon([(n * 0.66, n * 0.28), (n * 0.74, n * 0.34), (n * 0.58, n * 0.66),
                  (n * 0.54, n * 0.70), (n * 0.55, n * 0.64)], fill=(250, 200, 60, 255))
    return big.resize((size, size), Image.LANCZOS)


def _draw_logo(image):
    badge = _logo_badge(86)
    image.paste(badge, (14, 12), badge)
    draw = ImageDraw.Draw(image)
    name_font = fonts.sans_bold(46)
    word_font = fonts.sans_bold(22)
    tag_font = fonts.sans(14)
    for dx, dy in ((2, 3), (3, 3)):
        draw.text((110 + dx, 14 + dy), FORUM_NAME, font=name_font, fill=(0, 0, 0))
    draw.text((110, 14), FORUM_NAME, font=name_font, fill=(236, 238, 242))
    draw.text((113, 66), FORUM_WORD, font=word_font, fill=(240, 128, 24))
    draw.text((204, 72), FORUM_TAGLINE, font=tag_font, fill=(170, 174, 182))


def cover_scene():
    """The cover picture, 909 x 617 RGB. Deterministic."""
    rng = random.Random(909617)
    image = _metal_colour(_perforated_plate(), rng)
    dark = Image.new("RGB", image.size, (0, 0, 0))
    image = Image.composite(image, dark, _vignette().point(lambda v: 90 + v * 165 // 255))
    _draw_chrome_bars(image, rng)
    _draw_logo(image)
    return image
