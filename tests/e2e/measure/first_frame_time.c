/* Measures how long a program takes from its start to its first window being mapped and to
 * given screen pixels showing given colours, then ends it.
 *
 * Usage: first_frame_time X,Y=RRGGBB [X,Y=RRGGBB ...] -- COMMAND [ARGUMENT ...]
 * Prints "mapped_ms drawn_ms" on one line. Uses $DISPLAY. Exit code 0 when both were seen within
 * 10 s, 1 when not, 2 on a usage or display error. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* MAX_PROBES sizes the array in main. */
enum { MAX_PROBES = 16, GIVE_UP_MS = 10000, STOP_GRACE_SECONDS = 5 };

typedef struct {
  int x, y;
  unsigned long rgb;
} Probe;

/* The monotonic clock is not set back or forward with the time of day, so differences are true
   durations. */
static double now_ms(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static void sleep_us(long microseconds) {
  struct timespec pause = {microseconds / 1000000, (microseconds % 1000000) * 1000};
  nanosleep(&pause, NULL);
}

/* Exactly three conversions must succeed. The %c catches trailing text: "5,7=FF00001" yields four,
   as %6lx stops after six digits, and is refused. */
static int parse_probe(const char* text, Probe* probe) {
  char tail;
  return sscanf(text, "%d,%d=%6lx%c", &probe->x, &probe->y, &probe->rgb, &tail) == 3;
}

static unsigned long pixel_rgb(Display* display, Window root, int x, int y) {
  XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
  /* No pixel masked to 24 bits can have this value. */
  if (image == NULL) return ~0UL;
  unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel & 0xFFFFFF;
}

static int all_probes_match(Display* display, Window root, const Probe* probes, int count) {
  for (int i = 0; i < count; ++i)
    if (pixel_rgb(display, root, probes[i].x, probes[i].y) != probes[i].rgb) return 0;
  return 1;
}

/* Empties the queue without blocking. */
static int window_was_mapped(Display* display) {
  int mapped = 0;
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
    mapped |= event.type == MapNotify;
  }
  return mapped;
}

static pid_t start(char** command) {
  pid_t child = fork();
  if (child == 0) {
    /* execvp returns only on failure. _exit then ends the child without flushing stdio buffers
       copied from the parent. */
    execvp(command[0], command);
    perror(command[0]);
    _exit(127);
  }
  return child;
}

static void stop(pid_t child) {
  kill(child, SIGTERM);
  /* Polls 50 times at 100 ms, 5 seconds in all, and reaps the child as soon as it ends. After
     SIGKILL, which cannot be caught, the wait can block. */
  for (int tenths = 0; tenths < STOP_GRACE_SECONDS * 10; ++tenths) {
    if (waitpid(child, NULL, WNOHANG) == child) return;
    sleep_us(100000);
  }
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
}

static int measure(Display* display, const Probe* probes, int count, char** command) {
  Window root = DefaultRootWindow(display);
  /* Selected and synced before the program starts, so that an early mapping is not missed. */
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  double start_ms = now_ms(), mapped_ms = -1, drawn_ms = -1;
  pid_t child = start(command);
  if (child < 0) return 2;
  /* Probes are read only once a mapping was seen, so a matching background cannot count as drawn
     before that. A time not reached stays −1 and is printed so. */
  while (drawn_ms < 0 && now_ms() - start_ms < GIVE_UP_MS) {
    if (mapped_ms < 0 && window_was_mapped(display)) mapped_ms = now_ms() - start_ms;
    if (mapped_ms >= 0 && all_probes_match(display, root, probes, count))
      drawn_ms = now_ms() - start_ms;
    else
      sleep_us(200);
  }
  stop(child);
  printf("%.1f %.1f\n", mapped_ms, drawn_ms);
  return drawn_ms < 0;
}

int main(int argc, char** argv) {
  Probe probes[MAX_PROBES];
  int count = 0, separator = 1;
  for (; separator < argc && strcmp(argv[separator], "--") != 0; ++separator) {
    /* The limit is tested first, so count++ never leads to a write past the array. */
    if (count == MAX_PROBES || !parse_probe(argv[separator], &probes[count++])) {
      fprintf(stderr, "first_frame_time: bad probe %s\n", argv[separator]);
      return 2;
    }
  }
  /* Without "--", separator equals argc, so this also catches a missing separator. */
  if (count == 0 || separator + 1 >= argc) {
    fprintf(stderr, "usage: first_frame_time X,Y=RRGGBB ... -- COMMAND [ARGUMENT ...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "first_frame_time: cannot open display\n");
    return 2;
  }
  /* argv ends with a null pointer, so the tail passed on is terminated as execvp needs. */
  int status = measure(display, probes, count, argv + separator + 1);
  XCloseDisplay(display);
  return status;
}
