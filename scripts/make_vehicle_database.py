#!/usr/bin/python3
"""Writes the vehicle database that ships with the program: one vehicle file (".dat", the program's text format,
"FZG-DATEN") per model and, for every model with a body, its plan-view outline as a DXF drawing (metres, front
towards +x, rear axle side at x = 0, centred on y = 0).

The dimensions are the makers' published catalogue values; values a catalogue does not give (centre of gravity,
springs, brake shares) follow the program's defaults for the vehicle kind.

    python3 scripts/make_vehicle_database.py [assets folder]   (default: assets; writes vehicles/ and trailers/)
"""
import math
import os
import sys

import ezdxf

# kind numbers of the program (index of the kind list)
PKW, LKW, SATTEL, FAHRRAD, MOTORRAD, NUTZFAHRZEUG = 0, 1, 3, 5, 7, 10

# name: file stem; l, b, h: length, width, height (m); wb: wheelbase; ov: front overhang; sf, sr: tracks;
# m: empty mass (kg); tyre: (width mm, ratio %, rim inch) of the front and rear axle; cog: centre of gravity share
# of the wheelbase behind the front axle and its height; kw: power; vmax: km/h; corner: corner radii front, rear (m)
VEHICLES = [
    dict(name="vw_golf_7", maker="Volkswagen", type="Golf VII 1.4 TSI", kind=PKW, l=4.255, b=1.799, h=1.452,
         wb=2.637, ov=0.869, sf=1.549, sr=1.520, m=1270, tyre=[(205, 55, 16.0), (205, 55, 16.0)], cog=(0.40, 0.55),
         kw=90, vmax=212, corner=(0.40, 0.30)),
    dict(name="ford_fiesta_7", maker="Ford", type="Fiesta 1.0 EcoBoost", kind=PKW, l=4.040, b=1.735, h=1.476,
         wb=2.493, ov=0.828, sf=1.464, sr=1.452, m=1113, tyre=[(195, 55, 16.0), (195, 55, 16.0)], cog=(0.39, 0.54),
         kw=74, vmax=183, corner=(0.38, 0.28)),
    dict(name="bmw_320d_g20", maker="BMW", type="320d G20", kind=PKW, l=4.709, b=1.827, h=1.435, wb=2.851,
         ov=0.803, sf=1.589, sr=1.604, m=1520, tyre=[(225, 50, 17.0), (225, 50, 17.0)], cog=(0.48, 0.52), kw=140,
         vmax=240, corner=(0.40, 0.32)),
    dict(name="mb_sprinter_316", maker="Mercedes-Benz", type="Sprinter 316 CDI", kind=NUTZFAHRZEUG, l=5.932,
         b=2.020, h=2.356, wb=3.665, ov=0.985, sf=1.721, sr=1.705, m=2185, tyre=[(235, 65, 16.0), (235, 65, 16.0)],
         cog=(0.45, 0.80), kw=120, vmax=160, corner=(0.35, 0.10)),
    dict(name="man_tgs_18_400", maker="MAN", type="TGS 18.400 4x2 BL", kind=LKW, l=8.200, b=2.550, h=3.600,
         wb=4.500, ov=1.440, sf=2.040, sr=1.820, m=7600, tyre=[(315, 80, 22.5), (315, 80, 22.5)], cog=(0.35, 1.20),
         kw=294, vmax=90, corner=(0.15, 0.05)),
    dict(name="bmw_r1250gs", maker="BMW", type="R 1250 GS", kind=MOTORRAD, l=2.207, b=0.953, h=1.430, wb=1.525,
         ov=0.340, sf=0.0, sr=0.0, m=249, tyre=[(120, 70, 19.0), (170, 60, 17.0)], cog=(0.48, 0.62), kw=100,
         vmax=200, corner=None),
    dict(name="trekkingrad_28", maker="Trekkingrad", type="28 Zoll", kind=FAHRRAD, l=1.800, b=0.620, h=1.100,
         wb=1.100, ov=0.350, sf=0.0, sr=0.0, m=16, tyre=[(40, 0, 28.0), (40, 0, 28.0)], cog=(0.60, 1.00), kw=0,
         vmax=35, corner=None),
]

