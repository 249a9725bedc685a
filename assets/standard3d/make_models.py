#!/usr/bin/env python3
"""Writes the package sources of the standard 3D models: vehicles, wheels, trailers, road users, animals and simple
bodies, and the models of the scene's furniture and rows (the "extra.veskres" set: trees, lamps, benches, hedges,
walls, fences, rods ...), each built from boxes. The package writer then packs each folder into "<name>.veskpkg".

    make_models.py <output folder> <name>

Model axes, in engine units (centimetres): x forward, y up, z to the right; the model stands on y = 0 with its
middle at x = 0, z = 0. The simple bodies that the scene places by their middle and colours itself (cube, cylinder)
have their middle at the origin and no colour of their own (nor has the lamp markers' ball); the sign plates and the
house have their middle at the origin too. The models of rows (hedges, walls, fences, guard rails, blockades,
barriers) are as many units long as one piece of the row is metres, since the scene takes a row's piece length from
the model's native length; the scene stretches every piece to the row's width and height. Every package holds the
graphs that the 3D view instantiates:
  GraphInstanceModel      namespace "Model" with the model's nodes
  GraphInstance           the model for items that show it as it is
  GraphInstanceMaterials  nothing of its own: vehicle items bring their parameter sets
  GraphStatic             an empty namespace named after the package (shared content of the model's instances)
The figures (persons and animals) are shown by their GraphInstance; the 3D view measures their box on the figure
as GraphInstanceModel holds it, in the frame of the figure's source model (lying, its height along x, for a man;
scaled per axis for the others), and turns that box into the figure's size by factors of its own per figure kind.
So GraphInstanceModel holds the same figure in that frame, and the measured size is the shown figure's.
Node names follow what the 3D view looks for: wheels end in "_wheel" (a transform around the wheel's box, at the
wheel's centre; a vehicle's in "_FL_wheel", "_FR_wheel", "_BL_wheel", "_BR_wheel", a two-wheeler's in "_front_wheel"
and "_back_wheel"), the driver's figure ends in "driver", turn signals hold "blinker" with "_front_", "_side_" or
"_back_" and "_left" or "_right", brake lights end in "brakelights"; a lamp's cover is the transform of the lamp's
name followed by "_glass". Vehicle boxes name the parameter set of the vehicle material table they are drawn with
(parametersSlot); the other models bring their own colours.
"""
import os
import sys

# Slots of the vehicle material table.
VARNISH, METAL, CHROME, BLACK, RUBBER, PANEL, INTERIOR, GLASS = 0, 1, 2, 3, 5, 7, 8, 10
BLINKER, BRAKE, FRONT_LAMP, REAR_WHITE, SKIN = 12, 13, 14, 15, 25


def box(name, slot, x, y, z, sx, sy, sz):
    return {"name": name, "slot": slot, "pos": (x, y, z), "size": (sx, sy, sz)}


def wheel(name, x, radius, width, z):
    return {"wheel": name, "pos": (x, radius, z), "radius": radius, "width": width}


def vehicle(length, width, height, wheelbase, radius, cabin, lights=True, extra=()):
    """A body on four wheels with a glass cabin, lamps and a driver."""
    half_w = width / 2.0
    bottom = radius * 0.6
    body_h = (height - bottom) * 0.55
    top = bottom + body_h
    parts = [box("body", VARNISH, 0, bottom + body_h / 2, 0, length, body_h, width)]
    cx, cl = cabin
    parts.append(box("cabin", GLASS, cx, (top + height) / 2, 0, cl, height - top, width - 16))
    parts.append(box("bumper_front", BLACK, length / 2 + 2, bottom + 8, 0, 6, 14, width))
    parts.append(box("bumper_back", BLACK, -length / 2 - 2, bottom + 8, 0, 6, 14, width))
    front, back = length / 2 + 5, -length / 2 - 5
    lamp_y = bottom + body_h * 0.6
    if lights:
        for side, z in (("left", -half_w + 18), ("right", half_w - 18)):
            parts.append(box("front_%s_headlight" % side, FRONT_LAMP, front, lamp_y, z, 4, 12, 22))
            outward = -1 if z < 0 else 1
            parts.append(lamp("car_front_%s_blinker" % side, BLINKER, front, lamp_y, z + 8 * outward, 4, 8, 8))
            parts.append(lamp("car_back_%s_blinker" % side, BLINKER, back, lamp_y + 10, z, 4, 8, 10))
            parts.append(lamp("car_side_%s_blinker" % side, BLINKER, length / 2 - 60, lamp_y, z + 20 * outward,
                              8, 5, 2))
            parts.append(lamp("car_back_%s_brakelights" % side, BRAKE, back, lamp_y, z, 4, 12, 24))
    parts.append(driver(cx, top - 30, -half_w / 2.5))
    for x, axle in ((wheelbase / 2, "F"), (-wheelbase / 2, "B")):
        for side, z in (("L", -half_w + 14), ("R", half_w - 14)):
            parts.append(wheel("car_%s%s_wheel" % (axle, side), x, radius, 22, z))
    parts.extend(extra)
    return parts


