#!/usr/bin/env python3
"""Writes the pictures of the standard 3D scene packages as PNG files: the day and night sky of the sky cubes and
the white and house-front textures of the main package; and the lamp pictures that the 3D view gives its lamp
markers and traffic-light lamps and the two wind roses of the sun-position feature as JPEG files. Nothing is read from elsewhere: every picture is computed here, with
the standard library only, so the same files come out on every machine.

    make_pictures.py <output folder> <picture name>...

Names: sky, sky_night, tex_white, tex_house (PNG); Red, Yellow, Green, WindroseSonnenstand, WindroseSonne (JPEG).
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


# The lamp pictures: one colour each.
LAMPS = {"Red": (255, 0, 0), "Yellow": (255, 255, 0), "Green": (0, 255, 0)}

# The DC table of luminance from the JPEG standard's examples (Annex K.3): code lengths 1 to 16, then the symbols.
DC_BITS = (0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0)
DC_VALUES = tuple(range(12))


def huffman_codes(bits, values):
    """The canonical codes of a table: symbol -> (code, length)."""
    codes = {}
    code = 0
    k = 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[values[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def write_jpeg_solid(path, width, height, rgb):
    write_jpeg_blocks(path, width, height, lambda bx, by: rgb)


def write_jpeg_blocks(path, width, height, block_colour):
    """A baseline JPEG whose 8 x 8 blocks are each of one colour, block_colour(column, row) of the block: three
    components at full resolution; every block holds only its mean (the quantiser of that coefficient is 8, so the
    coefficient is the level-shifted sample), and no AC coefficient, whose table holds just the end of block."""
    def dc_of(rgb):
        r, g, b = rgb
        levels = (0.299 * r + 0.587 * g + 0.114 * b,
                  -0.168736 * r - 0.331264 * g + 0.5 * b + 128,
                  0.5 * r - 0.418688 * g - 0.081312 * b + 128)
        return [int(round(v)) - 128 for v in levels]

    dc_codes = huffman_codes(DC_BITS, DC_VALUES)
    bits = []

    def put(value, length):
        bits.extend((value >> (length - 1 - i)) & 1 for i in range(length))

    previous = [0, 0, 0]
    for by in range((height + 7) // 8):
        for bx in range((width + 7) // 8):
            dc = dc_of(block_colour(bx, by))
            for c in range(3):
                diff = dc[c] - previous[c]
                previous[c] = dc[c]
                size = abs(diff).bit_length()
                put(*dc_codes[size])
                if size:
                    put(diff if diff > 0 else diff + (1 << size) - 1, size)
                put(0, 1)  # end of block: the only AC symbol, code "0"
    bits.extend([1] * (-len(bits) % 8))
    data = bytearray()
    for i in range(0, len(bits), 8):
        byte = int("".join(map(str, bits[i:i + 8])), 2)
        data.append(byte)
        if byte == 0xFF:
            data.append(0)

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    quantiser = bytes([8] + [1] * 63)
    frame = struct.pack(">BHHB", 8, height, width, 3) + b"".join(struct.pack(">BBB", i, 0x11, 0) for i in (1, 2, 3))
    tables = bytes([0x00]) + bytes(DC_BITS) + bytes(DC_VALUES) + bytes([0x10, 1] + [0] * 15 + [0x00])
    scan = bytes([3]) + b"".join(struct.pack(">BB", i, 0x00) for i in (1, 2, 3)) + bytes([0, 63, 0])
    with open(path, "wb") as out:
        out.write(b"\xff\xd8" + segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00") +
                  segment(0xDB, bytes([0]) + quantiser) + segment(0xC0, frame) + segment(0xC4, tables) +
                  segment(0xDA, scan) + bytes(data) + b"\xff\xd9")


# The wind roses of the sun-position feature, drawn in blocks of 8 x 8 pixels: the north cross (a four-pointed star
# in a ring, its north point red) and the sun rose (a sun with a ray pointing to the top of the picture, the way the
# rose is turned to the sun's direction).
ROSE_SIZE = 256


def rose_colour(bx, by, draw):
    """The mean of four samples of the block, in picture coordinates from the middle (-1 to 1, y up)."""
    total = [0, 0, 0]
    for sx, sy in ((2, 2), (6, 2), (2, 6), (6, 6)):
        x = (bx * 8 + sx) / (ROSE_SIZE / 2) - 1
        y = 1 - (by * 8 + sy) / (ROSE_SIZE / 2)
        total = [t + c for t, c in zip(total, draw(x, y))]
    return tuple(t // 4 for t in total)


def north_cross(x, y):
    r = (x * x + y * y) ** 0.5
    ax, ay = abs(x), abs(y)
    # The star: a point along each axis, narrowing from 0.22 wide at the middle to nothing at 0.9.
    along, across = max(ax, ay), min(ax, ay)
    if along < 0.9 and across < 0.22 * (1 - along / 0.9):
        return (200, 30, 30) if y > 0 and ay >= ax else (50, 50, 60)
    if 0.8 < r < 0.88:
        return (50, 50, 60)
    return (255, 255, 255)


def sun_rose(x, y):
    r = (x * x + y * y) ** 0.5
    if r < 0.3:
        return (250, 200, 30)
    if abs(x) < 0.07 and 0.3 <= y < 0.95:
        return (230, 140, 20)
    if 0.85 < r < 0.9:
        return (230, 140, 20)
    return (255, 255, 255)


ROSES = {"WindroseSonnenstand": north_cross, "WindroseSonne": sun_rose}


def main(argv):
    if len(argv) < 3 or any(name not in PICTURES and name not in LAMPS and name not in ROSES for name in argv[2:]):
        sys.stderr.write("usage: make_pictures.py <output folder> {%s}...\n" %
                         ",".join(sorted(set(PICTURES) | set(LAMPS) | set(ROSES))))
        return 1
    os.makedirs(argv[1], exist_ok=True)
    for name in argv[2:]:
        if name in ROSES:
            draw = ROSES[name]
            write_jpeg_blocks(os.path.join(argv[1], name + ".jpg"), ROSE_SIZE, ROSE_SIZE,
                              lambda bx, by: rose_colour(bx, by, draw))
            continue
        if name in LAMPS:
            write_jpeg_solid(os.path.join(argv[1], name + ".jpg"), 16, 16, LAMPS[name])
            continue
        width, height, rows = PICTURES[name]()
        write_png(os.path.join(argv[1], name + ".png"), width, height, rows)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
