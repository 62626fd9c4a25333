"""Where Corvuline's windows and controls stand on a 96 dpi screen without a window manager,
in screen pixels, and the names of its windows."""

from dataclasses import dataclass

MAIN_WINDOW_NAME = r"^   Corvuline by Halvorsk \.\.::.*::\.\.$"
TEST_POINT_WINDOW_NAME = r"^   BB5 Testpoint"
ABOUT_WINDOW_NAME = r"^   About$"


@dataclass(frozen=True)
class Rect:
    left: int
    top: int
    width: int
    height: int

    def box(self):
        """The (left, top, right, bottom) box that Pillow crops with."""
        return (self.left, self.top, self.left + self.width, self.top + self.height)

    def centre(self):
        return (self.left + self.width // 2, self.top + self.height // 2)

    def inside(self, window):
        """This rectangle, given relative to a window's client area, in screen coordinates."""
        return Rect(window.left + self.left, window.top + self.top, self.width, self.height)


MAIN_WINDOW = Rect(185, 135, 633, 466)
TEST_POINT_WINDOW = Rect(201, 24, 601, 650)
ABOUT_WINDOW = Rect(201, 145, 600, 425)

# Main window, client coordinates.
DIAGRAM_AREA = Rect(176, 8, 449, 449)
BB5_TP_BUTTON = Rect(8, 432, 75, 25)
ABOUT_BUTTON = Rect(96, 432, 75, 25)
COVER_BANNERS_AND_LABEL = (  # relative to the diagram area
    Rect(112, 168, 233, 57).box(),
    Rect(80, 232, 305, 49).box(),
    Rect(88, 352, 281, 49).box(),
    (96, 400, 449, 449),  # the forum address label, sized to its text
)


def topic_radio_button(row):
    """A topic of the page on top, counted from 1 at the top of the page."""
    return Rect(16, 16 + 16 * (row - 1), 113, 17)


TOPIC_6630_CAMERA_ROW = 18
TOPIC_6630_BLUETOOTH_ROW = 17

# Test-point window, client coordinates.
PHOTOGRAPH_AREA = Rect(128, 8, 465, 633)
EXIT_BUTTON = Rect(16, 616, 97, 25)


def model_button(row):
    """A model button of the column, counted from 1 at the top."""
    return Rect(16, 16 + 32 * (row - 1), 97, 25)


MODEL_5500_ROW = 2

# About window, client coordinates.
PORTRAIT = Rect(96, 152, 177, 209)
PORTRAIT_PICTURE_SIZE = (176, 208)
BACKGROUND_WITHOUT_LABELS = Rect(0, 0, 360, 112)


def scaled(value, numerator, denominator):
    """value * numerator / denominator rounded to the nearest integer, halves away from zero, as
    the windows are scaled at load."""
    exact = value * numerator / denominator
    return int(exact + 0.5) if exact >= 0 else -int(-exact + 0.5)
