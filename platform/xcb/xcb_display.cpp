// The adapter between the layer and an X server over XCB.
#include "platform/xcb/xcb_display.h"

#include <poll.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
// xcb/xkb.h names a field `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/click_counter.h"
#include "platform/xcb/atoms.h"
#include "platform/xcb/detectable_auto_repeat.h"
#include "platform/xcb/held_keys.h"
#include "platform/xcb/key_mapping.h"
#include "platform/xcb/keyboard.h"
#include "platform/xcb/ping_reply.h"
#include "platform/xcb/resources.h"
#include "platform/xcb/screen_format.h"
#include "platform/xcb/signal_pipe.h"
#include "platform/xcb/window_hints.h"
#include "platform/xcb/window_image.h"
#include "platform/xcb/window_manager_check.h"
#include "platform/xcb/window_placement.h"
#include "platform/xcb/work_area.h"
#include "platform/xcb/xsettings_source.h"

namespace platform {

namespace {

using namespace xcb;

// The layer's handle of an X window holds the window's id.
Display::WindowId handleOf(xcb_window_t window) {
  return static_cast<Display::WindowId>(window);
}
xcb_window_t xcbWindowOf(Display::WindowId handle) {
  return static_cast<xcb_window_t>(handle);
}

struct XWindow {
  xcb_window_t id = 0;
  Rect rect;  // the client area on the screen
  WindowRole role = WindowRole::Main;
  bool mapped = false;
  bool shareTried = false;  // a shared segment is set up at the first showing
  std::optional<WindowPlacement> placement;
  std::optional<FrameInsets> frame;  // the window manager's, once it has told
  std::unique_ptr<WindowImage> image;
};

std::optional<MouseButton> buttonOf(xcb_button_t b) {
  switch (b) {
    case 1:
      return MouseButton::Left;
    case 2:
      return MouseButton::Middle;
    case 3:
      return MouseButton::Right;
    default:
      return std::nullopt;
  }
}

// X reports a wheel notch as a press of button 4 (up), 5 (down), 6 (left) or 7 (right).
struct WheelTurn {
  int delta;
  bool horizontal;
};
std::optional<WheelTurn> wheelOf(xcb_button_t b) {
  switch (b) {
    case 4:
      return WheelTurn{120, false};
    case 5:
      return WheelTurn{-120, false};
    case 6:
      return WheelTurn{-120, true};
    case 7:
      return WheelTurn{120, true};
    default:
      return std::nullopt;
  }
}

class XcbDisplay : public Display {
 public:
  XcbDisplay(xcb_connection_t* connection, int screenNumber, std::string title);
  ~XcbDisplay() override;

  WindowId createWindow(const std::string& caption, const Rect& r, WindowRole role) override;
  void destroyWindow(WindowId id) override;
  void setCaption(WindowId id, const std::string& caption) override;
  void setIcon(WindowId id, const IconImage& icon) override;
  void setPosition(WindowId id, Point position) override;
  void show(WindowId id) override;
  void hide(WindowId id) override;
  void activate(WindowId id) override;
  void setModalFor(WindowId modal, WindowId parent) override;
  SurfaceView windowSurface(WindowId id) override;
  void present(WindowId id, std::span<const Rect> dirty) override;
  void pumpEvents(const Sink& sink, bool wait) override;
  int pixelsPerInch() const override { return pixelsPerInch_; }
  int bitsPerPixel() const override { return screen_->root_depth; }
  Size screenSize() const override { return {screen_->width_in_pixels, screen_->height_in_pixels}; }
  Rect workArea(const Rect& outer) override { return workAreas_.workArea(outer); }
  FrameInsets frameInsets(WindowId id) override;

