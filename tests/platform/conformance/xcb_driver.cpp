/*
 * Plays the user and the rest of the desktop against the XCB adapter, on an X server private to
 * the test. A point inside a window is turned into root coordinates, sent as XTEST input on a
 * second connection and followed by a round trip. A method thus returns when the server has
 * handled its requests, though the adapter may still have events to read. The acting methods that
 * return a string give an empty one on success and otherwise the reason they could not act. They
 * need a connection, so unavailableReason() has to be asked first.
 */
#include "tests/platform/conformance/xcb_driver.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/xcb/xcb_display.h"
#include "tests/platform/conformance/private_x_server.h"

namespace conformance {

namespace {

using namespace std::chrono_literals;

// X keysyms of Latin-1 characters equal the character codes, so 0x2d is '-' and 0x30 is '0'. A
// value given here must stand on some key without Shift, because keycodeOf() searches the
// unshifted column and holdKey() presses no modifier. That is why Plus is the keypad's: on a US
// layout '+' needs Shift.
std::uint32_t keysymOf(platform::Key key) {
  switch (key) {
    case platform::Key::Tab:
      return 0xff09;
    case platform::Key::Enter:
      return 0xff0d;
    case platform::Key::Space:
      return 0x20;
    case platform::Key::Escape:
      return 0xff1b;
    case platform::Key::Left:
      return 0xff51;
    case platform::Key::Up:
      return 0xff52;
    case platform::Key::Right:
      return 0xff53;
    case platform::Key::Down:
      return 0xff54;
    case platform::Key::F4:
      return 0xffc1;
    case platform::Key::Plus:
      return 0xffab;  // KP_Add
    case platform::Key::Minus:
      return 0x2d;
    case platform::Key::Zero:
      return 0x30;
    case platform::Key::Other:
      break;
  }
  return 0x61;  // a
}

xcb_window_t xcbIdOf(WindowId window) {
  return static_cast<xcb_window_t>(window);
}

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// XCB hands over a reply as malloc'ed memory that the caller frees. A failed request gives null,
// which the pointer holds without calling free, so callers test it before reading.
template <class Reply>
ReplyPtr<Reply> owned(Reply* reply) {
  return {reply, &std::free};
}

// The XCB adapter on an Xvfb of the test's own. Input goes in through the XTEST extension from a
// second connection, as a user's keyboard and mouse would put it; the rest of the system's doings
// (focus, grabs, covering windows, a panel) come from that connection too.
class XcbDriver : public DisplayDriver {
 public:
  XcbDriver() {
    // Without a server the object is still built, with system_ null and root_ XCB_NONE, so that it
    // can report the server's failure.
    if (server_.name().empty()) return;
    // An X client that is given no server name looks in DISPLAY, and open() passes only a title.
    // The variable therefore has to be set before open() is called.
    setenv("DISPLAY", server_.name().c_str(), 1);
    system_ = xcb_connect(server_.name().c_str(), nullptr);
    // xcb_connect() returns a connection object even when it fails, so the error flag is asked and
    // not the pointer.
    if (xcb_connection_has_error(system_)) throw std::runtime_error("cannot reach the Xvfb");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(system_)).data->root;
  }
  ~XcbDriver() override {
    // The pointer is null only after the constructor's early return. Members are destroyed after
    // this body, so the connection closes while server_ still exists.
    if (system_ != nullptr) xcb_disconnect(system_);
  }

  std::string unavailableReason() override { return server_.failure(); }
  std::unique_ptr<Display> open() override { return platform::openXcbDisplay("Conformance"); }
  // Viewable means that the window and all its ancestors are mapped, which is more than the
  // adapter having asked for it. A missing reply counts as not shown yet. After five seconds the
  // wait ends without a report.
  void awaitShown(WindowId window) override {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
      auto a = owned(xcb_get_window_attributes_reply(
          system_, xcb_get_window_attributes(system_, xcbIdOf(window)), nullptr));
      if (a && a->map_state == XCB_MAP_STATE_VIEWABLE) return;
      std::this_thread::sleep_for(10ms);
    }
  }

