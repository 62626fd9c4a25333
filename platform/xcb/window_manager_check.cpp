#include "platform/xcb/window_manager_check.h"

#include <cstdint>
#include <cstdlib>

namespace platform::xcb {

namespace {

xcb_window_t windowIn(const xcb_get_property_reply_t* reply) {
  if (reply == nullptr || reply->format != 32 || reply->value_len != 1) return XCB_NONE;
  return *static_cast<const xcb_window_t*>(
      xcb_get_property_value(const_cast<xcb_get_property_reply_t*>(reply)));
}

}  // namespace

WindowManagerCheck::WindowManagerCheck(xcb_connection_t* connection, xcb_window_t root,
                                       xcb_atom_t checkProperty)
    : connection_(connection), root_(root), checkProperty_(checkProperty) {
  request();
}

WindowManagerCheck::~WindowManagerCheck() {
  forget();
}

void WindowManagerCheck::request() {
  pending_ = xcb_get_property(connection_, 0, root_, checkProperty_, XCB_ATOM_WINDOW, 0, 1);
}

void WindowManagerCheck::forget() {
  // An answer nobody reads would stay in XCB's queue for the life of the connection.
  if (pending_) xcb_discard_reply(connection_, pending_->sequence);
  pending_.reset();
  running_.reset();
  checkWindow_ = XCB_NONE;
}

void WindowManagerCheck::rootPropertyChanged() {
  forget();
  request();
}

void WindowManagerCheck::windowDestroyed(xcb_window_t window) {
  if (window != XCB_NONE && window == checkWindow_) rootPropertyChanged();
}

bool WindowManagerCheck::running() {
  if (running_) return *running_;
  if (!pending_) request();
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, *pending_, nullptr);
  pending_.reset();
  const xcb_window_t named = windowIn(reply);
  std::free(reply);
  running_ = named != XCB_NONE && namesItself(named);
  if (*running_) checkWindow_ = named;
  return *running_;
}

bool WindowManagerCheck::namesItself(xcb_window_t window) const {
  // Watched before it is read: if it goes after this, its DestroyNotify says so.
  const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  const xcb_void_cookie_t watch =
      xcb_change_window_attributes_checked(connection_, window, XCB_CW_EVENT_MASK, &structure);
  const xcb_get_property_cookie_t own =
      xcb_get_property(connection_, 0, window, checkProperty_, XCB_ATOM_WINDOW, 0, 1);
  xcb_generic_error_t* error = nullptr;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, own, &error);
  const bool itself = error == nullptr && windowIn(reply) == window;
  std::free(reply);
  std::free(error);
  // Answered by now (the reply above came after it): a window that is gone gives an error here.
  std::free(xcb_request_check(connection_, watch));
  return itself;
}

}  // namespace platform::xcb
