#!/usr/bin/env python3
"""Writes the pictures of the standard 3D scene packages as PNG files: the day and night sky of the sky cubes and
the white and house-front textures of the main package. Nothing is read from elsewhere: every picture is computed
here, with the standard library only, so the same files come out on every machine.

    make_pictures.py <output folder> <picture name>...

Names: sky, sky_night, tex_white, tex_house.
"""
import os
import random
import struct
import sys
import zlib

SIZE = 256


def write_png(path, width, height, rows):
    """rows: a list of height byte strings of width * 3 RGB bytes, top row first."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                  chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def sky_rows(horizon, zenith, stars):
    """The side faces of the cube meet the horizon at their middle row, and two of them run upside down, so the
    colour depends only on the distance from the middle row: pale at the horizon, deep towards the edges."""
    rows = []
    # A fixed seed of the Mersenne Twister, whose float sequence Python keeps stable across versions.
    generator = random.Random(7)
    star_at = {(int(generator.random() * SIZE), int(generator.random() * SIZE)) for _ in range(stars)}
    for y in range(SIZE):
        distance = abs(2.0 * (y + 0.5) / SIZE - 1.0)
        colour = mix(horizon, zenith, distance ** 0.6)
        row = bytearray()
        for x in range(SIZE):
            # No stars in the haze just above the horizon.
            if (x, y) in star_at and distance > 0.15:
                row += bytes((235, 235, 220))
            else:
                row += bytes(colour)
        rows.append(bytes(row))
    return rows


def white_rows():
    return [bytes((255, 255, 255)) * 16 for _ in range(16)]


def house_rows():
    """A plastered front with two rows of windows, a door and a dark band of roof at the top."""
    wall, frame, glass, roof, door = (222, 206, 176), (245, 245, 240), (70, 90, 110), (120, 50, 40), (95, 60, 40)
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            colour = wall
            if y < 28:
                colour = roof
            else:
                for top in (56, 140):
                    for left in (24, 104, 184):
                        if left <= x < left + 48 and top <= y < top + 56:
                            inner = left + 5 <= x < left + 43 and top + 5 <= y < top + 51
                            colour = glass if inner else frame
                if 112 <= x < 144 and y >= 204:
                    colour = door
            row += bytes(colour)
        rows.append(bytes(row))
    return rows


PICTURES = {
    "sky": lambda: (SIZE, SIZE, sky_rows((205, 222, 240), (60, 120, 200), 0)),
    "sky_night": lambda: (SIZE, SIZE, sky_rows((30, 36, 62), (4, 6, 20), 220)),
    "tex_white": lambda: (16, 16, white_rows()),
    "tex_house": lambda: (SIZE, SIZE, house_rows()),
}


def main(argv):
    if len(argv) < 3 or any(name not in PICTURES for name in argv[2:]):
        sys.stderr.write("usage: make_pictures.py <output folder> {%s}...\n" % ",".join(sorted(PICTURES)))
        return 1
    os.makedirs(argv[1], exist_ok=True)
    for name in argv[2:]:
        width, height, rows = PICTURES[name]()
        write_png(os.path.join(argv[1], name + ".png"), width, height, rows)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