def lamp(name, slot, x, y, z, sx, sy, sz):
    return {"lamp": name, "slot": slot, "pos": (x, y, z), "size": (sx, sy, sz)}


def driver(x, seat, z):
    return {"group": "driver", "pos": (x, seat, z), "parts": [
        box("torso", INTERIOR, 0, 30, 0, 26, 60, 36),
        box("head", SKIN, 0, 72, 0, 20, 24, 18),
    ]}


def two_wheeler(length, radius, rider_colour, scooter):
    parts = [box("frame", VARNISH, 0, radius + 20, 0, length - 2 * radius, 30 if scooter else 8, 20 if scooter else 6),
             box("handlebar", BLACK, length / 2 - radius, radius + 70, 0, 6, 6, 60),
             box("seat", BLACK, -length / 8, radius + 45, 0, 50, 8, 22)]
    for x, tag in ((length / 2 - radius, "front"), (-length / 2 + radius, "back")):
        parts.append(wheel("bike_%s_wheel" % tag, x, radius, 10 if not scooter else 12, 0))
    parts.append(lamp("bike_back_left_brakelights", BRAKE, -length / 2, radius + 40, 0, 4, 8, 10))
    parts.append(driver(-length / 10, radius + 45, 0))
    return parts


def figure(height, colour):
    s = height / 180.0
    return [colour_box("leg_left", (0.2, 0.2, 0.35), 0, 45 * s, -10 * s, 16 * s, 90 * s, 14 * s),
            colour_box("leg_right", (0.2, 0.2, 0.35), 0, 45 * s, 10 * s, 16 * s, 90 * s, 14 * s),
            colour_box("torso", colour, 0, 120 * s, 0, 24 * s, 60 * s, 44 * s),
            colour_box("arm_left", colour, 0, 115 * s, -27 * s, 12 * s, 60 * s, 10 * s),
            colour_box("arm_right", colour, 0, 115 * s, 27 * s, 12 * s, 60 * s, 10 * s),
            colour_box("head", (0.85, 0.66, 0.55), 0, 165 * s, 0, 22 * s, 26 * s, 20 * s)]


def animal(length, height, colour):
    leg = height * 0.5
    parts = [colour_box("body", colour, 0, leg + height * 0.2, 0, length * 0.7, height * 0.4, length * 0.25),
             colour_box("head", colour, length * 0.42, height * 0.9, 0, length * 0.2, height * 0.25, length * 0.15)]
    for i, x in enumerate((length * 0.28, -length * 0.28)):
        for j, z in enumerate((-length * 0.08, length * 0.08)):
            parts.append(colour_box("leg_%d" % (2 * i + j), colour, x, leg / 2, z, length * 0.07, leg, length * 0.07))
    return parts


def colour_box(name, colour, x, y, z, sx, sy, sz):
    return {"name": name, "colour": colour, "pos": (x, y, z), "size": (sx, sy, sz)}


def tyre(radius, width):
    return [wheel("tyre_wheel", 0, radius, width, 0)]


RED, WHITE, BLUE, YELLOW, BLACK_PAINT = (0.8, 0.05, 0.05), (0.95, 0.95, 0.95), (0.1, 0.25, 0.7), (0.95, 0.75, 0.1), \
    (0.1, 0.1, 0.1)


def plate(name, colour, rows, depth):
    """A flat sign face along the model's x axis, facing along z, in the middle of the model: rows of (y, height,
    width)."""
    return [colour_box("%s_%d" % (name, i), colour, 0, y, 0, w, h, depth) for i, (y, h, w) in enumerate(rows)]


def stepped(size, steps, widest_at_bottom):
    """Rows of a triangle (or a diamond's half) of the given size, from the bottom up."""
    h = size / steps
    rows = []
    for i in range(steps):
        w = size * (steps - i) / steps if widest_at_bottom else size * (i + 1) / steps
        rows.append((-size / 2 + h * (i + 0.5), h, w))
    return rows


def round_rows(size):
    return [(0, size, size * 0.42), (0, size * 0.42, size), (0, size * 0.86, size * 0.86)]


def diamond_rows(size, steps):
    h = size / (2 * steps)
    rows = []
    for i in range(steps):
        w = size * (i + 1) / steps
        rows.append((-size / 2 + h * (i + 0.5), h, w))
        rows.append((size / 2 - h * (i + 0.5), h, w))
    return rows


def cross(name, y, x, size, lying):
    """A cross of two diagonal bars made of small squares, red and white by turns."""
    parts = []
    n = 9
    for i in range(n):
        t = (i - (n - 1) / 2) * size / n
        colour = RED if i % 2 == 0 else WHITE
        sy, sz = (size / n * 1.4, size / n * 1.4)
        scale = (0.5, 1.0) if lying else (1.0, 1.0)
        parts.append(colour_box("%s_%d" % (name, i), colour, x + t * scale[1], y + t * scale[0], 0, sz, sy, 2))
        parts.append(colour_box("%s_%d_b" % (name, i), colour, x + t * scale[1], y - t * scale[0], 0, sz, sy, 2))
    return parts