 private:
  XWindow* find(xcb_window_t id);
  xcb_generic_event_t* nextEvent();
  void waitForInput();
  bool readEvents(const Sink& sink);
  void answerPings();
  void translate(const xcb_generic_event_t& e, const Sink& sink);
  void buttonPress(const xcb_button_press_event_t& e, const Sink& sink);
  void motion(const xcb_motion_notify_event_t& e, const Sink& sink);
  void resized(XWindow& w, Size size, const Sink& sink);
  void clientMessage(const xcb_client_message_event_t& e, const Sink& sink);
  void configure(const xcb_configure_notify_event_t& e, const Sink& sink);
  void expose(const xcb_expose_event_t& e, const Sink& sink);
  void focusChange(const xcb_focus_in_event_t& e, const Sink& sink);
  void keyPress(const xcb_key_press_event_t& k, const Sink& sink);
  void forgetKeysLetGoElsewhere();
  void propertyChange(const xcb_property_notify_event_t& e);
  void readFrameExtents(XWindow& w);
  FrameInsets frameOfNewWindow();
  void reportError(const xcb_generic_error_t& error);
  void throwIfLost() const;

  xcb_connection_t* connection_;
  const xcb_screen_t* screen_;
  std::string title_;
  Atoms atoms_;
  WindowHints hints_;
  WorkAreaSource workAreas_;
  std::optional<FrameInsets> newWindowFrame_;
  bool frameUnanswered_ = false;  // the window manager did not tell a frame when asked
  PixelFormat format_;
  int pixelsPerInch_ = 96;
  bool shmAvailable_ = false;
  xcb_gcontext_t gc_ = 0;
  std::map<xcb_window_t, XWindow> windows_;
  std::optional<WindowManagerCheck> windowManager_;
  xcb_window_t focused_ = XCB_NONE;        // the window with the keyboard focus, if it is ours
  xcb_generic_event_t* queued_ = nullptr;  // taken from XCB's queue before the loop would sleep
  XsettingsSource xsettings_;
  ClickCounter clicks_;
  Keyboard keyboard_;
  HeldKeys heldKeys_;
  SignalPipe signals_;
  xcb_timestamp_t lastEventTime_ = XCB_CURRENT_TIME;
  std::set<std::tuple<int, int, int>> reportedErrors_;
  // Pings read but not yet answered: an answer says that all input read before the ping has
  // been handled and drawn.
  std::vector<xcb_client_message_event_t> pendingPings_;
};

const xcb_screen_t* screenOf(xcb_connection_t* connection, int number) {
  auto it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < number && it.rem; ++i) xcb_screen_next(&it);
  return it.rem ? it.data : nullptr;
}

std::string propertyText(xcb_get_property_reply_t* reply) {
  if (reply == nullptr || reply->format != 8) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
}

XcbDisplay::XcbDisplay(xcb_connection_t* connection, int screenNumber, std::string title)
    : connection_(connection),
      screen_(screenOf(connection, screenNumber)),
      title_(std::move(title)),
      hints_(connection, atoms_),
      workAreas_(connection, *screen_, atoms_),
      keyboard_(connection) {
  // Everything start-up needs is asked for at once; the answers come in one round trip. Shared
  // memory counts as there when the server has the extension; attaching a segment tells the rest.
  xcb_prefetch_extension_data(connection_, &xcb_shm_id);
  xcb_prefetch_extension_data(connection_, &xcb_xkb_id);
  atoms_.request(connection_, screenNumber);
  const auto resources = xcb_get_property(connection_, 0, screen_->root, XCB_ATOM_RESOURCE_MANAGER,
                                          XCB_ATOM_STRING, 0, 1 << 16);
  format_ = formatOfScreen(connection_, *screen_);
  gc_ = xcb_generate_id(connection_);
  const std::uint32_t noExposures = 0;
  xcb_create_gc(connection_, gc_, screen_->root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);

  atoms_.collect(connection_);
  // A window manager that starts or goes changes the root's properties.
  const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection_, screen_->root, XCB_CW_EVENT_MASK, &rootEvents);
  // Read when first needed, not waited for now: sent at once, they are answered while the
  // windows are built.
  windowManager_.emplace(connection_, screen_->root, atoms_[Atom::NetSupportingWmCheck]);
  xsettings_.request(connection_, atoms_);
  xcb_flush(connection_);