# Trailers: the database keeps a trailer as a vehicle file whose first trailer (drawbar) or semi-trailer record
# holds it; the towing vehicle's values in such a file are the kind's defaults.
TRAILERS = [
    dict(name="anhaenger_humbaur_ha132513", record="trailer", maker="Humbaur", type="HA 132513 Kasten",
         l=3.950, b=1.640, h=1.700, m=400, load=900, ov=1.40, drawbar=1.35, wb12=0.0, track=1.40, r=0.28,
         w=0.155),
    dict(name="sattel_schmitz_sko24", record="semi", maker="Schmitz Cargobull", type="S.KO COOL 24",
         l=13.620, b=2.550, h=4.000, m=7100, load=0, front=1.50, towing=1.80, middle=9.32, a12=1.31, a23=1.31,
         track=2.04, r=0.50, w=0.385),
]


def fmt(value):
    return "%.6f" % value


class Writer:
    def __init__(self):
        self.lines = []

    def text(self, t):
        self.lines.append(t)

    def int(self, v):
        self.lines.append("%d" % v)

    def num(self, *values):
        self.lines.extend(fmt(v) for v in values)


def tyre_radius(t):
    width, ratio, rim = t
    return rim * 0.0254 / 2 + width * ratio / 100 / 1000


def vehicle_values(v):
    """The values of a vehicle file for a vehicle of the table, as a dict of item lists."""
    l, b, wb, ov = v["l"], v["b"], v["wb"], v["ov"]
    cog = v["cog"][0] * wb
    m = v["m"]
    total = m + 75.0
    rear = cog / wb
    omega = 2 * math.pi * 1.2
    wheel_mass = [m * (1 - rear) / 2, m * (1 - rear) / 2, m * rear / 2, m * rear / 2]  # VL VR HL HR
    springs = [round(x * omega * omega) for x in wheel_mass]
    dampers = [round(2 * 0.3 * math.sqrt(k * x)) for k, x in zip(springs, wheel_mass)]
    return dict(cog=cog, total=total, springs=springs, dampers=dampers)


def write_vehicle(v, trailer=None):
    w = Writer()
    d = vehicle_values(v)
    l, b, wb, ov = v["l"], v["b"], v["wb"], v["ov"]
    t1, t2 = v["tyre"]
    w.text("FZG-DATEN")
    w.text(v["maker"])
    w.text(v["type"])
    w.int(v["kind"])
    # 3: length, width, pivot distance, wheelbase, second rear axle, tracks, overhang, centre of gravity
    w.num(l, b, wb, wb, 0.0, v["sf"], v["sr"], ov, d["cog"], v["cog"][1])
    # 4: further length (two-wheelers: width), empty mass, steering ratio, further mass, friction ratio, inertia,
    #    loaded centre of gravity, EES mass
    inertia = d["total"] * (l * l + b * b) / 12
    two_wheeler = v["kind"] in (FAHRRAD, 6, MOTORRAD, 23)
    w.num(b if two_wheeler else 0.0, v["m"], 16.0, 0.0, 1.0, inertia, d["cog"], 0.0, v["cog"][1], v["m"])
    # 5: turning circle, corner correction, power, top speed, sliding / static friction
    w.num(round(2.2 * wb + 4.5, 2), 0.0, v["kw"], v["vmax"], 0.9)
    w.int(1)  # tyre hardness: medium
    s = d["springs"]
    w.num(s[2], s[1], s[0], s[3], 20.0 / 3.0, 10.0)  # HL VR VL HR, tyre factor, field 13144
    cap = capacity_for(v)
    w.num(cap, cap, cap, cap, load_index_for(cap), 8.0, 8.0, 8.0, 8.0)
    w.num(0.32, round(b * v["h"] * 0.85, 2), 0.012, 0.02, 0.0)
    w.int(1)
    w.num(0.02)
    w.int(2)
    w.num(0.35, 0.35, 0.15, 0.15, 0.35, 0.35, 0.15, 0.15, 0.5)  # brake shares below and above the knee, z knee
    w.num(t1[0] / 1000, tyre_radius(t1), t2[0] / 1000, tyre_radius(t2), 0.0, 0.0)

    def tyres():
        for t in (t1, t2, (0, 0, 0.0)):
            w.int(t[0])
            w.int(t[1])
            w.num(t[2])
        w.num(0.0, 0.0)

    tyres()
    is_trailer = trailer is not None and trailer["record"] == "trailer"
    is_semi = trailer is not None and trailer["record"] == "semi"
    w.int(1 if is_trailer else 0)
    w.int(1 if is_semi else 0)
    w.int(0)
    if is_trailer:
        tyres()
        t = trailer
        actual = t["m"] + t["load"]
        inertia = (t["b"] ** 2 * 0.08333 + t["l"] ** 2 * 0.08333) * actual
        w.num(t["m"], actual, t["m"], t["load"], 0.0, inertia, t["l"], t["b"], t["h"], t["track"], t["track"],
              t["ov"], t["drawbar"], 0.3, t["wb12"], 0.0, t["r"], t["r"], t["w"], t["w"], 0.0, 0.0, t["drawbar"],
              t["drawbar"])
        w.int(0)
        w.int(0)
    if is_semi:
        t = trailer
        actual = t["m"] + t["load"]
        inertia = (t["b"] ** 2 * 0.083333 + t["l"] ** 2 * 0.083333) * actual
        pivot = t["middle"] - t["front"]
        w.num(t["m"], actual, t["m"], t["load"], 0.0, inertia, t["l"], t["b"], t["h"], t["front"], t["towing"],
              t["middle"], t["a12"], t["a23"], t["track"], t["r"], t["w"], 0.0, pivot, pivot)
        w.int(1)  # axle 2, axle 1, axle 3 present
        w.int(1)
        w.int(1)
    w.num(l, b, 0.0, 0.0, 0.0, 0.0)  # second length and width, corrections, two outline values
    for _ in range(4):
        w.int(0)
    w.int(0)  # no second trailer
    w.int(0)  # no second semi-trailer
    dm = d["dampers"]
    w.num(dm[0], dm[2], dm[1], dm[3])  # VL HL VR HR
    w.int(0)
    w.int(0)
    return "\n".join(w.lines) + "\n"