def sign(kind):
    """The sign plates: 100 units across (x) and high (y), 2 deep (z), the face's middle at the model's origin."""
    if kind == "Dreieck":
        return plate("border", RED, stepped(100, 10, True), 2) + \
            [dict(p, pos=(0, p["pos"][1] - 6, 0)) for p in plate("face", WHITE, stepped(60, 6, True), 3)]
    if kind == "Vorrang":
        return plate("border", RED, stepped(100, 10, False), 2) + \
            [dict(p, pos=(0, p["pos"][1] + 6, 0)) for p in plate("face", WHITE, stepped(60, 6, False), 3)]
    if kind == "Kreis":
        return plate("border", RED, round_rows(100), 2) + plate("face", WHITE, round_rows(72), 3)
    if kind == "Stop":
        return plate("face", RED, round_rows(100), 2) + plate("band", WHITE, [(0, 18, 70)], 3)
    if kind == "Rechteck":
        return plate("border", WHITE, [(0, 100, 100)], 2) + plate("face", BLUE, [(0, 88, 88)], 3)
    if kind in ("RauteAnfang", "RauteEnde"):
        parts = plate("border", WHITE, diamond_rows(100, 8), 2) + plate("face", YELLOW, diamond_rows(64, 6), 3)
        if kind == "RauteEnde":
            parts += [colour_box("stripe_%d" % i, BLACK_PAINT, -30 + 10 * i, -30 + 10 * i, 0, 10, 10, 4)
                      for i in range(7)]
        return parts
    lying = kind.endswith("quer")
    if kind.startswith("Andreas1"):
        return cross("cross", 0, 0, 100, lying)
    if lying:
        return cross("upper", 0, -26, 50, False) + cross("lower", 0, 26, 50, False)
    return cross("upper", 26, 0, 50, False) + cross("lower", -26, 0, 50, False)


SIGNS = ("Dreieck", "Kreis", "Rechteck", "Vorrang", "Andreas1hoch", "Andreas2hoch", "Andreas2quer", "Andreas1quer",
         "RauteEnde", "RauteAnfang", "Stop")