  xcb_get_property_reply_t* resourceReply = xcb_get_property_reply(connection_, resources, nullptr);
  const auto dpi = dpiFromResources(propertyText(resourceReply));
  std::free(resourceReply);
  pixelsPerInch_ =
      dpi ? *dpi : dpiFromScreenSize(screen_->height_in_pixels, screen_->height_in_millimeters);
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection_, &xcb_shm_id);
  shmAvailable_ = shm != nullptr && shm->present;
  requestDetectableAutoRepeat(connection_);
}

XcbDisplay::~XcbDisplay() {
  std::free(queued_);
  windows_.clear();
  windowManager_.reset();
  xsettings_.discard(connection_);
  xcb_disconnect(connection_);
}

XWindow* XcbDisplay::find(xcb_window_t id) {
  const auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second;
}

Display::WindowId XcbDisplay::createWindow(const std::string& caption, const Rect& r,
                                           WindowRole role) {
  const xcb_window_t id = xcb_generate_id(connection_);
  const std::uint32_t values[] = {XCB_GRAVITY_NORTH_WEST,
                                  XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                      XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_KEY_PRESS |
                                      XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
                                      XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_BUTTON_MOTION |
                                      XCB_EVENT_MASK_PROPERTY_CHANGE};
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, id, screen_->root,
                    static_cast<std::int16_t>(r.left), static_cast<std::int16_t>(r.top),
                    static_cast<std::uint16_t>(r.width), static_cast<std::uint16_t>(r.height), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
                    XCB_CW_BIT_GRAVITY | XCB_CW_EVENT_MASK, values);
  hints_.setPlacement(id, r, role);
  hints_.setCaption(id, caption);
  hints_.setApplication(id, title_);
  hints_.setProcess(id);
  hints_.setRole(id, role);
  XWindow& w = windows_[id];
  w.id = id;
  w.rect = r;
  w.role = role;
  w.placement.emplace(Point{r.left, r.top});
  w.image = std::make_unique<WindowImage>(connection_, format_, screen_->root_depth,
                                          Size{r.width, r.height});
  return handleOf(id);
}

void XcbDisplay::destroyWindow(WindowId handle) {
  const xcb_window_t id = xcbWindowOf(handle);
  if (windows_.erase(id) == 0) return;
  xcb_destroy_window(connection_, id);
  xcb_flush(connection_);
}

void XcbDisplay::setCaption(WindowId handle, const std::string& caption) {
  const xcb_window_t id = xcbWindowOf(handle);
  if (find(id) != nullptr) hints_.setCaption(id, caption);
}

void XcbDisplay::setIcon(WindowId handle, const IconImage& icon) {
  const xcb_window_t id = xcbWindowOf(handle);
  if (find(id) != nullptr && !icon.argb.empty()) hints_.setIcon(id, icon);
}

