"""Maps a black window, which no window manager handles, over a rectangle of the X screen named
by DISPLAY, and destroys it when its standard input closes. A process of its own, as python-xlib
keeps what it learns of a server's extensions for the whole process.

Usage: cover_window.py LEFT TOP WIDTH HEIGHT
"""

import sys

from Xlib import X, display


def main(left, top, width, height):
    connection = display.Display()
    screen = connection.screen()
    cover = screen.root.create_window(int(left), int(top), int(width), int(height), 0,
                                      screen.root_depth, X.InputOutput, X.CopyFromParent,
                                      background_pixel=screen.black_pixel, override_redirect=True)
    cover.map()
    connection.sync()
    print("mapped", flush=True)
    sys.stdin.read()
    cover.destroy()
    connection.sync()
    connection.close()


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
