/* Sends a window the close request a window manager sends when the user clicks the close box:
 * a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. Unlike `xdotool windowclose`, which
 * destroys the window, this leaves it to the application to decide what closing means.
 * With --through-window-manager it asks the running window manager to close the window instead
 * (a _NET_CLOSE_WINDOW message to the root window, as a pager or taskbar does), and the window
 * manager sends the close request.
 *
 * Usage: send_close_request [--through-window-manager] WINDOW_ID
 *        (decimal or 0x-prefixed hexadecimal; uses $DISPLAY)
 * Exit codes: 0 sent, 1 the window does not exist or does not take close requests, 2 usage or
 * no display. */
#include <X11/Xlib.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int x_error_seen = 0;

static int remember_x_error(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  x_error_seen = 1;
  return 0;
}

static int parse_window_id(const char* text, Window* window) {
  char* end = NULL;
  errno = 0;
  unsigned long value = strtoul(text, &end, 0);
  if (errno != 0 || end == text || *end != '\0' || value == 0) return 0;
  *window = (Window)value;
  return 1;
}

static int takes_delete_window(Display* display, Window window, Atom delete_window) {
  Atom* protocols = NULL;
  int count = 0;
  if (!XGetWMProtocols(display, window, &protocols, &count)) return 0;
  int found = 0;
  for (int i = 0; i < count; ++i) found |= protocols[i] == delete_window;
  XFree(protocols);
  return found;
}

static void send_delete_window(Display* display, Window window, Atom protocols,
                               Atom delete_window) {
  XEvent event = {0};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = (long)delete_window;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
}

static void send_net_close_window(Display* display, Window window) {
  XEvent event = {0};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = CurrentTime;
  event.xclient.data.l[1] = 2; /* from a pager or taskbar: the user asked for it */
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

int main(int argc, char** argv) {
  Window window;
  const int through_window_manager = argc == 3 && strcmp(argv[1], "--through-window-manager") == 0;
  const char* window_text = argv[argc - 1];
  if ((argc != 2 && !through_window_manager) || !parse_window_id(window_text, &window)) {
    fprintf(stderr, "usage: send_close_request [--through-window-manager] WINDOW_ID\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "send_close_request: cannot open display\n");
    return 2;
  }
  XSetErrorHandler(remember_x_error);
  Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  int status = 0;
  if (!takes_delete_window(display, window, delete_window) || x_error_seen) {
    fprintf(stderr, "send_close_request: window %s does not exist or takes no WM_DELETE_WINDOW\n",
            window_text);
    status = 1;
  } else {
    if (through_window_manager)
      send_net_close_window(display, window);
    else
      send_delete_window(display, window, protocols, delete_window);
    XSync(display, False);
    if (x_error_seen) {
      fprintf(stderr, "send_close_request: sending to window %s failed\n", window_text);
      status = 1;
    }
  }
  XCloseDisplay(display);
  return status;
}