void XcbDisplay::setPosition(WindowId handle, Point p) {
  const xcb_window_t id = xcbWindowOf(handle);
  XWindow* w = find(id);
  if (w == nullptr) return;
  w->rect.left = p.x;
  w->rect.top = p.y;
  w->placement->placed(p);
  const std::uint32_t values[] = {static_cast<std::uint32_t>(p.x), static_cast<std::uint32_t>(p.y)};
  xcb_configure_window(connection_, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  // A window not yet mapped is placed by its hints too.
  if (!w->mapped) hints_.setPlacement(id, w->rect, w->role);
}

void XcbDisplay::show(WindowId handle) {
  const xcb_window_t id = xcbWindowOf(handle);
  XWindow* w = find(id);
  if (w == nullptr || w->mapped) return;
  w->mapped = true;
  // A window that is never shown costs no shared memory.
  if (shmAvailable_ && !w->shareTried) w->image->shareMemory();
  w->shareTried = true;
  xcb_map_window(connection_, id);
  xcb_flush(connection_);
}

void XcbDisplay::hide(WindowId handle) {
  const xcb_window_t id = xcbWindowOf(handle);
  XWindow* w = find(id);
  if (w == nullptr || !w->mapped) return;
  w->mapped = false;
  w->image->forgetFrame();
  xcb_unmap_window(connection_, id);
  // The synthetic UnmapNotify tells a window manager the window is withdrawn.
  xcb_unmap_notify_event_t event{};
  event.response_type = XCB_UNMAP_NOTIFY;
  event.event = screen_->root;
  event.window = id;
  xcb_send_event(connection_, 0, screen_->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection_);
}

void XcbDisplay::activate(WindowId handle) {
  const xcb_window_t id = xcbWindowOf(handle);
  XWindow* w = find(id);
  if (w == nullptr || !w->mapped) return;
  if (windowManager_->running()) {
    // The window manager has just given it the focus: asking again would also raise it, which a
    // user who focused it without raising did not ask for.
    if (focused_ == id) return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atoms_[Atom::NetActiveWindow];
    event.data.data32[0] = 1;  // from an application
    event.data.data32[1] = lastEventTime_;
    xcb_send_event(connection_, 0, screen_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
  } else {
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection_, id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, id, XCB_CURRENT_TIME);
  }
  xcb_flush(connection_);
}

void XcbDisplay::setModalFor(WindowId modalHandle, WindowId parentHandle) {
  const xcb_window_t modal = xcbWindowOf(modalHandle);
  const xcb_window_t parent = xcbWindowOf(parentHandle);
  XWindow* m = find(modal);
  if (m == nullptr || find(parent) == nullptr) return;
  hints_.setTransientFor(modal, parent);
  if (m->mapped) {
    hints_.requestModalState(screen_->root, modal);
  } else {
    hints_.setModalState(modal);  // read when the window is mapped next
  }
}

SurfaceView XcbDisplay::windowSurface(WindowId handle) {
  XWindow* w = find(xcbWindowOf(handle));
  return w != nullptr ? w->image->pixels() : SurfaceView{};
}

void XcbDisplay::present(WindowId handle, std::span<const Rect> dirty) {
  const xcb_window_t id = xcbWindowOf(handle);
  XWindow* w = find(id);
  if (w == nullptr || xcb_connection_has_error(connection_)) return;
  w->image->put(id, gc_, dirty);
  if (w->image->sharingRefused()) shmAvailable_ = false;  // asked once, not at every window
  xcb_flush(connection_);
}

void XcbDisplay::throwIfLost() const {
  if (xcb_connection_has_error(connection_))
    throw DisplayLost("lost the connection to the display");
}

xcb_generic_event_t* XcbDisplay::nextEvent() {
  if (queued_ != nullptr) return std::exchange(queued_, nullptr);
  return xcb_poll_for_event(connection_);
}

void XcbDisplay::waitForInput() {
  xcb_flush(connection_);
  // Flushing may have read events into XCB's queue, where the socket no longer shows them.
  queued_ = xcb_poll_for_queued_event(connection_);
  if (queued_ != nullptr) return;
  pollfd fds[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0},
                   {signals_.readFd(), POLLIN, 0}};
  poll(fds, signals_.readFd() >= 0 ? 2 : 1, -1);
}

void XcbDisplay::pumpEvents(const Sink& sink, bool wait) {
  for (bool delivered = false;;) {
    throwIfLost();
    // A caller that waits has handled and drawn everything handed to it before.
    if (wait && !delivered) answerPings();
    if (signals_.takeSignal()) {
      sink(NoWindow, Quit{});
      delivered = true;
    }
    delivered = readEvents(sink) || delivered;
    throwIfLost();
    if (delivered || !wait) return;
    // Idle with everything drawn (the first frame too): the time to read the keyboard's map.
    keyboard_.prepare();
    if (pendingPings_.empty()) waitForInput();
  }
}

// Hands over the events read so far, up to the first ping: the events after it wait until the
// ping is answered.
bool XcbDisplay::readEvents(const Sink& sink) {
  bool delivered = false;
  while (pendingPings_.empty()) {
    xcb_generic_event_t* e = nextEvent();
    if (e == nullptr) break;
    translate(*e, sink);
    std::free(e);
    delivered = true;
  }
  return delivered;
}

