/*
 * Builds the PixelFormat of a screen from the connection's setup data and, where the visual needs
 * it, from colours allocated in the default colour map. formatOfScreen takes the image layout from
 * the pixmap format of the root depth, then chooses by the root visual's class: masks alone, masks
 * with ramps, or the cube. Both allocators send their whole batch of requests before reading the
 * first reply, which saves a round trip per colour.
 */
#include "platform/xcb/screen_format.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace platform::xcb {

namespace {

// Searches the visuals of each depth, as the screen names its root visual only by id. The result
// points into the setup data and must not be freed; it is null when no visual has that id.
const xcb_visualtype_t* rootVisual(const xcb_screen_t& screen) {
  for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem;
       xcb_depth_next(&depths)) {
    for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
         xcb_visualtype_next(&visuals))
      if (visuals.data->visual_id == screen.root_visual) return visuals.data;
  }
  return nullptr;
}

// Keeps the high byte of each 16-bit channel: 0x3333 becomes 0x33.
Color colourOf(std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
  return static_cast<Color>((red >> 8) << 16 | (green >> 8) << 8 | blue >> 8);
}

// The colours the colour map holds now, by pixel value.
std::vector<Color> colourMapContents(xcb_connection_t* connection, xcb_colormap_t colourMap,
                                     std::uint32_t entries) {
  std::vector<std::uint32_t> pixels(entries);
  // Asks for pixels 0 upwards in order, so that a position in the result is also a pixel value.
  for (std::uint32_t i = 0; i < entries; ++i) pixels[i] = i;
  std::vector<Color> colours;
  xcb_query_colors_reply_t* reply = xcb_query_colors_reply(
      connection, xcb_query_colors(connection, colourMap, entries, pixels.data()), nullptr);
  // A failed query gives an empty list, which the caller must test before searching it.
  if (reply != nullptr) {
    const xcb_rgb_t* rgb = xcb_query_colors_colors(reply);
    for (int i = 0; i < xcb_query_colors_colors_length(reply); ++i)
      colours.push_back(colourOf(rgb[i].red, rgb[i].green, rgb[i].blue));
  }
  std::free(reply);
  return colours;
}

// The cube's 216 colours, each allocated read-only; a colour the map has no room for becomes
// the nearest colour the map holds.
void allocateCube(xcb_connection_t* connection, const xcb_screen_t& screen,
                  const xcb_visualtype_t* visual, PixelFormat& f) {
  std::vector<xcb_alloc_color_cookie_t> cookies;
  // Red is the slowest loop, the order cubeIndex counts in. The factor 257 repeats the byte in
  // both halves of the 16-bit level: 51 becomes 13107, or 0x3333.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        cookies.push_back(xcb_alloc_color(connection, screen.default_colormap,
                                          static_cast<std::uint16_t>(cubeLevel(r) * 257),
                                          static_cast<std::uint16_t>(cubeLevel(g) * 257),
                                          static_cast<std::uint16_t>(cubeLevel(b) * 257)));
  std::vector<std::size_t> missing;
  for (const auto& cookie : cookies) {
    xcb_alloc_color_reply_t* reply = xcb_alloc_color_reply(connection, cookie, nullptr);
    // The size before the push is the index this colour is about to get.
    if (reply == nullptr) missing.push_back(f.cube.size());
    // Black holds the place, so later indices do not shift; it stays if the map cannot be read
    // below.
    f.cube.push_back(reply != nullptr ? reply->pixel : screen.black_pixel);
    std::free(reply);
  }
  if (missing.empty() || visual == nullptr) return;
  const std::vector<Color> held =
      colourMapContents(connection, screen.default_colormap, visual->colormap_entries);
  if (held.empty()) return;
  for (std::size_t index : missing) {
    const int i = static_cast<int>(index);
    // Undoes cubeIndex: 198 gives steps 5, 3 and 0, hence the colour 0xFF9900.
    const Color wanted =
        static_cast<Color>(cubeLevel(i / 36) << 16 | cubeLevel(i / 6 % 6) << 8 | cubeLevel(i % 6));
    // The index can be stored as the pixel value because held starts at pixel 0 and has no gaps.
    f.cube[index] = static_cast<std::uint32_t>(nearestColour(held, wanted));
  }
}

