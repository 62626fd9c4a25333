"""The fonts the pictures are lettered with, all from Debian's font packages."""

from functools import lru_cache

from PIL import ImageFont

_LIBERATION = "/usr/share/fonts/truetype/liberation2/"
SANS_BOLD = _LIBERATION + "LiberationSans-Bold.ttf"
SANS = _LIBERATION + "LiberationSans-Regular.ttf"
MONO_BOLD = _LIBERATION + "LiberationMono-Bold.ttf"
SERIF_BOLD = _LIBERATION + "LiberationSerif-BoldItalic.ttf"


@lru_cache(maxsize=None)
def font(path, size):
    return ImageFont.truetype(path, size)


def sans_bold(size):
    return font(SANS_BOLD, size)


def sans(size):
    return font(SANS, size)


def mono_bold(size):
    return font(MONO_BOLD, size)