void XcbDisplay::answerPings() {
  if (pendingPings_.empty()) return;
  for (const xcb_client_message_event_t& ping : pendingPings_) {
    const xcb_client_message_event_t reply = pingReply(ping, screen_->root);
    xcb_send_event(connection_, 0, screen_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&reply));
  }
  pendingPings_.clear();
  xcb_flush(connection_);
}

void XcbDisplay::reportError(const xcb_generic_error_t& error) {
  if (!reportedErrors_.emplace(error.error_code, error.major_code, error.minor_code).second) return;
  std::fprintf(stderr, "%s: X error %d on request %d.%d (resource 0x%x)\n", title_.c_str(),
               int(error.error_code), int(error.major_code), int(error.minor_code),
               unsigned(error.resource_id));
}

void XcbDisplay::translate(const xcb_generic_event_t& e, const Sink& sink) {
  switch (e.response_type & 0x7F) {
    case 0:
      reportError(reinterpret_cast<const xcb_generic_error_t&>(e));
      break;
    case XCB_BUTTON_PRESS:
      buttonPress(reinterpret_cast<const xcb_button_press_event_t&>(e), sink);
      break;
    case XCB_BUTTON_RELEASE: {
      const auto& b = reinterpret_cast<const xcb_button_release_event_t&>(e);
      lastEventTime_ = b.time;
      if (auto button = buttonOf(b.detail))
        sink(handleOf(b.event), MouseUp{*button, {b.event_x, b.event_y}});
      break;
    }
    case XCB_MOTION_NOTIFY:
      motion(reinterpret_cast<const xcb_motion_notify_event_t&>(e), sink);
      break;
    case XCB_KEY_PRESS:
      keyPress(reinterpret_cast<const xcb_key_press_event_t&>(e), sink);
      break;
    case XCB_KEY_RELEASE:
      heldKeys_.release(reinterpret_cast<const xcb_key_release_event_t&>(e).detail);
      break;
    case XCB_MAPPING_NOTIFY:
      keyboard_.mapChanged();
      break;
    case XCB_DESTROY_NOTIFY:
      windowManager_->windowDestroyed(
          reinterpret_cast<const xcb_destroy_notify_event_t&>(e).window);
      break;
    case XCB_EXPOSE:
      expose(reinterpret_cast<const xcb_expose_event_t&>(e), sink);
      break;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
      focusChange(reinterpret_cast<const xcb_focus_in_event_t&>(e), sink);
      break;
    case XCB_CONFIGURE_NOTIFY:
      configure(reinterpret_cast<const xcb_configure_notify_event_t&>(e), sink);
      break;
    case XCB_REPARENT_NOTIFY: {
      const auto& r = reinterpret_cast<const xcb_reparent_notify_event_t&>(e);
      if (XWindow* w = find(r.window)) w->placement->setReparented(r.parent != screen_->root);
      break;
    }
    case XCB_PROPERTY_NOTIFY:
      propertyChange(reinterpret_cast<const xcb_property_notify_event_t&>(e));
      break;
    case XCB_CLIENT_MESSAGE:
      clientMessage(reinterpret_cast<const xcb_client_message_event_t&>(e), sink);
      break;
    default:
      keyboard_.handleEvent(e);
      break;
  }
}

void XcbDisplay::keyPress(const xcb_key_press_event_t& k, const Sink& sink) {
  lastEventTime_ = k.time;
  KeyDown key = keyboard_.translate(k);
  key.repeat = heldKeys_.press(k.detail);
  sink(handleOf(k.event), key);
}

void XcbDisplay::forgetKeysLetGoElsewhere() {
  if (heldKeys_.none()) return;  // nothing to ask the server about
  xcb_query_keymap_reply_t* reply =
      xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), nullptr);
  if (reply == nullptr) return;
  std::array<std::uint8_t, 32> keys{};
  std::copy(std::begin(reply->keys), std::end(reply->keys), keys.begin());
  heldKeys_.keepOnly(keys);
  std::free(reply);
}

