#!/usr/bin/env python3
"""Writes the SVG sources of the current-driven magnets: the two nail electromagnets (100 and 50
turns), the solenoid on its board, the large coil with its open mouth and the small coil that
slides into it, and their toolbox icons in the common atlas. Rerun after changing a drawing
here; output is deterministic.

Sizes follow the geometry the apparatus lay out in code:
- nail electromagnets 587 x 150, drawn at (-293.5, -28): the nail's axis is y 28 of the picture,
  its head (the first pole, 28 x 42) at the left end, its tip (the second pole, 32 x 24) at the
  right end; terminals at (77.5, 133) and (494.5, 133) for 100 turns, (60.5, 133) and
  (504.5, 133) for 50;
- solenoid 312 x 130, centred: the coil's axis is y 27, its ends at x 36 and 282 (the pole
  points); terminals at (15, 107) and (297, 107);
- large coil 184 x 240 at the origin: mouth at the top (the small coil vanishes 23 units below
  the picture top), terminals at (33, 211) and (154, 211);
- small coil 89 x 248: its body x 15 ... 73, its bottom at y 247 (the test point), terminals at
  (11, 5) and (78, 5)."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import apparatus_art as art  # noqa: E402
from apparatus_art import (path, rect, shade, fmt, ellipse, rrect_d,  # noqa: E402
                           OUTLINE, WHITE, METAL, COPPER, WOOD_HI, WOOD_LO,
                           SW, icon, knob, slab, wood_grain, cyl_v, cyl_h)
from magnet_art import one  # noqa: E402

COPPER_HI = "#f0a766"
COPPER_LO = "#7c3f12"
RED_COLLAR = "#c8312b"
BLACK_COLLAR = "#2a2d33"
PLASTIC = "#3d6fb5"


def lead(x0, y0, x1, y1, bend=30, w=4):
    """An enamelled lead from a coil end down to a terminal."""
    d = "M %s %s C %s %s %s %s %s %s" % (fmt(x0), fmt(y0), fmt(x0), fmt(y0 + bend), fmt(x1), fmt(y1 - bend),
                                         fmt(x1), fmt(y1))
    return (path(d, fill="none", stroke=OUTLINE, stroke_width=w + 2, stroke_linecap="round") +
            path(d, fill="none", stroke=COPPER, stroke_width=w, stroke_linecap="round"))


def windings_v(s, x0, x1, y0, y1, n, sw=SW):
    """Turns of wire around a horizontal axis: a copper band from x0 to x1, y0 to y1, with n
    turn lines across it."""
    out = [rect(x0, y0, x1 - x0, y1 - y0, 4, fill=cyl_v(s, y0, y1, COPPER), stroke=OUTLINE, stroke_width=sw)]
    step = (x1 - x0) / float(n)
    lines = []
    for i in range(1, n):
        x = x0 + step * i
        lines.append("M %s %s Q %s %s %s %s" % (fmt(x - step * 0.3), fmt(y0 + 1.5), fmt(x + step * 0.4),
                                                fmt((y0 + y1) / 2.0), fmt(x - step * 0.3), fmt(y1 - 1.5)))
    out.append(path(" ".join(lines), fill="none", stroke=COPPER_LO, stroke_width=max(0.8, min(1.6, step * 0.35)),
                    stroke_opacity=0.8))
    out.append(path("M %s %s H %s" % (fmt(x0 + 4), fmt(y0 + (y1 - y0) * 0.25), fmt(x1 - 4)), stroke=COPPER_HI,
                    stroke_opacity=0.55, stroke_width=2.5, stroke_linecap="round"))
    return "".join(out)


def windings_h(s, x0, x1, y0, y1, n, sw=SW):
    """Turns of wire around a vertical axis: a copper band with n turn lines along it."""
    out = [rect(x0, y0, x1 - x0, y1 - y0, 4, fill=cyl_h(s, x0, x1, COPPER), stroke=OUTLINE, stroke_width=sw)]
    step = (y1 - y0) / float(n)
    lines = []
    for i in range(1, n):
        y = y0 + step * i
        lines.append("M %s %s Q %s %s %s %s" % (fmt(x0 + 1.5), fmt(y - step * 0.3), fmt((x0 + x1) / 2.0),
                                                fmt(y + step * 0.5), fmt(x1 - 1.5), fmt(y - step * 0.3)))
    out.append(path(" ".join(lines), fill="none", stroke=COPPER_LO, stroke_width=max(0.8, min(1.6, step * 0.35)),
                    stroke_opacity=0.8))
    out.append(path("M %s %s V %s" % (fmt(x0 + (x1 - x0) * 0.3), fmt(y0 + 4), fmt(y1 - 4)), stroke=COPPER_HI,
                    stroke_opacity=0.5, stroke_width=3, stroke_linecap="round"))
    return "".join(out)


def post_block(s, cx, cy, collar, sw=SW):
    """A small wooden block carrying a binding post at (cx, cy)."""
    return (slab(s, cx - 24, cy - 12, 48, 8, 20, WOOD_HI, WOOD_LO, r=5, sw=sw) +
            knob(s, cx, cy, 11, collar, sw))


# ---------------------------------------------------------------- nail electromagnets

NAIL_W, NAIL_H = 587, 150
AXIS = 28
POSTS_100 = ((77.5, 133), (494.5, 133))
POSTS_50 = ((60.5, 133), (504.5, 133))


def draw_nail(s, turns, posts, sw=SW):
    out = [ellipse(NAIL_W / 2.0, 60, NAIL_W / 2.0 - 20, 4, fill="#000000", fill_opacity=0.14)]
    # the shaft, its tip and its head
    out.append(path("M 26 %s H 552 L 585 %s L 552 %s H 26 Z" % (fmt(AXIS - 11), fmt(AXIS), fmt(AXIS + 11)),
                    fill=cyl_v(s, AXIS - 11, AXIS + 11, METAL), stroke=OUTLINE, stroke_width=sw,
                    stroke_linejoin="round"))
    out.append(path(rrect_d(2, AXIS - 20, 26, 40, 6, 3, 3, 6), fill=cyl_v(s, AXIS - 20, AXIS + 20, METAL),
                    stroke=OUTLINE, stroke_width=sw))
    out.append(path("M 8 %s V %s" % (fmt(AXIS - 14), fmt(AXIS + 14)), stroke=WHITE, stroke_opacity=0.5,
                    stroke_width=3, stroke_linecap="round"))
    # the coil: 100 turns as a long dense winding, 50 as a shorter one
    x0, x1 = (120, 470) if turns == 100 else (180, 410)
    n = 70 if turns == 100 else 35
    out.append(windings_v(s, x0, x1, AXIS - 22, AXIS + 22, n, sw))
    (p0x, p0y), (p1x, p1y) = posts
    out.append(lead(x0 + 6, AXIS + 20, p0x, p0y - 8, 40))
    out.append(lead(x1 - 6, AXIS + 20, p1x, p1y - 8, 40))
    out.append(post_block(s, p0x, p0y, RED_COLLAR, sw))
    out.append(post_block(s, p1x, p1y, BLACK_COLLAR, sw))
    return "".join(out)


# ---------------------------------------------------------------- solenoid

SOL_W, SOL_H = 312, 130
SOL_AXIS = 27
SOL_POSTS = ((15, 107), (297, 107))


def draw_solenoid(s, sw=SW):
    out = [slab(s, 0, 84, SOL_W, 14, 30, WOOD_HI, WOOD_LO, r=7, sw=sw), wood_grain(0, 84, SOL_W, 14, 2, 5)]
    # two saddles hold the coil over the board
    for x in (70, 242):
        out.append(path("M %s 84 L %s 46 H %s L %s 84 Z" % (fmt(x - 16), fmt(x - 9), fmt(x + 9), fmt(x + 16)),
                        fill=s.lin(0, 46, 0, 84, [(0, WOOD_HI), (1, WOOD_LO)]), stroke=OUTLINE, stroke_width=sw,
                        stroke_linejoin="round"))
    # the tube behind the turns, then an open helix of copper wire
    out.append(rect(36, SOL_AXIS - 18, 246, 36, 6, fill=s.lin(0, SOL_AXIS - 18, 0, SOL_AXIS + 18,
                                                             [(0, "#e9f3fa"), (0.5, "#bcd6e6"), (1, "#8aa9bd")]),
                    stroke=OUTLINE, stroke_width=sw * 0.8))
    loops = []
    back = []
    x = 44.0
    while x <= 276:
        loops.append("M %s %s Q %s %s %s %s" % (fmt(x - 4), fmt(SOL_AXIS - 24), fmt(x + 7), fmt(SOL_AXIS),
                                                fmt(x - 4), fmt(SOL_AXIS + 24)))
        back.append("M %s %s Q %s %s %s %s" % (fmt(x - 4), fmt(SOL_AXIS + 24), fmt(x - 1), fmt(SOL_AXIS),
                                               fmt(x + 5), fmt(SOL_AXIS - 24)))
        x += 9.5
    out.append(path(" ".join(back), fill="none", stroke=COPPER_LO, stroke_width=3, stroke_linecap="round"))
    out.append(path(" ".join(loops), fill="none", stroke=OUTLINE, stroke_width=5.5, stroke_linecap="round"))
    out.append(path(" ".join(loops), fill="none", stroke=COPPER, stroke_width=3.5, stroke_linecap="round"))
    out.append(path(" ".join(loops), fill="none", stroke=COPPER_HI, stroke_width=1.2, stroke_linecap="round",
                    transform="translate(-0.8 -1)"))
    (p0x, p0y), (p1x, p1y) = SOL_POSTS
    out.append(lead(40, SOL_AXIS + 22, p0x, p0y - 8, 25))
    out.append(lead(272, SOL_AXIS + 22, p1x, p1y - 8, 25))
    out.append(knob(s, p0x, p0y, 11, RED_COLLAR, sw))
    out.append(knob(s, p1x, p1y, 11, BLACK_COLLAR, sw))
    return "".join(out)


# ---------------------------------------------------------------- the coil pair

BIG_W, BIG_H = 184, 240
BIG_CX = 92
BIG_TOP = 30          # centre of the mouth's rim ellipse
BIG_POSTS = ((33, 211), (154, 211))
SMALL_W, SMALL_H = 89, 248
SMALL_CX = 44
SMALL_POSTS = ((11, 5), (78, 5))


def draw_big(s, sw=SW):
    out = [slab(s, 0, 190, BIG_W, 12, 36, WOOD_HI, WOOD_LO, r=7, sw=sw), wood_grain(0, 190, BIG_W, 12, 1, 3)]
    rx, ry = 50, 12
    hole = 34
    body_bottom = 196
    out.append(path("M %s %s V %s A %s %s 0 0 0 %s %s V %s Z" % (
        fmt(BIG_CX - rx), fmt(BIG_TOP), fmt(body_bottom), fmt(rx), fmt(ry), fmt(BIG_CX + rx), fmt(body_bottom),
        fmt(BIG_TOP)), fill=cyl_h(s, BIG_CX - rx, BIG_CX + rx, PLASTIC), stroke=OUTLINE, stroke_width=sw))
    out.append(windings_h(s, BIG_CX - rx + 6, BIG_CX + rx - 6, BIG_TOP + 18, body_bottom - 10, 40, sw))
    # the rim and the dark bore of the mouth
    out.append(ellipse(BIG_CX, BIG_TOP, rx, ry, fill=shade(PLASTIC, 1.25), stroke=OUTLINE, stroke_width=sw))
    out.append(ellipse(BIG_CX, BIG_TOP, hole, ry * 0.62, fill=s.lin(0, BIG_TOP - 8, 0, BIG_TOP + 8,
                                                                    [(0, "#101317"), (1, "#3a4048")]),
                       stroke=OUTLINE, stroke_width=sw * 0.8))
    (p0x, p0y), (p1x, p1y) = BIG_POSTS
    out.append(lead(BIG_CX - rx + 8, body_bottom - 12, p0x, p0y - 8, 12))
    out.append(lead(BIG_CX + rx - 8, body_bottom - 12, p1x, p1y - 8, 12))
    out.append(knob(s, p0x, p0y, 11, RED_COLLAR, sw))
    out.append(knob(s, p1x, p1y, 11, BLACK_COLLAR, sw))
    return "".join(out)


def draw_small(s, sw=SW):
    out = []
    x0, x1 = SMALL_CX - 29, SMALL_CX + 29
    out.append(path("M %s 16 V %s A 29 7 0 0 0 %s %s V 16 Z" % (fmt(x0), fmt(SMALL_H - 8), fmt(x1),
                                                                 fmt(SMALL_H - 8)),
                    fill=cyl_h(s, x0, x1, "#7a8794"), stroke=OUTLINE, stroke_width=sw))
    out.append(windings_h(s, x0 + 4, x1 - 4, 34, SMALL_H - 14, 48, sw))
    # the cap that carries the terminals
    out.append(path(rrect_d(2, 9, SMALL_W - 4, 16, 5, 5, 3, 3), fill=cyl_v(s, 9, 25, "#4a5260"), stroke=OUTLINE,
                    stroke_width=sw))
    (p0x, p0y), (p1x, p1y) = SMALL_POSTS
    out.append(lead(x0 + 8, 34, p0x + 4, 22, -8, 3))
    out.append(lead(x1 - 8, 34, p1x - 4, 22, -8, 3))
    out.append(knob(s, p0x, p0y, 4.5, None, sw * 0.6))
    out.append(knob(s, p1x, p1y, 4.5, None, sw * 0.6))
    return "".join(out)


def main():
    art.written.clear()
    one("ElectriMag100cElectri", "ding", NAIL_W, NAIL_H, lambda s: draw_nail(s, 100, POSTS_100))
    one("ElectriMag50cElectri", "ding", NAIL_W, NAIL_H, lambda s: draw_nail(s, 50, POSTS_50))
    one("SolenoidalWinding", "luoxianguan", SOL_W, SOL_H, draw_solenoid)
    one("SpacedCoil", "CoilBig", BIG_W, BIG_H, draw_big)
    one("SolenoidElectri", "CoilSmall", SMALL_W, SMALL_H, draw_small)

    icon("electromagnet_100", lambda s, sw: draw_nail(s, 100, POSTS_100, sw), (0, 0, NAIL_W, NAIL_H))
    icon("electromagnet_50", lambda s, sw: draw_nail(s, 50, POSTS_50, sw), (0, 0, NAIL_W, NAIL_H))
    icon("solenoid", lambda s, sw: draw_solenoid(s, sw), (0, 0, SOL_W, SOL_H))
    icon("coil_big", lambda s, sw: draw_big(s, sw), (0, 0, BIG_W, BIG_H))
    icon("coil_small", lambda s, sw: draw_small(s, sw), (0, 0, SMALL_W, SMALL_H))
    for atlas, name, w, h in sorted(art.written):
        print("%-22s %-20s %4s x %s" % (atlas, name, fmt(w), fmt(h)))


if __name__ == "__main__":
    sys.exit(main())