def load_index_for(capacity):
    """The load index of a capacity in newtons: the inverse of 45 kg x 10^(index / 80)."""
    return max(0, round(math.log10(capacity / 9.81 / 45) * 80))


def capacity_for(v):
    # four wheels carrying the permitted load with the program's rule: ceil(0.0375 x empty mass) x 100
    return math.ceil(0.0375 * v["m"]) * 100


def outline(v):
    """Closed plan-view outline (LWPOLYLINE points with bulges) of a body: a rectangle with rounded corners."""
    l, b = v["l"], v["b"]
    rf, rr = v["corner"]
    half = b / 2
    # bulge of a quarter circle, counter-clockwise
    q = math.tan(math.pi / 8)
    return [
        (rr, -half, 0), (l - rf, -half, q), (l, -half + rf, 0), (l, half - rf, q), (l - rf, half, 0),
        (rr, half, q), (0, half - rr, 0), (0, -half + rr, q),
    ]


def two_wheeler_outline(v):
    """Plan view of a two-wheeler: a slim lens over its length with the handlebar across."""
    l, b = v["l"], v["b"]
    pts = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        pts.append((l / 2 + l / 2 * math.cos(a), 0.12 * b * math.sin(a), 0))
    return pts


def write_dxf(v, path):
    doc = ezdxf.new("R2000")
    doc.units = ezdxf.units.M
    msp = doc.modelspace()
    if v.get("corner"):
        msp.add_lwpolyline(outline(v), format="xyb", close=True)
    else:
        msp.add_lwpolyline(two_wheeler_outline(v), format="xyb", close=True)
        bar_x = v["l"] - v["ov"] - 0.25
        msp.add_line((bar_x, -v["b"] / 2), (bar_x, v["b"] / 2))
    doc.saveas(path)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    out = os.path.join(assets, "vehicles")
    os.makedirs(out, exist_ok=True)
    for v in VEHICLES:
        with open(os.path.join(out, v["name"] + ".dat"), "w", newline="\n") as f:
            f.write(write_vehicle(v))
        write_dxf(v, os.path.join(out, v["name"] + ".dxf"))
    out = os.path.join(assets, "trailers")
    os.makedirs(out, exist_ok=True)
    for t in TRAILERS:
        base = dict(VEHICLES[4] if t["record"] == "semi" else VEHICLES[0])
        base.update(maker=t["maker"], type=t["type"])
        if t["record"] == "semi":
            base.update(kind=SATTEL)
        with open(os.path.join(out, t["name"] + ".dat"), "w", newline="\n") as f:
            f.write(write_vehicle(base, t))
        body = dict(l=t["l"], b=t["b"], corner=(0.05, 0.05))
        write_dxf(body, os.path.join(out, t["name"] + ".dxf"))


if __name__ == "__main__":
    main()