GREY = (0.6, 0.6, 0.6)
MODELS = {
    "rad_pkw": lambda: tyre(32, 22), "rad_pkw_detail": lambda: tyre(32, 22), "tyre": lambda: tyre(32, 22),
    "rad_bus": lambda: tyre(50, 30), "rad_fahrrad": lambda: tyre(35, 4), "rad_lkw": lambda: tyre(52, 32),
    "rad_motorrad": lambda: tyre(32, 14), "rad_strassenbahn": lambda: tyre(40, 14), "rad_traktor": lambda: tyre(75, 45),
    "vespa_reifen": lambda: tyre(22, 12),
    "PKW": lambda: vehicle(440, 180, 145, 265, 32, (-20, 220)),
    "LKW": lambda: vehicle(900, 250, 360, 520, 52, (360, 180), extra=[box("load", METAL, -120, 230, 0, 640, 260, 250)]),
    "TRAKTOR": lambda: vehicle(400, 220, 280, 240, 75, (-60, 130)),
    "ZUGM": lambda: vehicle(600, 250, 360, 380, 52, (200, 200)),
    "BUS": lambda: vehicle(1200, 255, 310, 600, 50, (0, 1150)),
    "MOTORRAD": lambda: two_wheeler(215, 32, (0.2, 0.2, 0.2), False),
    "MOFA": lambda: two_wheeler(170, 24, (0.3, 0.3, 0.3), True),
    "SCOOTER": lambda: two_wheeler(130, 12, (0.3, 0.3, 0.3), True),
    "SENIOR": lambda: vehicle(140, 70, 130, 90, 14, (-30, 40)),
    "KLEINBUS": lambda: vehicle(500, 200, 200, 325, 34, (10, 380)),
    "Gabelstapler": lambda: forklift(),
    "Strassenbahn": lambda: vehicle(1500, 240, 340, 1000, 40, (0, 1380)),
    "Strassenbahn_Vorne": lambda: vehicle(1000, 240, 340, 650, 40, (0, 900)),
    "Strassenbahn_Mitte": lambda: section(900, 240, 340, 40, 600, False),
    "Strassenbahn_Hinten": lambda: section(1000, 240, 340, 40, 650, True),
    "Gelenkbus_Vorne": lambda: vehicle(1100, 255, 310, 560, 50, (0, 1050)),
    "Gelenkbus_Mitte": lambda: section(800, 255, 310, 50, 450, False),
    "Gelenkbus_Hinten": lambda: section(800, 255, 310, 50, 450, True),
    "Leitplanke": lambda: guard_rail(400),
    "Vespa_Female": lambda: two_wheeler(180, 22, (0.7, 0.2, 0.3), True),
    "Fahrrad_Male": lambda: two_wheeler(180, 35, (0.2, 0.3, 0.7), False),
    "DEICHSEL": lambda: [box("drawbar", METAL, 60, 45, 0, 120, 8, 8)],
    "pkw_anhaenger": lambda: trailer(300, 170, 60, 32),
    "trailer": lambda: trailer(1350, 255, 280, 52),
    # Two axles: the turning front axle (wheels 0, 1) and the rear axle (2, 3).
    "Zughaenger": lambda: trailer(720, 250, 260, 52, ((230, ("FL", "FR")), (-230, ("BL", "BR")))),
    # A tandem pair near the middle.
    "Tandemanhaenger": lambda: trailer(420, 200, 140, 32, ((45, ("FL", "FR")), (-45, ("BL", "BR")))),
    "Sattelauflieger": lambda: semi_trailer(1360, 255, 280, 52),
    "male": lambda: figure(180, (0.25, 0.4, 0.7)), "female": lambda: figure(168, (0.75, 0.3, 0.35)),
    "boy": lambda: figure(130, (0.3, 0.65, 0.3)),
    "dog": lambda: animal(80, 55, (0.45, 0.3, 0.15)), "cat": lambda: animal(45, 28, (0.5, 0.5, 0.5)),
    "horse": lambda: animal(240, 165, (0.4, 0.25, 0.12)), "deer": lambda: animal(150, 110, (0.6, 0.42, 0.25)),
    "boeschung": lambda: [colour_box("step_%d" % i, (0.45, 0.5, 0.3), 0, 10 + 20 * i, 0, 100, 20, 100 - 25 * i)
                          for i in range(4)],
    "cube": lambda: [box("cube", VARNISH, 0, 0, 0, 100, 100, 100)],
    # The lamp markers: a ball in the item's colour (red brake lights, yellow turn signals).
    "kugel": lambda: [box("core_%d" % i, VARNISH, 0, 50, 0, *size) for i, size in
                      enumerate(((100, 60, 60), (60, 100, 60), (60, 60, 100), (86, 86, 86)))],
    "zylinder": lambda: [box("core_%d" % i, VARNISH, 0, 0, 0, *size) for i, size in
                         enumerate(((100, 100, 42), (42, 100, 100), (86, 100, 86)))],
    "pyramide": lambda: [colour_box("step_%d" % i, GREY, 0, 12.5 + 25 * i, 0, 100 - 25 * i, 25, 100 - 25 * i)
                         for i in range(4)],
    "Dach": lambda: [colour_box("ridge_%d" % i, (0.55, 0.22, 0.16), 0, 12.5 + 25 * i, 0, 100, 25, 100 - 25 * i)
                     for i in range(4)],
    # The wind rose of the sun-position feature: a flat star 200 across lying on the ground, its north point red.
    # North of the scene is the engine's -z.
    "WindroseSonnenstand": lambda: [colour_box("ring_%d" % i, (0.2, 0.2, 0.24), x, 1, z, w, 2, d)
                                    for i, (x, z, w, d) in enumerate(((0, -90, 180, 8), (0, 90, 180, 8),
                                                                      (-90, 0, 8, 180), (90, 0, 8, 180)))] +
                                   [colour_box("arm_%d" % i, RED if i == 0 else (0.2, 0.2, 0.24), x, 2, z, w, 4, d)
                                    for i, (x, z, w, d) in enumerate(((0, -50, 24, 100), (0, 50, 24, 100),
                                                                      (-50, 0, 100, 24), (50, 0, 100, 24)))],
    # Placed by its middle; a roof of its own comes from the scene.
    "house": lambda: [colour_box("walls", (0.87, 0.8, 0.68), 0, -20, 0, 1000, 560, 800),
                      colour_box("eaves", (0.47, 0.2, 0.16), 0, 280, 0, 1040, 40, 840)] +
                     [colour_box("window_%d_%d" % (i, side), (0.25, 0.3, 0.38), x, 40, side * 401, 150, 120, 4)
                      for i, x in enumerate((-300, 0, 300)) for side in (-1, 1)] +
                     [colour_box("door", (0.4, 0.25, 0.15), 501, -160, 0, 4, 220, 110)],
}
MODELS.update({"Verkehrszeichen_" + kind: (lambda k: lambda: sign(k))(kind) for kind in SIGNS})


GREEN, DARK_GREEN, BARK = (0.25, 0.5, 0.2), (0.12, 0.35, 0.15), (0.4, 0.28, 0.16)
STEEL, CONCRETE, ORANGE = (0.55, 0.57, 0.6), (0.68, 0.66, 0.62), (0.95, 0.45, 0.1)


def tree(conifer):
    parts = [colour_box("trunk", BARK, 0, 100 if conifer else 125, 0, 30, 200 if conifer else 250, 30)]
    if conifer:
        return parts + [colour_box("crown_%d" % i, DARK_GREEN, 0, 120 + 90 * i, 0, 280 - 60 * i, 100, 280 - 60 * i)
                        for i in range(5)]
    return parts + [colour_box("crown", GREEN, 0, 400, 0, 320, 260, 320),
                    colour_box("crown_top", GREEN, 0, 570, 0, 220, 120, 220),
                    colour_box("crown_wide", GREEN, 0, 360, 0, 380, 140, 220)]


