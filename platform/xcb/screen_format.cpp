#include "platform/xcb/screen_format.h"

#include <cstdlib>
#include <vector>

namespace platform::xcb {

namespace {

const xcb_visualtype_t* rootVisual(const xcb_screen_t& screen) {
  for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem;
       xcb_depth_next(&depths)) {
    for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
         xcb_visualtype_next(&visuals))
      if (visuals.data->visual_id == screen.root_visual) return visuals.data;
  }
  return nullptr;
}

void allocateCube(xcb_connection_t* connection, const xcb_screen_t& screen, PixelFormat& f) {
  std::vector<xcb_alloc_color_cookie_t> cookies;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        cookies.push_back(xcb_alloc_color(connection, screen.default_colormap,
                                          static_cast<std::uint16_t>(cubeLevel(r) * 257),
                                          static_cast<std::uint16_t>(cubeLevel(g) * 257),
                                          static_cast<std::uint16_t>(cubeLevel(b) * 257)));
  for (const auto& cookie : cookies) {
    xcb_alloc_color_reply_t* reply = xcb_alloc_color_reply(connection, cookie, nullptr);
    f.cube.push_back(reply != nullptr ? reply->pixel : screen.black_pixel);
    std::free(reply);
  }
}

}  // namespace

PixelFormat formatOfScreen(xcb_connection_t* connection, const xcb_screen_t& screen) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  PixelFormat f;
  f.bigEndian = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
  for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
       xcb_format_next(&formats)) {
    if (formats.data->depth != screen.root_depth) continue;
    f.bitsPerPixel = formats.data->bits_per_pixel;
    f.scanlinePad = formats.data->scanline_pad;
  }
  const xcb_visualtype_t* visual = rootVisual(screen);
  const bool trueColour = visual != nullptr && (visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                                                visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR);
  if (trueColour) {
    f.redMask = visual->red_mask;
    f.greenMask = visual->green_mask;
    f.blueMask = visual->blue_mask;
  } else {
    allocateCube(connection, screen, f);
  }
  return f;
}

}  // namespace platform::xcb
