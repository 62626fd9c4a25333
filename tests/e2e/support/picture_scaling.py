"""The reference for pictures drawn at the windows' scale: Pillow's bilinear resize at exactly the
windows' ratio."""

from PIL import Image


def scaled_size(length, numerator, denominator):
    """length * numerator / denominator rounded to the nearest integer, halves up."""
    return int(length * numerator / denominator + 0.5)


def scaled_exactly(picture, numerator, denominator):
    """The picture enlarged by numerator / denominator with Pillow's bilinear filter, each size
    rounded as the layout's edges are.

    Every pixel must be sampled at (i + 1/2) * denominator / numerator in the picture, so the
    source box is the rounded size times the inverse ratio. When a size rounds up, that box ends
    past the picture, which Pillow refuses; cutting it at the picture's edge instead changes the
    ratio a little (453 pixels at 16/13: 453/558 instead of 13/16), and the samples drift by up to
    a third of a pixel across the picture, tens of levels on a line diagram. So the picture gets
    one more column and row, copies of its last ones: bilinear sampling past the last pixel's
    centre takes that pixel alone, with or without them."""
    size = (scaled_size(picture.width, numerator, denominator),
            scaled_size(picture.height, numerator, denominator))
    padded = Image.new(picture.mode, (picture.width + 1, picture.height + 1))
    padded.paste(picture, (0, 0))
    padded.paste(picture.crop((picture.width - 1, 0, picture.width, picture.height)),
                 (picture.width, 0))
    padded.paste(padded.crop((0, picture.height - 1, picture.width + 1, picture.height)),
                 (0, picture.height))
    box = (0, 0, size[0] * denominator / numerator, size[1] * denominator / numerator)
    return padded.resize(size, Image.Resampling.BILINEAR, box=box)
