#!/usr/bin/env python3
"""Writes the package sources of the standard 3D models: vehicles, wheels, trailers, road users, animals and simple
bodies, each built from boxes. The package writer then packs each folder into "<name>.veskpkg".

    make_models.py <output folder> <name>

Model axes, in engine units (centimetres): x forward, y up, z to the right; the model stands on y = 0 with its
middle at x = 0, z = 0. The simple bodies that the scene places by their middle and colours itself (cube, cylinder)
have their middle at the origin and no colour of their own; so have the sign plates their middle. Every package holds the graphs that the 3D view instantiates:
  GraphInstanceModel      namespace "Model" with the model's nodes
  GraphInstance           the model for items that show it as it is
  GraphInstanceMaterials  nothing of its own: vehicle items bring their parameter sets
  GraphStatic             an empty namespace named after the package (shared content of the model's instances)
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
    for x in (length * 0.28, -length * 0.28):
        for z in (-length * 0.08, length * 0.08):
            parts.append(colour_box("leg", colour, x, leg / 2, z, length * 0.07, leg, length * 0.07))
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
    "Vespa_Female": lambda: two_wheeler(180, 22, (0.7, 0.2, 0.3), True),
    "Fahrrad_Male": lambda: two_wheeler(180, 35, (0.2, 0.3, 0.7), False),
    "DEICHSEL": lambda: [box("drawbar", METAL, 60, 45, 0, 120, 8, 8)],
    "pkw_anhaenger": lambda: trailer(300, 170, 60, 32),
    "trailer": lambda: trailer(1350, 255, 280, 52),
    "Zughaenger": lambda: trailer(720, 250, 260, 52),
    "Tandemanhaenger": lambda: trailer(420, 200, 140, 32),
    "Sattelauflieger": lambda: semi_trailer(1360, 255, 280, 52),
    "male": lambda: figure(180, (0.25, 0.4, 0.7)), "female": lambda: figure(168, (0.75, 0.3, 0.35)),
    "boy": lambda: figure(130, (0.3, 0.65, 0.3)),
    "dog": lambda: animal(80, 55, (0.45, 0.3, 0.15)), "cat": lambda: animal(45, 28, (0.5, 0.5, 0.5)),
    "horse": lambda: animal(240, 165, (0.4, 0.25, 0.12)), "deer": lambda: animal(150, 110, (0.6, 0.42, 0.25)),
    "boeschung": lambda: [colour_box("step_%d" % i, (0.45, 0.5, 0.3), 0, 10 + 20 * i, 0, 100, 20, 100 - 25 * i)
                          for i in range(4)],
    "cube": lambda: [box("cube", VARNISH, 0, 0, 0, 100, 100, 100)],
    "kugel": lambda: [colour_box("core_%d" % i, GREY, 0, 50, 0, *size) for i, size in
                      enumerate(((100, 60, 60), (60, 100, 60), (60, 60, 100), (86, 86, 86)))],
    "zylinder": lambda: [box("core_%d" % i, VARNISH, 0, 0, 0, *size) for i, size in
                         enumerate(((100, 100, 42), (42, 100, 100), (86, 100, 86)))],
    "pyramide": lambda: [colour_box("step_%d" % i, GREY, 0, 12.5 + 25 * i, 0, 100 - 25 * i, 25, 100 - 25 * i)
                         for i in range(4)],
    "Dach": lambda: [colour_box("ridge_%d" % i, (0.55, 0.22, 0.16), 0, 12.5 + 25 * i, 0, 100, 25, 100 - 25 * i)
                     for i in range(4)],
    "house": lambda: [colour_box("walls", (0.87, 0.8, 0.68), 0, 300, 0, 1000, 600, 800),
                      colour_box("roof", (0.47, 0.2, 0.16), 0, 700, 0, 1040, 200, 840)],
}
MODELS.update({"Verkehrszeichen_" + kind: (lambda k: lambda: sign(k))(kind) for kind in SIGNS})


def trailer(length, width, height, radius):
    parts = [box("box", VARNISH, 0, radius + 20 + height / 2, 0, length, height, width),
             box("drawbar", METAL, length / 2 + 60, radius + 20, 0, 120, 8, 8)]
    for side, z in (("left", -width / 2 + 14), ("right", width / 2 - 14)):
        parts.append(wheel("axle_%s_wheel" % side, 0, radius, 22, z))
        parts.append(lamp("trailer_back_%s_brakelights" % side, BRAKE, -length / 2 - 3, radius + 30, z, 4, 12, 20))
        parts.append(lamp("trailer_back_%s_blinker" % side, BLINKER, -length / 2 - 3, radius + 45, z, 4, 8, 10))
    return parts


def semi_trailer(length, width, height, radius):
    """A box on three rear axles; its front rests on the towing vehicle's fifth wheel."""
    bottom = 2 * radius + 30
    parts = [box("box", VARNISH, 0, bottom + height / 2, 0, length, height, width)]
    # Three axles 1.3 m apart, named by the trailer's wheel slots so that they follow its wheel items.
    for x, (left, right) in ((-length / 2 + 390, ("FL", "FR")), (-length / 2 + 260, ("BL", "BR")),
                             (-length / 2 + 130, ("BL2", "BR2"))):
        for name, z in ((left, -width / 2 + 20), (right, width / 2 - 20)):
            parts.append(wheel("semi_%s_wheel" % name, x, radius, 30, z))
    for side, z in (("left", -width / 2 + 14), ("right", width / 2 - 14)):
        parts.append(lamp("trailer_back_%s_brakelights" % side, BRAKE, -length / 2 - 3, bottom + 10, z, 4, 12, 20))
        parts.append(lamp("trailer_back_%s_blinker" % side, BLINKER, -length / 2 - 3, bottom + 25, z, 4, 8, 10))
    return parts


def number(value):
    return ("%.3f" % value).rstrip("0").rstrip(".")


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
            "pkw_anhaenger", "trailer", "Zughaenger", "Tandemanhaenger", "Sattelauflieger"}


def package_id(name):
    return "_Default_" + name if name in VEHICLES else name


def write_package(folder, name):
    parts = MODELS[name]()
    os.makedirs(folder, exist_ok=True)
    model = "".join(write_part(p, "    ") for p in parts)
    files = {
        "graph_instance_model.xml":
            HEADER + '<Graph>\n  <Namespace id="Model">\n' + model + '  </Namespace>\n</Graph>\n',
        "graph_instance.xml": HEADER + '<Graph>\n  <Namespace id="GraphInstanceMain">\n'
                              '    <Instance graphResourceId="GraphInstanceModel"/>\n  </Namespace>\n</Graph>\n',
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
    if len(argv) != 3 or argv[2] not in MODELS:
        sys.stderr.write("usage: make_models.py <output folder> {%s}\n" % ",".join(sorted(MODELS)))
        return 1
    write_package(argv[1], argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
