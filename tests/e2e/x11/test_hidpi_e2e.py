"""The real program on screens of 120, 144 and 192 pixels per inch, told either by the screen's
size or by Xft.dpi in the resource database of a 96 dpi screen.

The expected layout follows the scaling rule: the window font is enlarged by the density, its
text height h is measured, and every window's client size and every control's edges are the
designed ones times h / 13, rounded. The designed layout and h come from window_layout, which
builds the real windows on the in-memory display with the program's own fonts; the rule is
applied here. The screen then has to agree: window sizes, pictures scaled by the same h / 13 and
smoothed (Pillow's bilinear enlarging is the reference) at the scaled places, cut at the scaled
controls' edges, and clicks at the scaled places doing what they do at 96.
"""

from corvuline_case import (CorvulineTestCase, JPEG_TOLERANCE_LEVELS, PICTURE_WAIT_SECONDS,
                            configured_path, run_tests)
from corvuline_layout import (ABOUT_WINDOW_NAME, MAIN_WINDOW_NAME, Rect,
                              TEST_POINT_WINDOW_NAME)
from picture_scaling import scaled_exactly
from pixel_compare import mean_difference
from program_windows import window_layout
from virtual_screen import VirtualScreen

DESIGNED_TEXT_HEIGHT = 13
# Room for the main window at twice its designed size.
LARGE_SCREEN_SIZE = "2048x1536x24"

# (pixels per inch, how the program learns it)
CASES = [
    (120, "screen"), (144, "screen"), (192, "screen"),
    (120, "Xft.dpi"), (144, "Xft.dpi"), (192, "Xft.dpi"),
]


def scaled(value, numerator, denominator):
    """value * numerator / denominator rounded to the nearest integer, halves away from zero."""
    exact = value * numerator / denominator
    return int(exact + 0.5) if exact >= 0 else -int(-exact + 0.5)


def expected_form(designed, text_height):
    """The designed form scaled by the rule: client size, and each control's place in its parent
    and in the form, from its scaled edges."""
    ratio = (text_height, DESIGNED_TEXT_HEIGHT)
    form = dict(designed, text_height=text_height, width=scaled(designed["width"], *ratio),
                height=scaled(designed["height"], *ratio), controls={})
    for control in designed["controls"]:
        left, top = scaled(control["left"], *ratio), scaled(control["top"], *ratio)
        right = scaled(control["left"] + control["width"], *ratio)
        bottom = scaled(control["top"] + control["height"], *ratio)
        parent = form["controls"].get(control["parent"])
        origin = (parent["form_left"], parent["form_top"]) if parent else (0, 0)
        form["controls"][control["name"]] = dict(
            control, left=left, top=top, width=right - left, height=bottom - top,
            form_left=origin[0] + left, form_top=origin[1] + top,
            own_font_height=scaled(control["own_font_height"], *ratio))
    return form


def rect_in_form(control):
    return Rect(control["form_left"], control["form_top"], control["width"], control["height"])


