#!/usr/bin/env python3
"""Wraps a PNG picture as a Windows icon file (.ico) holding that one image,
byte for byte: icons may hold PNG images since Windows Vista.
Usage: png_to_ico.py PICTURE.png ICON.ico"""
import struct
import sys


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, "rb") as f:
        png = f.read()
    if png[:8] != b"\x89PNG\r\n\x1a\n" or png[12:16] != b"IHDR":
        sys.exit(f"png_to_ico: {source} is no PNG picture")
    width, height, depth, colour = struct.unpack(">IIBB", png[16:26])
    if not (0 < width <= 256 and 0 < height <= 256):
        sys.exit(f"png_to_ico: {source} is {width} x {height}; an icon is at most 256 x 256")
    bits = depth * {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}.get(colour, 4)
    header = struct.pack("<HHH", 0, 1, 1)
    # Width and height 256 are written as 0.
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, bits, len(png), 6 + 16)
    with open(target, "wb") as f:
        f.write(header + entry + png)


if __name__ == "__main__":
    main()
