#!/usr/bin/env python3
"""What the desktop test needs of the X server beyond xdotool, with nothing but Xlib.

  x11.py close WINDOW        asks a window to close as a window manager does (WM_DELETE_WINDOW)
  x11.py colours FILE.xwd X Y W H
                             the number of distinct colours in a rectangle of a screenshot taken by xwd
  x11.py size FILE.xwd       the width and height of a screenshot
  x11.py png FILE.xwd FILE.png
                             the screenshot as a picture to look at
"""
import ctypes
import struct
import sys
import zlib

CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    # XEvent is a union padded to 24 longs.
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def close(window):
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("x11.py: cannot open the display")
    event = Event()
    event.client.type = CLIENT_MESSAGE
    event.client.window = window
    event.client.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", False)
    event.client.format = 32
    event.client.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    if not xlib.XSendEvent(display, window, False, NO_EVENT_MASK, ctypes.byref(event)):
        sys.exit("x11.py: the message was not sent")
    xlib.XFlush(display)
    xlib.XCloseDisplay(display)


def read_xwd(path):
    """The width, the height and the rows of a 32-bit screenshot, each row as 4 bytes a pixel: blue, green, red, pad."""
    with open(path, "rb") as file:
        data = file.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, colour_count = fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        sys.exit(f"x11.py: {path} has {bits_per_pixel} bits a pixel, not 32")
    pixels = header_size + colour_count * 12
    return width, height, [data[pixels + row * bytes_per_line:][:4 * width] for row in range(height)]


def colours(path, x, y, width, height):
    image_width, image_height, rows = read_xwd(path)
    seen = set()
    for row in rows[max(0, y):min(image_height, y + height)]:
        line = row[4 * max(0, x):4 * min(image_width, x + width)]
        seen.update(struct.unpack(f"<{len(line) // 4}I", line))
    print(len(seen))


def png(source, target):
    width, height, rows = read_xwd(source)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    scanlines = b"".join(b"\0" + bytes(row[i + c] for i in range(0, len(row), 4) for c in (2, 1, 0)) for row in rows)
    with open(target, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                   chunk(b"IDAT", zlib.compress(scanlines)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "close":
        close(int(sys.argv[2], 0))
    elif len(sys.argv) == 7 and sys.argv[1] == "colours":
        colours(sys.argv[2], *map(int, sys.argv[3:]))
    elif len(sys.argv) == 3 and sys.argv[1] == "size":
        print(*read_xwd(sys.argv[2])[:2])
    elif len(sys.argv) == 4 and sys.argv[1] == "png":
        png(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