void XcbDisplay::focusChange(const xcb_focus_in_event_t& f, const Sink& sink) {
  const bool out = (f.response_type & 0x7F) == XCB_FOCUS_OUT;
  if (f.detail == XCB_NOTIFY_DETAIL_POINTER) return;
  // The keyboard went to another window or to a grab (the window manager's Alt+Tab): a mouse
  // press held on this window ends without a click, as on the systems where the window loses
  // the mouse with the keyboard.
  if (out && f.mode != XCB_NOTIFY_MODE_UNGRAB && f.detail != XCB_NOTIFY_DETAIL_INFERIOR)
    sink(handleOf(f.event), CaptureLost{});
  // Focus lent to a grab and given back is not a window manager's activation.
  if (f.mode == XCB_NOTIFY_MODE_GRAB || f.mode == XCB_NOTIFY_MODE_UNGRAB) return;
  if (out) {
    if (f.event == focused_ && f.detail != XCB_NOTIFY_DETAIL_INFERIOR) focused_ = XCB_NONE;
    return;
  }
  if (focused_ == XCB_NONE) forgetKeysLetGoElsewhere();  // back from another program
  focused_ = f.event;
  sink(handleOf(f.event), Activated{});
}

void XcbDisplay::propertyChange(const xcb_property_notify_event_t& p) {
  if (p.window == screen_->root) {
    if (p.atom == atoms_[Atom::NetSupportingWmCheck]) windowManager_->rootPropertyChanged();
    return;
  }
  lastEventTime_ = p.time;
  if (p.atom == atoms_[Atom::NetFrameExtents])
    if (XWindow* w = find(p.window)) readFrameExtents(*w);
}

void XcbDisplay::buttonPress(const xcb_button_press_event_t& b, const Sink& sink) {
  lastEventTime_ = b.time;
  if (const auto wheel = wheelOf(b.detail)) {
    sink(handleOf(b.event),
         MouseWheel{
             {b.event_x, b.event_y}, wheel->delta, wheel->horizontal, modifiersOfState(b.state)});
    return;
  }
  const auto button = buttonOf(b.detail);
  if (!button) return;
  const DoubleClickSettings& settings = xsettings_.doubleClick(connection_, atoms_);
  const int clicks = clicks_.press(handleOf(b.event), *button, {b.root_x, b.root_y}, b.time,
                                   settings.timeMs, settings.distancePx);
  sink(handleOf(b.event), MouseDown{*button, {b.event_x, b.event_y}, clicks});
}

void XcbDisplay::motion(const xcb_motion_notify_event_t& m, const Sink& sink) {
  // Only the last of the moves waiting now counts: the picture follows the pointer, not each
  // step it took while the program drew.
  xcb_motion_notify_event_t last = m;
  while (queued_ == nullptr) {
    xcb_generic_event_t* next = xcb_poll_for_queued_event(connection_);
    if (next == nullptr) break;
    if ((next->response_type & 0x7F) == XCB_MOTION_NOTIFY &&
        reinterpret_cast<xcb_motion_notify_event_t*>(next)->event == m.event) {
      last = *reinterpret_cast<xcb_motion_notify_event_t*>(next);
      std::free(next);
      continue;
    }
    queued_ = next;  // handed out next by nextEvent
    break;
  }
  lastEventTime_ = last.time;
  sink(handleOf(last.event), MouseMove{{last.event_x, last.event_y}});
}

void XcbDisplay::clientMessage(const xcb_client_message_event_t& e, const Sink& sink) {
  if (e.type != atoms_[Atom::WmProtocols] || e.format != 32) return;
  const xcb_atom_t protocol = e.data.data32[0];
  if (protocol == atoms_[Atom::WmDeleteWindow]) {
    sink(handleOf(e.window), CloseRequest{});
  } else if (protocol == atoms_[Atom::NetWmPing]) {
    pendingPings_.push_back(e);  // answered when the caller next waits (pumpEvents)
  }
}

void XcbDisplay::readFrameExtents(XWindow& w) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection_,
                             xcb_get_property(connection_, 0, w.id, atoms_[Atom::NetFrameExtents],
                                              XCB_ATOM_CARDINAL, 0, 4),
                             nullptr);
  if (const auto frame = frameExtentsOf(reply)) {
    w.frame = frame;
    w.placement->setFrameOffset({frame->left, frame->top});
  }
  std::free(reply);
}