class HiDpiTest(CorvulineTestCase):
    def setUp(self):
        # Each case starts its own server in run_case.
        self.app = None

    def test_every_case(self):
        designed = window_layout(96)
        for ppi, way in CASES:
            with self.subTest(ppi=ppi, way=way):
                self.run_case(ppi, way, designed)

    def run_case(self, ppi, way, designed):
        self.screen = VirtualScreen(configured_path("close_request"), LARGE_SCREEN_SIZE,
                                    ppi if way == "screen" else 96)
        self.screen.start()
        try:
            if way == "Xft.dpi":
                self.screen.merge_resources(f"Xft.dpi: {ppi}\n")
            built = window_layout(ppi)
            self.expected = {name: expected_form(designed[name], built[name]["text_height"])
                             for name in designed}
            self.check_rule_against_the_built_windows(built)
            self.check_the_screen()
        finally:
            if self.app is not None:
                self.app.stop()
                self.app = None
            self.screen.stop()

    def check_rule_against_the_built_windows(self, built):
        for name, form in self.expected.items():
            self.assertGreater(built[name]["text_height"], DESIGNED_TEXT_HEIGHT,
                               f"{name}: the window font did not grow")
            self.assertEqual((built[name]["width"], built[name]["height"]),
                             (form["width"], form["height"]), f"{name} client size")
            self.assertEqual((built[name]["left"], built[name]["top"]),
                             (form["left"], form["top"]), f"{name} is not moved")
            for control in built[name]["controls"]:
                wanted = form["controls"][control["name"]]
                where = f"{name}.{control['name']}"
                self.assertEqual((control["form_left"], control["form_top"]),
                                 (wanted["form_left"], wanted["form_top"]), where)
                self.assertEqual(control["own_font_height"], wanted["own_font_height"], where)
                if control["kind"] == "label":
                    # A label sizes itself to its text, which grows no faster than the window:
                    # it must stay inside it.
                    runs_out = (control["form_left"] + control["width"] > form["width"]
                                or control["form_top"] + control["height"] > form["height"])
                    self.assertFalse(runs_out, f"{where} runs out of its {form['width']} x "
                                               f"{form['height']} window: {control}")
                else:
                    self.assertEqual((control["width"], control["height"]),
                                     (wanted["width"], wanted["height"]), where)
                if control["kind"] == "picture":
                    natural = designed_picture_size(control)
                    self.assertEqual(natural, (wanted["picture_width"],
                                               wanted["picture_height"]),
                                     f"{where}: the stored picture is the designed one")

    def check_the_screen(self):
        main = self.expected["Form1"]
        self.start_corvuline()
        main_window = self.screen.find_visible_window(MAIN_WINDOW_NAME)
        main_rect = self.assert_window_size(main_window, main)
        self.assert_picture_at(main_rect, main, "Image62", "Form1/Image62.bmp")

        topics = self.radios_of_page(main, "TopicPage1")
        self.click_control(main_rect, main, topics[17]["name"])
        self.assert_picture_at(main_rect, main, picture_of(topics[17]), f"Form1/{picture_of(topics[17])}.jpg")

        self.click_control(main_rect, main, "Panah1")
        next_page_topic = self.radios_of_page(main, "TopicPage2")[0]
        self.click_control(main_rect, main, next_page_topic["name"])
        self.assert_picture_at(main_rect, main, picture_of(next_page_topic),
                               f"Form1/{picture_of(next_page_topic)}.jpg")

        test_points = self.expected["Form3"]
        self.click_control(main_rect, main, "Button1")
        window = self.screen.find_visible_window(TEST_POINT_WINDOW_NAME)
        test_point_rect = self.assert_window_size(window, test_points)
        self.click_control(test_point_rect, test_points, button_captioned(test_points, "5500"))
        self.assert_picture_at(test_point_rect, test_points, "Image2", "Form3/Image2.jpg")
        self.click_control(test_point_rect, test_points, "Button1")  # EXIT
        self.assertTrue(self.screen.wait_until_unmapped(window), "EXIT left it shown")

        about = self.expected["Form2"]
        self.click_control(main_rect, main, "Button2")
        window = self.screen.find_visible_window(ABOUT_WINDOW_NAME)
        about_rect = self.assert_window_size(window, about)
        self.assert_picture_at(about_rect, about, "Image2", "Form2/Image2.bmp")
        self.assert_picture_at(about_rect, about, "Image1", "Form2/Image1.jpg")
        self.click_control(about_rect, about, "Image2")
        self.assertTrue(self.screen.wait_until_unmapped(window), "the portrait left it shown")

        self.screen.send_close_request(main_window)
        self.assert_exits_with(0)

    def assert_window_size(self, window_id, form):
        geometry = self.screen.geometry(window_id)
        self.assertTrue(geometry.mapped)
        self.assertEqual((geometry.width, geometry.height), (form["width"], form["height"]),
                         f"{form['caption']!r}: client size")
        return Rect(geometry.left, geometry.top, geometry.width, geometry.height)

    def click_control(self, window_rect, form, name):
        self.screen.click(*rect_in_form(form["controls"][name]).inside(window_rect).centre())

    @staticmethod
    def radios_of_page(form, page):
        radios = [c for c in form["controls"].values()
                  if c["kind"] == "radio" and c["parent"] == page]
        return sorted(radios, key=lambda control: control["top"])

    def assert_picture_at(self, window_rect, form, name, asset):
        """The picture control shows the asset scaled by the window's scale, from its scaled
        top-left corner, cut at the control's edges; controls drawn over it are left out."""
        control = form["controls"][name]
        scaled_asset = scaled_exactly(self.asset(asset), form["text_height"], DESIGNED_TEXT_HEIGHT)
        area = visible_part(form, control, *scaled_asset.size)
        covered = [covering_box(area, other) for other in drawn_over(form, control)]
        expected = scaled_asset.crop((0, 0, area.width, area.height))
        screen_area = area.inside(window_rect)
        measure, good = (lambda shown: mean_difference(blank(shown, covered),
                                                       blank(expected, covered)),
                         lambda difference: difference < JPEG_TOLERANCE_LEVELS)
        value, _ = self.screen.poll(lambda shot: measure(shot.crop(screen_area.box())), good,
                                    PICTURE_WAIT_SECONDS)
        self.assertTrue(good(value), f"{asset} is not shown at {screen_area}: {value}")


def visible_part(form, control, width, height):
    """The part of a width x height drawing at the control's corner that shows: cut at the
    control's edges and at those of every control around it and of the window (scaled edges can put a child one
    pixel past its parent)."""
    left, top = control["form_left"], control["form_top"]
    right, bottom = min(left + width, form["width"]), min(top + height, form["height"])
    while control is not None:
        right = min(right, control["form_left"] + control["width"])
        bottom = min(bottom, control["form_top"] + control["height"])
        control = form["controls"].get(control["parent"])
    return Rect(left, top, right - left, bottom - top)


def picture_of(radio):
    return "Image" + radio["name"].removeprefix("RadioButton")


def button_captioned(form, caption):
    return next(c["name"] for c in form["controls"].values()
                if c["kind"] == "button" and c["caption"] == caption)


def designed_picture_size(control):
    return (control["picture_width"], control["picture_height"])


def drawn_over(form, picture):
    """The visible controls after the picture in the same parent (drawn later, so on top) and
    their contents, and the labels of the form, which are drawn over pictures."""
    controls = list(form["controls"].values())
    index = controls.index(picture)
    later_siblings = {c["name"] for c in controls[index + 1:]
                      if c["parent"] == picture["parent"] and c["visible"]}
    return [c for c in controls
            if c["name"] in later_siblings or c["parent"] in later_siblings]


def covering_box(area, other):
    """other's rectangle relative to area, as a (left, top, right, bottom) box."""
    left, top = other["form_left"] - area.left, other["form_top"] - area.top
    return (left, top, left + other["width"], top + other["height"])


def blank(picture, boxes):
    """A copy with the boxes painted black, so they count the same on both sides."""
    from PIL import ImageDraw
    copy = picture.copy()
    draw = ImageDraw.Draw(copy)
    for left, top, right, bottom in boxes:
        draw.rectangle((left, top, right - 1, bottom - 1), fill=(0, 0, 0))
    return copy


if __name__ == "__main__":
    run_tests()
