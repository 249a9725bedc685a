#!/usr/bin/env python3
"""Cuts a rectangle out of a screen dump of xwd (TrueColor, 24 or 32 bits per pixel) and writes it as
a PNG, optionally at half size (each pixel the mean of four) to keep the file small. Standard library only.

    xwd_to_png.py <dump.xwd> <picture.png> <x> <y> <width> <height> [--half]
"""
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _version, pixmap_format = fields[0], fields[1], fields[2]
    width, height = fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    colours = fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32) or bytes_per_line < width * bits_per_pixel // 8:
        raise SystemExit("xwd_to_png: only ZPixmap dumps of 24-bit or 32-bit pixels are read")
    size = bits_per_pixel // 8
    start = header_size + colours * 12
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = (shift(red_mask), shift(green_mask), shift(blue_mask))

    def pixel(x, y):
        at = start + y * bytes_per_line + x * size
        chunk = data[at:at + size] + b"\x00" * (4 - size) if order == "<" else b"\x00" * (4 - size) + data[at:at + size]
        (value,) = struct.unpack(order + "I", chunk)
        return bytes(((value >> shifts[0]) & 0xFF, (value >> shifts[1]) & 0xFF, (value >> shifts[2]) & 0xFF))

    return width, height, pixel


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def main(argv):
    if len(argv) < 7:
        raise SystemExit(__doc__)
    width, height, pixel = read_xwd(argv[1])
    x0, y0, w, h = (int(v) for v in argv[3:7])
    x0, y0 = max(0, x0), max(0, y0)
    w, h = min(w, width - x0), min(h, height - y0)
    if "--half" in argv[7:]:
        # Each pixel of the half-size picture is the mean of a square of four, so that text stays readable.
        w, h = w // 2 * 2, h // 2 * 2

        def mean(x, y):
            quad = (pixel(x, y), pixel(x + 1, y), pixel(x, y + 1), pixel(x + 1, y + 1))
            return bytes((sum(p[i] for p in quad) + 2) // 4 for i in range(3))

        rows = [b"".join(mean(x, y) for x in range(x0, x0 + w, 2)) for y in range(y0, y0 + h, 2)]
        write_png(argv[2], w // 2, h // 2, rows)
        return
    rows = [b"".join(pixel(x, y) for x in range(x0, x0 + w)) for y in range(y0, y0 + h)]
    write_png(argv[2], w, h, rows)


if __name__ == "__main__":
    main(sys.argv)