// A direct-colour screen looks each channel up in its own part of the colour map, which starts
// empty: a grey ramp allocated read-only gives each channel a level for each of its entries.
void allocateRamps(xcb_connection_t* connection, const xcb_screen_t& screen,
                   const xcb_visualtype_t& visual, PixelFormat& f) {
  // At least two entries, as the division below is by entries - 1.
  const std::uint32_t entries = visual.colormap_entries < 2 ? 2 : visual.colormap_entries;
  std::vector<xcb_alloc_color_cookie_t> cookies;
  for (std::uint32_t i = 0; i < entries; ++i) {
    // Spreads the levels from 0 to 65535: with 256 entries they are 257 apart. The entry count has
    // 16 bits, so the product fits in 32.
    const auto level = static_cast<std::uint16_t>(i * 65535 / (entries - 1));
    cookies.push_back(xcb_alloc_color(connection, screen.default_colormap, level, level, level));
  }
  const std::uint32_t masks[3] = {f.redMask, f.greenMask, f.blueMask};
  std::vector<std::optional<std::uint32_t>> levels[3];
  for (const auto& cookie : cookies) {
    xcb_alloc_color_reply_t* reply = xcb_alloc_color_reply(connection, cookie, nullptr);
    // One grey pixel carries an index for each channel; the masks split it into three. A refused
    // grey leaves a gap in all three lists, keeping their positions equal to the level numbers.
    for (int c = 0; c < 3; ++c)
      levels[c].push_back(reply != nullptr ? std::optional(reply->pixel & masks[c]) : std::nullopt);
    std::free(reply);
  }
  // Fills the gaps from neighbouring levels; a channel without any level becomes all zeros.
  for (int c = 0; c < 3; ++c) f.ramps[c] = nearestAllocated(levels[c], 0);
}

}  // namespace

int bitsPerPixelOfScreen(const xcb_setup_t& setup, const xcb_screen_t& screen) {
  // Stays 0 when no pixmap format has the root depth.
  int bits = 0;
  for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem;
       xcb_format_next(&formats))
    if (formats.data->depth == screen.root_depth) bits = formats.data->bits_per_pixel;
  return bits;
}

PixelFormat formatOfScreen(xcb_connection_t* connection, const xcb_screen_t& screen) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  PixelFormat f;
  f.bigEndian = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
  for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
       xcb_format_next(&formats)) {
    // Without a matching format, PixelFormat's defaults of 32 bits remain.
    if (formats.data->depth != screen.root_depth) continue;
    f.bitsPerPixel = formats.data->bits_per_pixel;
    f.scanlinePad = formats.data->scanline_pad;
  }
  const xcb_visualtype_t* visual = rootVisual(screen);
  // 0 is neither of the classes tested below, so a missing visual takes the cube branch and is
  // never dereferenced here.
  const std::uint8_t visualClass = visual != nullptr ? visual->_class : 0;
  if (visualClass == XCB_VISUAL_CLASS_TRUE_COLOR || visualClass == XCB_VISUAL_CLASS_DIRECT_COLOR) {
    // The masks must be set before allocateRamps, which splits the allocated pixels by them.
    f.redMask = visual->red_mask;
    f.greenMask = visual->green_mask;
    f.blueMask = visual->blue_mask;
    if (visualClass == XCB_VISUAL_CLASS_DIRECT_COLOR) allocateRamps(connection, screen, *visual, f);
  } else {
    allocateCube(connection, screen, visual, f);
  }
  return f;
}

}  // namespace platform::xcb
