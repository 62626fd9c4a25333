#!/usr/bin/env python3
"""Writes the web app's icons into a folder: the project's emblem at 192 and 512 pixels, drawn
for each size as the desktop icons are, and a maskable 512-pixel one whose emblem sits inside the
circle that every launcher's mask keeps, on an opaque background of the theme colour.

usage: make_icons.py ASSETS_FOLDER MANIFEST OUTPUT_FOLDER

The theme colour and the file names are the manifest's.
"""

import json
import sys
from pathlib import Path

from PIL import Image

# The mask a launcher applies keeps at least the centred circle of 80 % of the side; the emblem,
# square, fits that circle when its side is 0.8 / sqrt(2) of the icon's, rounded down a little.
MASKABLE_EMBLEM_SHARE = 0.56


def maskable_icon(desktop_icon, side, theme):
    emblem_side = int(side * MASKABLE_EMBLEM_SHARE)
    colour = tuple(int(theme[i:i + 2], 16) for i in (1, 3, 5))
    icon = Image.new("RGBA", (side, side), colour + (255,))
    corner = (side - emblem_side) // 2
    icon.alpha_composite(desktop_icon(emblem_side), (corner, corner))
    return icon


def main(assets, manifest, output):
    sys.path.insert(0, str(assets))
    from generator.desktop_icon import desktop_icon, encode_png  # noqa: E402 (needs the path)

    facts = json.loads(manifest.read_text())
    output.mkdir(parents=True, exist_ok=True)
    for icon in facts["icons"]:
        side = int(icon["sizes"].split("x")[0])
        if icon["purpose"] == "maskable":
            image = maskable_icon(desktop_icon, side, facts["theme_color"])
        else:
            image = desktop_icon(side)
        (output / icon["src"]).write_bytes(encode_png(image))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip())
    main(Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3]))
