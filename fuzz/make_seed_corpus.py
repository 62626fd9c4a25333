"""Makes the fuzzers' seed corpus in fuzz/corpus/: a few real pictures of assets/ cut to small
sizes (JPEG re-encoded the ways the decoder meets, BMP at each depth), as stored picture blocks
for picture_load and as bare JPEG files for jpeg_decode; and the fixture-made files that the
seed_corpus_writer tool of the test build writes.

    python3 fuzz/make_seed_corpus.py [--writer build/dev/tests/fuzz/seed_corpus_writer]

Run again after a change of the picture formats; the files are kept in the repository.
"""

import argparse
import io
import struct
import subprocess
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
CUT_SIZE = (32, 24)


def stored_form(tag, payload):
    """One byte N, the N-byte class tag, the payload size as 32 bits little-endian, the payload."""
    return bytes([len(tag)]) + tag.encode() + struct.pack("<I", len(payload)) + payload


def cut(relative_path, left, top):
    picture = Image.open(ROOT / "assets" / relative_path).convert("RGB")
    return picture.crop((left, top, left + CUT_SIZE[0], top + CUT_SIZE[1]))


def jpeg(picture, **options):
    out = io.BytesIO()
    picture.save(out, "JPEG", **options)
    return out.getvalue()


def bmp(picture):
    out = io.BytesIO()
    picture.save(out, "BMP")
    return out.getvalue()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--writer", help="the seed_corpus_writer tool of a test build")
    options = parser.parse_args()
    blocks, payloads = CORPUS / "picture_load", CORPUS / "jpeg_decode"
    blocks.mkdir(parents=True, exist_ok=True)
    payloads.mkdir(parents=True, exist_ok=True)

    diagram = cut("Form1/Image18.jpg", 200, 120)
    photograph = cut("Form3/Image2.jpg", 150, 300)
    jpegs = {
        "diagram-baseline": jpeg(diagram, quality=85),
        "diagram-progressive": jpeg(diagram, quality=75, progressive=True),
        "photograph-444": jpeg(photograph, quality=90, subsampling=0),
        "photograph-422": jpeg(photograph, quality=60, subsampling=1),
        "photograph-grey": jpeg(photograph.convert("L"), quality=80),
    }
    for name, data in jpegs.items():
        (payloads / f"real-{name}.jpg").write_bytes(data)
        (blocks / f"real-jpeg-{name}").write_bytes(stored_form("TJPEGImage", data))

    portrait = cut("Form2/Image2.bmp", 70, 60)
    bitmaps = {
        "portrait-24bit": portrait,
        "portrait-8bit": portrait.quantize(64),
        "portrait-16-colours": portrait.quantize(16),
        "portrait-1bit": portrait.convert("1"),
        "arrow": Image.open(ROOT / "assets" / "Form1" / "Panah1.bmp"),
    }
    for name, picture in bitmaps.items():
        (blocks / f"real-bitmap-{name}").write_bytes(stored_form("TBitmap", bmp(picture)))

    if options.writer:
        subprocess.run([options.writer, str(CORPUS)], check=True)


if __name__ == "__main__":
    main()
