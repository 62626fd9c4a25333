"""The main window on X screens other than 24-bit true colour with shared memory: a topic click
shows its diagram at 16 bits, at 8 bits through a colour map, on a direct-colour screen, and
with no MIT-SHM (the picture sent in pieces)."""

from corvuline_case import CorvulineTestCase, run_tests
from corvuline_layout import (DIAGRAM_AREA, MAIN_WINDOW, TOPIC_6630_BLUETOOTH_ROW,
                              TOPIC_6630_CAMERA_ROW, topic_radio_button)
from pixel_compare import mean_difference
from PIL import Image

# A JPEG decoded twice differs by a level or two; on a coarse screen a pixel near a step's edge
# can land one step apart, which on average still costs about a level.
QUANTIZED_TOLERANCE_LEVELS = 3.0
DIFFERENT_PICTURE_LEVELS = 10.0
# On a colour-mapped screen the program decodes a JPEG to 256 dithered colours, then draws each
# with the nearest colour of its cube: compared as blocks of 4 × 4 pixels, the right picture was
# seen 8 levels away and the wrong one 28.
DITHERED_BLOCK = 4
DITHERED_TOLERANCE_LEVELS = 14.0
PICTURE_WAIT_SECONDS = 15


def keep_top_bits(red_bits, green_bits, blue_bits):
    """What a true-colour screen with that many bits a channel keeps of an 8-bit colour."""
    def channel(bits):
        return lambda level: level >> (8 - bits) << (8 - bits)

    def quantize(image):
        return Image.merge("RGB", [band.point(channel(bits)) for band, bits in
                                   zip(image.split(), (red_bits, green_bits, blue_bits))])
    return quantize


def blocks(image):
    """The mean colour of each block of pixels, which is what dithering keeps."""
    return image.resize((image.width // DITHERED_BLOCK, image.height // DITHERED_BLOCK),
                        Image.BOX)


def unchanged(image):
    return image


class ScreenFormatCase(CorvulineTestCase):
    # What both the screen and the picture go through before they are compared.
    QUANTIZE = staticmethod(unchanged)
    TOLERANCE_LEVELS = QUANTIZED_TOLERANCE_LEVELS

    def assert_diagram(self, jpeg, other_jpeg):
        area = DIAGRAM_AREA.inside(MAIN_WINDOW)
        crop = (0, 0, area.width, area.height)
        expected = self.QUANTIZE(self.asset(jpeg).crop(crop))
        other = self.QUANTIZE(self.asset(other_jpeg).crop(crop))

        def difference_from(picture):
            return lambda shot: mean_difference(self.QUANTIZE(shot.crop(area.box())), picture)
        difference, shot = self.screen.poll(
            difference_from(expected), lambda d: d < self.TOLERANCE_LEVELS, PICTURE_WAIT_SECONDS)
        self.assertLess(difference, self.TOLERANCE_LEVELS, f"the screen does not show {jpeg}")
        self.assertGreater(difference_from(other)(shot), DIFFERENT_PICTURE_LEVELS,
                           f"{jpeg} and {other_jpeg} cannot be told apart on the screen")

    def test_a_topic_click_shows_its_diagram(self):
        main_window = self.start_corvuline()
        for row, jpeg, other in ((TOPIC_6630_CAMERA_ROW, "Form1/Image18.jpg", "Form1/Image17.jpg"),
                                 (TOPIC_6630_BLUETOOTH_ROW, "Form1/Image17.jpg",
                                  "Form1/Image18.jpg")):
            self.screen.click(*topic_radio_button(row).inside(MAIN_WINDOW).centre())
            self.assert_diagram(jpeg, other)
        self.screen.send_close_request(main_window)
        self.assert_exits_with(0)
        self.assertEqual(self.app.stderr_text(), "")


class SixteenBitScreenTest(ScreenFormatCase):
    SCREEN_SIZE = "1024x768x16"
    QUANTIZE = staticmethod(keep_top_bits(5, 6, 5))


class ColourMappedScreenTest(ScreenFormatCase):
    SCREEN_SIZE = "1024x768x8"  # PseudoColor
    QUANTIZE = staticmethod(blocks)
    TOLERANCE_LEVELS = DITHERED_TOLERANCE_LEVELS


class DirectColourScreenTest(ScreenFormatCase):
    SERVER_ARGUMENTS = ("-cc", "5")  # DirectColor: each channel through the colour map


class ScreenWithoutSharedMemoryTest(ScreenFormatCase):
    SERVER_ARGUMENTS = ("-extension", "MIT-SHM")


del ScreenFormatCase  # a base, not a test of its own

if __name__ == "__main__":
    run_tests()