FrameInsets XcbDisplay::frameInsets(WindowId handle) {
  // Without a window manager a window is its client area.
  if (!windowManager_->running()) return {};
  if (XWindow* w = find(xcbWindowOf(handle))) {
    if (!w->frame && !frameUnanswered_) {
      w->frame = askFrameExtents(connection_, screen_->root, w->id, atoms_);
      frameUnanswered_ = !w->frame;
    }
    if (w->frame) return *w->frame;
  }
  return frameOfNewWindow();
}

FrameInsets XcbDisplay::frameOfNewWindow() {
  if (!newWindowFrame_ && !frameUnanswered_) {
    // Asked of a window of the kind the program makes, never shown. It stays until the
    // connection ends: one that came and went would trouble a tool walking the window tree.
    const xcb_window_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, screen_->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, 0, nullptr);
    hints_.setRole(probe, WindowRole::Dialog);
    newWindowFrame_ = askFrameExtents(connection_, screen_->root, probe, atoms_);
    frameUnanswered_ = !newWindowFrame_;
  }
  return newWindowFrame_.value_or(FrameInsets{});
}

void XcbDisplay::expose(const xcb_expose_event_t& x, const Sink& sink) {
  const Rect area{x.x, x.y, x.width, x.height};
  // A window that has shown a frame is put again from its own image; the form draws one that
  // has not.
  XWindow* w = find(x.window);
  if (w != nullptr && w->image->holdsFrame()) {
    w->image->put(x.window, gc_, std::span(&area, 1));
    xcb_flush(connection_);
  } else {
    sink(handleOf(x.window), Exposed{area});
  }
}

void XcbDisplay::configure(const xcb_configure_notify_event_t& c, const Sink& sink) {
  XWindow* w = find(c.window);
  if (w == nullptr || c.window != c.event) return;
  if (w->role == WindowRole::Viewer && (c.width != w->rect.width || c.height != w->rect.height))
    resized(*w, {c.width, c.height}, sink);
  const bool synthetic = (c.response_type & 0x80) != 0;
  if (const auto outer = w->placement->configured({c.x, c.y}, synthetic))
    sink(handleOf(c.window), Moved{*outer});
}

void XcbDisplay::resized(XWindow& w, Size size, const Sink& sink) {
  w.rect.width = size.width;
  w.rect.height = size.height;
  // New pixels of the new size: the toolkit draws them whole before the next put.
  w.image = std::make_unique<WindowImage>(connection_, format_, screen_->root_depth, size);
  if (shmAvailable_ && w.mapped) w.image->shareMemory();
  sink(handleOf(w.id), Resized{size});
}

std::string unavailableReason(int error) {
  const char* name = std::getenv("DISPLAY");
  const std::string display = name != nullptr ? name : "";
  if (display.empty()) return "DISPLAY is not set";
  if (error == XCB_CONN_CLOSED_PARSE_ERR) return "cannot parse DISPLAY=" + display;
  return "no X server answers at DISPLAY=" + display;
}

}  // namespace

std::unique_ptr<Display> openXcbDisplay(const std::string& applicationTitle) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (const int error = xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    throw DisplayUnavailable(unavailableReason(error));
  }
  if (screenOf(connection, screenNumber) == nullptr) {
    xcb_disconnect(connection);
    throw DisplayUnavailable("the display has no screen " + std::to_string(screenNumber));
  }
  const int bits =
      bitsPerPixelOfScreen(*xcb_get_setup(connection), *screenOf(connection, screenNumber));
  if (bits < 8) {
    const int depth = screenOf(connection, screenNumber)->root_depth;
    xcb_disconnect(connection);
    throw DisplayUnavailable("the screen's depth of " + std::to_string(depth) +
                             " bits is not supported; it needs 8 bits or more");
  }
  return std::make_unique<XcbDisplay>(connection, screenNumber, applicationTitle);
}

}  // namespace platform
