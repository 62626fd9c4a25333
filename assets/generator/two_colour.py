"""The two-colour transparent bitmaps: the three cover banners and the page arrows.

White is their see-through colour, so every picture here is white wherever it
is not lettering or arrow, its bottom-left pixel included, and holds no third
colour: text is rendered by FreeType and then thresholded, never anti-aliased.
"""

from PIL import Image, ImageDraw

from . import fonts

WHITE = (255, 255, 255)
BLUE = (0, 0, 255)
LIGHT_BLUE = (0, 128, 255)
BLACK = (0, 0, 0)
INK_THRESHOLD = 128


def _ink_box(text, font):
    return ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((0, 0), text, font=font)


def _largest_font(text, font_path, box_width, box_height):
    size = box_height
    while size > 6:
        left, top, right, bottom = _ink_box(text, fonts.font(font_path, size))
        if right - left <= box_width and bottom - top <= box_height:
            return fonts.font(font_path, size)
        size -= 1
    raise ValueError("text does not fit: " + text)


def lettering_mask(text, size, font_path, visible_width, margin):
    """A 1-bit 'L' mask (0 or 255) of `text`, as large as fits and centred.

    The text is fitted into the left `visible_width` columns less `margin` on
    every side, so a cut right edge never cuts a letter and the corners stay
    background.
    """
    width, height = size
    font = _largest_font(text, font_path, visible_width - 2 * margin, height - 2 * margin)
    left, top, right, bottom = _ink_box(text, font)
    x = (visible_width - (right - left)) // 2 - left
    y = (height - (bottom - top)) // 2 - top
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).text((x, y), text, font=font, fill=255)
    return mask.point(lambda v: 255 if v >= INK_THRESHOLD else 0)


def two_colour_image(mask, ink):
    """RGB image: `ink` where the mask is set, white elsewhere."""
    image = Image.new("RGB", mask.size, WHITE)
    image.paste(Image.new("RGB", mask.size, ink), (0, 0), mask)
    return image


def banner(text, size, ink, font_path, visible_width, margin=3):
    return two_colour_image(lettering_mask(text, size, font_path, visible_width, margin), ink)


ARROW_WIDTH, ARROW_HEIGHT = 17, 15


def _arrow_black_columns(row, forward):
    """Columns of the black pixels of one arrow row: two triangles of k pixels."""
    k = 7 - abs(row - 7)
    if row < 1 or row > 13 or k <= 0:
        return []
    if forward:
        return list(range(1, 1 + k)) + list(range(9, 9 + k))
    return list(range(8 - k, 8)) + list(range(16 - k, 16))


def arrow(forward):
    """The 17 x 15 page arrow: both triangles point right if forward, else left."""
    image = Image.new("RGB", (ARROW_WIDTH, ARROW_HEIGHT), WHITE)
    for row in range(ARROW_HEIGHT):
        for column in _arrow_black_columns(row, forward):
            image.putpixel((column, row), BLACK)
    return image


def maker_palette():
    """A 256-entry colour table of distinct colours: the 20 static colours of an
    8-bit desktop at 0-9 and 246-255 (blue at 252, white at 255), a 6 x 6 x 6
    colour cube and a grey ramp in between."""
    low = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128),
           (128, 0, 128), (0, 128, 128), (192, 192, 192), (192, 220, 192), (166, 202, 240)]
    high = [(255, 251, 240), (160, 160, 164), (128, 128, 128), (255, 0, 0), (0, 255, 0),
            (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
    levels = (17, 59, 101, 143, 185, 227)
    cube = [(r, g, b) for r in levels for g in levels for b in levels]
    greys = [(v, v, v) for v in range(6, 246, 12)]
    palette = low + cube + greys + high
    assert len(palette) == 256 and len(set(palette)) == 256
    return palette


MAKER_BLUE_INDEX = 252
MAKER_WHITE_INDEX = 255


def maker_banner_indices(text, size, visible_width):
    """Palette indices of the maker-name banner: blue lettering on white."""
    mask = lettering_mask(text, size, fonts.SANS_BOLD, visible_width, 3)
    return [MAKER_BLUE_INDEX if v else MAKER_WHITE_INDEX for v in mask.getdata()]
