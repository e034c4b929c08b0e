#!/usr/bin/env python3
"""Writes the SVG sources of the electroscopes, the torsion balance, the rod holder, the fixed
charges, the shielding cage, the parallel-plate capacitor and its dielectric slab, and their
toolbox icons. Rerun after changing a drawing here; output is deterministic.

Sizes follow the geometry the apparatus lay out in code: knobs over the charge regions, pointer
and leaf pivots, terminals, plate faces and the cage's shielded area."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import apparatus_art as art  # noqa: E402
from apparatus_art import (Svg, path, circle, rect, rrect_d, group, fmt, ellipse,  # noqa: E402
                           OUTLINE, WHITE, METAL_HI, METAL, METAL_LO, BRASS_HI, BRASS, BRASS_LO,
                           WOOD_HI, WOOD_LO, SW, save, icon, slab, cyl_v, cyl_h, plus_mark, minus_mark)

GLASS_FILL = "#d8eef9"
GLASS_EDGE = "#7fa9c4"
PILLAR = "#8c2f2f"
FOIL_HI = "#fff1b8"
FOIL = "#e7c55a"
FOIL_LO = "#a9822a"
RED_HI = "#ff9a8a"
RED = "#d8372a"
RED_LO = "#7e1a12"
BLUE_HI = "#9cc8ff"
BLUE = "#2f6fd0"
BLUE_LO = "#173c7a"
DIAL = "#fbf8ef"
SLAB_FILL = "#f2c04a"


def ball(s, cx, cy, r, hi=METAL_HI, mid=METAL, lo=METAL_LO, sw=SW):
    return (circle(cx, cy, r, fill=s.rad(cx - r * 0.35, cy - r * 0.4, r * 1.5, [(0, WHITE), (0.3, hi), (0.7, mid), (1, lo)]),
                   stroke=OUTLINE, stroke_width=sw) +
            ellipse(cx - r * 0.35, cy - r * 0.42, r * 0.28, r * 0.18, fill=WHITE, fill_opacity=0.7))


def rod_v(s, x, y0, y1, w, colour, sw=SW):
    return path(rrect_d(x - w / 2, y0, w, y1 - y0, 2, 2, 2, 2), fill=cyl_h(s, x - w / 2, x + w / 2, colour),
                stroke=OUTLINE, stroke_width=sw)


def rod_h(s, x0, x1, y, w, colour, sw=SW):
    return path(rrect_d(x0, y - w / 2, x1 - x0, w, 2, 2, 2, 2), fill=cyl_v(s, y - w / 2, y + w / 2, colour),
                stroke=OUTLINE, stroke_width=sw)


def foot(s, x, y, w, h, sw=SW):
    return path(rrect_d(x, y, w, h, 10, 10, 5, 5), fill=cyl_v(s, y, y + h, "#2f333a", 1.8, 0.6),
                stroke=OUTLINE, stroke_width=sw)


def terminal(s, cx, cy, sw=SW):
    return art.knob(s, cx, cy, 12, None, sw)


# ---------------------------------------------------------------- pointer electroscope

SCOPE_W, SCOPE_H = 320, 400
PIVOT = (150, 250)


def draw_scope(s, sw=SW):
    px, py = PIVOT
    out = [ellipse(165, 392, 140, 8, fill="#000000", fill_opacity=0.18)]
    out.append(foot(s, 30, 352, 290, 34, sw))
    out.append(terminal(s, 292, 354, sw))
    out.append(rod_v(s, 145, 24, 150, 12, METAL, sw))
    # the metal case with a glass face
    out.append(circle(px, py, 112, fill=s.lin(0, 138, 0, 362, [(0, METAL_HI), (0.5, METAL), (1, METAL_LO)]),
                      stroke=OUTLINE, stroke_width=sw))
    out.append(circle(px, py, 98, fill=DIAL, stroke=OUTLINE, stroke_width=sw * 0.8))
    # scale from -50 to 100 degrees (clockwise from straight up), ten divisions
    for i in range(11):
        a = math.radians(-50 + 15 * i)
        r0, r1 = (72, 92) if i % 5 == 0 else (80, 92)
        out.append(path("M %s %s L %s %s" % (fmt(px + r0 * math.sin(a)), fmt(py - r0 * math.cos(a)),
                                             fmt(px + r1 * math.sin(a)), fmt(py - r1 * math.cos(a))),
                        stroke=OUTLINE, stroke_width=2.4 if i % 5 == 0 else 1.5))
    a0, a1 = math.radians(-50), math.radians(100)
    out.append(path("M %s %s A 92 92 0 0 1 %s %s" % (fmt(px + 92 * math.sin(a0)), fmt(py - 92 * math.cos(a0)),
                                                     fmt(px + 92 * math.sin(a1)), fmt(py - 92 * math.cos(a1))),
                    fill="none", stroke=OUTLINE, stroke_width=1.5))
    out.append(circle(px, py, 98, fill=GLASS_FILL, fill_opacity=0.22, stroke="none"))
    out.append(path("M %s %s A 88 88 0 0 1 %s %s" % (fmt(px - 70), fmt(py - 50), fmt(px - 10), fmt(py - 86)),
                    fill="none", stroke=WHITE, stroke_opacity=0.7, stroke_width=5, stroke_linecap="round"))
    out.append(ball(s, 145, 15, 14, sw=sw))
    return "".join(out)


POINTER_W, POINTER_H = 16, 180


def draw_pointer(s, sw=SW):
    c = POINTER_H / 2
    return (path("M 8 2 L 11.5 %s L 8 %s L 4.5 %s Z" % (fmt(c), fmt(c + 60), fmt(c)), fill="#c0392b",
                 stroke=OUTLINE, stroke_width=1.2, stroke_linejoin="round") +
            circle(8, c, 6, fill=BRASS, stroke=OUTLINE, stroke_width=1.2))


# ---------------------------------------------------------------- leaf electroscope

LEAFSCOPE_W, LEAFSCOPE_H = 300, 400
LEAF_W, LEAF_H = 12, 95


def draw_leafscope(s, sw=SW):
    out = [ellipse(150, 392, 130, 8, fill="#000000", fill_opacity=0.18)]
    out.append(foot(s, 30, 356, 240, 30, sw))
    # glass jar
    jar = "M 60 360 V 190 Q 60 140 110 132 H 190 Q 240 140 240 190 V 360 Z"
    out.append(path(jar, fill=GLASS_FILL, fill_opacity=0.35, stroke=GLASS_EDGE, stroke_width=sw))
    out.append(path(rrect_d(118, 118, 54, 18, 4, 4, 4, 4), fill=PILLAR, stroke=OUTLINE, stroke_width=sw * 0.8))
    out.append(rod_v(s, 145, 24, 252, 9, METAL, sw))
    out.append(path(rrect_d(136, 246, 18, 8, 2, 2, 2, 2), fill=BRASS, stroke=OUTLINE, stroke_width=sw * 0.7))
    out.append(path("M 78 320 Q 70 240 90 190", fill="none", stroke=WHITE, stroke_opacity=0.6, stroke_width=5,
                    stroke_linecap="round"))
    out.append(ball(s, 145, 15, 14, sw=sw))
    return "".join(out)


def draw_leaf(s, sw=SW):
    return (path("M 2 0 H 10 L 11 86 Q 6 95 1 86 Z", fill=s.lin(0, 0, 12, 0, [(0, FOIL_HI), (0.5, FOIL), (1, FOIL_LO)]),
                 stroke=FOIL_LO, stroke_width=1.2, stroke_linejoin="round") +
            path("M 4 4 V 80", stroke=WHITE, stroke_opacity=0.6, stroke_width=1.2))


# ---------------------------------------------------------------- torsion balance
# compnent coordinates: the stand is drawn at (-232, -367).

ST_X, ST_Y = -232, -367
STAND_W, STAND_H = 640, 730


def draw_balance_stand(s, sw=SW):
    def t(x, y):
        return x - ST_X, y - ST_Y
    out = []
    bx, by = t(-220, 332)
    out.append(slab(s, bx, by, 600, 10, 18, WOOD_HI, WOOD_LO, 6, sw))
    # glass case that holds the beam
    cx, cy = t(-200, 130)
    out.append(path(rrect_d(cx, cy, 500, 202, 8, 8, 0, 0), fill=GLASS_FILL, fill_opacity=0.3, stroke=GLASS_EDGE,
                    stroke_width=sw))
    lx, ly = t(-210, 118)
    out.append(path(rrect_d(lx, ly, 520, 16, 4, 4, 4, 4), fill=art.metal_v(s, ly, ly + 16), stroke=OUTLINE,
                    stroke_width=sw))
    # the fibre's tube over the beam's centre and the fibre itself
    tx, ty = t(35, 0)
    out.append(path(rrect_d(tx - 14, t(0, -120)[1], 28, 240, 3, 3, 0, 0), fill=GLASS_FILL, fill_opacity=0.45,
                    stroke=GLASS_EDGE, stroke_width=sw))
    out.append(path("M %s %s V %s" % (fmt(tx), fmt(t(0, -120)[1]), fmt(t(0, 256)[1])), stroke="#6d6d6d",
                    stroke_width=1.4))
    out.append(path(rrect_d(tx - 24, t(0, -140)[1], 48, 22, 5, 5, 5, 5), fill=BRASS, stroke=OUTLINE,
                    stroke_width=sw))
    # arm from the torsion head across to the dial post
    ax, ay = t(35, -140)
    out.append(rod_h(s, ax, t(343, 0)[0], ay + 11, 12, METAL, sw))
    px, _ = t(343, 0)
    out.append(rod_v(s, px, t(0, -205)[1], t(0, 120)[1], 14, METAL, sw))
    # the fixed ball on its insulating column
    fx, fy = t(-83, -32)
    out.append(rod_v(s, fx, fy, t(0, 120)[1], 12, PILLAR, sw))
    out.append(ball(s, fx, fy, 14, sw=sw))
    # the gauge strip on the case
    for i in range(13):
        gx = t(-160 + 34 * i, 0)[0]
        out.append(path("M %s %s V %s" % (fmt(gx), fmt(t(0, 312)[1]), fmt(t(0, 326 if i % 2 else 320)[1])),
                        stroke=OUTLINE, stroke_width=1.3))
    return "".join(out)


BEAM_W, BEAM_H = 207, 61


def draw_beam(s, sw=SW):
    return (rod_h(s, 20, 190, 30.5, 6, "#4a4d55", sw * 0.8) +
            ball(s, 20, 30.5, 14, sw=sw * 0.9) +
            circle(190, 30.5, 12, fill=s.rad(186, 26, 16, [(0, BRASS_HI), (1, BRASS_LO)]), stroke=OUTLINE,
                   stroke_width=sw * 0.8) +
            circle(103.5, 30.5, 5, fill=BRASS, stroke=OUTLINE, stroke_width=1.2))


PAN_W, PAN_H = 408, 210


def draw_pan(s, sw=SW):
    # A dial centred over the pointer's pivot (343, -205), that is (204, 201) here.
    cx, cy = 204, 201
    out = [path("M %s %s A 190 190 0 0 1 %s %s Z" % (fmt(cx - 190), fmt(cy), fmt(cx + 190), fmt(cy)),
                fill=DIAL, stroke=OUTLINE, stroke_width=sw)]
    for i in range(13):
        a = math.radians(-30 + 5 * i)
        r0 = 150 if i % 3 == 0 else 162
        out.append(path("M %s %s L %s %s" % (fmt(cx + r0 * math.sin(a)), fmt(cy - r0 * math.cos(a)),
                                             fmt(cx + 176 * math.sin(a)), fmt(cy - 176 * math.cos(a))),
                        stroke=OUTLINE, stroke_width=2.2 if i % 3 == 0 else 1.3))
    out.append(path("M %s %s A 176 176 0 0 1 %s %s" % (
        fmt(cx + 176 * math.sin(math.radians(-30))), fmt(cy - 176 * math.cos(math.radians(-30))),
        fmt(cx + 176 * math.sin(math.radians(30))), fmt(cy - 176 * math.cos(math.radians(30)))),
        fill="none", stroke=OUTLINE, stroke_width=1.3))
    return "".join(out)


NEEDLE_W, NEEDLE_H = 12, 170


def draw_needle(s, sw=SW):
    return path("M 6 0 L 10 160 L 6 168 L 2 160 Z", fill="#c0392b", stroke=OUTLINE, stroke_width=1.2,
                stroke_linejoin="round")


CAP_W, CAP_H = 112, 70


def draw_cap(s, sw=SW):
    return (path(rrect_d(6, 40, 100, 26, 6, 6, 6, 6), fill=art.metal_v(s, 40, 66, BRASS_HI, BRASS, BRASS_LO),
                 stroke=OUTLINE, stroke_width=sw) +
            path(rrect_d(30, 30, 52, 14, 4, 4, 0, 0), fill=BRASS, stroke=OUTLINE, stroke_width=sw * 0.8) +
            circle(56, 55, 6, fill=METAL, stroke=OUTLINE, stroke_width=1.2))


# ---------------------------------------------------------------- rod holder

FRAME_W, FRAME_H = 540, 150


def draw_frame(s, sw=SW):
    # Drawn at (-257, -21.5): the rod's axis is y = 21.5, its metal tip the 43 x 43 at the left.
    out = [ellipse(470, 144, 60, 5, fill="#000000", fill_opacity=0.18)]
    out.append(rod_h(s, 30, 490, 21.5, 14, PILLAR, sw))
    out.append(ball(s, 21.5, 21.5, 20, sw=sw))
    out.append(rod_v(s, 470, 14, 132, 16, METAL, sw))
    out.append(path(rrect_d(456, 8, 40, 28, 5, 5, 5, 5), fill=art.metal_v(s, 8, 36), stroke=OUTLINE,
                    stroke_width=sw))
    out.append(art.screw(s, 476, 22, 5, sw))
    out.append(foot(s, 410, 126, 120, 20, sw))
    return "".join(out)


# ---------------------------------------------------------------- fixed charges

CHARGE_W, CHARGE_H = 180, 200


def draw_charged_body(s, positive, sw=SW):
    hi, mid, lo = (RED_HI, RED, RED_LO) if positive else (BLUE_HI, BLUE, BLUE_LO)
    out = [ellipse(90, 194, 60, 5, fill="#000000", fill_opacity=0.18)]
    out.append(rod_v(s, 90, 60, 182, 14, PILLAR, sw))
    out.append(foot(s, 40, 176, 100, 20, sw))
    out.append(ball(s, 90, 34, 31, hi, mid, lo, sw))
    mark = plus_mark if positive else minus_mark
    out.append(mark(90, 36, 13, WHITE, 6))
    return "".join(out)


BIG_W, BIG_H = 120, 220


def draw_big_charge(s, sw=SW):
    out = [ellipse(60, 214, 50, 5, fill="#000000", fill_opacity=0.18)]
    out.append(rod_v(s, 60, 110, 200, 16, PILLAR, sw))
    out.append(foot(s, 18, 196, 84, 20, sw))
    out.append(ball(s, 60, 58, 56, RED_HI, RED, RED_LO, sw))
    out.append(plus_mark(60, 60, 22, WHITE, 9))
    return "".join(out)


# ---------------------------------------------------------------- shielding cage

CAGE_W, CAGE_H = 460, 420


def draw_cage(s, sw=SW):
    out = [ellipse(230, 414, 220, 6, fill="#000000", fill_opacity=0.18)]
    out.append(slab(s, 4, 376, 452, 10, 24, WOOD_HI, WOOD_LO, 5, sw))
    mesh = []
    for x in range(12, 452, 18):
        mesh.append("M %s 10 V 376" % fmt(x))
    for y in range(10, 376, 18):
        mesh.append("M 10 %s H 450" % fmt(y))
    out.append(path(" ".join(mesh), stroke="#8d97a1", stroke_width=1.6, stroke_opacity=0.85))
    out.append(path(rrect_d(6, 6, 448, 374, 6, 6, 0, 0), fill="none", stroke=METAL_LO, stroke_width=6))
    out.append(path(rrect_d(6, 6, 448, 374, 6, 6, 0, 0), fill="none", stroke=METAL_HI, stroke_width=2))
    return "".join(out)


# ---------------------------------------------------------------- parallel-plate capacitor

PLATE_H = 280
LEFT_W, LEFT_H = 142, 290
RIGHT_W, RIGHT_H = 320, 290


def plate(s, x, sw=SW):
    return path(rrect_d(x, 0, 20, PLATE_H, 3, 3, 3, 3), fill=s.lin(x, 0, x + 20, 0, [(0, METAL_LO), (0.4, METAL_HI),
                                                                                  (1, METAL)]),
                stroke=OUTLINE, stroke_width=sw)


def draw_left_plate(s, sw=SW):
    # Its face at x = 140, its terminal at (0, 138).
    return (rod_h(s, 8, 120, 138, 12, PILLAR, sw) + plate(s, 120, sw) + terminal(s, 12, 138, sw))


def draw_right_plate(s, sw=SW):
    # Drawn at (208, 0): its face at x = 274, its terminal at (304, 137).
    return (plate(s, 274, sw) + rod_h(s, 294, 300, 137, 12, PILLAR, sw) + terminal(s, 304, 137, sw))


SLAB_W, SLAB_H = 42, 290


def draw_slab(s, sw=SW):
    # Fully opaque: the slab takes touches only on its opaque pixels.
    return (path(rrect_d(2, 2, 38, 286, 4, 4, 4, 4), fill=SLAB_FILL, stroke="#9a6f12",
                 stroke_width=sw) +
            path("M 10 14 V 276", stroke=WHITE, stroke_opacity=0.55, stroke_width=4, stroke_linecap="round"))


def one(atlas, name, w, h, draw):
    s = Svg(w, h)
    s.add(draw(s))
    save(atlas, name, s)


def main():
    art.written.clear()
    one("lajfliasjfed", "jingdianqi1.png", SCOPE_W, SCOPE_H, draw_scope)
    one("lajfliasjfed", "jingdianqi3.png", POINTER_W, POINTER_H, draw_pointer)
    one("ElectriScopeTwoBar", "ke", LEAFSCOPE_W, LEAFSCOPE_H, draw_leafscope)
    one("ElectriScopeTwoBar", "left", LEAF_W, LEAF_H, draw_leaf)
    one("ElectriScopeTwoBar", "right", LEAF_W, LEAF_H, draw_leaf)
    one("kulun", "cheng", STAND_W, STAND_H, draw_balance_stand)
    one("kulun", "gan", BEAM_W, BEAM_H, draw_beam)
    one("kulun", "pan", PAN_W, PAN_H, draw_pan)
    one("kulun", "zhen", NEEDLE_W, NEEDLE_H, draw_needle)
    one("kulun", "mao", CAP_W, CAP_H, draw_cap)
    one("InsulatingFrame", "bang", FRAME_W, FRAME_H, draw_frame)
    one("dddddd", "PositiveCharge", CHARGE_W, CHARGE_H, lambda s: draw_charged_body(s, True))
    one("ddddd", "NegativeObject", CHARGE_W, CHARGE_H, lambda s: draw_charged_body(s, False))
    one("dddd", "PositiveObject", BIG_W, BIG_H, draw_big_charge)
    one("ddddddddd", "MwetalGauze", CAGE_W, CAGE_H, draw_cage)
    one("ParallelPlateCondenser", "left", LEFT_W, LEFT_H, draw_left_plate)
    one("ParallelPlateCondenser", "right", RIGHT_W, RIGHT_H, draw_right_plate)
    one("ParallelPlateCondenser", "xin", SLAB_W, SLAB_H, draw_slab)
    one("Electrolyte", "dianjiezhi", SLAB_W, SLAB_H, draw_slab)

    icon("pointer_electroscope", lambda s, sw: draw_scope(s, sw) + group(draw_pointer(s, sw), transform="translate(142 160) rotate(-20 8 90)"),
         (0, 0, SCOPE_W, SCOPE_H))
    icon("leaf_electroscope", lambda s, sw: draw_leafscope(s, sw) +
         group(draw_leaf(s, sw), transform="translate(134 250) rotate(20 6 0)") +
         group(draw_leaf(s, sw), transform="translate(144 250) rotate(-20 6 0)"), (0, 0, LEAFSCOPE_W, LEAFSCOPE_H))
    icon("coulomb_balance", lambda s, sw: draw_balance_stand(s, sw) +
         group(draw_beam(s, sw), transform="translate(163.5 593)") + group(draw_pan(s, sw), transform="translate(371 -39)") +
         group(draw_needle(s, sw), transform="translate(569 2)") + group(draw_cap(s, sw), transform="translate(519 107)"),
         (0, -40, STAND_W + 180, STAND_H))
    icon("insulating_frame", lambda s, sw: draw_frame(s, sw), (0, 0, FRAME_W, FRAME_H))
    icon("positive_object", lambda s, sw: draw_charged_body(s, True, sw), (0, 0, CHARGE_W, CHARGE_H))
    icon("negative_object", lambda s, sw: draw_charged_body(s, False, sw), (0, 0, CHARGE_W, CHARGE_H))
    icon("positive_charge", lambda s, sw: draw_big_charge(s, sw), (0, 0, BIG_W, BIG_H))
    icon("metal_gauze", lambda s, sw: draw_cage(s, sw), (0, 0, CAGE_W, CAGE_H))
    icon("parallel_plate_capacitor", lambda s, sw: draw_left_plate(s, sw) +
         group(draw_right_plate(s, sw), transform="translate(208 0)"), (0, 0, 208 + RIGHT_W, RIGHT_H))
    icon("dielectric_slab", lambda s, sw: draw_slab(s, sw), (0, 0, SLAB_W, SLAB_H))
    for atlas, name, w, h in sorted(art.written):
        print("%-24s %-24s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
