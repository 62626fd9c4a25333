/*
 * Finds the area a window can use on its monitor, and the widths of the frame around a window.
 * workArea sends its property and RandR requests together, collects the replies, and hands the
 * monitor chosen for the given rectangle to usablePartOf with the current desktop's work area.
 * Property replies are read through cardinals, which turns a failed or unsuitable one into an
 * empty list, so callers only check lengths.
 */
#include "platform/xcb/work_area.h"

#include <xcb/randr.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <span>
#include <thread>
#include <vector>

namespace platform::xcb {

namespace {

// XCB allocates replies with malloc, so they go back through free, not delete.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The span points into the reply and must not outlive it. A property that is not set has format 0
// and gives an empty span.
std::span<const std::uint32_t> cardinals(const xcb_get_property_reply_t* reply) {
  if (reply == nullptr || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL) return {};
  return {static_cast<const std::uint32_t*>(xcb_get_property_value(reply)),
          static_cast<std::size_t>(reply->value_len)};
}

xcb_get_property_cookie_t askCardinals(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t property, std::uint32_t count) {
  return xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, count);
}

}  // namespace

WorkAreaSource::WorkAreaSource(xcb_connection_t* connection, const xcb_screen_t& screen,
                               const Atoms& atoms)
    : connection_(connection), screen_(screen), atoms_(atoms) {
  // Sent early, so that xcb_get_extension_data in workArea usually finds the answer waiting.
  xcb_prefetch_extension_data(connection_, &xcb_randr_id);
}

Rect WorkAreaSource::workArea(const Rect& outer) const {
  // Everything is asked for at once: the answers come in one round trip.
  const auto desktopAsked =
      askCardinals(connection_, screen_.root, atoms_[Atom::NetCurrentDesktop], 1);
  // The length counts 32-bit units: 1024 of them hold the areas of 256 desktops.
  const auto areasAsked = askCardinals(connection_, screen_.root, atoms_[Atom::NetWorkarea], 1024);
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection_, &xcb_randr_id);
  const bool hasRandr = randr != nullptr && randr->present;
  // Monitors came with RandR 1.5; an older server answers with an error, and the screen is the
  // one monitor.
  xcb_randr_query_version_cookie_t versionAsked{};
  xcb_randr_get_monitors_cookie_t monitorsAsked{};
  if (hasRandr) {
    versionAsked = xcb_randr_query_version(connection_, 1, 5);
    monitorsAsked = xcb_randr_get_monitors(connection_, screen_.root, 1);
  }

  const ReplyPtr<xcb_get_property_reply_t> desktop(
      xcb_get_property_reply(connection_, desktopAsked, nullptr));
  const ReplyPtr<xcb_get_property_reply_t> areas(
      xcb_get_property_reply(connection_, areasAsked, nullptr));
  std::vector<Rect> monitors;
  if (hasRandr) {
    // The version is not looked at, but its reply has to be taken or it would stay in XCB's queue.
    std::free(xcb_randr_query_version_reply(connection_, versionAsked, nullptr));
    const ReplyPtr<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(connection_, monitorsAsked, nullptr));
    if (reply != nullptr)
      for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
           xcb_randr_monitor_info_next(&it))
        monitors.push_back({it.data->x, it.data->y, it.data->width, it.data->height});
  }
  // Also the case without RandR or with a failed reply. It leaves at least one monitor for
  // monitorOf, whose result is dereferenced.
  if (monitors.empty())
    monitors.push_back({0, 0, screen_.width_in_pixels, screen_.height_in_pixels});
  return usablePartOf(*monitorOf(outer, monitors), workAreaOfDesktop(desktop.get(), areas.get()));
}

Rect workAreaOfDesktop(const xcb_get_property_reply_t* currentDesktop,
                       const xcb_get_property_reply_t* workAreas) {
  const auto current = cardinals(currentDesktop);
  const auto all = cardinals(workAreas);
  // Four numbers a desktop: x, y, width, height.
  const std::size_t at = (current.empty() ? 0 : current[0]) * 4;
  // Desktop 2 starts at 8 and needs 12 values; with fewer, the result is an empty rectangle. An
  // unknown current desktop counts as desktop 0.
  if (at + 4 > all.size()) return {};
  return {static_cast<int>(all[at]), static_cast<int>(all[at + 1]), static_cast<int>(all[at + 2]),
          static_cast<int>(all[at + 3])};
}

std::optional<FrameInsets> frameExtentsOf(const xcb_get_property_reply_t* reply) {
  const auto extents = cardinals(reply);
  if (extents.size() != 4) return std::nullopt;
  // The property lists left, right, top, bottom, so the middle two change places: 1, 2, 3, 4
  // becomes {1, 3, 2, 4}.
  return FrameInsets{static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                     static_cast<int>(extents[1]), static_cast<int>(extents[3])};
}

std::optional<FrameInsets> askFrameExtents(xcb_connection_t* connection, xcb_window_t root,
                                           xcb_window_t window, const Atoms& atoms) {
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = atoms[Atom::NetRequestFrameExtents];
  // Only queued here; waiting for the first property reply below flushes it to the server.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  // The manager sets the property when it has read the request; reading it again until then
  // leaves the events that come meanwhile queued for the loop.
  using namespace std::chrono;
  // Bounds the wait when no manager answers. The steady clock keeps a change of the system time
  // from stretching it.
  const auto giveUpAt = steady_clock::now() + milliseconds(200);
  for (;;) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, askCardinals(connection, window, atoms[Atom::NetFrameExtents], 4), nullptr));
    if (auto extents = frameExtentsOf(reply.get())) return extents;
    // Checked after the read, so the property is read at least once however late the thread runs.
    if (steady_clock::now() >= giveUpAt) return std::nullopt;
    std::this_thread::sleep_for(milliseconds(1));
  }
}

}  // namespace platform::xcb