def lamp_post(height, arms):
    parts = [colour_box("pole", STEEL, 0, height / 2, 0, 16, height, 16)]
    for i, side in enumerate(arms):
        parts += [colour_box("arm_%d" % i, STEEL, side * 60, height - 5, 0, 120, 8, 8),
                  colour_box("head_%d" % i, (0.95, 0.92, 0.7), side * 110, height - 15, 0, 60, 14, 30)]
    return parts


def bench():
    wood = (0.55, 0.36, 0.2)
    parts = [colour_box("seat", wood, 0, 45, 0, 180, 6, 45), colour_box("back", wood, 0, 75, -20, 180, 35, 5)]
    for i, x in enumerate((-75, 75)):
        parts += [colour_box("leg_%d" % i, STEEL, x, 22, 0, 6, 44, 40),
                  colour_box("back_post_%d" % i, STEEL, x, 70, -22, 6, 50, 5)]
    return parts


def cone():
    return [colour_box("base", (0.1, 0.1, 0.1), 0, 2, 0, 40, 4, 40)] + \
        [colour_box("ring_%d" % i, ORANGE if i % 2 == 0 else WHITE, 0, 4 + 9 * i + 4.5, 0, 28 - 5 * i, 9, 28 - 5 * i)
         for i in range(5)]


def bicycle_stand():
    parts = [colour_box("rail", STEEL, 0, 3, 0, 240, 6, 8)]
    for i in range(5):
        x = -100 + 50 * i
        parts += [colour_box("hoop_%d_front" % i, STEEL, x, 40, -25, 4, 80, 4),
                  colour_box("hoop_%d_back" % i, STEEL, x, 40, 25, 4, 80, 4),
                  colour_box("hoop_%d_top" % i, STEEL, x, 80, 0, 4, 4, 54)]
    return parts


def bollard():
    return [colour_box("post", (0.3, 0.3, 0.32), 0, 45, 0, 20, 90, 20),
            colour_box("band", WHITE, 0, 75, 0, 21, 8, 21)]


def hydrant():
    red = (0.8, 0.1, 0.08)
    return [colour_box("body", red, 0, 35, 0, 26, 70, 26), colour_box("cap", red, 0, 75, 0, 18, 10, 18),
            colour_box("nozzles", (0.7, 0.7, 0.7), 0, 50, 0, 44, 10, 10)]


def pillar():
    body = [colour_box("body_%d" % i, (0.85, 0.8, 0.6), 0, 140, 0, *size)
            for i, size in enumerate(((120, 280, 50), (50, 280, 120), (104, 280, 104)))]
    return body + [colour_box("cap_%d" % i, (0.15, 0.3, 0.2), 0, 295, 0, *size)
                   for i, size in enumerate(((136, 30, 58), (58, 30, 136), (118, 30, 118)))]


def guide_post():
    return [colour_box("post", WHITE, 0, 50, 0, 12, 100, 10), colour_box("band", BLACK_PAINT, 0, 85, 0, 13, 20, 11),
            colour_box("reflector", ORANGE, 0, 85, -6, 4, 12, 2)]


def bicycle():
    black = (0.08, 0.08, 0.08)
    return [colour_box("front_wheel", black, 55, 35, 0, 70, 70, 4),
            colour_box("back_wheel", black, -55, 35, 0, 70, 70, 4),
            colour_box("frame", (0.2, 0.3, 0.7), 0, 55, 0, 110, 6, 4),
            colour_box("saddle", black, -30, 95, 0, 24, 6, 10),
            colour_box("seat_post", (0.2, 0.3, 0.7), -30, 75, 0, 4, 40, 4),
            colour_box("handlebar", black, 50, 100, 0, 4, 4, 50)]


def beacon():
    parts = [colour_box("foot", (0.1, 0.1, 0.1), 0, 4, 0, 50, 8, 40)]
    return parts + [colour_box("stripe_%d" % i, RED if i % 2 == 0 else WHITE, 0, 18 + 20 * i, 0, 6, 20, 25)
                    for i in range(5)]


def site_trailer():
    yellow = (0.85, 0.65, 0.1)
    parts = [colour_box("body", yellow, 0, 150, 0, 500, 220, 230),
             colour_box("roof", (0.5, 0.5, 0.5), 0, 265, 0, 510, 10, 240),
             colour_box("drawbar", (0.2, 0.2, 0.2), 290, 35, 0, 80, 8, 8)]
    parts += [colour_box("window_%d" % i, (0.25, 0.3, 0.38), x, 170, -116, 90, 70, 4)
              for i, x in enumerate((-150, 100))]
    parts += [colour_box("wheel_%d" % i, (0.08, 0.08, 0.08), 0, 30, z, 60, 60, 20) for i, z in enumerate((-100, 100))]
    return parts


# Rows: models as many units long as a piece is metres (2 for 2 m), their height 1 unit, their width 1 unit.
def hedge():
    return [colour_box("leaves", GREEN, 0, 0.45, 0, 2, 0.9, 0.8),
            colour_box("top", DARK_GREEN, 0, 0.95, 0, 1.9, 0.1, 0.7)]