  void holdKey(WindowId window, platform::Key key) override {
    // A key event names no window: the server sends it to the one with the focus, so the focus
    // must be settled before the press.
    giveFocus(window);
    const xcb_keycode_t code = keycodeOf(keysymOf(key));
    fake(XCB_KEY_PRESS, code);
    sync();
    // Longer than the server's delay before it repeats (660 ms unless changed), then a few of
    // its repeats (every 40 ms).
    std::this_thread::sleep_for(900ms);
    // At the default rates 900 - 660 leaves 240 ms, room for about six repeats. Without the
    // release the server would go on repeating the key into later steps.
    fake(XCB_KEY_RELEASE, code);
    sync();
  }
  void press(WindowId window, platform::Point point) override {
    // fake() sends no position, so a button acts wherever the pointer is. The server handles one
    // connection's requests in order, so the move needs no round trip of its own before the press.
    moveTo(window, point);
    fake(XCB_BUTTON_PRESS, 1);
    sync();
  }
  void release(WindowId window, platform::Point point) override {
    moveTo(window, point);
    fake(XCB_BUTTON_RELEASE, 1);
    sync();
  }
  std::string turnWheel(WindowId window, platform::Point point, bool up) override {
    moveTo(window, point);
    // X reports the wheel as buttons, 4 for up and 5 for down, and a press with its release is one
    // notch.
    fake(XCB_BUTTON_PRESS, up ? 4 : 5);
    fake(XCB_BUTTON_RELEASE, up ? 4 : 5);
    sync();
    return {};
  }
  std::string movePointer(WindowId window, platform::Point point) override {
    moveTo(window, point);
    sync();
    return {};
  }
  // With no window manager, the configure request is the new size.
  std::string resizeWindow(WindowId window, platform::Size size) override {
    const std::uint32_t values[] = {static_cast<std::uint32_t>(size.width),
                                    static_cast<std::uint32_t>(size.height)};
    xcb_configure_window(system_, xcbIdOf(window),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    sync();
    return {};
  }
  std::string takeMouseAway(WindowId window) override {
    // As a window manager's window switcher does: it takes the keyboard from the window that
    // has it while the button is still held there.
    giveFocus(window);
    // The grab makes the server send the focused window a FocusOut, which is why the focus was
    // given first.
    auto grab =
        owned(xcb_grab_keyboard_reply(system_,
                                      xcb_grab_keyboard(system_, 1, root_, XCB_CURRENT_TIME,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                      nullptr));
    // A reply can arrive and still say no, for instance when another client holds the keyboard, so
    // the status is checked besides the pointer.
    if (!grab || grab->status != XCB_GRAB_STATUS_SUCCESS) return "the keyboard grab was refused";
    xcb_ungrab_keyboard(system_, XCB_CURRENT_TIME);
    sync();
    return {};
  }
  std::string expose(WindowId window) override {
    // A window of another program comes over it, in a colour of its own, and goes.
    auto geometry =
        owned(xcb_get_geometry_reply(system_, xcb_get_geometry(system_, xcbIdOf(window)), nullptr));
    if (!geometry) return "the window is gone";
    // The geometry's own x and y are relative to the parent, which may be a window manager's
    // frame. Only its size is used, and the corner is asked for in root coordinates.
    const platform::Point corner = onRoot(window, {0, 0});
    const xcb_window_t cover = xcb_generate_id(system_);
    // The values must follow the order of the mask's bits: back pixel first, then
    // override-redirect. The latter keeps a window manager from framing or moving the cover.
    const std::uint32_t values[] = {kCoverColor, 1};
    xcb_create_window(system_, XCB_COPY_FROM_PARENT, cover, root_,
                      static_cast<std::int16_t>(corner.x), static_cast<std::int16_t>(corner.y),
                      geometry->width, geometry->height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(system_, cover);
    sync();
    std::this_thread::sleep_for(50ms);
    // Taking the cover away is what makes the server ask the window beneath to redraw.
    xcb_destroy_window(system_, cover);
    sync();
    return {};
  }
  // Reads the root window, so the answer includes whatever covers the window at that point. A
  // point off the screen makes the request fail and gives nullopt.
  std::optional<platform::Color> screenPixel(WindowId window, platform::Point point) override {
    const platform::Point at = onRoot(window, point);
    auto image = owned(xcb_get_image_reply(
        system_,
        xcb_get_image(system_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(at.x),
                      static_cast<std::int16_t>(at.y), 1, 1, ~0u),
        nullptr));
    // One pixel must fill 32 bits here; a screen that packs pixels tighter gives nullopt. The top
    // byte carries no colour and is masked off, so 0xFFC02040 becomes 0xC02040.
    if (!image || xcb_get_image_data_length(image.get()) < 4) return std::nullopt;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
    return pixel & 0xFFFFFFu;
  }
  std::string singlePressesRefusal() const override { return {}; }
  // Works in stages, each waiting for openbox to show that the one before has taken effect; the
  // three waits can take ten seconds each. The panel is not destroyed here, so its strip stays
  // reserved while system_ is connected.
  std::string startDesktopWithPanel(int height) override {
    if (!server_.startWindowManager()) return "openbox is not installed";
    const auto any = [](const std::vector<std::uint32_t>&) { return true; };
    if (!awaitProperty(root_, "_NET_SUPPORTING_WM_CHECK", any)) return "openbox did not start";
    // openbox names its check window before its main loop runs, and a window mapped meanwhile
    // waits for some later event to reach it: a frame-extents request, asked until answered.
    const xcb_window_t probe = xcb_generate_id(system_);
    xcb_create_window(system_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe;
    request.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    // The window manager listens on the root for these two event masks, so a request sent to the
    // probe itself would not reach it.
    const auto ask = [&] {
      xcb_send_event(system_, 0, root_,
                     XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                     reinterpret_cast<const char*>(&request));
      sync();
    };
    const bool answered = awaitProperty(probe, "_NET_FRAME_EXTENTS", any, ask);
    xcb_destroy_window(system_, probe);
    if (!answered) return "openbox did not answer a frame-extents request";
    const xcb_window_t panel = xcb_generate_id(system_);
    xcb_create_window(system_, XCB_COPY_FROM_PARENT, panel, root_, 0, 0, 1024,
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // The type and the struts are set before the window is mapped, so that openbox finds them when
    // it first takes charge of the panel.
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(system_, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    const std::uint32_t strut[] = {0, 0, static_cast<std::uint32_t>(height), 0};
    xcb_change_property(system_, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, strut);
    // left, right, top, bottom; then where each strip starts and ends along its edge.
    const std::uint32_t partial[] = {
        0, 0, static_cast<std::uint32_t>(height), 0, 0, 0, 0, 0, 0, 1023, 0, 0};
    xcb_change_property(system_, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, partial);
    xcb_map_window(system_, panel);
    sync();
    // The work area is x, y, width and height for each desktop in turn. With a panel 30 high the
    // first desktop's y, area[1], becomes 30.
    const auto reserved = [height](const std::vector<std::uint32_t>& area) {
      return area.size() >= 4 && area[1] == static_cast<std::uint32_t>(height);
    };
    if (!awaitProperty(root_, "_NET_WORKAREA", reserved))
      return "openbox kept no room for the panel";
    return {};
  }

 protected:
  std::chrono::milliseconds patience() const override { return 2s; }

 private:
  static constexpr std::uint32_t kCoverColor = 0xC02040;

  // The server answers a connection's requests in order, so this reply, whose content is dropped,
  // proves that everything sent earlier has been handled. Waiting for it also flushes the output
  // buffer.
  void sync() {
    std::free(xcb_get_input_focus_reply(system_, xcb_get_input_focus(system_), nullptr));
  }
  void fake(std::uint8_t type, std::uint8_t detail) {
    xcb_test_fake_input(system_, type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  }
  void giveFocus(WindowId window) {
    xcb_set_input_focus(system_, XCB_INPUT_FOCUS_PARENT, xcbIdOf(window), XCB_CURRENT_TIME);
    sync();
  }
  // Translating through the server stays right when a window manager has put the window inside a
  // frame. If the window is gone, the point comes back unchanged.
  platform::Point onRoot(WindowId window, platform::Point point) {
    auto r = owned(xcb_translate_coordinates_reply(
        system_,
        xcb_translate_coordinates(system_, xcbIdOf(window), root_,
                                  static_cast<std::int16_t>(point.x),
                                  static_cast<std::int16_t>(point.y)),
        nullptr));
    return r ? platform::Point{r->dst_x, r->dst_y} : point;
  }
  // Detail 0 makes the motion absolute, in the coordinates of root_. It is not flushed here:
  // callers end with sync().
  void moveTo(WindowId window, platform::Point point) {
    const platform::Point at = onRoot(window, point);
    xcb_test_fake_input(system_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y), 0);
  }
  // The map holds keysyms_per_keycode entries for each key, and the first of them is the unshifted
  // one. With 7 entries a key and a lowest keycode of 8, k = 16 looks at syms[112] and stands for
  // keycode 24.
  xcb_keycode_t keycodeOf(std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(system_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = owned(xcb_get_keyboard_mapping_reply(
        system_,
        xcb_get_keyboard_mapping(system_, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!map) throw std::runtime_error("no keyboard map");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int k = 0; k < count; ++k)
      if (syms[k * map->keysyms_per_keycode] == keysym)
        return static_cast<xcb_keycode_t>(setup->min_keycode + k);
    throw std::runtime_error("no key gives keysym " + std::to_string(keysym));
  }
  // The 0 creates the atom if nobody has named it yet, so asking before openbox does gives the
  // same number that openbox will get.
  xcb_atom_t atom(const char* name) {
    auto r = owned(xcb_intern_atom_reply(
        system_, xcb_intern_atom(system_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return r ? r->atom : XCB_NONE;
  }
  // Waits until `window`'s 32-bit property `name` holds what `accept` takes, doing `eachRound`
  // before each look.
  template <class Accept>
  bool awaitProperty(
      xcb_window_t window, const char* name, Accept accept,
      const std::function<void()>& eachRound = [] {}) {
    const xcb_atom_t property = atom(name);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
      eachRound();
      auto r = owned(xcb_get_property_reply(
          system_, xcb_get_property(system_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
          nullptr));
      // A property not set yet has format 0 and no values. With format 32 value_len counts whole
      // 32-bit items, so it serves directly as the length of the array.
      if (r && r->format == 32 && r->value_len > 0) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
        if (accept(std::vector<std::uint32_t>(v, v + r->value_len))) return true;
      }
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  PrivateXServer server_;
  xcb_connection_t* system_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
};

}  // namespace

std::unique_ptr<DisplayDriver> makeXcbDriver() {
  return std::make_unique<XcbDriver>();
}

}  // namespace conformance
