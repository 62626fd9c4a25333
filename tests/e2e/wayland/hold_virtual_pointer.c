/* Gives a wlroots compositor's seat a pointer for as long as this runs, so that the
 * compositor's own cursor commands (`swaymsg seat - cursor ...`) reach the windows: a headless
 * compositor has no input devices, and a seat without a pointer sends clients no pointer events.
 * The pointer is a virtual one (wlr-virtual-pointer-unstable-v1). It prints "ready" once the
 * compositor has the device, then waits until it is ended. */
#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

/* The protocol's interfaces, written out here as wayland-scanner would make them. */
static const struct wl_interface virtual_pointer_interface;

static const struct wl_interface* create_types[] = {&wl_seat_interface, &virtual_pointer_interface};
static const struct wl_interface* no_types[] = {NULL, NULL, NULL, NULL, NULL};

static const struct wl_message manager_requests[] = {
    {"create_virtual_pointer", "?on", create_types},
    {"destroy", "", no_types},
};
static const struct wl_interface manager_interface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, manager_requests, 0, NULL,
};

static const struct wl_message pointer_requests[] = {
    {"motion", "uff", no_types},   {"motion_absolute", "uuuuu", no_types},
    {"button", "uuu", no_types},   {"axis", "uuf", no_types},
    {"frame", "", no_types},       {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types}, {"axis_discrete", "uufi", no_types},
    {"destroy", "", no_types},
};
static const struct wl_interface virtual_pointer_interface = {
    "zwlr_virtual_pointer_v1", 1, 9, pointer_requests, 0, NULL,
};

struct globals {
  struct wl_seat* seat;
  struct wl_proxy* manager;
};

static void announce(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version) {
  (void)version;
  struct globals* g = data;
  if (strcmp(interface, "wl_seat") == 0 && g->seat == NULL)
    g->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  else if (strcmp(interface, manager_interface.name) == 0)
    g->manager = wl_registry_bind(registry, name, &manager_interface, 1);
}

static void withdraw(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {announce, withdraw};

int main(void) {
  struct wl_display* display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "no Wayland display\n");
    return 1;
  }
  struct globals g = {NULL, NULL};
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, &g);
  wl_display_roundtrip(display);
  if (g.seat == NULL || g.manager == NULL) {
    fprintf(stderr, "the compositor has no seat or no virtual pointers\n");
    return 1;
  }
  wl_proxy_marshal_constructor(g.manager, 0, &virtual_pointer_interface, g.seat, NULL);
  wl_display_roundtrip(display);
  printf("ready\n");
  fflush(stdout);
  while (wl_display_dispatch(display) != -1) {
  }
  return 0;
}
