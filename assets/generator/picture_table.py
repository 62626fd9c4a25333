"""The table of the 84 pictures (catalogue.tsv beside generate.py), as the generator reads it.

The asset check of the program is built from the same file, so a picture's file name, kind,
size, depth, ink and twin are written down once.
"""

from collections import namedtuple
from pathlib import Path

TABLE = Path(__file__).resolve().parent.parent / "catalogue.tsv"

Picture = namedtuple("Picture", "window control file kind width height depth transparent ink "
                                "drawing same_bytes_as")

COLUMNS = len(Picture._fields)


def _colour(text):
    return None if text == "-" else tuple(int(part) for part in text.split(","))


def _picture(fields):
    window, control, file, kind, width, height, depth, transparent, ink, drawing, twin = fields
    return Picture(window, control, file, kind, int(width), int(height), int(depth),
                   transparent == "yes", _colour(ink), None if drawing == "-" else drawing,
                   None if twin == "-" else twin)


def pictures():
    """Every row of the table, in its order."""
    rows = []
    for number, line in enumerate(TABLE.read_text().splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != COLUMNS:
            raise ValueError(f"{TABLE.name} line {number}: {len(fields)} columns, not {COLUMNS}")
        rows.append(_picture(fields))
    return rows
