"""The check that the windows fit the screen, shared by the X and the Wine tests: the windows are
scaled by the largest text height at which the test-point window, the tallest, fits the work area
with its frame, and each window's frame lies inside that work area."""

from corvuline_layout import scaled
from program_windows import window_layout

# The test-point window is 650 pixels high as designed: 50 times the text height it is scaled by.
TEST_POINT_DESIGNED_HEIGHT = 650
DESIGNED_TEXT_HEIGHT = 13


def text_heights_up_to(ppi):
    """The text heights the rule scales windows by at the densities from 96 to `ppi`: one for
    each height of the window font, which grows by 11 pixels an inch."""
    font_heights = {scaled(11, p, 96): p for p in range(96, ppi + 1)}
    return sorted({window_layout(p)["Form1"]["text_height"] for p in font_heights.values()})


def assert_largest_that_fits(test, text_height, ppi, frame_height, work_area):
    """The test-point window scaled by `text_height`, with a frame `frame_height` pixels high,
    fits `work_area`, and scaled by the next larger text height the rule gives up to `ppi` it
    would not."""
    def fits(h):
        return TEST_POINT_DESIGNED_HEIGHT * h // DESIGNED_TEXT_HEIGHT + frame_height \
            <= work_area.height

    test.assertTrue(fits(text_height), f"text height {text_height}")
    larger = [h for h in text_heights_up_to(ppi) if h > text_height]
    if larger:
        test.assertFalse(fits(larger[0]),
                         f"scaled by {text_height}/13 where {larger[0]}/13 fits")


def covers(outer, inner):
    return (outer.left <= inner.left and outer.top <= inner.top
            and inner.left + inner.width <= outer.left + outer.width
            and inner.top + inner.height <= outer.top + outer.height)


def assert_frame_inside(test, work_area, frame, name):
    test.assertTrue(covers(work_area, frame),
                    f"{name}: the frame {frame} is not inside the work area {work_area}")