def stone_wall():
    return [colour_box("wall", CONCRETE, 0, 0.45, 0, 2, 0.9, 0.8),
            colour_box("cope", (0.5, 0.5, 0.5), 0, 0.95, 0, 2, 0.1, 1)]


def wooden_fence():
    wood = (0.55, 0.38, 0.22)
    return [colour_box("post_a", wood, -0.95, 0.5, 0, 0.1, 1, 0.1),
            colour_box("post_b", wood, 0.95, 0.5, 0, 0.1, 1, 0.1),
            colour_box("rail_low", wood, 0, 0.3, 0, 2, 0.12, 0.05),
            colour_box("rail_high", wood, 0, 0.8, 0, 2, 0.12, 0.05)]


def row_guard_rail():
    return [colour_box("rail", (0.72, 0.74, 0.76), 0, 0.8, -0.1, 4, 0.4, 0.1),
            colour_box("post_a", (0.5, 0.5, 0.52), -1, 0.5, 0, 0.12, 1, 0.12),
            colour_box("post_b", (0.5, 0.5, 0.52), 1, 0.5, 0, 0.12, 1, 0.12)]


def blockade():
    return [colour_box("foot", CONCRETE, 0, 0.2, 0, 2, 0.4, 1), colour_box("body", CONCRETE, 0, 0.6, 0, 2, 0.4, 0.6),
            colour_box("top", CONCRETE, 0, 0.9, 0, 2, 0.2, 0.3),
            colour_box("stripe", RED, 0, 0.7, -0.31, 0.6, 0.15, 0.02)]


def barrier():
    return [colour_box("board_%d" % i, RED if i % 2 == 0 else WHITE, -0.75 + 0.5 * i, 0.8, 0, 0.5, 0.25, 0.05)
            for i in range(4)] + \
        [colour_box("foot_a", (0.1, 0.1, 0.1), -0.9, 0.4, 0, 0.08, 0.8, 0.5),
         colour_box("foot_b", (0.1, 0.1, 0.1), 0.9, 0.4, 0, 0.08, 0.8, 0.5)]


def rod_piece(number):
    """A tenth of a measuring rod, red and white by turns; the tenth has a black mark at its end."""
    parts = [colour_box("piece", RED if number % 2 == 1 else WHITE, 0, 0.5, 0, 1, 1, 1)]
    if number == 10:
        parts.append(colour_box("mark", BLACK_PAINT, 0.45, 0.505, 0, 0.1, 1.01, 1.02))
    return parts


# The scene's furniture and rows, packed into the folder "extra.veskres" beside "Standard3D".
EXTRA = {
    "Laubbaum": lambda: tree(False), "Nadelbaum": lambda: tree(True),
    "Laterne": lambda: lamp_post(600, (1,)), "Autobahnlampe": lambda: lamp_post(1200, (-1, 1)),
    "Parkbank": bench, "Huetchen": cone, "Radstaender": bicycle_stand, "Poller": bollard, "Blockade": blockade,
    "Hydrant": hydrant, "Litfass": pillar, "LeitPflock": guide_post,
    "Person": lambda: figure(175, (0.5, 0.35, 0.25)), "Fahrrad": bicycle, "Bake": beacon, "Bauwagen": site_trailer,
    "Hecke": hedge, "Steinmauer": stone_wall, "Holzzaun": wooden_fence, "Leitplanke": row_guard_rail,
    "Absperrung": barrier,
}
EXTRA.update({"Messlatte_%02d" % n: (lambda k: lambda: rod_piece(k))(n) for n in range(1, 11)})


# The figures and the item kind with which the 3D view shows each. The view measures a figure's box on
# GraphInstanceModel and takes its size along the document's x, y, z axes from the engine's x, z, y extents times
# these factors (kind 4 also turns it: the height from the engine's x, the length from its y, times 1.5, the width
# from its z, times 0.5).
FIGURES = {"male": 4, "female": 5, "boy": 6, "dog": 17, "cat": 18, "horse": 19, "deer": 20}
FIGURE_FACTORS = {5: (150, 60, 100), 6: (0.5, 1.2, 9), 17: (8.5, 5, 2.7), 18: (115, 100, 50), 19: (1.2, 1.1, 1.15),
                  20: (9, 2, 23)}


def measured_frame(part, kind):
    """The box of a shown figure part in the frame in which the view measures the figure."""
    (x, y, z), (sx, sy, sz) = part["pos"], part["size"]
    if kind == 4:
        pos, size = (y, -x / 1.5, -2 * z), (sy, sx / 1.5, 2 * sz)
    else:
        fx, fy, fz = FIGURE_FACTORS[kind]
        pos, size = (x / fx, y / fz, -z / fy), (sx / fx, sy / fz, sz / fy)
    return dict(part, pos=pos, size=size)


