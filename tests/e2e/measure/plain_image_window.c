/* The least a program can do to show a picture: opens a window, maps it, and on the first expose
 * puts the top-left corner of an uncompressed 24-bit BMP file into it with one XPutImage. The
 * yardstick that measure_startup.py times Corvuline's start-up against.
 *
 * Usage: plain_image_window WIDTHxHEIGHT+X+Y PICTURE.bmp
 * Runs until it is killed. Exit code 2 on a usage, file or display error. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { BMP_HEADER_BYTES = 54 };

typedef struct {
  int left, top, width, height;
} Geometry;

static uint32_t little_endian(const unsigned char* bytes, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

static unsigned char* read_file(const char* path, long* size) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) return NULL;
  unsigned char* bytes = NULL;
  if (fseek(file, 0, SEEK_END) == 0 && (*size = ftell(file)) > 0 && fseek(file, 0, SEEK_SET) == 0) {
    bytes = malloc((size_t)*size);
    if (bytes != NULL && fread(bytes, 1, (size_t)*size, file) != (size_t)*size) {
      free(bytes);
      bytes = NULL;
    }
  }
  fclose(file);
  return bytes;
}

/* The picture's top-left width x height pixels as 0x00RRGGBB words, or NULL when the file is no
 * bottom-up 24-bit BMP at least that large. */
static uint32_t* read_bmp_corner(const char* path, int width, int height) {
  long size = 0;
  unsigned char* file = read_file(path, &size);
  if (file == NULL) return NULL;
  uint32_t* pixels = NULL;
  if (size >= BMP_HEADER_BYTES && file[0] == 'B' && file[1] == 'M') {
    uint32_t offset = little_endian(file + 10, 4);
    int32_t bmp_width = (int32_t)little_endian(file + 18, 4);
    int32_t bmp_height = (int32_t)little_endian(file + 22, 4);
    uint32_t bits = little_endian(file + 28, 2), compression = little_endian(file + 30, 4);
    long stride = ((long)bmp_width * 3 + 3) / 4 * 4;
    if (bits == 24 && compression == 0 && bmp_width >= width && bmp_height >= height &&
        offset + stride * bmp_height <= size)
      pixels = malloc((size_t)width * height * 4);
    for (int y = 0; pixels != NULL && y < height; ++y) {
      const unsigned char* row = file + offset + stride * (bmp_height - 1 - y);
      for (int x = 0; x < width; ++x)
        pixels[y * width + x] = row[3 * x + 2] << 16 | row[3 * x + 1] << 8 | row[3 * x];
    }
  }
  free(file);
  return pixels;
}

static int is_rgb_visual(Display* display) {
  Visual* visual = DefaultVisual(display, DefaultScreen(display));
  return DefaultDepth(display, DefaultScreen(display)) == 24 && visual->red_mask == 0xFF0000 &&
         visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
}

static int show(Display* display, Geometry where, uint32_t* pixels) {
  int screen = DefaultScreen(display);
  XSetWindowAttributes attributes = {.override_redirect = True, .event_mask = ExposureMask};
  Window window =
      XCreateWindow(display, RootWindow(display, screen), where.left, where.top,
                    (unsigned)where.width, (unsigned)where.height, 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
  XImage* image = XCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, 0,
                               (char*)pixels, (unsigned)where.width, (unsigned)where.height, 32, 0);
  if (image == NULL) return 2;
  XMapWindow(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == Expose && event.xexpose.count == 0) {
      XPutImage(display, window, DefaultGC(display, screen), image, 0, 0, 0, 0,
                (unsigned)where.width, (unsigned)where.height);
      XFlush(display);
    }
  }
}

int main(int argc, char** argv) {
  Geometry where;
  char tail;
  if (argc != 3 ||
      sscanf(argv[1], "%dx%d+%d+%d%c", &where.width, &where.height, &where.left, &where.top,
             &tail) != 4 ||
      where.width <= 0 || where.height <= 0) {
    fprintf(stderr, "usage: plain_image_window WIDTHxHEIGHT+X+Y PICTURE.bmp\n");
    return 2;
  }
  uint32_t* pixels = read_bmp_corner(argv[2], where.width, where.height);
  if (pixels == NULL) {
    fprintf(stderr, "plain_image_window: %s is no 24-bit BMP of at least %dx%d\n", argv[2],
            where.width, where.height);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL || !is_rgb_visual(display)) {
    fprintf(stderr, "plain_image_window: no display with a 24-bit RGB visual\n");
    return 2;
  }
  return show(display, where, pixels);
}
