"""Deterministic noise images, made from a seeded random.Random only."""

from PIL import Image, ImageChops


def grain(rng, size, amplitude):
    """An 'L' image centred on 128 whose pixels vary by up to +-amplitude."""
    width, height = size
    raw = Image.frombytes("L", size, rng.randbytes(width * height))
    return raw.point(lambda v: 128 + (v - 128) * amplitude // 128)


def add_signed(image, noise_l):
    """Adds an 'L' noise image centred on 128 to every channel of an RGB image."""
    noise_rgb = Image.merge("RGB", (noise_l, noise_l, noise_l))
    brighter = Image.eval(noise_rgb, lambda v: max(0, v - 128))
    darker = Image.eval(noise_rgb, lambda v: max(0, 128 - v))
    return ImageChops.subtract(ImageChops.add(image, brighter), darker)