def axle_wheels(prefix, axles, radius, tyre_width, half_track):
    """The wheels of axles given as (x, (left slot, right slot)), left at -half_track and right at +half_track, named
    "<prefix>_<slot>_wheel"."""
    return [wheel("%s_%s_wheel" % (prefix, name), x, radius, tyre_width, z)
            for x, (left, right) in axles for name, z in ((left, -half_track), (right, half_track))]


def back_lamps(prefix, back, brake_y, blinker_y, half_track):
    """A brake light and a turn signal on each side of the back of a trailer or section (at x = back)."""
    parts = []
    for side, z in (("left", -half_track), ("right", half_track)):
        parts.append(lamp("%s_back_%s_brakelights" % (prefix, side), BRAKE, back, brake_y, z, 4, 12, 20))
        parts.append(lamp("%s_back_%s_blinker" % (prefix, side), BLINKER, back, blinker_y, z, 4, 8, 10))
    return parts


def trailer(length, width, height, radius, axles=((0, ("FL", "FR")),)):
    """A box on its axles with a drawbar; each axle at x with the trailer's wheel slots of its left and right wheel."""
    parts = [box("box", VARNISH, 0, radius + 20 + height / 2, 0, length, height, width),
             box("drawbar", METAL, length / 2 + 60, radius + 20, 0, 120, 8, 8)]
    return (parts + axle_wheels("axle", axles, radius, 22, width / 2 - 14) +
            back_lamps("trailer", -length / 2 - 3, radius + 30, radius + 45, width / 2 - 14))


def section(length, width, height, radius, wheelbase, cabin):
    """A middle or rear section of an articulated bus or tram: a glazed body on two axles, without a driver."""
    bottom = radius * 0.6
    parts = [box("body", VARNISH, 0, bottom + (height - bottom) * 0.35, 0, length, (height - bottom) * 0.7, width),
             box("windows", GLASS, 0, bottom + (height - bottom) * 0.85, 0, length - 20, (height - bottom) * 0.3,
                 width - 8),
             box("bellows", BLACK, length / 2 + 15, bottom + (height - bottom) / 2, 0, 30, height - bottom - 20,
                 width - 30)]
    if cabin:
        parts.append(box("cab_glass", GLASS, -length / 2 + 5, bottom + (height - bottom) * 0.7, 0, 12,
                         (height - bottom) * 0.5, width - 20))
    axles = ((wheelbase / 2, ("FL", "FR")), (-wheelbase / 2, ("BL", "BR")))
    return (parts + axle_wheels("section", axles, radius, 24, width / 2 - 16) +
            back_lamps("section", -length / 2 - 3, bottom + 40, bottom + 58, width / 2 - 18))


def forklift():
    parts = vehicle(260, 115, 215, 150, 28, (-40, 110), lights=False)
    parts += [box("mast_left", METAL, 150, 120, -35, 10, 230, 8), box("mast_right", METAL, 150, 120, 35, 10, 230, 8),
              box("carriage", BLACK, 162, 40, 0, 6, 50, 90),
              box("fork_left", METAL, 215, 8, -25, 110, 5, 12), box("fork_right", METAL, 215, 8, 25, 110, 5, 12),
              box("counterweight", PANEL, -125, 60, 0, 30, 70, 110)]
    return parts


def guard_rail(length):
    """A guard rail: a steel rail on posts every 2 m, standing on y = 0."""
    parts = [colour_box("rail", (0.72, 0.74, 0.76), 0, 60, -8, length, 32, 6)]
    posts = max(1, int(round(length / 200.0)))
    for i in range(posts):
        x = -length / 2 + length * (i + 0.5) / posts
        parts.append(colour_box("post_%d" % i, (0.5, 0.5, 0.52), x, 37.5, 0, 10, 75, 10))
    return parts


def semi_trailer(length, width, height, radius):
    """A box on three rear axles; its front rests on the towing vehicle's fifth wheel."""
    bottom = 2 * radius + 30
    parts = [box("box", VARNISH, 0, bottom + height / 2, 0, length, height, width)]
    # Three axles 1.3 m apart, named by the trailer's wheel slots so that they follow its wheel items.
    axles = ((-length / 2 + 390, ("FL", "FR")), (-length / 2 + 260, ("BL", "BR")), (-length / 2 + 130, ("BL2", "BR2")))
    return (parts + axle_wheels("semi", axles, radius, 30, width / 2 - 20) +
            back_lamps("trailer", -length / 2 - 3, bottom + 10, bottom + 25, width / 2 - 14))


def number(value):
    return ("%.6f" % value).rstrip("0").rstrip(".")


def cube(indent, part, slot_or_colour):
    sx, sy, sz = part["size"]
    attributes = 'scaleFactorX="%s" scaleFactorY="%s" scaleFactorZ="%s"' % (number(sx), number(sy), number(sz))
    if "colour" in part:
        r, g, b = part["colour"]
        return ('%s<FixedParameters diffuseColor="%sf,%sf,%sf,1f" ambientColor="%sf,%sf,%sf,1f" '
                'specularColor="0f,0f,0f,1f">\n%s  <CubeGeometry %s/>\n%s</FixedParameters>\n' %
                (indent, number(r), number(g), number(b), number(r), number(g), number(b), indent, attributes, indent))
    return '%s<CubeGeometry parametersSlot="%d" %s/>\n' % (indent, slot_or_colour, attributes)


def position(pos):
    return 'posX="%s" posY="%s" posZ="%s"' % tuple(number(v) for v in pos)


def write_part(part, indent):
    if "wheel" in part:
        r, w = part["radius"], part["width"]
        tyre_part = {"size": (2 * r, 2 * r, w)}
        rim = {"size": (r, r, w + 2)}
        return ('%s<Transform id="%s" %s>\n%s%s%s</Transform>\n' %
                (indent, part["wheel"], position(part["pos"]), cube(indent + "  ", tyre_part, RUBBER),
                 cube(indent + "  ", rim, CHROME), indent))
    if "lamp" in part:
        body = {"size": part["size"]}
        cover = {"size": tuple(v + 1 for v in part["size"])}
        return ('%s<Transform id="%s" %s>\n%s%s</Transform>\n%s<Transform id="%s_glass" %s>\n%s%s</Transform>\n' %
                (indent, part["lamp"], position(part["pos"]), cube(indent + "  ", body, part["slot"]), indent,
                 indent, part["lamp"], position(part["pos"]), cube(indent + "  ", cover, GLASS), indent))
    if "group" in part:
        inner = "".join(write_part(p, indent + "  ") for p in part["parts"])
        return '%s<Transform id="%s" %s>\n%s%s</Transform>\n' % (indent, part["group"], position(part["pos"]), inner,
                                                                   indent)
    return '%s<Transform id="%s" %s>\n%s%s</Transform>\n' % (indent, part["name"], position(part["pos"]),
                                                             cube(indent + "  ", part, part.get("slot", 0)), indent)


HEADER = '<?xml version="1.0" encoding="UTF-8"?>\n<!-- Written by assets/standard3d/make_models.py. -->\n'


# The vehicles, two-wheelers, trailers and the drawbar are packages of the default vehicle variant: their items get
# the parameter sets of the vehicle material table, the body varnish (slot 0) taking the vehicle's colour, and their
# wheels ("_FL_wheel" to "_BR_wheel", "_front_wheel", "_back_wheel") follow the vehicle's wheel items.
VEHICLES = {"PKW", "LKW", "TRAKTOR", "ZUGM", "BUS", "MOTORRAD", "Vespa_Female", "Fahrrad_Male", "DEICHSEL",
            "pkw_anhaenger", "trailer", "Zughaenger", "Tandemanhaenger", "Sattelauflieger", "MOFA", "SCOOTER", "SENIOR",
            "KLEINBUS", "Gabelstapler", "Strassenbahn", "Strassenbahn_Vorne", "Strassenbahn_Mitte",
            "Strassenbahn_Hinten", "Gelenkbus_Vorne", "Gelenkbus_Mitte", "Gelenkbus_Hinten"}


def package_id(name):
    if name in EXTRA:
        return "extra_" + name
    return "_Default_" + name if name in VEHICLES else name


def namespace(parts):
    return "".join(write_part(p, "    ") for p in parts)


def write_package(folder, name):
    parts = EXTRA[name]() if name in EXTRA else MODELS[name]()
    os.makedirs(folder, exist_ok=True)
    model = namespace(parts)
    shown = '    <Instance graphResourceId="GraphInstanceModel"/>\n'
    if name in FIGURES:
        shown, model = model, namespace([measured_frame(p, FIGURES[name]) for p in parts])
    files = {
        "graph_instance_model.xml":
            HEADER + '<Graph>\n  <Namespace id="Model">\n' + model + '  </Namespace>\n</Graph>\n',
        "graph_instance.xml": HEADER + '<Graph>\n  <Namespace id="GraphInstanceMain">\n' + shown +
                              '  </Namespace>\n</Graph>\n',
        "graph_instance_materials.xml": HEADER + '<Graph>\n  <Node/>\n</Graph>\n',
        "graph_static.xml": HEADER + '<Graph>\n  <Namespace id="%s"/>\n</Graph>\n' % name,
        "package.list": "# The standard 3D model \"%s\", written by assets/standard3d/make_models.py.\n"
                        "package %s\nrevision 1\nchecksum\n"
                        "resource GRAPH GraphStatic graph_static.xml\n"
                        "resource GRAPH GraphInstanceModel graph_instance_model.xml\n"
                        "resource GRAPH GraphInstance graph_instance.xml\n"
                        "resource GRAPH GraphInstanceMaterials graph_instance_materials.xml\n"
                        % (name, package_id(name)),
    }
    for file_name, text in files.items():
        with open(os.path.join(folder, file_name), "w", encoding="utf-8") as out:
            out.write(text)


def main(argv):
    if len(argv) != 3 or (argv[2] not in MODELS and argv[2] not in EXTRA):
        sys.stderr.write("usage: make_models.py <output folder> {%s}\n" % ",".join(sorted(set(MODELS) | set(EXTRA))))
        return 1
    write_package(argv[1], argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
